// The plug-in menu and the network choice on the real window, against a folder of real libraries, broken ones and junk.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textfile.h>
#include <wx/tglbtn.h>

#include "Clock.h"
#include "HostState.h"
#include "MainFrame.h"
#include "RegistryFolder.h"
#include "Settings.h"
#include "TestSupport.h"

namespace
{

using testsupport::Pump;

// A working folder laid out as a user's could be: two good plug-ins among broken libraries,
// junk files, a hidden library and a library in a subfolder.
class RegistryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        timer::ResetValues();
        const wxString plugins = m_dir.Path() + "/plugins";
        ASSERT_TRUE(wxMkdir(plugins));
        LayOutMixedPluginFolder(plugins);
        ASSERT_TRUE(wxMkdir(m_dir.Path() + "/webs"));
        testsupport::WriteFile(m_dir.Path() + "/webs/Second Test.htm",
              "<html><head><title>About the second</title></head><body>Second page</body></html>");

        m_unloadLog = m_dir.Path() + "/unload.log";
        setenv("NODEWEAVE_UNLOAD_LOG", m_unloadLog.utf8_str().data(), 1);
        m_cwd.reset(new testsupport::ScopedCwd(m_dir.Path()));
        m_frame = new MainFrame(nullptr);
        m_frame->Show();
        Pump(50);
    }

    void TearDown() override
    {
        CloseFrame();
        unsetenv("NODEWEAVE_UNLOAD_LOG");
        m_cwd.reset();
    }

    void CloseFrame()
    {
        if (!m_frame)
            return;
        m_frame->Close(true);
        Pump(50);
        m_frame = nullptr;
    }

    void Choose(int id)
    {
        wxCommandEvent pick(wxEVT_MENU, id);
        pick.SetEventObject(m_frame);
        m_frame->GetEventHandler()->ProcessEvent(pick);
        Pump(20);
    }

    int CountTexts(const wxString& label) const
    {
        int count = 0;
        for (wxWindow* child : m_frame->GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                count += text->GetLabel() == label;
        return count;
    }

    testsupport::TempDir m_dir;
    std::unique_ptr<testsupport::ScopedCwd> m_cwd;
    wxString m_unloadLog;
    MainFrame* m_frame = nullptr;
};

TEST_F(RegistryTest, OnlyGoodLibrariesDirectlyInTheFolderBecomeConsecutiveMenuItems)
{
    EXPECT_EQ(m_frame->GetPluginCount(), 2u);
    wxMenu* menu = m_frame->GetPluginsMenu();
    ASSERT_EQ(menu->GetMenuItemCount(), 2u);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetId(), 1);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabelText(), "First Test");
    EXPECT_EQ(menu->FindItemByPosition(1)->GetId(), 2);
    EXPECT_EQ(menu->FindItemByPosition(1)->GetItemLabelText(), "Second Test");
    EXPECT_EQ(m_frame->GetActivePlugin(), nullptr);
    EXPECT_EQ(g_points.GetCount(), 0u);
}

TEST_F(RegistryTest, ChoosingTheSecondItemActivatesTheSecondLibrarysPlugin)
{
    timer::SetRotating(true);
    m_frame->GetRotateButton()->SetValue(true);
    m_frame->GetMenuBar()->Check(m_frame->GetMenuBar()->FindMenuItem("Animation", "Rotate"), true);
    timer::SetCurrentTime(3.5f);

    Choose(2);

    ASSERT_NE(m_frame->GetActivePlugin(), nullptr);
    EXPECT_EQ(m_frame->GetActivePlugin()->GetName(), "Second Test");
    EXPECT_EQ(CountTexts("Second Test controls"), 1);
    EXPECT_EQ(g_points.GetCount(), 4u);
    EXPECT_EQ(g_lines.GetCount(), 3u);
    EXPECT_EQ(m_frame->GetHtmlWindow()->GetOpenedPageTitle(), "About the second");
    // The choice stops rotation everywhere it shows, and restarts the animation.
    EXPECT_FALSE(timer::IsRotating());
    EXPECT_FALSE(m_frame->GetRotateButton()->GetValue());
    EXPECT_FALSE(m_frame->GetMenuBar()->IsChecked(m_frame->GetMenuBar()->FindMenuItem("Animation", "Rotate")));
    Camera* camera = timer::ActiveCamera();
    EXPECT_DOUBLE_EQ(camera->GetPolar(), 0.5);
    EXPECT_DOUBLE_EQ(camera->GetAzimuth(), -0.5);
    EXPECT_EQ(camera->GetDistance(), 123);
}

TEST_F(RegistryTest, ChoosingAgainReplacesControlsAndRecords)
{
    Choose(2);
    Choose(2);
    EXPECT_EQ(CountTexts("Second Test controls"), 1) << "the strip never holds two sets";
    EXPECT_EQ(g_points.GetCount(), 4u);

    Choose(1);
    EXPECT_EQ(CountTexts("Second Test controls"), 0);
    EXPECT_EQ(CountTexts("First Test controls"), 1);
    EXPECT_EQ(g_points.GetCount(), 3u);
    // No page for the first: the pane must not keep showing the second network's text.
    EXPECT_EQ(m_frame->GetHtmlWindow()->GetOpenedPageTitle(), "");
    EXPECT_TRUE(m_frame->GetHtmlWindow()->ToText().Strip(wxString::both).empty());
    EXPECT_EQ(m_frame->GetHtmlWindow()->GetBackgroundColour(), wxColour(255, 255, 204));
}

