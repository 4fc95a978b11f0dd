// The main window's spine: construction order, the plug-in menu, the network choice and the keys.
#include "MainFrame.h"

#include <algorithm>

#include <wx/html/htmlwin.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>
#include <wx/toolbar.h>

#include "Clock.h"
#include "ControlKeys.h"
#include "HostState.h"
#include "HtmlPages.h"
#include "KeyCommands.h"
#include "PluginCalls.h"
#include "SceneBuilder.h"
#include "NodeLists.h"
#include "Settings.h"
#include "StatusLine.h"

#include <wx/stattext.h>
#include <wx/statusbr.h>

MainFrame::MainFrame(wxWindow* parent)
    : MainFrameBase(parent, wxID_ANY, _("Nodeweave Visualisation"), wxDefaultPosition, wxSize(1000, 660),
                    wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL)
{
    ReadHtmFilesAsHtml();
    // Plug-ins label their controls in white; the strip they sit on must be dark for that.
    SetBackgroundColour(wxColour(60, 60, 96));

    m_registry.Load(wxGetCwd() + "/plugins", this);
    FillPluginMenu();
    for (size_t k = 0; k < m_registry.GetCount(); ++k)
        Bind(wxEVT_MENU, &MainFrame::OnPluginMenu, this, static_cast<int>(k + 1));

    Bind(wxEVT_CHAR_HOOK, &MainFrame::OnCharHook, this);
    Bind(wxEVT_DPI_CHANGED, &MainFrame::OnViewScaleChanged, this);
    Bind(wxEVT_COMBOBOX_DROPDOWN, &MainFrame::OnListDropDown, this);

    BindMouse();
    KeepControlsWhole();
    CreateViewDevice();
    g_clock = new timer(this, this);
}

void MainFrame::KeepControlsWhole()
{
    // The window may shrink only as far as the tool bar, the view's least height and every
    // control of the strip still show whole; a plug-in's strip decides this anew. The strip's
    // groups share its width in proportion, but each keeps its own least width when space is
    // short, so the sum of those is what the strip needs (the sizer's own least width would be
    // the widest group times their number).
    int strip = 0;
    for (wxSizerItem* item : m_parameterSizer->GetChildren())
        if (item->IsShown())
            strip += item->CalcMin().x;
    const int border = 5;
    // The view draws whatever size it has, so it may shrink below its usual least height (the
    // window at its first size already shows less of it once a strip is there); it keeps room
    // for a picture all the same.
    const int leastView = 200;
    wxSize need = GetSizer()->GetMinSize();
    need.y -= std::max(0, m_viewPanel->GetMinSize().y - leastView);
    need.x = std::max({strip + 2 * border, m_toolBar->GetBestSize().x, m_htmlWindow->GetSize().x + 2 * border});
    SetMinClientSize(need);
}

MainFrame::~MainFrame()
{
    ShutDownView();

    // Records first, while the libraries that allocated them are still loaded.
    ClearOwned(g_points);
    ClearOwned(g_lines);

    // Plug-in objects, without running plug-in code.
    m_registry.ReleasePlugins();

    // The plug-in's controls go while its library is still loaded: the handlers bound to them
    // are plug-in code, and the window base would destroy them only after the unload.
    m_parameterSizer->Clear(true);

    m_registry.UnloadLibraries();
}

void MainFrame::FillPluginMenu()
{
    int id = 1;
    for (const wxString& name : m_registry.GetNames())
        m_menuPlugins->Append(id++, name, wxEmptyString, wxITEM_NORMAL);
}

void MainFrame::OnPluginMenu(wxCommandEvent& event)
{
    const int index = event.GetId() - 1;
    if (index < 0 || !m_registry.Get(static_cast<size_t>(index)))
        return;
    ShowNetwork(static_cast<size_t>(index));
}

bool MainFrame::ChooseNetwork(const wxString& name)
{
    const wxArrayString names = m_registry.GetNames();
    for (size_t k = 0; k < names.size(); ++k)
        if (names[k] == name)
        {
            ShowNetwork(k);
            return true;
        }
    return false;
}

wxString MainFrame::StartNetwork() const
{
    const wxArrayString names = m_registry.GetNames();
    if (names.IsEmpty())
        return wxEmptyString;
    const wxString last = Settings::Read("network");
    return names.Index(last) != wxNOT_FOUND ? last : names[0];
}

