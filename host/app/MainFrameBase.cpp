// The main window without behaviour: widgets, menus, tool bar and the handlers they reach.
#include "MainFrameBase.h"

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statusbr.h>
#include <wx/tglbtn.h>
#include <wx/toolbar.h>

namespace
{
// Shared by the tool bar and the speed slider, so the slider sits on the same colour as the bar
// around it.
const wxColour kToolBarColour(212, 208, 200);

// A picture file from the run folder; not ok when it is missing or unreadable.
wxBitmap LoadToolFile(const wxString& file)
{
    // A default-constructed bitmap is not ok, so a missing file or a failed load both come back as
    // a bitmap whose IsOk() is false; callers test that rather than a return code.
    wxBitmap bitmap;
    if (wxFileName::FileExists(file))
    {
        // While this lives, the toolkit logs no error and opens no message box for a file it
        // cannot read; the failure shows only in the bitmap staying not ok.
        wxLogNull quiet;
        bitmap.LoadFile(file, wxBITMAP_TYPE_ANY);
    }
    return bitmap;
}

// A tool picture with its twice-as-large drawing ("name@2x.bmp") where there is one, so that a
// screen at scale 2 shows a sharp icon rather than a blown-up one. A missing file gives a blank
// square rather than a broken tool, since the window must come up whatever the folder holds.
wxBitmapBundle ToolBitmap(const wxString& file)
{
    wxBitmap normal = LoadToolFile(file);
    if (!normal.IsOk())
        normal.Create(20, 20);
    const wxFileName name(file);
    const wxBitmap large = LoadToolFile(name.GetPathWithSep() + name.GetName() + "@2x." + name.GetExt());
    // The large drawing is used only at exactly twice the normal size: a 20 by 20 normal needs a
    // 40 by 40 large one. Any other size, a missing file or one that is not ok gives a bundle of
    // the normal picture alone.
    if (large.IsOk() && large.GetSize() == normal.GetSize() * 2)
        return wxBitmapBundle::FromBitmaps(normal, large);
    return wxBitmapBundle(normal);
}
}

MainFrameBase::MainFrameBase(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style)
{
    // Default sizes on both sides leave the frame with no least or greatest size here; MainFrame
    // sets the least client size later.
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    BuildMenus();
    m_statusBar = CreateStatusBar(1, wxST_SIZEGRIP, wxID_ANY);
    BuildToolBar();
    BuildClientArea();
    // Binding comes last because it needs the menu bindings BuildMenus collected and the buttons,
    // slider and view panel that BuildToolBar and BuildClientArea create.
    BindEvents();
}

MainFrameBase::~MainFrameBase()
{
    // Undoes each binding BindEvents made, using the same binding list and the same static tool
    // table. The controls are still alive here, since the window base destroys its children only
    // after this destructor.
    UnbindEvents();
}

void MainFrameBase::AddMenuItem(wxMenu* menu, int id, const wxString& label, const wxString& accelerator,
                                wxItemKind kind, void (MainFrameBase::*handler)(wxCommandEvent&))
{
    // The text after the tab is the toolkit's accelerator, so "Up" with "W" becomes "Up\tW".
    wxMenuItem* item = new wxMenuItem(menu, id, label + wxT("\t") + accelerator, wxEmptyString, kind);
    menu->Append(item);
    // The id is read back from the item: an item made with wxID_ANY is given its own fresh id, and
    // that id, not wxID_ANY, is what BindEvents binds.
    m_menuBindings.push_back(MenuBinding{item->GetId(), handler});
}

