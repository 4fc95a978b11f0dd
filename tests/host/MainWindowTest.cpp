// The main window as built: title, size, menus with their items, the tool bar and the strip.
#include <gtest/gtest.h>

#include <cmath>

#include <map>
#include <memory>
#include <vector>

#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/tglbtn.h>
#include <wx/toolbar.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include "Clock.h"
#include "MainFrame.h"
#include "TestSupport.h"

namespace
{

using testsupport::Pump;

// A main window started in an empty folder: no plug-ins, pages or bitmaps.
class MainWindowTest : public testing::Test
{
protected:
    // The working folder is switched to the empty temporary folder before MainFrame is built. The
    // frame is built there, so its Plugins menu comes up empty.
    void SetUp() override
    {
        timer::ResetValues();
        m_cwd.reset(new testsupport::ScopedCwd(m_dir.Path()));
        m_frame = new MainFrame(nullptr);
        m_frame->Show();
        // Pumping events lets the shown frame lay itself out before the tests measure sizes.
        Pump(50);
    }

    // The frame is closed and its events pumped while the temporary folder is still the working
    // folder. Only then is the old working folder restored.
    void TearDown() override
    {
        m_frame->Close(true);
        Pump(50);
        m_cwd.reset();
    }

    // Members are destroyed in reverse order, so m_cwd gives the working folder back before m_dir
    // is removed.
    testsupport::TempDir m_dir;
    std::unique_ptr<testsupport::ScopedCwd> m_cwd;
    // The frame is not deleted here; Close(true) in TearDown hands its destruction to the toolkit.
    MainFrame* m_frame = nullptr;
};

// One menu command as it should appear. The label keeps its & mnemonic, the accelerator is the
// text after the tab, and checked is compared only for checkable items.
struct ItemRow
{
    const char* menu;
    const char* label;       // with mnemonic, as shown
    const char* accelerator;
    wxItemKind kind;
    bool checked;
};

// Only Labels and Dim the Rest start checked. Dim the Rest has no accelerator, so the text after
// its missing tab compares equal to the empty string.
const ItemRow kItems[] = {
    {"&File", "&Save Bitmap As...", "Ctrl+S", wxITEM_NORMAL, false},
    {"&File", "Save &Animation As...", "Ctrl+A", wxITEM_NORMAL, false},
    {"&File", "Save &Link Loads As...", "Ctrl+L", wxITEM_NORMAL, false},
    {"&File", "&Export Network As...", "Ctrl+E", wxITEM_NORMAL, false},
    {"&File", "E&xit", "Alt+X", wxITEM_NORMAL, false},
    {"&Camera", "Up", "W", wxITEM_NORMAL, false},
    {"&Camera", "Down", "S", wxITEM_NORMAL, false},
    {"&Camera", "Left", "A", wxITEM_NORMAL, false},
    {"&Camera", "Right", "D", wxITEM_NORMAL, false},
    {"&Camera", "Zoom In", "E", wxITEM_NORMAL, false},
    {"&Camera", "Zoom Out", "Q", wxITEM_NORMAL, false},
    {"&Camera", "Default Camera Position", "Ctrl+D", wxITEM_NORMAL, false},
    {"&Colours", "Background...", "Shift+B", wxITEM_NORMAL, false},
    {"&Colours", "Normal Points...", "Shift+P", wxITEM_NORMAL, false},
    {"&Colours", "Normal Lines...", "Shift+L", wxITEM_NORMAL, false},
    {"&Colours", "Selected Points...", "Shift+S", wxITEM_NORMAL, false},
    {"&Colours", "Routed Lines...", "Shift+R", wxITEM_NORMAL, false},
    {"&Colours", "Nested Points...", "Shift+N", wxITEM_NORMAL, false},
    {"&Colours", "Nested Lines...", "Shift+E", wxITEM_NORMAL, false},
    {"&Colours", "Normal Labels...", "Shift+A", wxITEM_NORMAL, false},
    {"&Colours", "Visited Labels...", "Shift+V", wxITEM_NORMAL, false},
    {"&Colours", "Default Colours", "Shift+D", wxITEM_NORMAL, false},
    {"&Animation", "Rotate", "Ctrl+R", wxITEM_CHECK, false},
    {"&Animation", "Speed - Slow", "Shift+1", wxITEM_NORMAL, false},
    {"&Animation", "Speed - Normal", "Shift+2", wxITEM_NORMAL, false},
    {"&Animation", "Speed - Fast", "Shift+3", wxITEM_NORMAL, false},
    {"&Animation", "Decrement Time", "-", wxITEM_NORMAL, false},
    {"&Animation", "Increment Time", "+", wxITEM_NORMAL, false},
    {"&Animation", "Pause", "Ctrl+P", wxITEM_CHECK, false},
    {"&Effects", "Background", "Alt+B", wxITEM_CHECK, false},
    {"&Effects", "Drawing Effect", "Alt+D", wxITEM_CHECK, false},
    {"&Effects", "Labels", "Alt+L", wxITEM_CHECK, true},
    {"&Effects", "Dim the Rest", "", wxITEM_CHECK, true},
};

TEST_F(MainWindowTest, TitleSizeAndMenuTitlesInOrder)
{
    EXPECT_EQ(m_frame->GetTitle(), "Nodeweave Visualisation");
    EXPECT_EQ(m_frame->GetSize(), wxSize(1000, 660));
    wxMenuBar* bar = m_frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const char* titles[] = {"&File", "&Plugins", "&Camera", "&Colours", "&Animation", "&Effects"};
    // Exactly six menus, with Plugins present even when it has no items.
    ASSERT_EQ(bar->GetMenuCount(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(bar->GetMenuLabel(i), titles[i]);
    EXPECT_EQ(m_frame->GetPluginsMenu()->GetMenuItemCount(), 0u) << "no plugins folder: empty menu";
}

TEST_F(MainWindowTest, EveryMenuItemHasItsLabelAcceleratorKindAndCheckState)
{
    wxMenuBar* bar = m_frame->GetMenuBar();
    // Separators sit where the menus group their commands.
    const std::map<wxString, std::vector<wxString>> expectedOrder = {
        {"&File", {"&Save Bitmap As...", "Save &Animation As...", "Save &Link Loads As...", "&Export Network As...", "-", "E&xit"}},
        {"&Camera", {"Up", "Down", "Left", "Right", "Zoom In", "Zoom Out", "-", "Default Camera Position"}},
        {"&Colours", {"Background...", "-", "Normal Points...", "Normal Lines...", "-", "Selected Points...",
                      "Routed Lines...", "-", "Nested Points...", "Nested Lines...", "-", "Normal Labels...",
                      "Visited Labels...", "-", "Default Colours"}},
        {"&Animation", {"Rotate", "-", "Speed - Slow", "Speed - Normal", "Speed - Fast", "-", "Decrement Time",
                        "Increment Time", "-", "Pause"}},
        {"&Effects", {"Background", "Drawing Effect", "Labels", "Dim the Rest"}},
    };
    // The map visits menus sorted by title, which does no harm because each menu's order is
    // checked on its own.
    for (const auto& menuOrder : expectedOrder)
    {
        wxMenu* menu = bar->GetMenu(bar->FindMenu(menuOrder.first));
        ASSERT_NE(menu, nullptr) << menuOrder.first;
        std::vector<wxString> seen;
        for (wxMenuItem* item : menu->GetMenuItems())
            seen.push_back(item->IsSeparator() ? wxString("-") : item->GetItemLabel().BeforeFirst('\t'));
        EXPECT_EQ(seen, menuOrder.second) << menuOrder.first;
    }

    // Each row is looked up by label within its own menu. This is why "Background..." under
    // Colours and "Background" under Effects do not clash.
    for (const ItemRow& row : kItems)
    {
        wxMenu* menu = bar->GetMenu(bar->FindMenu(row.menu));
        ASSERT_NE(menu, nullptr);
        wxMenuItem* found = nullptr;
        for (wxMenuItem* item : menu->GetMenuItems())
            if (!item->IsSeparator() && item->GetItemLabel().BeforeFirst('\t') == row.label)
                found = item;
        ASSERT_NE(found, nullptr) << row.label;
        EXPECT_EQ(found->GetItemLabel().AfterFirst('\t'), row.accelerator) << row.label;
        EXPECT_EQ(found->GetKind(), row.kind) << row.label;
        if (found->IsCheckable())
            EXPECT_EQ(found->IsChecked(), row.checked) << row.label;
        if (found->GetId() != wxID_EXIT)   // the toolkit gives stock items their own help text
            EXPECT_TRUE(found->GetHelp().empty()) << row.label;
    }
    EXPECT_NE(bar->FindMenuItem("&File", "E&xit"), wxNOT_FOUND);
    // GetItemLabelText drops the mnemonic, so "E&xit" reads as "Exit".
    EXPECT_EQ(bar->FindItem(wxID_EXIT)->GetItemLabelText(), "Exit");
}

TEST_F(MainWindowTest, ToolBarHasItsToolsControlsAndTips)
{
    wxToolBar* tools = m_frame->GetToolBar();
    ASSERT_NE(tools, nullptr);
    // The tool ids run from 1000 to 1010 in a row. Each tool's label equals its short help, and
    // every tool is a plain button.
    const std::pair<int, const char*> expected[] = {
        {1000, "Save Bitmap"},   {1001, "Save Animation"}, {1002, "Left Rotation"},
        {1003, "Right Rotation"}, {1004, "Camera Up"},     {1005, "Camera Down"},
        {1006, "Zoom In"},       {1007, "Zoom Out"},       {1008, "Default Camera Position"},
        {1009, "Decrement Time"}, {1010, "Increment Time"},
    };
    for (const auto& tool : expected)
    {
        wxToolBarToolBase* found = tools->FindById(tool.first);
        ASSERT_NE(found, nullptr) << tool.first;
        EXPECT_EQ(found->GetShortHelp(), tool.second);
        EXPECT_EQ(found->GetLabel(), tool.second);
        EXPECT_EQ(found->GetKind(), wxITEM_NORMAL);
    }
    // The Pause and Rotate toggles both start released, and only the Pause font is checked for
    // bold.
    EXPECT_EQ(m_frame->GetPauseButton()->GetLabel(), "Pause");
    EXPECT_EQ(m_frame->GetRotateButton()->GetLabel(), "Rotate");
    EXPECT_EQ(m_frame->GetPauseButton()->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(m_frame->GetPauseButton()->GetValue());
    EXPECT_FALSE(m_frame->GetRotateButton()->GetValue());
    wxSlider* speed = m_frame->GetSpeedSlider();
    // The speed slider starts at 5 within the range 0 to 30.
    EXPECT_EQ(speed->GetValue(), 5);
    EXPECT_EQ(speed->GetMin(), 0);
    EXPECT_EQ(speed->GetMax(), 30);
    ASSERT_NE(speed->GetToolTip(), nullptr);
    EXPECT_EQ(speed->GetToolTip()->GetTip(), "Speed");
}

TEST_F(MainWindowTest, ClientAreaGivesTheViewTheSpareWidthAndKeepsTheStrip)
{
    wxPanel* view = m_frame->GetViewPanel();
    EXPECT_TRUE(view->IsEnabled()) << "the view takes the mouse";
    EXPECT_GE(view->GetSize().GetHeight(), 440);
    EXPECT_EQ(m_frame->GetHtmlWindow()->GetName(), "htmlWindow");
    EXPECT_EQ(m_frame->GetHtmlWindow()->GetSize().GetWidth(), 300);
    // Below the view and its border: the strip of at least 110 pixels and its bottom border.
    const int belowView = m_frame->GetClientSize().GetHeight() - view->GetRect().GetBottom() - 1 - 5;
    EXPECT_GE(belowView, 110 + 5);
    EXPECT_EQ(m_frame->GetParameterSizer()->GetItemCount(), 0u);

    const int viewWidth = view->GetSize().GetWidth();
    m_frame->SetSize(wxSize(1200, 700));
    // Resizing is asynchronous, so the test pumps until the view's width changes before it
    // measures.
    testsupport::PumpUntil([&] { return view->GetSize().GetWidth() != viewWidth; });
    EXPECT_EQ(m_frame->GetHtmlWindow()->GetSize().GetWidth(), 300);
    // All 200 extra pixels (1000 → 1200) go to the view, while the description pane keeps its 300.
    EXPECT_EQ(view->GetSize().GetWidth(), viewWidth + 200);
}

} // namespace

namespace
{

// Keys typed as a person types them (through the X server), with the description pane focused.
TEST_F(MainWindowTest, OneKeyCommandsStillWorkWhileTheDescriptionPaneHasTheFocus)
{
    // Raising the frame and waiting until the focus really sits in the pane makes the simulated
    // keys arrive there.
    m_frame->Raise();
    m_frame->GetHtmlWindow()->SetFocus();
    testsupport::PumpUntil([&] { return wxWindow::FindFocus() == m_frame->GetHtmlWindow(); });
    ASSERT_EQ(wxWindow::FindFocus(), m_frame->GetHtmlWindow());
    Camera* camera = timer::ActiveCamera();
    const double polar = camera->GetPolar();
    const int distance = camera->GetDistance();

    // The keys go through the platform as typed keys, not as events posted straight to a window.
    wxUIActionSimulator keyboard;
    keyboard.Char('w');
    keyboard.Char('w');
    // Two presses of w should lower the polar angle by 0.1 each. One q divides the distance by
    // 0.85, so 100 would become lround(117.6) = 118.
    keyboard.Char('q');
    // The test waits for the last key's effect, then pumps a little longer so that a duplicated
    // command would also have time to land.
    testsupport::PumpUntil([&] { return camera->GetDistance() != distance; });
    Pump(100);   // room for a second run of any key to show

    // Each key runs its command exactly once: not lost in the pane, not run twice.
    EXPECT_NEAR(camera->GetPolar(), polar - 0.2, 1e-9);
    EXPECT_EQ(camera->GetDistance(), static_cast<int>(std::lround(distance / 0.85)));
}

} // namespace