void MainFrame::ShowNetwork(size_t index)
{
    timer::SetPlaying(false);
    timer::SetRotating(false);
    ResetAnimation();
    IPlugin* active = m_registry.Activate(static_cast<size_t>(index));

    m_parameterSizer->Clear(true);
    plugincalls::Activate(active, this);

    if (m_rotateButton->GetValue())
    {
        wxCommandEvent rotate(wxEVT_TOGGLEBUTTON, m_rotateButton->GetId());
        OnRotateButton(rotate);
    }

    ClockCommands::DefaultCamera(*timer::ActiveCamera(), active);

    Layout();
    KeepControlsWhole();

    {
        // A missing page leaves an empty pane rather than the previous network's text.
        wxLogNull quiet;
        const wxString page = "webs/" + plugincalls::GetName(active) + ".htm";
        if (!wxFileExists(page) || !m_htmlWindow->LoadPage(page))
            m_htmlWindow->SetPage("<html><body bgcolor=\"#ffffcc\"></body></html>");   // the pane's own colour
    }

    Settings::Write("network", plugincalls::GetName(active));
    SceneBuilder::ForgetLabels();
    ReloadNetwork();
    RebuildScene();
}

// GTK gives a key to the focused control before the menus' accelerators: a slider would take
// "-" and "+", the description pane every plain key, and Shift+1 arrives as "!". So the one-key
// commands are read here, whatever has the focus, and run once; the focused control never sees
// them. Only while the caret is in a list's text field do printable keys type there.
void MainFrame::OnCharHook(wxKeyEvent& event)
{
    if (m_exporting)
        return;   // swallowed: nothing may change the view while its pictures are taken
    const KeyCommand command =
        CommandForKey(event.GetKeyCode(), static_cast<int>(event.GetUnicodeKey()), event.GetModifiers());
    if (command == KeyCommand::None || IsTypingIntoText(wxWindow::FindFocus()))
    {
        event.Skip();
        return;
    }
    const KeyCommandItem item = MenuItemFor(command);
    const int id = m_menubar->FindMenuItem(wxGetTranslation(item.menu), wxGetTranslation(item.label));
    if (id == wxNOT_FOUND)
    {
        event.Skip();
        return;
    }
    wxCommandEvent run(wxEVT_MENU, id);
    run.SetEventObject(this);
    ProcessWindowEvent(run);
}

// A person who picks the item a list already shows means it (a new coin tree, the route again);
// GTK would raise nothing for it.
void MainFrame::OnListDropDown(wxCommandEvent& event)
{
    if (wxComboBox* list = dynamic_cast<wxComboBox*>(event.GetEventObject()))
        WatchRepicks(list);
    event.Skip();
}

wxSizer* MainFrame::GetParameterSizer() { return m_parameterSizer; }

wxWindow* MainFrame::GetMainWindow() { return this; }

void MainFrame::ReloadNetwork()
{
    m_statusStale = true;
    m_hoverNode = -1;   // what the pointer is over is told afresh at its next move
    ClearOwned(g_points);
    ClearOwned(g_lines);
    g_loads.Clear();
    SceneBuilder::NetworkChanged();
    if (IPlugin* active = m_registry.GetActive())
    {
        plugincalls::GetNetwork(active, &g_points, &g_lines);
        plugincalls::GetLinkLoads(m_registry.GetActiveLoads(), &g_loads);
    }
}

void MainFrame::ResetAnimation() { ClockCommands::ResetAnimation(); }

void MainFrame::ResetAnimationParts(bool resetTime, bool resetDrawing)
{
    ClockCommands::ResetAnimationParts(resetTime, resetDrawing);
}

namespace
{
wxString ValueAfterCaption(wxWindow* frame, const wxString& caption)
{
    wxComboBox* list = NodeLists::ListAfterCaption(frame, caption);
    return list ? list->GetValue() : wxString();
}
} // namespace

void MainFrame::UpdateStatusLine()
{
    const int step = StatusLine::StepAt(timer::GetCurrentTime(), timer::GetMaxTime());
    if (!m_statusStale && step == m_statusStep)
        return;
    StatusLine::StripTexts strip;
    if (IPlugin* active = m_registry.GetActive())
    {
        strip.network = plugincalls::GetName(active);
        strip.topology = ValueAfterCaption(this, _("Topology:"));
        strip.routing = ValueAfterCaption(this, _("Routing:"));
    }
    const wxString text = StatusLine::Describe(strip, g_points, g_lines, timer::GetCurrentTime(), &g_loads);
    m_statusStale = false;
    m_statusStep = step;
    if (text != m_statusText)
    {
        m_statusText = text;
        m_statusNote.clear();
        SetStatusText(text);
    }
}

wxString MainFrame::GetStatusLine() const { return m_statusText; }
