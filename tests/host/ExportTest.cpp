// The snapshot and animation commands on the real main window and renderer, answered through the dialog seams.
#include <gtest/gtest.h>

#include <gif_lib.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/panel.h>

#include "Clock.h"
#include "HostState.h"
#include "Dialogs.h"
#include "MainFrame.h"
#include "TestSupport.h"

namespace
{

using testsupport::Pump;

// Run sends these ids as menu events to the frame: the first opens the dialog captioned "Save
// Bitmap As...", the second the one captioned "Save Animation As...", as the dialog strings
// checked below show.
const int kSaveBitmapTool = 1000;
const int kSaveAnimationTool = 1001;

// U turns UTF-8 literals, including names with non-ASCII bytes, into wxString; S turns a wxString
// back into UTF-8 bytes for gtest messages and POSIX calls.
wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }
std::string S(const wxString& text) { return std::string(text.utf8_str()); }

// Reads the whole file in 4096-byte chunks; a file that cannot be opened gives an empty string,
// which the callers treat as absent.
std::string ReadBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes;
    if (!file.IsOpened())
        return bytes;
    char buffer[4096];
    size_t got;
    while ((got = file.Read(buffer, sizeof buffer)) > 0)
        bytes.append(buffer, got);
    return bytes;
}

// A failed open is recorded as a test failure and ends only this helper, not the calling test.
void WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened()) << S(path);
    file.Write(bytes.data(), bytes.size());
}

// Decodes from memory after reading the bytes; for a missing or empty file LoadFile is never
// called and the image returned is not Ok, which the callers check.
wxImage Decode(const wxString& path, wxBitmapType type)
{
    const std::string bytes = ReadBytes(path);
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    if (!bytes.empty())
        image.LoadFile(stream, type);
    return image;
}

// Largest difference of any colour channel; -1 when the sizes differ or either is missing.
int MaxDifference(const wxImage& a, const wxImage& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return -1;
    const unsigned char* pa = a.GetData();
    const unsigned char* pb = b.GetData();
    int worst = 0;
    // Data is packed RGB, three bytes a pixel; for a 2x2 image the loop covers 12 bytes, and 0
    // means identical.
    for (long k = 0; k < 3L * a.GetWidth() * a.GetHeight(); ++k)
        worst = std::max(worst, std::abs(int(pa[k]) - int(pb[k])));
    return worst;
}

// Mean channel difference, for the lossy format.
double MeanDifference(const wxImage& a, const wxImage& b)
{
    // No size check here: callers compare only images already known to have the same size.
    // Example: a 2x2 pair differing by 12 in one channel gives 12 / 12 = 1.0.
    const unsigned char* pa = a.GetData();
    const unsigned char* pb = b.GetData();
    const long n = 3L * a.GetWidth() * a.GetHeight();
    double sum = 0;
    for (long k = 0; k < n; ++k)
        sum += std::abs(int(pa[k]) - int(pb[k]));
    return sum / n;
}

// Compares every pixel with the first one and stops at the first difference; a one-colour image,
// including a 1x1 one, gives false, so a blank capture fails the precondition.
bool HasSeveralColours(const wxImage& image)
{
    const unsigned char* p = image.GetData();
    for (long k = 3; k < 3L * image.GetWidth() * image.GetHeight(); k += 3)
        if (p[k] != p[0] || p[k + 1] != p[1] || p[k + 2] != p[2])
            return true;
    return false;
}

// Plain names of the files and folders in dir, sorted, so a listing can be compared with EXPECT_EQ
// to a sorted wxArrayString.
wxArrayString FilesIn(const wxString& dir)
{
    wxArrayString names;
    wxDir listing(dir);
    wxString name;
    for (bool more = listing.GetFirst(&name); more; more = listing.GetNext(&name))
        names.Add(name);
    names.Sort();
    return names;
}

// One call of the message hook: the text shown and the wx style flags it was shown with.
struct Message
{
    wxString text;
    long style;
};

// The description page of the fixture network, in the form the description pages take: links
// to the two languages and the title again before the text.
const char* const kDescriptionPage =
    "<html><head><title>First Net</title></head><body>"
    "\xC4\x8D" "esky | english | First Net: "
    "Nodes &amp; links in a &lt;row&gt; of &quot;three&quot;.<br>Second line."
    "</body></html>";

// The real main window in an empty folder holding one test plug-in and its page, showing
// records filled in by the test. The dialogs answer through the seams.
class ExportTest : public testing::Test
{
protected:
    // The working directory becomes the temporary folder holding plugins/first.so and webs/First
    // Test.htm before the frame is built; it is restored in TearDown after the frame has closed.
    void SetUp() override
    {
        // The clock values and colours are globals that tests change (speed, effect,
        // BackgroundColour), so they are reset both here and in TearDown.
        timer::ResetValues();
        SetDefaultColours();
        ASSERT_TRUE(wxMkdir(m_dir.Path() + "/plugins"));
        ASSERT_TRUE(wxCopyFile(FIXTURE_FIRST, m_dir.Path() + "/plugins/first.so"));
        ASSERT_TRUE(wxMkdir(m_dir.Path() + "/webs"));
        WriteBytes(m_dir.Path() + "/webs/First Test.htm", kDescriptionPage);
        m_cwd.reset(new testsupport::ScopedCwd(m_dir.Path()));

        m_frame = new MainFrame(nullptr);
        m_frame->Show();
        Pump(100);
        // Choose the plug-in, so the page has a network name and a description.
        wxCommandEvent choose(wxEVT_MENU, 1);
        m_frame->ProcessWindowEvent(choose);
        ASSERT_TRUE(m_frame->GetActivePlugin());
        // Nothing moves on its own while a test looks at the view.
        timer::SetPaused(true);
        // Steps 0 to 3 give four pictures per animation, which is why the clock checks below
        // expect 3.5, the last step plus a half.
        FillRecords(3);
        m_frame->RebuildScene();
        Pump(50);

        // Each hook records its call and answers from the fixture's fields, so a test sets
        // m_answerPath, m_answerFilter, m_answerOk, m_duringDialog or m_cancelAt before Run.
        Dialogs::Hooks hooks;
        hooks.message = [this](const wxString& text, long style) { m_messages.push_back({text, style}); };
        // Records "caption|wildcard" in the form kBitmapDialog and kAnimationDialog hold, runs
        // m_duringDialog as if the dialog were open, then gives the answer; returning false acts
        // as Cancel.
        hooks.savePath = [this](const wxString& message, const wxString& wildcard, wxString* path, int* filter) {
            m_dialogs.push_back(message + "|" + wildcard);
            if (m_duringDialog)
                m_duringDialog();
            *path = m_answerPath;
            // The filter is only read and replaced when the caller passes one.
            if (filter)
            {
                m_offeredFilters.push_back(*filter);   // the filter the dialog would open on
                *filter = m_answerFilter;
            }
            return m_answerOk;
        };
        // Returns false, which cancels, only when m_cancelAt is set, the text starts with it and
        // value has reached m_cancelStep. Example: "Capturing" and 5 let updates 1/21 to 4/21 pass
        // and stop at 5/21, leaving five recorded updates.
        hooks.progress = [this](const wxString&, int value, int maximum, const wxString& text) {
            m_progress.push_back(wxString::Format("%d/%d ", value, maximum) + text);
            return !m_cancelAt || !text.StartsWith(m_cancelAt) ||
                   value < m_cancelStep;
        };
        Dialogs::SetHooks(hooks);
    }

