// Pictures held as the changes from one step to the next, and given back whole.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include "PictureEncoder.h"

namespace
{

// wxImage created with clear set to false leaves its pixels unset, so every RGB byte is filled
// here.
wxImage Filled(int width, int height, unsigned char shade)
{
    wxImage image(width, height, false);
    std::memset(image.GetData(), shade, size_t(width) * height * 3);
    return image;
}

// Only RGB bytes are compared, and an invalid image never counts as the same as anything.
bool Same(const wxImage& a, const wxImage& b)
{
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), size_t(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

TEST(PictureEncoderTest, ChangesComeBackAsTheWholePictures)
{
    wxInitializer toolkit;
    std::vector<wxImage> steps;
    // The steps are: 0 a flat picture, 1 a small orange patch, 2 unchanged, 3 a failed capture,
    // and 4 built on step 2 with changes at both corners.
    steps.push_back(Filled(64, 48, 90));
    steps.push_back(steps.back().Copy());
    steps.back().SetRGB(wxRect(10, 5, 3, 4), 255, 128, 0);      // a node turns orange
    steps.push_back(steps.back().Copy());                        // nothing changes
    steps.push_back(wxImage());                                  // a capture that failed
    steps.push_back(steps[2].Copy());
    steps.back().SetRGB(wxRect(60, 40, 4, 8), 255, 0, 0);       // at the far corner
    steps.back().SetRGB(wxRect(0, 0, 1, 1), 1, 2, 3);           // and the near one

    PictureEncoder changes(PictureEncoder::Mode::Changes, 2);
    for (size_t i = 0; i < steps.size(); ++i)
        changes.Add(i, steps[i]);
    changes.Finish();
    EXPECT_EQ(wxRect(0, 0, 64, 48), changes.Placed(0)) << "the first picture whole";
    EXPECT_EQ(wxRect(10, 5, 3, 4), changes.Placed(1)) << "then only what changed";
    // A step identical to the one before places an empty rectangle.
    EXPECT_TRUE(changes.Placed(2).IsEmpty());
    EXPECT_FALSE(changes.Captured(3));
    // The corner changes span from (0,0) to (63,47), so their bounding box is the whole 64 × 48
    // picture.
    EXPECT_EQ(wxRect(0, 0, 64, 48), changes.Placed(4));
    // A step holding only its changed patch encodes smaller than the whole first picture.
    EXPECT_LT(changes.Encoded(1).size(), changes.Encoded(0).size());

    PictureReplay replay(changes);
    for (size_t i = 0; i < steps.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Replay rebuilds every step whole from the changes and gives back an invalid image for
        // the failed capture.
        const wxImage whole = replay.Next();
        if (!steps[i].IsOk())
            EXPECT_FALSE(whole.IsOk());
        else
            EXPECT_TRUE(Same(whole, steps[i]));
    }
}

TEST(PictureEncoderTest, FullPicturesDecodeToWhatWasAdded)
{
    wxInitializer toolkit;
    wxImage picture = Filled(32, 16, 200);
    picture.SetRGB(wxRect(3, 3, 5, 5), 10, 20, 30);
    PictureEncoder full(PictureEncoder::Mode::Full, 1);
    full.Add(0, picture);
    full.Add(1, wxImage());
    // Step 0 can be read before Finish once WaitFor(0) returns, and its bytes decode as a PNG.
    full.WaitFor(0);
    const std::vector<char>& png = full.Encoded(0);
    wxMemoryInputStream stream(png.data(), png.size());
    wxImage decoded;
    ASSERT_TRUE(decoded.LoadFile(stream, wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(Same(decoded, picture));
    full.Finish();
    EXPECT_TRUE(full.Encoded(1).empty()) << "nothing to encode for a failed capture";
    const size_t held = full.HeldBytes();
    full.Release(0);
    // Releasing step 0 must lower the bytes the encoder holds.
    EXPECT_LT(full.HeldBytes(), held);
}

} // namespace
