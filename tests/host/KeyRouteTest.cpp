// Keys pressed as a person presses them (XTest through the X server) on the real main window with
// the real plug-ins, from every place a person leaves the focus.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/tglbtn.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include "Clock.h"
#include "ControlKeys.h"
#include "HostState.h"
#include "MainFrame.h"
#include "TestSupport.h"

using testsupport::Pump;
using testsupport::PumpUntil;

namespace
{

// What a one-key command can change, and what it must leave alone.
struct Observed
{
    double polar, azimuth;
    int distance;
    float time;
    int speed;
    std::vector<int> sliders;        // every slider of the window, the speed slider first
    std::vector<wxString> lists;     // every list's text

    bool CommandPart(const Observed& o) const
    {
        return std::fabs(polar - o.polar) < 1e-9 && std::fabs(azimuth - o.azimuth) < 1e-9 &&
               distance == o.distance && std::fabs(time - o.time) < 1e-6 && speed == o.speed;
    }
    std::string Describe() const
    {
        std::ostringstream out;
        out << "polar " << polar << " azimuth " << azimuth << " distance " << distance << " time " << time
            << " speed " << speed << " sliders";
        for (int v : sliders)
            out << " " << v;
        out << " lists";
        for (const wxString& l : lists)
            out << " '" << l.utf8_str().data() << "'";
        return out.str();
    }
};

struct KeyCase
{
    const char* name;
    int key;
    int modifiers;
    const char* menu;    // the menu item that does the same
    const char* label;
};

const KeyCase kKeys[] = {
    {"W", 'W', wxMOD_NONE, "&Camera", "Up"},
    {"S", 'S', wxMOD_NONE, "&Camera", "Down"},
    {"A", 'A', wxMOD_NONE, "&Camera", "Left"},
    {"D", 'D', wxMOD_NONE, "&Camera", "Right"},
    {"E", 'E', wxMOD_NONE, "&Camera", "Zoom In"},
    {"Q", 'Q', wxMOD_NONE, "&Camera", "Zoom Out"},
    {"-", '-', wxMOD_NONE, "&Animation", "Decrement Time"},
    {"Shift+= (+)", '=', wxMOD_SHIFT, "&Animation", "Increment Time"},
    {"keypad +", WXK_NUMPAD_ADD, wxMOD_NONE, "&Animation", "Increment Time"},
    {"keypad -", WXK_NUMPAD_SUBTRACT, wxMOD_NONE, "&Animation", "Decrement Time"},
    {"Shift+1", '1', wxMOD_SHIFT, "&Animation", "Speed - Slow"},
    {"Shift+2", '2', wxMOD_SHIFT, "&Animation", "Speed - Normal"},
    {"Shift+3", '3', wxMOD_SHIFT, "&Animation", "Speed - Fast"},
};

// The real window, counting the network reloads its plug-in asks for.
class CountingFrame : public MainFrame
{
public:
    int reloads = 0;
    void ReloadNetwork() override
    {
        ++reloads;
        MainFrame::ReloadNetwork();
    }
};

// The real program's window in the run folder, with the Hypercube chosen and a route drawn, the
// clock standing still so that only the keys move anything.
class KeyRouteTest : public testing::Test
{
protected:
    void SetUp() override
    {
        timer::ResetValues();
        m_cwd.reset(new testsupport::ScopedCwd(testsupport::RunDir()));
        m_frame = new CountingFrame();
        m_frame->Show();
        m_frame->Raise();
        ASSERT_TRUE(PumpUntil([&] { return m_frame->IsActive(); })) << "the window never got the focus";
        ASSERT_GE(m_frame->GetPluginCount(), 1u);
        ASSERT_EQ(m_frame->GetPluginsMenu()->GetLabelText(1), "Hypercube");
        wxCommandEvent choose(wxEVT_MENU, 1);
        m_frame->ProcessWindowEvent(choose);
        Pump(50);
        FindControls(m_frame);
        ASSERT_EQ(m_lists.size(), 4u);      // start, final, traffic, topology
        ASSERT_GE(m_sliders.size(), 2u);    // speed, dimensions
        Pick(m_lists[0], 0);
        Pick(m_lists[1], static_cast<int>(m_lists[1]->GetCount()) - 1);
        ASSERT_GT(timer::GetMaxTime(), 2);
        g_clock->Stop();
    }