    // Hooks are cleared before the frame closes, so nothing from here on reaches the lambdas that
    // capture this fixture.
    void TearDown() override
    {
        Dialogs::ClearHooks();
        if (m_frame)
        {
            m_frame->Close(true);
            Pump(50);
        }
        m_cwd.reset();
        SetDefaultColours();
        timer::ResetValues();
    }

    // Four nodes and two lines; the node of step s changes state at s, the last step is lastStep.
    void FillRecords(int lastStep)
    {
        // Both global lists are emptied first, so each call replaces the records instead of adding
        // to them.
        ClearOwned(g_points);
        ClearOwned(g_lines);
        const int positions[][3] = {{0, 0, 0}, {60, 0, 0}, {0, 60, 0}, {0, 0, 60}, {60, 60, 0}, {60, 0, 60}};
        // At most six nodes, one per row of positions; FillRecords(20) still makes six nodes, and
        // the step count then comes from the nested line's time.
        for (int k = 0; k <= lastStep && k < 6; ++k)
        {
            Point* p = new Point(k, 0, 0, positions[k][0], positions[k][1], positions[k][2]);
            p->label = wxString::Format("n%d", k);
            // Node 0 gets time -1 and state 0; the others change state at their own step, with
            // state 2 for odd k and 1 for even k, so neighbouring steps look different.
            p->time = k == 0 ? -1 : k;
            p->state = k == 0 ? 0 : 1 + (k % 2);
            p->drawOrder = k;
            g_points.Append(p);
        }
        // Each line gets its own new end points, apart from the Point records in g_points.
        Line* routed = new Line(new Point(0, 0, 0, 0, 0, 0), new Point(1, 0, 0, 60, 0, 0));
        routed->state = 1;
        routed->time = 1;
        routed->drawOrder = 1;
        g_lines.Append(routed);
        Line* nested = new Line(new Point(1, 0, 0, 60, 0, 0), new Point(2, 0, 0, 0, 60, 0));
        nested->state = 2;
        // The nested line's time is lastStep, so the last step is lastStep even past six nodes:
        // FillRecords(20) gives 21 steps.
        nested->time = lastStep;
        nested->drawOrder = 2;
        g_lines.Append(nested);
    }

    // What the view shows at the half step after step, with every record drawn.
    std::vector<wxImage> ReferenceFrames(int lastStep)
    {
        const bool effect = timer::IsDrawingEffect();
        const float time = timer::GetCurrentTime();
        timer::SetDrawingEffect(false);
        std::vector<wxImage> frames;
        for (int i = 0; i <= lastStep; ++i)
        {
            timer::SetCurrentTime(i + 0.5f);
            m_frame->RebuildScene();
            frames.push_back(m_frame->CaptureView());
        }
        timer::SetDrawingEffect(effect);
        timer::SetCurrentTime(time);
        m_frame->RebuildScene();
        return frames;
    }

    // Goes through the same event path as choosing the menu item.
    void Run(int tool)
    {
        wxCommandEvent event(wxEVT_MENU, tool);
        m_frame->ProcessWindowEvent(event);
    }

    // Sets the answer to OK; tests that want Cancel set m_answerOk to false directly.
    void Answer(const wxString& path, int filter = 0)
    {
        m_answerPath = path;
        m_answerFilter = filter;
        m_answerOk = true;
    }

    wxSize ViewSize() const { return m_frame->GetViewPanel()->GetSize(); }

    // The page as it must come out for this window, with pictures under base.
    std::string ExpectedPage(const std::string& base, int lastStep)
    {
        const wxSize view = ViewSize();
        std::string page =
            "<html>\n"
            "\t<head>\n"
            "\t\t<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n"
            "\t\t<title>First Test</title>\n"
            "\t</head>\n"
            "\t<body bgcolor=\"#ffffcc\" text=\"#aa0000\" link=\"red\" vlink=\"red\" alink=\"#ffffaa\">"
            "<div align=\"justify\">\n"
            "\n"
            "\t\t<font face=\"tahoma, arial\" style=\"line-height:13pt\">\n"
            "\n"
            "\t\t<h2>First Net</h2>\n"
            "\n"
            "\t\t<p>\n"
            "\n"
            "Nodes &amp; links in a &lt;row&gt; of &quot;three&quot;.\nSecond line.\n"
            "\n"
            "\t\t\t<br><br><br><table border=\"2\" cellpadding=\"5\" cellspacing=\"4\">\n";
        for (int i = 0; i <= lastStep; ++i)
            page += "\t\t\t<tr><td><div align=\"right\">" + std::to_string(i + 1) + "/" +
                    std::to_string(lastStep + 1) + "</div><img src=\"" + base + "_files/" + std::to_string(i) +
                    ".png\" width=\"" + std::to_string(view.GetWidth()) + "\" height=\"" +
                    std::to_string(view.GetHeight()) + "\"></td></tr>\n";
        page +=
            "\t\t\t</table>\n"
            "\n"
            "\t\t</p>\n"
            "\n"
            "\t\t</div></body>\n"
            "\t</font>\n"
            "</html>\n";
        return page;
    }