void MainFrameBase::BuildMenus()
{
    m_menubar = new wxMenuBar(0);

    m_menuFile = new wxMenu();
    AddMenuItem(m_menuFile, wxID_ANY, _("&Save Bitmap As..."), "Ctrl+S", wxITEM_NORMAL, &MainFrameBase::OnSaveBitmap);
    AddMenuItem(m_menuFile, wxID_ANY, _("Save &Animation As..."), "Ctrl+A", wxITEM_NORMAL, &MainFrameBase::OnSaveAnimation);
    AddMenuItem(m_menuFile, wxID_ANY, _("Save &Link Loads As..."), "Ctrl+L", wxITEM_NORMAL, &MainFrameBase::OnSaveLinkLoads);
    AddMenuItem(m_menuFile, wxID_ANY, _("&Export Network As..."), "Ctrl+E", wxITEM_NORMAL, &MainFrameBase::OnExportNetwork);
    m_menuFile->AppendSeparator();
    // The standard exit id; the other items of this menu get generated ids.
    AddMenuItem(m_menuFile, wxID_EXIT, _("E&xit"), "Alt+X", wxITEM_NORMAL, &MainFrameBase::OnExit);

    // Left empty here; MainFrame::FillPluginMenu appends one item per plug-in with ids counting
    // from 1.
    m_menuPlugins = new wxMenu();

    m_menuCamera = new wxMenu();
    // These menu titles and labels are what MenuItemFor in KeyCommands returns and what OnCharHook
    // looks up through FindMenuItem, so renaming one here without the same change there stops its
    // key from working.
    AddMenuItem(m_menuCamera, wxID_ANY, _("Up"), "W", wxITEM_NORMAL, &MainFrameBase::OnCameraUp);
    AddMenuItem(m_menuCamera, wxID_ANY, _("Down"), "S", wxITEM_NORMAL, &MainFrameBase::OnCameraDown);
    AddMenuItem(m_menuCamera, wxID_ANY, _("Left"), "A", wxITEM_NORMAL, &MainFrameBase::OnCameraLeft);
    AddMenuItem(m_menuCamera, wxID_ANY, _("Right"), "D", wxITEM_NORMAL, &MainFrameBase::OnCameraRight);
    AddMenuItem(m_menuCamera, wxID_ANY, _("Zoom In"), "E", wxITEM_NORMAL, &MainFrameBase::OnZoomIn);
    AddMenuItem(m_menuCamera, wxID_ANY, _("Zoom Out"), "Q", wxITEM_NORMAL, &MainFrameBase::OnZoomOut);
    m_menuCamera->AppendSeparator();
    AddMenuItem(m_menuCamera, wxID_ANY, _("Default Camera Position"), "Ctrl+D", wxITEM_NORMAL, &MainFrameBase::OnDefaultCamera);

    m_menuColours = new wxMenu();
    // Shift with a letter reaches these through the menu accelerators: CommandForKey returns None
    // for Shift+letters, so OnCharHook lets them pass.
    AddMenuItem(m_menuColours, wxID_ANY, _("Background..."), "Shift+B", wxITEM_NORMAL, &MainFrameBase::OnBackgroundColour);
    m_menuColours->AppendSeparator();
    AddMenuItem(m_menuColours, wxID_ANY, _("Normal Points..."), "Shift+P", wxITEM_NORMAL, &MainFrameBase::OnNormalPointsColour);
    AddMenuItem(m_menuColours, wxID_ANY, _("Normal Lines..."), "Shift+L", wxITEM_NORMAL, &MainFrameBase::OnNormalLinesColour);
    m_menuColours->AppendSeparator();
    AddMenuItem(m_menuColours, wxID_ANY, _("Selected Points..."), "Shift+S", wxITEM_NORMAL, &MainFrameBase::OnSelectedPointsColour);
    AddMenuItem(m_menuColours, wxID_ANY, _("Routed Lines..."), "Shift+R", wxITEM_NORMAL, &MainFrameBase::OnRoutedLinesColour);
    m_menuColours->AppendSeparator();
    AddMenuItem(m_menuColours, wxID_ANY, _("Nested Points..."), "Shift+N", wxITEM_NORMAL, &MainFrameBase::OnNestedPointsColour);
    AddMenuItem(m_menuColours, wxID_ANY, _("Nested Lines..."), "Shift+E", wxITEM_NORMAL, &MainFrameBase::OnNestedLinesColour);
    m_menuColours->AppendSeparator();
    AddMenuItem(m_menuColours, wxID_ANY, _("Normal Labels..."), "Shift+A", wxITEM_NORMAL, &MainFrameBase::OnNormalLabelsColour);
    AddMenuItem(m_menuColours, wxID_ANY, _("Visited Labels..."), "Shift+V", wxITEM_NORMAL, &MainFrameBase::OnVisitedLabelsColour);
    m_menuColours->AppendSeparator();
    AddMenuItem(m_menuColours, wxID_ANY, _("Default Colours"), "Shift+D", wxITEM_NORMAL, &MainFrameBase::OnDefaultColours);

    m_menuAnimation = new wxMenu();
    // A check item; its state is whatever the handler and the toolkit leave, and it starts
    // unchecked.
    AddMenuItem(m_menuAnimation, wxID_ANY, _("Rotate"), "Ctrl+R", wxITEM_CHECK, &MainFrameBase::OnRotate);
    m_menuAnimation->AppendSeparator();
    // Shift+1, 2 and 3 are matched in OnCharHook by key code, since on some layouts Shift+1 types
    // "!" and the accelerator alone would not fire.
    AddMenuItem(m_menuAnimation, wxID_ANY, _("Speed - Slow"), "Shift+1", wxITEM_NORMAL, &MainFrameBase::OnSpeedSlow);
    AddMenuItem(m_menuAnimation, wxID_ANY, _("Speed - Normal"), "Shift+2", wxITEM_NORMAL, &MainFrameBase::OnSpeedNormal);
    AddMenuItem(m_menuAnimation, wxID_ANY, _("Speed - Fast"), "Shift+3", wxITEM_NORMAL, &MainFrameBase::OnSpeedFast);
    m_menuAnimation->AppendSeparator();
    // A plain "-" and "+"; OnCharHook also catches the keypad's plus and minus and Shift+= for
    // these two items.
    AddMenuItem(m_menuAnimation, wxID_ANY, _("Decrement Time"), "-", wxITEM_NORMAL, &MainFrameBase::OnDecrementTime);
    AddMenuItem(m_menuAnimation, wxID_ANY, _("Increment Time"), "+", wxITEM_NORMAL, &MainFrameBase::OnIncrementTime);
    m_menuAnimation->AppendSeparator();
    AddMenuItem(m_menuAnimation, wxID_ANY, _("Pause"), "Ctrl+P", wxITEM_CHECK, &MainFrameBase::OnPause);

    m_menuEffects = new wxMenu();
    AddMenuItem(m_menuEffects, wxID_ANY, _("Background"), "Alt+B", wxITEM_CHECK, &MainFrameBase::OnBackground);
    AddMenuItem(m_menuEffects, wxID_ANY, _("Drawing Effect"), "Alt+D", wxITEM_CHECK, &MainFrameBase::OnDrawingEffect);
    AddMenuItem(m_menuEffects, wxID_ANY, _("Labels"), "Alt+L", wxITEM_CHECK, &MainFrameBase::OnLabels);
    // back() is the item just appended, so Labels starts checked; the same step below checks Dim
    // the Rest. Background and Drawing Effect start unchecked.
    m_menuEffects->Check(m_menuBindings.back().id, true);
    AddMenuItem(m_menuEffects, wxID_ANY, _("Dim the Rest"), "", wxITEM_CHECK, &MainFrameBase::OnDimTheRest);
    m_menuEffects->Check(m_menuBindings.back().id, true);

    // The titles given here, such as "&Camera" and "&Animation", are the ones OnCharHook passes to
    // FindMenuItem after translation.
    m_menubar->Append(m_menuFile, _("&File"));
    m_menubar->Append(m_menuPlugins, _("&Plugins"));
    m_menubar->Append(m_menuCamera, _("&Camera"));
    m_menubar->Append(m_menuColours, _("&Colours"));
    m_menubar->Append(m_menuAnimation, _("&Animation"));
    m_menubar->Append(m_menuEffects, _("&Effects"));
    SetMenuBar(m_menubar);
}

