// The mouse on the 3D view: left drag turns the camera, the wheel zooms, right or middle drag
// pans, a click picks a node as the route's start (Shift: its final), a double click centres a
// node, and hovering names the node under the pointer.
#include "MainFrame.h"

#include <cmath>

#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <wx/html/htmlwin.h>

#include "Clock.h"
#include "ControlKeys.h"
#include "HostState.h"
#include "NodeLists.h"
#include "SceneBuilder.h"

namespace
{
// A press and release closer than this (pixels) is a click, not a drag.
constexpr int kClickSlack = 4;
// How far beside a node's sphere the pointer may be and still be on the node, in pixels.
constexpr float kPickSlack = 3.0f;
}

void MainFrame::BindMouse()
{
    m_viewPanel->Bind(wxEVT_LEFT_DOWN, &MainFrame::OnViewPress, this);
    m_viewPanel->Bind(wxEVT_RIGHT_DOWN, &MainFrame::OnViewPress, this);
    m_viewPanel->Bind(wxEVT_MIDDLE_DOWN, &MainFrame::OnViewPress, this);
    m_viewPanel->Bind(wxEVT_LEFT_UP, &MainFrame::OnViewRelease, this);
    m_viewPanel->Bind(wxEVT_RIGHT_UP, &MainFrame::OnViewRelease, this);
    m_viewPanel->Bind(wxEVT_MIDDLE_UP, &MainFrame::OnViewRelease, this);
    m_viewPanel->Bind(wxEVT_MOTION, &MainFrame::OnViewMotion, this);
    m_viewPanel->Bind(wxEVT_MOUSEWHEEL, &MainFrame::OnViewWheel, this);
    m_viewPanel->Bind(wxEVT_LEFT_DCLICK, &MainFrame::OnViewDoubleClick, this);
    m_viewPanel->Bind(wxEVT_LEAVE_WINDOW, &MainFrame::OnViewLeave, this);
    m_viewPanel->Bind(wxEVT_MOUSE_CAPTURE_LOST, &MainFrame::OnViewCaptureLost, this);
}

wxPoint MainFrame::InPicture(const wxPoint& logical) const
{
    // The picture has the screen's pixels; the toolkit's positions are in its own units.
    const double scale = m_viewPanel->GetContentScaleFactor();
    return wxPoint(wxRound(logical.x * scale), wxRound(logical.y * scale));
}

int MainFrame::NodeUnder(const wxPoint& logical) const
{
    const SceneBuilder* builder = CurrentBuilder();
    if (!builder)
        return -1;
    const wxPoint at = InPicture(logical);
    return builder->NodeAt(static_cast<float>(at.x), static_cast<float>(at.y),
                           kPickSlack * static_cast<float>(m_viewPanel->GetContentScaleFactor()));
}

const Point* MainFrame::PointAt(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= g_points.GetCount())
        return nullptr;
    return g_points.Item(static_cast<size_t>(index))->GetData();
}

void MainFrame::OnViewPress(wxMouseEvent& event)
{
    if (m_exporting)
        return;
    // A click on the view leaves a list's text field (applying what was typed there), so that
    // the next key is a command again; the view itself never takes the focus.
    if (IsTypingIntoText(wxWindow::FindFocus()))
        m_htmlWindow->SetFocus();
    m_dragFrom = m_dragLast = event.GetPosition();
    m_dragging = false;
    m_dragButton = event.GetButton();
    if (!m_viewPanel->HasCapture())
        m_viewPanel->CaptureMouse();
}

void MainFrame::OnViewMotion(wxMouseEvent& event)
{
    const wxPoint at = event.GetPosition();
    if (m_dragButton == wxMOUSE_BTN_NONE || !event.ButtonIsDown(static_cast<wxMouseButton>(m_dragButton)))
    {
        ShowHover(NodeUnder(at));
        return;
    }
    if (!m_dragging && std::abs(at.x - m_dragFrom.x) + std::abs(at.y - m_dragFrom.y) < kClickSlack)
        return;
    m_dragging = true;
    const wxPoint from = InPicture(m_dragLast), to = InPicture(at);
    m_dragLast = at;
    Camera& camera = *timer::ActiveCamera();
    const SceneBuilder* builder = CurrentBuilder();
    if (m_dragButton == wxMOUSE_BTN_LEFT)
        camera.Orbit(to.x - from.x, to.y - from.y, ViewPixelSize().GetHeight());
    else if (builder)
        camera.Pan(to.x - from.x, to.y - from.y, builder->PixelsPerUnitAtOne());
    RebuildScene();
}

void MainFrame::OnViewRelease(wxMouseEvent& event)
{
    if (m_viewPanel->HasCapture())
        m_viewPanel->ReleaseMouse();
    const bool click = !m_dragging && event.GetButton() == wxMOUSE_BTN_LEFT && m_dragButton == wxMOUSE_BTN_LEFT;
    m_dragging = false;
    m_dragButton = wxMOUSE_BTN_NONE;
    if (click)
        PickNode(NodeUnder(event.GetPosition()), event.ShiftDown());
}

void MainFrame::OnViewCaptureLost(wxMouseCaptureLostEvent&)
{
    m_dragging = false;
    m_dragButton = wxMOUSE_BTN_NONE;
}

void MainFrame::OnViewWheel(wxMouseEvent& event)
{
    if (m_exporting)
        return;
    const int notches = event.GetWheelDelta() > 0 ? event.GetWheelRotation() / event.GetWheelDelta() : 0;
    if (notches != 0 && timer::ActiveCamera()->Zoom(notches, ClockCommands::kFieldOfView))
        RebuildScene();
}

void MainFrame::OnViewDoubleClick(wxMouseEvent& event)
{
    if (const Point* node = PointAt(NodeUnder(event.GetPosition())))
    {
        // The clock's ticks carry the camera there.
        timer::ActiveCamera()->GlideTo(node->x, node->y, node->z);
        timer::SetRedrawRequested(true);
    }
}

void MainFrame::OnViewLeave(wxMouseEvent&) { ShowHover(-1); }

void MainFrame::PickNode(int index, bool asFinal)
{
    const Point* node = PointAt(index);
    if (!node)
        return;
    wxComboBox* list = NodeLists::ListAfterCaption(this, asFinal ? _("Final point:") : _("Start point:"));
    if (!list)
    {
        ShowNote(wxString::Format(_("This network has no route ends to pick (%s)"), node->label));
        return;
    }
    if (!NodeLists::PickByLabel(list, node->label))
        ShowNote(wxString::Format(_("%s cannot be a route's end here: the %s list does not offer it"), node->label,
                                  asFinal ? _("Final point") : _("Start point")));
}

void MainFrame::ShowHover(int index)
{
    if (index == m_hoverNode)
        return;
    m_hoverNode = index;
    const Point* node = PointAt(index);
    if (!node)
    {
        m_viewPanel->UnsetToolTip();
        ShowNote(wxEmptyString);
        return;
    }
    wxComboBox* start = NodeLists::ListAfterCaption(this, _("Start point:"));
    wxComboBox* final = NodeLists::ListAfterCaption(this, _("Final point:"));
    const wxString text = NodeLists::Describe(*node, timer::GetCurrentTime(), start ? start->GetValue() : wxString(),
                                              final ? final->GetValue() : wxString());
    m_viewPanel->SetToolTip(text);
    ShowNote(text);
}

void MainFrame::ShowNote(const wxString& note)
{
    // A note stands in the status line until the next change of what is shown.
    m_statusNote = note;
    SetStatusText(note.empty() ? m_statusText : note);
}