    // Destroyed after m_cwd, so the working directory is already restored when the folder goes.
    testsupport::TempDir m_dir;
    std::unique_ptr<testsupport::ScopedCwd> m_cwd;
    MainFrame* m_frame = nullptr;

    std::vector<Message> m_messages;
    // The filter the caller gave the dialog before the hook replaced it, so a test can check which
    // type the dialog would open on.
    std::vector<int> m_offeredFilters;

    // Exactly count messages, each "File was saved." with where the file went; then none.
    bool SavedOnly(size_t count = 1)
    {
        bool ok = m_messages.size() == count;
        for (const Message& m : m_messages)
            ok = ok && m.text.StartsWith("File was saved.\n" + m_dir.Path() + "/") && m.style == (wxOK | wxICON_INFORMATION);
        m_messages.clear();
        return ok;
    }
    std::vector<wxString> m_dialogs;
    std::vector<wxString> m_progress;   // every progress update, "value/maximum text"
    const char* m_cancelAt = nullptr;   // "Capturing" or "Writing": cancel there ...
    int m_cancelStep = 0;               // ... at this step
    // Runs inside the save dialog, before the answer, to change the view or read the clock while
    // the dialog is open.
    std::function<void()> m_duringDialog;
    wxString m_answerPath;
    int m_answerFilter = 0;
    bool m_answerOk = false;
};

// The hook records caption and wildcard joined by "|"; by wildcard order the snapshot filters are
// 0 BMP, 1 JPEG, 2 PNG and the animation filters 0 Htm, 1 GIF.
const wxString kBitmapDialog =
    "Save Bitmap As...|BMP files (*.bmp)|*.bmp|JPEG files (*.jpeg)|*.jpeg|PNG files (*.png)|*.png";
const wxString kAnimationDialog = "Save Animation As...|Htm files (*.htm)|*.htm|Animated GIF (*.gif)|*.gif";

// ---------------------------------------------------------------------------------------------
// Snapshot

struct SnapshotCase
{
    // magic holds the leading bytes a file of that format starts with, checked apart from
    // decoding.
    const char* name;
    int filter;
    wxBitmapType type;
    const char* magic;
};

// A known lower-case ending decides the format whatever the filter: "view.bmp" with filter 2 is
// still BMP, while "view.BMP" with the same filter comes out PNG.
const SnapshotCase kSnapshotCases[] = {
    {"view.bmp", 2, wxBITMAP_TYPE_BMP, "BM"},
    {"view.png", 0, wxBITMAP_TYPE_PNG, "\x89PNG"},
    {"view.jpeg", 0, wxBITMAP_TYPE_JPEG, "\xFF\xD8\xFF"},
    // Endings it does not know take the selected filter's format.
    {"view.BMP", 2, wxBITMAP_TYPE_PNG, "\x89PNG"},
    {"view.jpg", 1, wxBITMAP_TYPE_JPEG, "\xFF\xD8\xFF"},
    {"noending", 0, wxBITMAP_TYPE_BMP, "BM"},
    // Whatever the name holds, the file is made under exactly that name.
    {"my %d \"view\" 'x' \xC3\xA9 100%.png", 0, wxBITMAP_TYPE_PNG, "\x89PNG"},
};

TEST_F(ExportTest, SnapshotSavesTheViewInTheChosenFormat)
{
    // The capture must be Ok, view-sized and of more than one colour, so a blank or wrong-sized
    // capture cannot pass the comparisons below.
    const wxImage shown = m_frame->CaptureView();
    ASSERT_TRUE(shown.IsOk());
    ASSERT_EQ(ViewSize(), shown.GetSize());
    ASSERT_TRUE(HasSeveralColours(shown));

    // Messages and dialogs are cleared per case, so the counts of one below refer to this run
    // alone.
    for (const SnapshotCase& c : kSnapshotCases)
    {
        SCOPED_TRACE(c.name);
        m_messages.clear();
        m_dialogs.clear();
        const wxString path = m_dir.Path() + "/" + U(c.name);
        Answer(path, c.filter);
        Run(kSaveBitmapTool);

        ASSERT_EQ(1u, m_dialogs.size());
        EXPECT_EQ(kBitmapDialog, m_dialogs[0]);
        ASSERT_EQ(1u, m_messages.size());
        EXPECT_EQ("File was saved.\n" + path, m_messages[0].text) << "says where the file went";
        EXPECT_EQ(wxOK | wxICON_INFORMATION, m_messages[0].style);

        // Checks the real format from the bytes, apart from Decode, which is given the expected
        // type.
        EXPECT_EQ(0, ReadBytes(path).compare(0, strlen(c.magic), c.magic));
        const wxImage saved = Decode(path, c.type);
        ASSERT_TRUE(saved.IsOk());
        // On disk as the UTF-8 bytes of the chosen name.
        EXPECT_EQ(0, access(path.utf8_str().data(), F_OK));
        EXPECT_EQ(ViewSize(), saved.GetSize());
        // JPEG is lossy, so only a mean channel difference below 4 is asked; the other formats
        // must match byte for byte.
        if (c.type == wxBITMAP_TYPE_JPEG)
            EXPECT_LT(MeanDifference(shown, saved), 4.0);
        else
            EXPECT_EQ(0, MaxDifference(shown, saved));
    }
}