void MainFrameBase::BuildToolBar()
{
    m_toolBar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT, wxID_ANY);
    // Matches the 20 by 20 blank that ToolBitmap makes for a missing picture.
    m_toolBar->SetToolBitmapSize(wxSize(20, 20));
    m_toolBar->SetBackgroundColour(kToolBarColour);

    // The label serves twice: as the tool's label and as its short help.
    auto addTool = [this](int id, const wxString& label, const wxString& file) {
        m_toolBar->AddTool(id, label, ToolBitmap(file), wxNullBitmap, wxITEM_NORMAL, label, wxEmptyString);
    };
    // Bold at the normal font's point size, used for the two toggle buttons only.
    wxFont bold(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                wxFONTWEIGHT_BOLD, false, wxEmptyString);

    addTool(ID_TOOL_SAVE_BITMAP, _("Save Bitmap"), "bitmaps/saveBitmap.bmp");
    addTool(ID_TOOL_SAVE_ANIMATION, _("Save Animation"), "bitmaps/saveAnimation.bmp");
    m_toolBar->AddSeparator();
    addTool(ID_TOOL_LEFT, _("Left Rotation"), "bitmaps/left.bmp");
    addTool(ID_TOOL_RIGHT, _("Right Rotation"), "bitmaps/right.bmp");
    addTool(ID_TOOL_UP, _("Camera Up"), "bitmaps/up.bmp");
    addTool(ID_TOOL_DOWN, _("Camera Down"), "bitmaps/down.bmp");
    addTool(ID_TOOL_ZOOM_IN, _("Zoom In"), "bitmaps/zoomIn.bmp");
    addTool(ID_TOOL_ZOOM_OUT, _("Zoom Out"), "bitmaps/zoomOut.bmp");
    addTool(ID_TOOL_DEFAULT_CAMERA, _("Default Camera Position"), "bitmaps/default.bmp");
    m_toolBar->AddSeparator();
    addTool(ID_TOOL_DECREMENT_TIME, _("Decrement Time"), "bitmaps/decrTime.bmp");

    // Tools and controls take their places in the order they are added, so Pause sits between
    // Decrement Time and Increment Time.
    m_pauseButton = new wxToggleButton(m_toolBar, wxID_ANY, _("Pause"), wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER);
    m_pauseButton->SetFont(bold);
    m_toolBar->AddControl(m_pauseButton);

    addTool(ID_TOOL_INCREMENT_TIME, _("Increment Time"), "bitmaps/incrTime.bmp");

    // Starts at 5 within the range 0 to 30.
    m_speedSlider = new wxSlider(m_toolBar, wxID_ANY, 5, 0, 30, wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL);
    m_speedSlider->SetBackgroundColour(kToolBarColour);
    m_speedSlider->SetToolTip(_("Speed"));
    m_toolBar->AddControl(m_speedSlider);

    m_rotateButton = new wxToggleButton(m_toolBar, wxID_ANY, _("Rotate"), wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER);
    m_rotateButton->SetFont(bold);
    m_toolBar->AddControl(m_rotateButton);
    m_toolBar->AddSeparator();

    // The added tools and controls are laid out only once this is called.
    m_toolBar->Realize();
}