TEST_F(RegistryTest, ReloadsFreeEveryRecordAndItsLineEnds)
{
    Choose(2);
    const long points = Point::LiveCount();
    const long lines = Line::LiveCount();
    for (int i = 0; i < 20; ++i)
        m_frame->ReloadNetwork();
    EXPECT_EQ(Point::LiveCount(), points);
    EXPECT_EQ(Line::LiveCount(), lines);
}

TEST_F(RegistryTest, ShutdownFreesAllRecordsBeforeAnyLibraryIsUnloaded)
{
    Choose(2);
    ASSERT_GT(Point::LiveCount(), 0);
    CloseFrame();
    const std::string log = testsupport::ReadFile(m_unloadLog);
    // Both good libraries report at unload; by then every record is gone.
    EXPECT_NE(log.find("First Test points=0 lines=0"), std::string::npos) << log;
    EXPECT_NE(log.find("Second Test points=0 lines=0"), std::string::npos) << log;
    EXPECT_EQ(g_points.GetCount(), 0u);
}

// The window with a plug-in whose network throws: its choice shows what it delivered, the menu
// and the other plug-ins work on, and every record is freed at shutdown.
TEST_F(RegistryTest, APluginWhoseNetworkThrowsLeavesTheWindowWorking)
{
    testsupport::CopyFile(FIXTURE_THROWING_FACTORY, m_dir.Path() + "/plugins/h_factory.so");
    testsupport::CopyFile(FIXTURE_THROWING_NETWORK, m_dir.Path() + "/plugins/i_network.so");
    CloseFrame();
    m_frame = new MainFrame(nullptr);
    m_frame->Show();
    Pump(50);

    wxMenu* menu = m_frame->GetPluginsMenu();
    ASSERT_EQ(m_frame->GetPluginCount(), 3u);
    ASSERT_EQ(menu->GetMenuItemCount(), 3u);
    EXPECT_EQ(menu->FindItemByPosition(2)->GetItemLabelText(), "Throwing Network Test");

    Choose(3);
    EXPECT_EQ(m_frame->GetActivePlugin()->GetName(), "Throwing Network Test");
    EXPECT_EQ(CountTexts("Throwing Network Test controls"), 1);
    EXPECT_EQ(g_points.GetCount(), 4u);
    m_frame->ReloadNetwork();
    EXPECT_EQ(g_points.GetCount(), 4u);

    Choose(1);
    EXPECT_EQ(CountTexts("Throwing Network Test controls"), 0);
    EXPECT_EQ(g_points.GetCount(), 3u);
    Choose(3);
    CloseFrame();
    const std::string log = testsupport::ReadFile(m_unloadLog);
    EXPECT_NE(log.find("Throwing Network Test points=0 lines=0"), std::string::npos) << log;
}

TEST(RegistryWithoutFolder, NoPluginsFolderGivesAnEmptyMenuAndARunningWindow)
{
    testsupport::TempDir dir;
    testsupport::ScopedCwd cwd(dir.Path());
    MainFrame* frame = new MainFrame(nullptr);
    frame->Show();
    Pump(20);
    EXPECT_EQ(frame->GetPluginCount(), 0u);
    EXPECT_EQ(frame->GetPluginsMenu()->GetMenuItemCount(), 0u);
    frame->ReloadNetwork();   // no active plug-in: empties the lists, calls nothing
    EXPECT_EQ(g_points.GetCount(), 0u);
    frame->Close(true);
    Pump(20);
}

} // namespace

// The network a start shows: the one last shown, while it is still there; else the first.
TEST_F(RegistryTest, AStartShowsTheNetworkLastShownOrElseTheFirst)
{
    struct Case { const char* remembered; const char* start; };
    for (const Case& c : {Case{"", "First Test"}, Case{"Second Test", "Second Test"},
                          Case{"A Network Removed Since", "First Test"}})
    {
        SCOPED_TRACE(c.remembered);
        Settings::Write("network", c.remembered);
        EXPECT_EQ(m_frame->StartNetwork(), c.start);
    }
    // Showing a network remembers it, whichever way it was chosen.
    Choose(2);
    EXPECT_EQ(Settings::Read("network"), "Second Test");
    EXPECT_TRUE(m_frame->ChooseNetwork("First Test"));
    EXPECT_EQ(Settings::Read("network"), "First Test");
    EXPECT_FALSE(m_frame->ChooseNetwork("No Such Network"));
    EXPECT_EQ(Settings::Read("network"), "First Test") << "an unknown name changes nothing";
    // The status line names what is shown.
    EXPECT_TRUE(m_frame->GetStatusLine().StartsWith("First Test")) << m_frame->GetStatusLine();
}