TEST_F(ExportTest, SnapshotIsTheFrameShownWhenTheCommandWasGiven)
{
    const wxImage shown = m_frame->CaptureView();
    ASSERT_TRUE(shown.IsOk());

    // A window over the view, and a view that changes while the dialog is open, stay out of it.
    wxFrame* cover = new wxFrame(nullptr, wxID_ANY, "cover", wxDefaultPosition, wxDefaultSize,
                                 wxFRAME_NO_TASKBAR | wxBORDER_NONE | wxSTAY_ON_TOP);
    cover->SetBackgroundColour(*wxRED);
    cover->SetSize(m_frame->GetViewPanel()->GetScreenRect().Inflate(20));
    cover->Show();
    Pump(100);
    // Changes the background while the dialog is open; the saved file still matching the earlier
    // capture shows the picture was taken before the dialog.
    m_duringDialog = [this] {
        BackgroundColour = wxColour(0, 255, 0);
        m_frame->RebuildScene();
    };
    Answer(m_dir.Path() + "/covered.png");
    Run(kSaveBitmapTool);
    cover->Destroy();

    ASSERT_EQ(1u, m_messages.size());
    EXPECT_EQ("File was saved.\n" + m_dir.Path() + "/covered.png", m_messages[0].text);
    const wxImage saved = Decode(m_dir.Path() + "/covered.png", wxBITMAP_TYPE_PNG);
    EXPECT_EQ(0, MaxDifference(shown, saved));
    // The view did change meanwhile: a capture after the dialog would differ.
    EXPECT_GT(MaxDifference(shown, m_frame->CaptureView()), 0);
}

TEST_F(ExportTest, SnapshotCancelledWritesAndShowsNothing)
{
    // The listing before and after must be equal: a cancelled dialog leaves no file, even a
    // partial one.
    const wxArrayString before = FilesIn(m_dir.Path());
    m_answerPath = m_dir.Path() + "/never.png";
    m_answerOk = false;
    Run(kSaveBitmapTool);
    EXPECT_EQ(1u, m_dialogs.size());
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(before, FilesIn(m_dir.Path()));
}

TEST_F(ExportTest, SnapshotThatCannotBeWrittenSaysSo)
{
    // Root ignores permissions, so the failures are made of things no one can write through.
    WriteBytes(m_dir.Path() + "/plain.txt", "a file, not a folder\n");
    ASSERT_TRUE(wxMkdir(m_dir.Path() + "/taken.png"));
    // Every case is answered with filter 2, and each must end in one error message.
    const wxString paths[] = {
        m_dir.Path() + "/plain.txt/view.png",   // under a regular file
        m_dir.Path() + "/taken.png",            // a folder of that name
        m_dir.Path() + "/missing/view.bmp",     // a folder that is not there
        "/dev/full",                             // a full disk
    };
    for (const wxString& path : paths)
    {
        SCOPED_TRACE(S(path));
        m_messages.clear();
        Answer(path, 2);
        Run(kSaveBitmapTool);
        ASSERT_EQ(1u, m_messages.size());
        EXPECT_EQ("Unable to save file.", m_messages[0].text);
        EXPECT_EQ(wxOK | wxICON_ERROR, m_messages[0].style);
    }
}

// ---------------------------------------------------------------------------------------------
// Animation