void MainFrameBase::BuildClientArea()
{
    wxBoxSizer* mainSizer = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* topSizer = new wxBoxSizer(wxHORIZONTAL);

    // The whole panel is repainted on any resize, not only the newly exposed part.
    m_viewPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE);
    m_viewPanel->SetBackgroundColour(wxColour(90, 90, 140));
    // The view takes the mouse (turn, zoom, pan, pick) but never the keyboard focus: the keys
    // are the window's commands wherever the focus is.
    m_viewPanel->SetCanFocus(false);
    // A least height of 440; KeepControlsWhole takes back 440 - 200 = 240 of it from the window's
    // least size so the view may shrink to 200.
    m_viewPanel->SetMinSize(wxSize(-1, 440));
    // Proportion 9 against the pane's 0: the view takes all spare width and the description pane
    // keeps its own.
    topSizer->Add(m_viewPanel, 9, wxEXPAND | wxALL, 5);

    // The pane's 300-pixel width is fixed; KeepControlsWhole counts it plus a border of 5 on each
    // side in the window's least width.
    m_htmlWindow = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxSize(300, -1), wxHW_SCROLLBAR_AUTO, "htmlWindow");
    m_htmlWindow->SetBackgroundColour(wxColour(255, 255, 204));
    topSizer->Add(m_htmlWindow, 0, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 5);

    // Proportion 13 against the strip's 0: the top row takes all spare height and the strip keeps
    // its 110 pixels.
    mainSizer->Add(topSizer, 13, wxEXPAND, 5);

    m_parameterSizer = new wxBoxSizer(wxHORIZONTAL);
    m_parameterSizer->SetMinSize(wxSize(-1, 110));
    // An empty sizer counts as hidden and would collapse to nothing; the strut keeps the
    // strip's 110 pixels while no plug-in has put controls into it.
    wxBoxSizer* stripRow = new wxBoxSizer(wxHORIZONTAL);
    // A spacer 0 wide and 110 high.
    stripRow->Add(0, 110, 0);
    // The plug-in strip takes all the width the row has beside the spacer.
    stripRow->Add(m_parameterSizer, 1, wxEXPAND);
    mainSizer->Add(stripRow, 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, 5);

    SetSizer(mainSizer);
    Layout();
    Centre(wxBOTH);
}