    void TearDown() override
    {
        if (m_frame)
            m_frame->Close(true);
        Pump(50);
        m_cwd.reset();
        timer::ResetValues();
    }

    void FindControls(wxWindow* parent)
    {
        for (wxWindow* child : parent->GetChildren())
        {
            if (wxComboBox* list = dynamic_cast<wxComboBox*>(child))
                m_lists.push_back(list);
            else if (wxSlider* slider = dynamic_cast<wxSlider*>(child))
                (slider == m_frame->GetSpeedSlider() ? m_sliders.insert(m_sliders.begin(), slider)
                                                      : m_sliders.insert(m_sliders.end(), slider));
            FindControls(child);
        }
    }

    // An item chosen as the list's own drop-down does it: selection, then the event.
    void Pick(wxComboBox* list, int item)
    {
        list->SetSelection(item);
        wxCommandEvent event(wxEVT_COMBOBOX, list->GetId());
        event.SetEventObject(list);
        event.SetInt(item);
        event.SetString(list->GetString(item));
        list->HandleWindowEvent(event);
        Pump();
    }

    // The same starting point for every key: camera, time and speed away from their limits.
    void Baseline()
    {
        timer::ActiveCamera()->SetView(1.2, -0.7, 400);
        timer::SetCurrentTime(2.0f);
        timer::SetPaused(true);
        timer::SetSpeed(7);
        m_frame->GetSpeedSlider()->SetValue(7);
    }

    Observed Observe() const
    {
        const Camera* camera = timer::ActiveCamera();
        Observed o{camera->GetPolar(), camera->GetAzimuth(), camera->GetDistance(), timer::GetCurrentTime(),
                   timer::GetSpeed(), {}, {}};
        for (wxSlider* slider : m_sliders)
            o.sliders.push_back(slider->GetValue());
        for (wxComboBox* list : m_lists)
            o.lists.push_back(list->GetValue());
        return o;
    }

    // What the menu item does from the baseline.
    Observed ByMenu(const KeyCase& key)
    {
        Baseline();
        const int id = m_frame->GetMenuBar()->FindMenuItem(key.menu, key.label);
        EXPECT_NE(id, wxNOT_FOUND) << key.label;
        wxCommandEvent run(wxEVT_MENU, id);
        m_frame->ProcessWindowEvent(run);
        return Observe();
    }

    // The key pressed through the X server from the baseline, with the focus where focus() puts it.
    Observed ByKey(const KeyCase& key, const Observed& expected)
    {
        Baseline();
        const Observed before = Observe();
        wxUIActionSimulator keyboard;
        keyboard.Char(key.key, key.modifiers);
        PumpUntil([&] { return !Observe().CommandPart(before) && Observe().CommandPart(expected); }, 3000);
        Pump(60);   // room for a second run or a control's own reaction to show
        return Observe();
    }

    // Puts the focus on place; false if it did not get there.
    using Place = std::function<bool()>;
    bool FocusOn(wxWindow* window)
    {
        window->SetFocus();
        return PumpUntil([&] { return wxWindow::FindFocus() == window; }, 2000);
    }