TEST_F(ExportTest, AnimationWritesPageAndOnePicturePerStep)
{
    // Effect-off captures at each step plus a half, the form every exported picture must match.
    const std::vector<wxImage> expected = ReferenceFrames(3);
    // Each step looks different, so a picture taken at the wrong time is told apart.
    for (int i = 1; i <= 3; ++i)
        ASSERT_GT(MaxDifference(expected[i - 1], expected[i]), 0) << i;

    Answer(m_dir.Path() + "/anim.htm");
    Run(kSaveAnimationTool);

    ASSERT_EQ(1u, m_dialogs.size());
    EXPECT_EQ(kAnimationDialog, m_dialogs[0]);
    // The first message's text is printed when the check fails.
    EXPECT_TRUE(SavedOnly()) << S(m_messages.empty() ? wxString() : m_messages[0].text);

    const std::string page = ReadBytes(m_dir.Path() + "/anim.htm");
    EXPECT_EQ(ExpectedPage("anim", 3), page);
    // The page must not start with a UTF-8 byte order mark.
    EXPECT_NE(0, page.compare(0, 3, "\xEF\xBB\xBF"));

    const wxString folder = m_dir.Path() + "/anim_files";
    wxArrayString names;
    for (const char* name : {"0.png", "1.png", "2.png", "3.png"})
        names.Add(name);
    // Exactly the four pictures and nothing else in the folder.
    EXPECT_EQ(names, FilesIn(folder));
    for (int i = 0; i <= 3; ++i)
    {
        const wxImage picture = Decode(folder + wxString::Format("/%d.png", i), wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(picture.IsOk()) << i;
        EXPECT_EQ(ViewSize(), picture.GetSize()) << i;
        EXPECT_EQ(0, MaxDifference(expected[i], picture)) << "picture " << i;
    }
    // After the export the clock stays at the last step plus a half.
    EXPECT_FLOAT_EQ(3.5f, timer::GetCurrentTime());
}

TEST_F(ExportTest, AnimationCapturesCompleteStepsAndRestoresTheEffect)
{
    for (bool effectOn : {false, true})
    {
        SCOPED_TRACE(effectOn ? "effect on" : "effect off");
        m_dialogs.clear();
        const std::vector<wxImage> expected = ReferenceFrames(3);
        // With the effect on and no progress, the view itself shows nothing of the network.
        timer::SetDrawingEffect(effectOn);
        timer::SetDrawProgress(0);
        timer::SetCurrentTime(0);
        m_frame->RebuildScene();

        bool effectDuringDialog = true;
        float timeDuringDialog = -1;
        // Reads the clock inside the dialog: the effect already off and the time 3.5 mean every
        // step was captured before a name is asked.
        m_duringDialog = [&] {
            effectDuringDialog = timer::IsDrawingEffect();
            timeDuringDialog = timer::GetCurrentTime();
        };
        const wxString name = effectOn ? "on.htm" : "off.htm";
        Answer(m_dir.Path() + "/" + name);
        Run(kSaveAnimationTool);

        ASSERT_EQ(1u, m_dialogs.size());
        EXPECT_FALSE(effectDuringDialog);
        EXPECT_FLOAT_EQ(3.5f, timeDuringDialog);
        // Afterwards the effect is back as it was, while the time stays at the last step.
        EXPECT_EQ(effectOn, timer::IsDrawingEffect());
        EXPECT_FLOAT_EQ(3.5f, timer::GetCurrentTime());
        // "on.htm" gives the folder "on_files", its name without ".htm" plus "_files".
        const wxString folder = m_dir.Path() + "/" + (effectOn ? "on" : "off") + "_files";
        for (int i = 0; i <= 3; ++i)
            EXPECT_EQ(0, MaxDifference(expected[i], Decode(folder + wxString::Format("/%d.png", i), wxBITMAP_TYPE_PNG)))
                << "picture " << i;
    }
}

TEST_F(ExportTest, AnimationCancelledWritesNothingButLeavesTheLastStep)
{
    // The effect is on so its survival after a cancelled dialog can be seen.
    timer::SetDrawingEffect(true);
    const wxArrayString before = FilesIn(m_dir.Path());
    m_answerPath = m_dir.Path() + "/never.htm";
    m_answerOk = false;
    Run(kSaveAnimationTool);
    EXPECT_EQ(1u, m_dialogs.size());
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(before, FilesIn(m_dir.Path()));
    EXPECT_TRUE(timer::IsDrawingEffect());
    EXPECT_FLOAT_EQ(3.5f, timer::GetCurrentTime());
}

TEST_F(ExportTest, AnimationFolderIsTheNameWithoutItsLastFourCharacters)
{
    // "anim.html" minus its last four characters "html" is "anim.", so the folder is "anim._files"
    // and the img src starts with "anim._files/".
    Answer(m_dir.Path() + "/anim.html");
    Run(kSaveAnimationTool);
    EXPECT_TRUE(SavedOnly());
    EXPECT_EQ(ExpectedPage("anim.", 3), ReadBytes(m_dir.Path() + "/anim.html"));
    EXPECT_EQ(4u, FilesIn(m_dir.Path() + "/anim._files").size());
    EXPECT_FALSE(wxDirExists(m_dir.Path() + "/anim_files"));
}

TEST_F(ExportTest, AnimationSavedAgainOverALongerOne)
{
    // Six steps first, pictures 0.png to 5.png, and 5.png kept for comparison.
    FillRecords(5);
    m_frame->RebuildScene();
    Answer(m_dir.Path() + "/anim.htm");
    Run(kSaveAnimationTool);
    ASSERT_TRUE(SavedOnly());
    ASSERT_EQ(6u, FilesIn(m_dir.Path() + "/anim_files").size());
    const wxImage oldFive = Decode(m_dir.Path() + "/anim_files/5.png", wxBITMAP_TYPE_PNG);

    FillRecords(3);
    m_frame->RebuildScene();
    const std::vector<wxImage> expected = ReferenceFrames(3);
    // Same answer path as before; only steps 0 to 3 exist now.
    Run(kSaveAnimationTool);
    EXPECT_TRUE(SavedOnly());
    EXPECT_EQ(ExpectedPage("anim", 3), ReadBytes(m_dir.Path() + "/anim.htm"));
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(0, MaxDifference(expected[i], Decode(m_dir.Path() + wxString::Format("/anim_files/%d.png", i),
                                                       wxBITMAP_TYPE_PNG)))
            << "picture " << i;
    // Pictures beyond the new last step are the earlier export's, left alone.
    EXPECT_EQ(6u, FilesIn(m_dir.Path() + "/anim_files").size());
    EXPECT_EQ(0, MaxDifference(oldFive, Decode(m_dir.Path() + "/anim_files/5.png", wxBITMAP_TYPE_PNG)));
}

TEST_F(ExportTest, AnimationNamesComeOutExactlyAsChosen)
{
    // A folder whose name holds % and non-ASCII bytes, for a page name with %d, quotes and angle
    // brackets.
    const wxString dir = m_dir.Path() + U("/d%s 100% \xC3\xBC");
    ASSERT_TRUE(wxMkdir(dir));
    const wxString name = U("a %d \"q\" 'x' <\xC3\xA9>.htm");
    Answer(dir + "/" + name);
    Run(kSaveAnimationTool);
    ASSERT_EQ(1u, m_messages.size());
    EXPECT_EQ("File was saved.\n" + dir + "/" + name, m_messages[0].text);

    wxArrayString names;
    names.Add(name);
    // On disk both names stay unescaped: the page name, and the folder as that name without ".htm"
    // plus "_files".
    names.Add(U("a %d \"q\" 'x' <\xC3\xA9>_files"));
    names.Sort();
    EXPECT_EQ(names, FilesIn(dir));
    EXPECT_EQ(4u, FilesIn(dir + U("/a %d \"q\" 'x' <\xC3\xA9>_files")).size());
    // On disk as the UTF-8 bytes of the chosen names.
    EXPECT_EQ(0, access((dir + "/" + name).utf8_str().data(), F_OK));
    EXPECT_EQ(0, access((dir + U("/a %d \"q\" 'x' <\xC3\xA9>_files/3.png")).utf8_str().data(), F_OK));
    // Inside the page the base is escaped: double quotes become &quot;, single quotes &#39; and
    // angle brackets &lt; and &gt;, while %d and the non-ASCII bytes pass through.
    EXPECT_EQ(ExpectedPage("a %d &quot;q&quot; &#39;x&#39; &lt;\xC3\xA9&gt;", 3), ReadBytes(dir + "/" + name));
}

struct AnimationFailure
{
    // what names the case for SCOPED_TRACE; prepare builds the obstacle inside dir and returns the
    // page path to answer with.
    const char* what;
    std::function<wxString(const wxString& dir)> prepare;   // gives the page path to answer
};

TEST_F(ExportTest, AnimationThatCannotBeWrittenSaysSo)
{
    // Root ignores permissions, so every failure is made of things no one can write through.
    const AnimationFailure failures[] = {
        {"page under a regular file",
         [](const wxString& dir) {
             WriteBytes(dir + "/plain.txt", "x");
             return dir + "/plain.txt/anim.htm";
         }},
        {"page on a full disk",
         [](const wxString& dir) {
             // The page name is a link to /dev/full, so opening it works but writing fails for
             // lack of space.
             EXPECT_EQ(0, symlink("/dev/full", (dir + "/full.htm").utf8_str().data()));
             return dir + "/full.htm";
         }},
        {"folder name taken by a file",
         [](const wxString& dir) {
             // A regular file holds the name the picture folder needs.
             WriteBytes(dir + "/anim_files", "x");
             return dir + "/anim.htm";
         }},
        {"picture name taken by a folder",
         [](const wxString& dir) {
             // The folder exists, but a folder stands where picture 2 must go.
             wxMkdir(dir + "/anim_files");
             wxMkdir(dir + "/anim_files/2.png");
             return dir + "/anim.htm";
         }},
        {"picture on a full disk",
         [](const wxString& dir) {
             wxMkdir(dir + "/anim_files");
             EXPECT_EQ(0, symlink("/dev/full", (dir + "/anim_files/1.png").utf8_str().data()));
             return dir + "/anim.htm";
         }},
    };
    for (const AnimationFailure& failure : failures)
    {
        SCOPED_TRACE(failure.what);
        // A fresh folder per case keeps one case's obstacles out of the next.
        testsupport::TempDir place("nodeweave-fail");
        m_messages.clear();
        // Set on before each run, so the check below shows the failure path restores it too.
        timer::SetDrawingEffect(true);
        Answer(failure.prepare(place.Path()));
        Run(kSaveAnimationTool);
        ASSERT_EQ(1u, m_messages.size());
        EXPECT_EQ("Unable to save animation.", m_messages[0].text);
        EXPECT_EQ(wxOK | wxICON_ERROR, m_messages[0].style);
        EXPECT_TRUE(timer::IsDrawingEffect());
        EXPECT_FLOAT_EQ(3.5f, timer::GetCurrentTime());
    }
}

// One picture that cannot be written costs only that picture: the others are written, and the
// failure is still told.
TEST_F(ExportTest, AnimationSkipsOnlyThePicturesThatFail)
{
    wxMkdir(m_dir.Path() + "/anim_files");
    // A folder named 1.png stands only where picture 1 goes; pictures 0, 2, 3 and the page are
    // still written and one failure message is shown.
    wxMkdir(m_dir.Path() + "/anim_files/1.png");
    Answer(m_dir.Path() + "/anim.htm");
    Run(kSaveAnimationTool);
    ASSERT_EQ(1u, m_messages.size());
    EXPECT_EQ("Unable to save animation.", m_messages[0].text);
    EXPECT_TRUE(wxFileExists(m_dir.Path() + "/anim.htm"));
    for (int step : {0, 2, 3})
    {
        SCOPED_TRACE(step);
        wxImage picture;
        EXPECT_TRUE(picture.LoadFile(m_dir.Path() + wxString::Format("/anim_files/%d.png", step), wxBITMAP_TYPE_PNG));
    }
    EXPECT_TRUE(wxDirExists(m_dir.Path() + "/anim_files/1.png")) << "the folder in the way is left alone";
}

// A long export shows its progress, step by step, while capturing and while writing; a short one
// shows none.
TEST_F(ExportTest, LongAnimationShowsItsProgress)
{
    // Steps 0 to 3 give four pictures, too few for progress updates.
    FillRecords(3);
    Answer(m_dir.Path() + "/short.htm");
    Run(kSaveAnimationTool);
    EXPECT_TRUE(m_progress.empty()) << "four pictures need no progress dialog";

    // Six nodes but the nested line's time 20, so 21 steps.
    FillRecords(20);
    Answer(m_dir.Path() + "/long.htm");
    Run(kSaveAnimationTool);
    EXPECT_TRUE(SavedOnly(2));
    // 21 capture updates and then 21 write updates, 42 in all; index 20 being the last capture
    // shows every step is captured before any is written.
    ASSERT_EQ(42u, m_progress.size());
    EXPECT_EQ("1/21 Capturing step 1 of 21", m_progress.front());
    EXPECT_EQ("21/21 Capturing step 21 of 21", m_progress[20]);
    EXPECT_EQ("21/21 Writing step 21 of 21", m_progress.back());
    for (int step : {0, 10, 20})
    {
        wxImage picture;
        EXPECT_TRUE(picture.LoadFile(m_dir.Path() + wxString::Format("/long_files/%d.png", step), wxBITMAP_TYPE_PNG));
    }
}

// Cancelled while capturing: as a cancelled file dialog, nothing asked, nothing written.
TEST_F(ExportTest, AnimationCancelledWhileCapturingWritesNothing)
{
    // The hook cancels at the fifth capture update, so five updates are recorded, no dialog opens
    // and nothing is written.
    FillRecords(20);
    timer::SetDrawingEffect(true);
    m_cancelAt = "Capturing";
    m_cancelStep = 5;
    Answer(m_dir.Path() + "/anim.htm");
    Run(kSaveAnimationTool);
    EXPECT_TRUE(m_dialogs.empty()) << "no name asked for";
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(5u, m_progress.size());
    EXPECT_FALSE(wxFileExists(m_dir.Path() + "/anim.htm"));
    EXPECT_FALSE(wxDirExists(m_dir.Path() + "/anim_files"));
    EXPECT_TRUE(timer::IsDrawingEffect());
    // Even so the effect comes back on and the clock is at the last step plus a half, 20.5.
    EXPECT_FLOAT_EQ(20.5f, timer::GetCurrentTime());
}

// Cancelled while writing: it stops there and says what was written.
TEST_F(ExportTest, AnimationCancelledWhileWritingSaysWhatWasWritten)
{
    FillRecords(20);
    // The fifth write update cancels, after pictures 0 to 4 are written: five of 21, as the
    // message says, and 5.png never made.
    m_cancelAt = "Writing";
    m_cancelStep = 5;
    Answer(m_dir.Path() + "/anim.htm");
    Run(kSaveAnimationTool);
    ASSERT_EQ(1u, m_messages.size());
    EXPECT_EQ("Saving cancelled: the page and 5 of 21 pictures were written.", m_messages[0].text);
    EXPECT_TRUE(wxFileExists(m_dir.Path() + "/anim.htm"));
    EXPECT_TRUE(wxFileExists(m_dir.Path() + "/anim_files/4.png"));
    EXPECT_FALSE(wxFileExists(m_dir.Path() + "/anim_files/5.png"));
}

// An animated GIF read back as a viewer plays it: every frame drawn over the ones before.
struct PlayedGif
{
    // frames[k] is the picture a viewer shows after frame k, drawn over those before.
    std::vector<wxImage> frames;
    std::vector<int> delays;   // hundredths of a second
    // Set when any frame carries an 11-byte application extension named NETSCAPE2.0.
    bool loops = false;
};

// Reads every frame with giflib, paints each frame's rectangle over one canvas that starts black,
// and copies the canvas after each frame; delay is -1 where a frame has no graphics control block.
// A file that cannot be opened or read gives no frames.
PlayedGif PlayGif(const wxString& path)
{
    PlayedGif played;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.fn_str(), &error);
    if (!gif)
        return played;
    if (DGifSlurp(gif) == GIF_OK)
    {
        wxImage canvas(gif->SWidth, gif->SHeight, true);
        for (int k = 0; k < gif->ImageCount; ++k)
        {
            const SavedImage& image = gif->SavedImages[k];
            for (int e = 0; e < image.ExtensionBlockCount; ++e)
                if (image.ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE &&
                    image.ExtensionBlocks[e].ByteCount == 11 &&
                    std::memcmp(image.ExtensionBlocks[e].Bytes, "NETSCAPE2.0", 11) == 0)
                    played.loops = true;
            GraphicsControlBlock control;
            played.delays.push_back(DGifSavedExtensionToGCB(gif, k, &control) == GIF_OK ? control.DelayTime : -1);
            // A frame's own colour map is used when it has one, otherwise the global one.
            const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
            for (int y = 0; y < image.ImageDesc.Height; ++y)
                for (int x = 0; x < image.ImageDesc.Width; ++x)
                {
                    const GifColorType& c = map->Colors[image.RasterBits[y * image.ImageDesc.Width + x]];
                    canvas.SetRGB(image.ImageDesc.Left + x, image.ImageDesc.Top + y, c.Red, c.Green, c.Blue);
                }
            played.frames.push_back(canvas.Copy());
        }
    }
    DGifCloseFile(gif, &error);
    return played;
}

