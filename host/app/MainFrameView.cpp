// The 3D view's life on the main window: device, frames, camera, time and effect commands.
#include "MainFrame.h"

#include <cstdio>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/tglbtn.h>

#include "Clock.h"
#include "HostState.h"
#include "NativeView.h"
#include "SceneBuilder.h"

wxSize MainFrame::ViewPixelSize() const
{
    // On a screen at scale 2 the panel's X window has two pixels per unit of its size; a device
    // of the size alone would fill a quarter of it.
    const double scale = m_viewPanel->GetContentScaleFactor();
    const wxSize size = m_viewPanel->GetSize();
    return wxSize(wxRound(size.GetWidth() * scale), wxRound(size.GetHeight() * scale));
}

bool MainFrame::CreateViewDevice()
{
    const wxSize size = ViewPixelSize();
    g_creationParams.WindowSize = irr::core::dimension2du(size.GetWidth(), size.GetHeight());
    g_creationParams.Bits = 16;
    g_creationParams.DriverType = irr::video::EDT_BURNINGSVIDEO;
    // The engine's banner and notes on every device (one per paint) are no news to a person at
    // a terminal; its warnings and errors still are.
    g_creationParams.LoggingLevel = irr::ELL_WARNING;
    m_viewHandle = NativeViewHandle(m_viewPanel);
    if (OpenDevice())
        return true;
    // The view stays empty until a later paint succeeds; say why once, not on every paint.
    std::fprintf(stderr, "nodeweave: no 3D view yet: %s\n", m_viewDevice.LastFailure().c_str());
    return false;
}

bool MainFrame::OpenDevice()
{
    return m_viewDevice.Open(m_viewHandle);
}

void MainFrame::ReleaseDevice()
{
    m_viewDevice.Release();
}

SceneBuilder* MainFrame::CurrentBuilder() const
{
    return m_viewClosed ? nullptr : m_viewDevice.Builder();
}

void MainFrame::ShutDownView()
{
    if (m_viewClosed)
        return;
    timer::SetRedrawRequested(false);
    delete g_clock;
    g_clock = nullptr;
    ReleaseDevice();
    m_viewClosed = true;
}

void MainFrame::RebuildScene()
{
    if (SceneBuilder* builder = CurrentBuilder())
    {
        builder->SetPixelScale(static_cast<float>(m_viewPanel->GetContentScaleFactor()));
        builder->RebuildScene(g_points, g_lines, *timer::ActiveCamera(), &g_loads);
    }
    UpdateStatusLine();
}

wxImage MainFrame::CaptureView() const
{
    const SceneBuilder* builder = CurrentBuilder();
    return builder && builder->HasDrawn() ? CaptureFrame(g_device) : wxImage();
}

void MainFrame::OnClose(wxCloseEvent&)
{
    ShutDownView();
    Destroy();
}

void MainFrame::OnExit(wxCommandEvent&)
{
    ShutDownView();
    Destroy();
}

void MainFrame::OnIdle(wxIdleEvent& event)
{
    if (timer::IsRedrawRequested())
        RebuildScene();
    event.Skip();
}

void MainFrame::OnPaint(wxPaintEvent&)
{
    if (m_viewClosed)
    {
        // The device is gone for good; just answer the paint request.
        wxPaintDC dc(m_viewPanel);
        return;
    }
    ReleaseDevice();
    const wxSize size = ViewPixelSize();
    g_creationParams.WindowSize = irr::core::dimension2du(size.GetWidth(), size.GetHeight());
    OpenDevice();

    wxPaintDC dc(m_viewPanel);
    RebuildScene();
    // GTK shows what this handler paints through the paint context once it returns, over
    // anything the engine put into the window meanwhile; so the frame goes that way too, one
    // picture pixel to one screen pixel whatever the screen's scale.
    const wxImage frame = CaptureView();
    if (frame.IsOk())
        dc.DrawBitmap(wxBitmap(frame, -1, m_viewPanel->GetContentScaleFactor()), 0, 0, false);
}

void MainFrame::OnViewScaleChanged(wxDPIChangedEvent& event)
{
    // The panel keeps its size but now has more or fewer pixels: a repaint makes the device anew.
    m_viewPanel->Refresh();
    event.Skip();
}