    // As a person leaves a list after picking with the mouse: a click on its arrow opens the
    // drop-down, Escape closes it, and the focus stays on the arrow's button.
    bool FocusOnListButton(wxComboBox* list)
    {
        const wxRect rect = list->GetScreenRect();
        wxUIActionSimulator mouse;
        mouse.MouseMove(rect.GetRight() - rect.GetHeight() / 2, rect.GetTop() + rect.GetHeight() / 2);
        Pump(20);
        mouse.MouseClick();
        if (!PumpUntil([&] { return PopupShown(list); }, 3000))
        {
            ADD_FAILURE() << "the drop-down did not open on a click at " << rect.GetRight() - rect.GetHeight() / 2 << ","
                          << rect.GetTop() + rect.GetHeight() / 2;
            return false;
        }
        mouse.Char(WXK_ESCAPE);
        // The toolkit names no window for the focus on a list's inner button; GTK does.
        return PumpUntil([&] { return FocusIsOnButtonOf(list); }, 2000);
    }

    // Opens the list's drop-down with a click on its arrow and clicks the item the list shows;
    // true once the drop-down has closed.
    bool PickShownItemWithTheMouse(wxComboBox* list)
    {
        const wxRect rect = list->GetScreenRect();
        wxUIActionSimulator mouse;
        mouse.MouseMove(rect.GetRight() - rect.GetHeight() / 2, rect.GetTop() + rect.GetHeight() / 2);
        Pump(20);
        mouse.MouseClick();
        wxPoint item;
        if (!PumpUntil([&] { return PopupShown(list) && ShownItemOnScreen(list, &item); }, 3000))
            return false;
        mouse.MouseMove(item);
        Pump(50);
        mouse.MouseClick();
        return PumpUntil([&] { return !PopupShown(list); }, 3000);
    }

    // The middle of the drop-down's entry for the item the list shows, on the screen.
    static bool ShownItemOnScreen(wxComboBox* list, wxPoint* where)
    {
        GtkComboBox* box = GTK_COMBO_BOX(list->GetHandle());
        const int active = gtk_combo_box_get_active(box);
        AtkObject* accessible = gtk_combo_box_get_popup_accessible(box);
        GtkWidget* menu = accessible ? gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible)) : nullptr;
        if (active < 0 || !menu || !GTK_IS_MENU(menu))
            return false;
        GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
        GtkWidget* item = static_cast<GtkWidget*>(g_list_nth_data(items, active));
        g_list_free(items);
        if (!item || !gtk_widget_get_mapped(item))
            return false;
        GtkAllocation allocation;
        gtk_widget_get_allocation(item, &allocation);
        int x = 0, y = 0;
        gdk_window_get_origin(gtk_widget_get_window(item), &x, &y);
        // Screen pixels are the toolkit's units at scale 1, as the test's display has.
        *where = wxPoint(x + allocation.x + allocation.width / 3, y + allocation.y + allocation.height / 2);
        return allocation.height > 1;
    }

    static bool PopupShown(wxComboBox* list)
    {
        gboolean shown = FALSE;
        g_object_get(G_OBJECT(list->GetHandle()), "popup-shown", &shown, nullptr);
        return shown;
    }

    bool FocusIsOnButtonOf(wxComboBox* list) const
    {
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(m_frame->GetHandle()));
        GtkWidget* box = static_cast<GtkWidget*>(list->GetHandle());
        return focus && gtk_widget_is_ancestor(focus, box) && !GTK_IS_ENTRY(focus) && m_frame->IsActive();
    }

    std::unique_ptr<testsupport::ScopedCwd> m_cwd;
    CountingFrame* m_frame = nullptr;
    std::vector<wxComboBox*> m_lists;
    std::vector<wxSlider*> m_sliders;
};