// Tools run the same handlers as the menu items they mirror.
const std::vector<MainFrameBase::MenuBinding>& MainFrameBase::ToolBindings()
{
    // Built once and returned by reference, so BindEvents and UnbindEvents walk the same id and
    // handler pairs.
    static const std::vector<MenuBinding> tools = {
        {ID_TOOL_SAVE_BITMAP, &MainFrameBase::OnSaveBitmap},
        {ID_TOOL_SAVE_ANIMATION, &MainFrameBase::OnSaveAnimation},
        {ID_TOOL_LEFT, &MainFrameBase::OnCameraLeft},
        {ID_TOOL_RIGHT, &MainFrameBase::OnCameraRight},
        {ID_TOOL_UP, &MainFrameBase::OnCameraUp},
        {ID_TOOL_DOWN, &MainFrameBase::OnCameraDown},
        {ID_TOOL_ZOOM_IN, &MainFrameBase::OnZoomIn},
        {ID_TOOL_ZOOM_OUT, &MainFrameBase::OnZoomOut},
        {ID_TOOL_DEFAULT_CAMERA, &MainFrameBase::OnDefaultCamera},
        {ID_TOOL_DECREMENT_TIME, &MainFrameBase::OnDecrementTime},
        {ID_TOOL_INCREMENT_TIME, &MainFrameBase::OnIncrementTime},
    };
    return tools;
}

void MainFrameBase::BindEvents()
{
    Bind(wxEVT_CLOSE_WINDOW, &MainFrameBase::OnClose, this);
    Bind(wxEVT_IDLE, &MainFrameBase::OnIdle, this);
    // By now m_menuBindings holds every item AddMenuItem made, since BuildMenus ran first.
    for (const MenuBinding& binding : m_menuBindings)
        Bind(wxEVT_MENU, binding.handler, this, binding.id);
    for (const MenuBinding& tool : ToolBindings())
        Bind(wxEVT_MENU, tool.handler, this, tool.id);
    m_pauseButton->Bind(wxEVT_TOGGLEBUTTON, &MainFrameBase::OnPauseButton, this);
    // Bound on the controls themselves, so each handler gets only that control's events.
    m_speedSlider->Bind(wxEVT_SCROLL_CHANGED, &MainFrameBase::OnSpeedSlider, this);
    m_rotateButton->Bind(wxEVT_TOGGLEBUTTON, &MainFrameBase::OnRotateButton, this);
    // Paint events of the view panel go to the frame's OnPaint, not to a panel handler.
    m_viewPanel->Bind(wxEVT_PAINT, &MainFrameBase::OnPaint, this);
}

void MainFrameBase::UnbindEvents()
{
    // Each Unbind must match its Bind in event type, handler, object and id; one that differs
    // finds nothing to remove and leaves the handler bound.
    Unbind(wxEVT_CLOSE_WINDOW, &MainFrameBase::OnClose, this);
    Unbind(wxEVT_IDLE, &MainFrameBase::OnIdle, this);
    for (const MenuBinding& binding : m_menuBindings)
        Unbind(wxEVT_MENU, binding.handler, this, binding.id);
    for (const MenuBinding& tool : ToolBindings())
        Unbind(wxEVT_MENU, tool.handler, this, tool.id);
    m_pauseButton->Unbind(wxEVT_TOGGLEBUTTON, &MainFrameBase::OnPauseButton, this);
    m_speedSlider->Unbind(wxEVT_SCROLL_CHANGED, &MainFrameBase::OnSpeedSlider, this);
    m_rotateButton->Unbind(wxEVT_TOGGLEBUTTON, &MainFrameBase::OnRotateButton, this);
    m_viewPanel->Unbind(wxEVT_PAINT, &MainFrameBase::OnPaint, this);
}