// "route.gif": one file that plays the steps as the page's pictures show them, each for the
// clock's time of a step at the current speed, the last twice as long, looping.
TEST_F(ExportTest, AnimatedGifPlaysTheStepsOfThePage)
{
    // At speed 5 each step comes out as 25 hundredths of a second, the last as 50.
    timer::SetSpeed(5);
    const std::vector<wxImage> steps = ReferenceFrames(3);
    Answer(m_dir.Path() + "/route.gif");
    Run(kSaveAnimationTool);
    EXPECT_TRUE(SavedOnly());
    EXPECT_FALSE(wxFileExists(m_dir.Path() + "/route.htm"));
    EXPECT_FALSE(wxDirExists(m_dir.Path() + "/route_files")) << "one file, nothing else";
    // The GIF goes through name + ".part", as the full-disk case below shows; after success that
    // name must be gone.
    EXPECT_FALSE(wxFileExists(m_dir.Path() + "/route.gif.part"));
    // Readable by others as any saved picture is (the umask decides), not by its owner only.
    struct stat status;
    ASSERT_EQ(0, stat((m_dir.Path() + "/route.gif").utf8_str().data(), &status));
    // umask(0) returns the current mask and umask(mask) restores it; with a mask of 022 the file
    // must be 0644.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(0666u & ~mask, status.st_mode & 0777u);
    const PlayedGif played = PlayGif(m_dir.Path() + "/route.gif");
    ASSERT_EQ(4u, played.frames.size());
    EXPECT_EQ((std::vector<int>{25, 25, 25, 50}), played.delays);
    EXPECT_TRUE(played.loops);
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_EQ(played.frames[i].GetSize(), steps[i].GetSize());
        // GIF has a palette, so only a mean difference is asked here; the pixel at (2,2) must come
        // out exact.
        EXPECT_LT(MeanDifference(played.frames[i], steps[i]), 4.0);
        // The background and the flat colours of the roles come out exactly.
        EXPECT_EQ(steps[i].GetRed(2, 2), played.frames[i].GetRed(2, 2));
        EXPECT_EQ(steps[i].GetGreen(2, 2), played.frames[i].GetGreen(2, 2));
        EXPECT_EQ(steps[i].GetBlue(2, 2), played.frames[i].GetBlue(2, 2));
    }
    // Smaller than the page's picture folder of the same animation.
    Answer(m_dir.Path() + "/route.htm");
    Run(kSaveAnimationTool);
    wxULongLong folder = 0;
    for (int i = 0; i < 4; ++i)
        folder += wxFileName::GetSize(m_dir.Path() + wxString::Format("/route_files/%d.png", i));
    EXPECT_LT(wxFileName::GetSize(m_dir.Path() + "/route.gif"), folder);
}