// Every one-key command, from every place the focus can be, runs its command exactly once, and
// the focused control does not react to the key.
TEST_F(KeyRouteTest, EveryKeyRunsItsCommandOnceFromEveryFocus)
{
    struct Where
    {
        const char* name;
        Place put;
    };
    const std::vector<Where> places = {
        {"the window itself", [&] { m_frame->SetFocus(); return PumpUntil([&] { return m_frame->IsActive(); }); }},
        {"the Pause button", [&] { return FocusOn(m_frame->GetPauseButton()); }},
        {"the Rotate button", [&] { return FocusOn(m_frame->GetRotateButton()); }},
        {"the speed slider", [&] { return FocusOn(m_frame->GetSpeedSlider()); }},
        {"the Dimensions slider", [&] { return FocusOn(m_sliders[1]); }},
        {"the description pane", [&] { return FocusOn(m_frame->GetHtmlWindow()); }},
        {"the start list's button", [&] { return FocusOnListButton(m_lists[0]); }},
        {"the final list's button", [&] { return FocusOnListButton(m_lists[1]); }},
        {"the topology list's button", [&] { return FocusOnListButton(m_lists[3]); }},
    };
    for (const Where& where : places)
    {
        SCOPED_TRACE(where.name);
        ASSERT_TRUE(where.put()) << "focus not on " << where.name;
        for (const KeyCase& key : kKeys)
        {
            SCOPED_TRACE(key.name);
            const Observed expected = ByMenu(key);
            const Observed got = ByKey(key, expected);
            EXPECT_TRUE(got.CommandPart(expected)) << "got " << got.Describe() << "\nwant " << expected.Describe();
            EXPECT_EQ(got.sliders, expected.sliders) << "a slider moved: " << got.Describe();
            EXPECT_EQ(got.lists, expected.lists) << "a list changed: " << got.Describe();
        }
    }
}

// A pick of the item a list already shows runs its handler, once; a pick of another item too.
TEST_F(KeyRouteTest, EveryPickFromADropDownRunsItsHandlerOnce)
{
    wxComboBox* final = m_lists[1];
    const wxString shown = final->GetValue();
    timer::SetPaused(true);
    timer::SetCurrentTime(3.0f);
    int before = m_frame->reloads;
    ASSERT_TRUE(PickShownItemWithTheMouse(final));
    PumpUntil([&] { return m_frame->reloads != before; }, 2000);
    Pump(60);
    EXPECT_EQ(final->GetValue(), shown) << "the same item, picked again";
    EXPECT_EQ(m_frame->reloads, before + 1) << "the route is built again, once";
    EXPECT_FLOAT_EQ(timer::GetCurrentTime(), 0.0f) << "and replayed from its start";

    // The coin tree: re-picking rolls a new tree and puts "High:" back to 3.
    wxComboBox* topology = m_lists[3];
    const int coin = topology->FindString("Binary Tree (Flipping-a-coin)");
    ASSERT_NE(coin, wxNOT_FOUND);
    Pick(topology, coin);
    wxSlider* height = nullptr;
    for (wxSlider* slider : m_sliders)
        if (slider->IsShown() && slider->GetMax() == 8)
            height = slider;
    ASSERT_NE(height, nullptr) << "the High: slider shows for the coin tree";
    height->SetValue(6);
    wxScrollEvent moved(wxEVT_SCROLL_CHANGED, height->GetId(), 6);
    moved.SetEventObject(height);
    height->HandleWindowEvent(moved);
    Pump();
    before = m_frame->reloads;
    ASSERT_TRUE(PickShownItemWithTheMouse(topology));
    PumpUntil([&] { return m_frame->reloads != before; }, 2000);
    Pump(60);
    EXPECT_EQ(topology->GetValue(), "Binary Tree (Flipping-a-coin)");
    EXPECT_EQ(m_frame->reloads, before + 1);
    EXPECT_EQ(height->GetValue(), 3) << "the handler puts the height back";
}

// In a list's text field the keys type: a node's text can still be written.
TEST_F(KeyRouteTest, KeysTypeIntoAListsTextField)
{
    wxComboBox* start = m_lists[0];
    start->SetValue("");
    ASSERT_TRUE(FocusOn(start));
    ASSERT_TRUE(IsTypingIntoText(start));
    Baseline();
    const Observed before = Observe();
    wxUIActionSimulator keyboard;
    keyboard.Text("wq+");
    keyboard.Char('1', wxMOD_SHIFT);
    ASSERT_TRUE(PumpUntil([&] { return start->GetValue() == "wq+!"; })) << "typed: " << start->GetValue();
    Pump(60);
    EXPECT_TRUE(Observe().CommandPart(before)) << Observe().Describe();
}

