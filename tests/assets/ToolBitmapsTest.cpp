// Loads the tool bar icons the way the tool bar does, with the real toolkit, and checks that
// the tool bar's theme shows through around each picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/bitmap.h>
#include <wx/image.h>

namespace
{
const char* const kToolBitmaps[] = {
    "saveBitmap.bmp", "saveAnimation.bmp", "left.bmp",    "right.bmp",
    "up.bmp",         "down.bmp",          "zoomIn.bmp",  "zoomOut.bmp",
    "default.bmp",    "decrTime.bmp",      "incrTime.bmp"};
}

TEST(ToolBitmaps, LoadAsTwentyPixelIconsWithSeeThroughCorners)
{
    for (const char* name : kToolBitmaps)
    {
        SCOPED_TRACE(name);
        wxBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadFile(wxString("bitmaps/") + name, wxBITMAP_TYPE_ANY));
        EXPECT_EQ(wxSize(20, 20), bitmap.GetSize());
        ASSERT_TRUE(bitmap.HasAlpha());

        const wxImage image = bitmap.ConvertToImage();
        ASSERT_TRUE(image.HasAlpha());
        const int w = image.GetWidth() - 1, h = image.GetHeight() - 1;
        for (const wxPoint& corner : {wxPoint(0, 0), wxPoint(w, 0), wxPoint(0, h), wxPoint(w, h)})
            EXPECT_EQ(0, image.GetAlpha(corner.x, corner.y)) << corner.x << "," << corner.y;
        int opaque = 0;
        for (int y = 0; y <= h; ++y)
            for (int x = 0; x <= w; ++x)
                if (image.GetAlpha(x, y) == 255)
                    ++opaque;
        EXPECT_GT(opaque, 60);
    }
}

// The double-size drawings for screens at scale 2: the same picture with twice the pixels, so
// that scaled down they match the small icon and nothing is only blown up.
TEST(ToolBitmaps, EachHasADoubleSizeDrawingOfTheSamePicture)
{
    for (const char* name : kToolBitmaps)
    {
        SCOPED_TRACE(name);
        wxString large(name);
        large.Replace(".bmp", "@2x.bmp");
        wxBitmap small, big;
        ASSERT_TRUE(small.LoadFile(wxString("bitmaps/") + name, wxBITMAP_TYPE_ANY));
        ASSERT_TRUE(big.LoadFile("bitmaps/" + large, wxBITMAP_TYPE_ANY));
        EXPECT_EQ(wxSize(40, 40), big.GetSize());
        ASSERT_TRUE(big.HasAlpha());

        const wxImage a = small.ConvertToImage();
        const wxImage b = big.ConvertToImage().Scale(20, 20, wxIMAGE_QUALITY_BOX_AVERAGE);
        long difference = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                difference += std::abs(a.GetAlpha(x, y) - b.GetAlpha(x, y));
        // Edges fall differently at the two sizes; the shapes must be the same.
        EXPECT_LT(difference / 400.0, 24.0);
    }
}