TEST_F(ExportTest, AnimatedGifNamesAndFailures)
{
    // Upper case names a GIF too.
    Answer(m_dir.Path() + "/ROUTE.GIF");
    Run(kSaveAnimationTool);
    EXPECT_EQ(4u, PlayGif(m_dir.Path() + "/ROUTE.GIF").frames.size());
    // The GIF type with a name without extension: ".gif" is added.
    Answer(m_dir.Path() + "/plain", 1);
    Run(kSaveAnimationTool);
    EXPECT_EQ(4u, PlayGif(m_dir.Path() + "/plain.gif").frames.size());
    EXPECT_FALSE(wxFileExists(m_dir.Path() + "/plain"));
    EXPECT_TRUE(SavedOnly(2));
    // A file that cannot be written says so and leaves nothing at the chosen path.
    testsupport::WriteFile(m_dir.Path() + "/file", "x");
    Answer(m_dir.Path() + "/file/anim.gif");
    Run(kSaveAnimationTool);
    // The previous GIF save used filter 1, so this dialog was opened on filter 1.
    EXPECT_EQ(m_offeredFilters.back(), 1) << "the dialog opens on the GIF type chosen last";
    ASSERT_EQ(1u, m_messages.size());
    EXPECT_EQ("Unable to save animation.", m_messages[0].text);
    m_messages.clear();
    // On a full disk the GIF fails at its end; the chosen name stays free.
    EXPECT_EQ(0, symlink("/dev/full", (m_dir.Path() + "/full.gif.part").utf8_str().data()));
    Answer(m_dir.Path() + "/full.gif");
    Run(kSaveAnimationTool);
    ASSERT_EQ(1u, m_messages.size());
    EXPECT_EQ("Unable to save animation.", m_messages[0].text);
    EXPECT_FALSE(wxFileExists(m_dir.Path() + "/full.gif"));
}