// On a German keyboard "+" has a key of its own and Shift+1 types "!", Shift+3 "§".
TEST_F(KeyRouteTest, GermanLayoutPlusAndShiftDigits)
{
    if (std::system("setxkbmap de 2>/dev/null") != 0)
        GTEST_SKIP() << "setxkbmap cannot switch the layout here";
    Pump(200);
    const KeyCase german[] = {
        {"+ (its own key)", '+', wxMOD_NONE, "&Animation", "Increment Time"},
        {"-", '-', wxMOD_NONE, "&Animation", "Decrement Time"},
        {"Shift+1", '1', wxMOD_SHIFT, "&Animation", "Speed - Slow"},
        {"Shift+3", '3', wxMOD_SHIFT, "&Animation", "Speed - Fast"},
    };
    EXPECT_TRUE(FocusOn(m_sliders[1]));
    for (const KeyCase& key : german)
    {
        SCOPED_TRACE(key.name);
        const Observed expected = ByMenu(key);
        const Observed got = ByKey(key, expected);
        EXPECT_TRUE(got.CommandPart(expected)) << "got " << got.Describe() << "\nwant " << expected.Describe();
        EXPECT_EQ(got.sliders, expected.sliders);
    }
    std::system("setxkbmap us 2>/dev/null");
    Pump(200);
}

} // namespace

namespace
{

// The window cannot be made so small that a control is cut: with every network, dragged down
// to a tiny size, the tool bar's controls, the view and every control of the strip stay whole.
TEST(WindowLimitsTest, NoControlIsCutAtTheLeastSize)
{
    timer::ResetValues();
    testsupport::ScopedCwd cwd(testsupport::RunDir());
    MainFrame* frame = new MainFrame(nullptr);
    frame->Show();
    PumpUntil([&] { return frame->IsShownOnScreen(); });
    for (size_t k = 1; k <= frame->GetPluginCount(); ++k)
    {
        SCOPED_TRACE(frame->GetPluginsMenu()->GetLabelText(static_cast<int>(k)).utf8_str().data());
        wxCommandEvent choose(wxEVT_MENU, static_cast<int>(k));
        frame->ProcessWindowEvent(choose);
        frame->SetSize(wxSize(1000, 660));
        PumpUntil([&] { return frame->GetSize() == wxSize(1000, 660); }, 2000);
        const wxSize before = frame->GetClientSize();
        frame->SetSize(wxSize(300, 200));
        PumpUntil([&] { return frame->GetClientSize() != before; }, 2000);
        Pump(50);
        const wxRect client(wxPoint(0, 0), frame->GetClientSize());
        // The view keeps room for a picture.
        EXPECT_GE(frame->GetViewPanel()->GetSize().GetHeight(), 190);
        for (wxWindow* child : frame->GetChildren())
        {
            if (!child->IsShown() || child->IsTopLevel() || child == frame->GetToolBar() ||
                child == frame->GetStatusBar())
                continue;
            const wxRect rect = child->GetRect();
            EXPECT_TRUE(client.Contains(rect)) << child->GetClassInfo()->GetClassName() << " '"
                                               << child->GetLabel() << "' at " << rect.x << "," << rect.y << " "
                                               << rect.width << "x" << rect.height << " outside " << client.width
                                               << "x" << client.height;
        }
        wxToolBar* tools = frame->GetToolBar();
        for (wxWindow* control : {static_cast<wxWindow*>(frame->GetRotateButton()),
                                  static_cast<wxWindow*>(frame->GetSpeedSlider())})
            EXPECT_LE(control->GetRect().GetRight(), tools->GetClientSize().GetWidth()) << "tool bar cut";
    }
    frame->Close(true);
    Pump(50);
}

} // namespace