wxMenuItem* MainFrame::FindViewItem(const wxString& menu, const wxString& label) const
{
    const int id = m_menubar->FindMenuItem(menu, label);
    return id == wxNOT_FOUND ? nullptr : m_menubar->FindItem(id);
}

void MainFrame::OnCameraUp(wxCommandEvent&)
{
    if (ClockCommands::CameraUp(*timer::ActiveCamera()))
        RebuildScene();
}

void MainFrame::OnCameraDown(wxCommandEvent&)
{
    if (ClockCommands::CameraDown(*timer::ActiveCamera()))
        RebuildScene();
}

void MainFrame::OnCameraLeft(wxCommandEvent&)
{
    if (ClockCommands::CameraLeft(*timer::ActiveCamera()))
        RebuildScene();
}

void MainFrame::OnCameraRight(wxCommandEvent&)
{
    if (ClockCommands::CameraRight(*timer::ActiveCamera()))
        RebuildScene();
}

void MainFrame::OnZoomIn(wxCommandEvent&)
{
    if (ClockCommands::ZoomIn(*timer::ActiveCamera()))
        RebuildScene();
}

void MainFrame::OnZoomOut(wxCommandEvent&)
{
    if (ClockCommands::ZoomOut(*timer::ActiveCamera()))
        RebuildScene();
}

void MainFrame::OnDefaultCamera(wxCommandEvent&)
{
    ClockCommands::DefaultCamera(*timer::ActiveCamera(), GetActivePlugin());
    RebuildScene();
}

void MainFrame::OnSpeedSlow(wxCommandEvent&)
{
    timer::SetSpeed(1);
    m_speedSlider->SetValue(1);
}

void MainFrame::OnSpeedNormal(wxCommandEvent&)
{
    timer::SetSpeed(5);
    m_speedSlider->SetValue(5);
}

void MainFrame::OnSpeedFast(wxCommandEvent&)
{
    timer::SetSpeed(12);
    m_speedSlider->SetValue(12);
}

void MainFrame::OnSpeedSlider(wxScrollEvent&)
{
    timer::SetSpeed(static_cast<short>(m_speedSlider->GetValue()));
}

void MainFrame::OnDecrementTime(wxCommandEvent&)
{
    if (ClockCommands::DecrementTime())
        RebuildScene();
}

void MainFrame::OnIncrementTime(wxCommandEvent&)
{
    if (ClockCommands::IncrementTime())
        RebuildScene();
}

void MainFrame::OnBackground(wxCommandEvent&)
{
    if (wxMenuItem* item = FindViewItem(_("&Effects"), _("Background")))
    {
        SkyBoxEnabled = item->IsChecked();
        RebuildScene();
    }
}

void MainFrame::OnLabels(wxCommandEvent&)
{
    if (wxMenuItem* item = FindViewItem(_("&Effects"), _("Labels")))
    {
        LabelsEnabled = item->IsChecked();
        RebuildScene();
    }
}

void MainFrame::OnDimTheRest(wxCommandEvent&)
{
    if (wxMenuItem* item = FindViewItem(_("&Effects"), _("Dim the Rest")))
    {
        DimTheRestEnabled = item->IsChecked();
        RebuildScene();
    }
}

void MainFrame::OnDrawingEffect(wxCommandEvent&)
{
    if (wxMenuItem* item = FindViewItem(_("&Effects"), _("Drawing Effect")))
        timer::SetDrawingEffect(item->IsChecked());
    ResetAnimation();
}

void MainFrame::OnPause(wxCommandEvent&)
{
    if (wxMenuItem* item = FindViewItem(_("&Animation"), _("Pause")))
        timer::SetPaused(item->IsChecked());
    m_pauseButton->SetValue(timer::IsPaused());
}

void MainFrame::OnRotate(wxCommandEvent&)
{
    if (wxMenuItem* item = FindViewItem(_("&Animation"), _("Rotate")))
        timer::SetRotating(item->IsChecked());
    m_rotateButton->SetValue(timer::IsRotating());
}

void MainFrame::OnPauseButton(wxCommandEvent& event)
{
    if (wxMenuItem* item = FindViewItem(_("&Animation"), _("Pause")))
        item->Check(!item->IsChecked());
    OnPause(event);
}

void MainFrame::OnRotateButton(wxCommandEvent& event)
{
    if (wxMenuItem* item = FindViewItem(_("&Animation"), _("Rotate")))
        item->Check(!item->IsChecked());
    OnRotate(event);
}