TEST_F(ExportTest, AnimationWithoutStepsSaysSoBeforeAnyDialog)
{
    // No nodes; two nodes at time -1; nodes at 0, -1, 0 with no lines. Each must be refused as
    // having no steps, before any dialog opens.
    const std::vector<std::vector<int>> scripts = {{}, {-1, -1}, {0, -1, 0}};
    for (const std::vector<int>& times : scripts)
    {
        ClearOwned(g_points);
        ClearOwned(g_lines);
        for (size_t k = 0; k < times.size(); ++k)
        {
            Point* p = new Point(int(k), 0, 0, int(k) * 40, 0, 0);
            p->time = times[k];
            g_points.Append(p);
        }
        m_frame->RebuildScene();
        // Set after the rebuild; the refused command must leave it at 0.25.
        timer::SetCurrentTime(0.25f);
        m_messages.clear();
        m_dialogs.clear();
        Answer(m_dir.Path() + "/anim.htm");
        Run(kSaveAnimationTool);
        EXPECT_TRUE(m_dialogs.empty());
        ASSERT_EQ(1u, m_messages.size());
        EXPECT_EQ("Unable to save animation.", m_messages[0].text);
        EXPECT_EQ(wxOK | wxICON_ERROR, m_messages[0].style);
        EXPECT_FLOAT_EQ(0.25f, timer::GetCurrentTime());
        EXPECT_FALSE(wxFileExists(m_dir.Path() + "/anim.htm"));
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Link loads

namespace
{
// Finds the command id by menu title and item text, wxNOT_FOUND when there is no such item.
int LinkLoadsCommand(wxFrame* frame) { return frame->GetMenuBar()->FindMenuItem("File", "Save Link Loads As..."); }
} // namespace

TEST_F(ExportTest, LinkLoadsAreSavedAsATableOfEveryChannel)
{
    const int command = LinkLoadsCommand(m_frame);
    ASSERT_NE(command, wxNOT_FOUND);
    // Nothing chosen in a traffic list: nothing to save, and no dialog to find that out in.
    g_loads.Clear();
    wxCommandEvent run(wxEVT_MENU, command);
    m_frame->ProcessWindowEvent(run);
    ASSERT_EQ(1u, m_messages.size());
    EXPECT_TRUE(m_messages[0].text.StartsWith("There are no link loads to save")) << S(m_messages[0].text);
    EXPECT_TRUE(m_dialogs.empty());

    // The two loads come out as rows in the order added, with node labels as names, CRLF line ends
    // and 0.0 written as 0; the pattern does not appear in the table.
    g_loads.Add({0, 0, 0, 1, 0, 0, 0.25});
    g_loads.Add({1, 0, 0, 0, 0, 0, 0.0});
    g_loads.pattern = "Uniform random";
    m_messages.clear();
    const wxString path = m_dir.Path() + "/loads";
    Answer(path, 0);
    m_frame->ProcessWindowEvent(run);
    ASSERT_EQ(1u, m_dialogs.size());
    EXPECT_EQ("Save Link Loads As...|CSV table (*.csv)|*.csv", m_dialogs[0]);
    ASSERT_EQ(1u, m_messages.size());
    // The answer "loads" has no ending, so ".csv" is added.
    EXPECT_EQ("File was saved.\n" + path + ".csv", m_messages[0].text) << "the type's extension added";
    EXPECT_EQ("from,to,load\r\nn0,n1,0.25\r\nn1,n0,0\r\n", ReadBytes(path + ".csv"));

    WriteBytes(m_dir.Path() + "/plain.txt", "a file, not a folder\n");
    m_messages.clear();
    Answer(m_dir.Path() + "/plain.txt/loads.csv", 0);
    m_frame->ProcessWindowEvent(run);
    ASSERT_EQ(1u, m_messages.size());
    EXPECT_TRUE(m_messages[0].text.StartsWith("Unable to save file.")) << S(m_messages[0].text);
    EXPECT_EQ(wxOK | wxICON_ERROR, m_messages[0].style);
    // g_loads is global, so it is emptied before the next test.
    g_loads.Clear();
}

// The network exported for other tools: a GraphML file that Python's XML reader (on which
// NetworkX reads GraphML) takes whole, and DOT by the filter.
TEST_F(ExportTest, NetworkExportedAsGraphMLOrDot)
{
    const int command = m_frame->GetMenuBar()->FindMenuItem("File", "Export Network As...");
    ASSERT_NE(command, wxNOT_FOUND);
    wxCommandEvent run(wxEVT_MENU, command);
    const wxString path = m_dir.Path() + "/net";
    // Filter 0 saves GraphML, filter 1 DOT, each adding its ending to "net".
    Answer(path, 0);
    m_frame->ProcessWindowEvent(run);
    ASSERT_EQ(1u, m_messages.size());
    EXPECT_EQ("File was saved.\n" + path + ".graphml", m_messages[0].text);
    // python3 parses the file and exits 0 only if it finds 4 node and 2 edge elements in the
    // GraphML namespace; if python3 cannot run, system returns non-zero and the check fails.
    const std::string check = "python3 -c \"import sys, xml.etree.ElementTree as t; g = t.parse(sys.argv[1]).getroot(); "
                              "ns = '{http://graphml.graphdrawing.org/xmlns}'; "
                              "sys.exit(0 if (len(g.findall('.//' + ns + 'node')), len(g.findall('.//' + ns + 'edge'))) == "
                              "(4, 2) else 1)\" '" + S(path) + ".graphml'";
    EXPECT_EQ(std::system(check.c_str()), 0) << "four nodes and two links, read as XML";

    m_messages.clear();
    Answer(path, 1);
    m_frame->ProcessWindowEvent(run);
    ASSERT_EQ(1u, m_messages.size());
    EXPECT_EQ("File was saved.\n" + path + ".dot", m_messages[0].text);
    // rfind at position 0 returns 0 only when the file starts with that header line.
    EXPECT_EQ(0u, ReadBytes(path + ".dot").rfind("graph \"First Test\" {\n", 0));
}
