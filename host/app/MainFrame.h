// The main window with behaviour: plug-in registry, the 3D view's commands and the exports.
#pragma once

#include <wx/image.h>

#include "MainFrameBase.h"
#include "PluginRegistry.h"
#include "ViewDevice.h"
#include "weavekit/Plugin.h"

class PictureEncoder;
class SceneBuilder;
class wxMenuItem;

class MainFrame : public MainFrameBase, public IPluginManager
{
public:
    explicit MainFrame(wxWindow* parent = nullptr);
    ~MainFrame() override;

    // IPluginManager
    wxSizer* GetParameterSizer() override;
    wxWindow* GetMainWindow() override;
    void RebuildScene() override;
    void ReloadNetwork() override;
    void ResetAnimation() override;
    void ResetAnimationParts(bool resetTime, bool resetDrawing) override;

    virtual void EditColour(wxColour& colour);

    // Shows the network of that menu name, as its menu item does; false for no such network.
    bool ChooseNetwork(const wxString& name);
    // The network a start shows: the one last shown in an earlier run where there still is
    // one, else the first of the menu; none when there are no plug-ins.
    wxString StartNetwork() const;
    // What the status line says now.
    wxString GetStatusLine() const;

    // What tests and the benchmark inspect.
    size_t GetPluginCount() const { return m_registry.GetCount(); }
    IPlugin* GetActivePlugin() const { return m_registry.GetActive(); }
    wxMenu* GetPluginsMenu() const { return m_menuPlugins; }
    wxPanel* GetViewPanel() const { return m_viewPanel; }
    wxHtmlWindow* GetHtmlWindow() const { return m_htmlWindow; }
    wxToggleButton* GetPauseButton() const { return m_pauseButton; }
    wxToggleButton* GetRotateButton() const { return m_rotateButton; }
    wxSlider* GetSpeedSlider() const { return m_speedSlider; }
    // The last frame drawn, at the view panel's size in screen pixels; invalid before the first frame.
    wxImage CaptureView() const;
    // The view panel's size in screen pixels: its size times the screen's scale.
    wxSize ViewPixelSize() const;

protected:
    void OnClose(wxCloseEvent& event) override;
    void OnIdle(wxIdleEvent& event) override;
    void OnSaveBitmap(wxCommandEvent& event) override;
    void OnSaveAnimation(wxCommandEvent& event) override;
    void OnSaveLinkLoads(wxCommandEvent& event) override;
    void OnExportNetwork(wxCommandEvent& event) override;
    void OnExit(wxCommandEvent& event) override;
    void OnCameraUp(wxCommandEvent& event) override;
    void OnCameraDown(wxCommandEvent& event) override;
    void OnCameraLeft(wxCommandEvent& event) override;
    void OnCameraRight(wxCommandEvent& event) override;
    void OnZoomIn(wxCommandEvent& event) override;
    void OnZoomOut(wxCommandEvent& event) override;
    void OnDefaultCamera(wxCommandEvent& event) override;
    void OnBackgroundColour(wxCommandEvent& event) override;
    void OnNormalPointsColour(wxCommandEvent& event) override;
    void OnNormalLinesColour(wxCommandEvent& event) override;
    void OnSelectedPointsColour(wxCommandEvent& event) override;
    void OnRoutedLinesColour(wxCommandEvent& event) override;
    void OnNestedPointsColour(wxCommandEvent& event) override;
    void OnNestedLinesColour(wxCommandEvent& event) override;
    void OnNormalLabelsColour(wxCommandEvent& event) override;
    void OnVisitedLabelsColour(wxCommandEvent& event) override;
    void OnDefaultColours(wxCommandEvent& event) override;
    void OnRotate(wxCommandEvent& event) override;
    void OnSpeedSlow(wxCommandEvent& event) override;
    void OnSpeedNormal(wxCommandEvent& event) override;
    void OnSpeedFast(wxCommandEvent& event) override;
    void OnDecrementTime(wxCommandEvent& event) override;
    void OnIncrementTime(wxCommandEvent& event) override;
    void OnPause(wxCommandEvent& event) override;
    void OnBackground(wxCommandEvent& event) override;
    void OnDrawingEffect(wxCommandEvent& event) override;
    void OnLabels(wxCommandEvent& event) override;
    void OnDimTheRest(wxCommandEvent& event) override;
    void OnPauseButton(wxCommandEvent& event) override;
    void OnSpeedSlider(wxScrollEvent& event) override;
    void OnRotateButton(wxCommandEvent& event) override;
    void OnPaint(wxPaintEvent& event) override;

    void OnPluginMenu(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnViewScaleChanged(wxDPIChangedEvent& event);
    void OnListDropDown(wxCommandEvent& event);
    void OnViewPress(wxMouseEvent& event);
    void OnViewRelease(wxMouseEvent& event);
    void OnViewMotion(wxMouseEvent& event);
    void OnViewWheel(wxMouseEvent& event);
    void OnViewDoubleClick(wxMouseEvent& event);
    void OnViewLeave(wxMouseEvent& event);
    void OnViewCaptureLost(wxMouseCaptureLostEvent& event);

public:
    // A node of the picture as the start point, or with asFinal the final point, through the
    // plug-in's own list; the status line says why where the list does not offer it.
    void PickNode(int index, bool asFinal);
    // The node under a position of the view panel (its own units), or -1.
    int NodeUnder(const wxPoint& logical) const;

private:
    void BindMouse();
    wxPoint InPicture(const wxPoint& logical) const;
    const Point* PointAt(int index) const;
    void ShowHover(int index);
    // A note in the status line until what is shown changes.
    void ShowNote(const wxString& note);
    void FillPluginMenu();
    void ShowNetwork(size_t index);
    // The status line after a frame: rebuilt when the records changed, else only its step.
    void UpdateStatusLine();
    // The captured animation as one animated GIF at path, with progress and Cancel.
    void WriteAnimatedGif(const wxString& path, const PictureEncoder& pictures, int count);
    // The window's least size: nothing of the tool bar, the view or the strip cut off.
    void KeepControlsWhole();
    // Creates g_device on the view panel at its current size; false if that failed.
    bool CreateViewDevice();
    // Shuts the view down: no more frames, clock stopped, device released.
    void ShutDownView();
    // Creates g_device from g_creationParams as it stands, with its frame builder.
    bool OpenDevice();
    // Gives up g_device (if it is this window's) and its frame builder.
    void ReleaseDevice();
    // The builder for g_device, or null when there is no device to draw with.
    SceneBuilder* CurrentBuilder() const;
    // A check item found by menu title and label, as the menu bar's look-up finds it.
    wxMenuItem* FindViewItem(const wxString& menu, const wxString& label) const;

    PluginRegistry m_registry;
    bool m_viewClosed = false;
    ViewDevice m_viewDevice;
    void* m_viewHandle = nullptr;   // the native window the 3D device draws into
    bool m_exporting = false;       // an animation is being captured or written
    bool m_statusStale = true;      // the records changed since the status line was made
    int m_statusStep = -1;
    wxString m_statusText;
    wxString m_statusNote;
    // The mouse on the view: where a press began, the last position seen, which button.
    wxPoint m_dragFrom, m_dragLast;
    int m_dragButton = wxMOUSE_BTN_NONE;
    bool m_dragging = false;
    int m_hoverNode = -1;
};
