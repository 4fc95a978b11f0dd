// The animation clock (time, rotation, drawing progress) and the camera it owns.
#include "Clock.h"

#include <algorithm>

#include "HostState.h"
#include "PluginCalls.h"
#include "weavekit/Plugin.h"

float timer::s_currentTime = 0.0f;
int timer::s_maxTime = 0;
namespace
{
// Ticks the drawing effect takes at most at speed 1, however many records appear.
const double kLongestReveal = 2000.0;
} // namespace

float timer::s_drawProgress = 0.0f;
int timer::s_drawTarget = 999;
short timer::s_speed = 5;
bool timer::s_playing = false;
bool timer::s_paused = false;
bool timer::s_rotating = false;
bool timer::s_drawingEffect = false;
bool timer::s_redrawRequested = false;
timer* timer::s_instance = nullptr;

// The window and its manager are handed over as the window creates its clock; the clock reaches
// what it needs through the process-wide state instead.
timer::timer(wxWindow*, IPluginManager*)
{
    s_currentTime = 0.0f;
    s_speed = 5;
    s_instance = this;
    Start(50, wxTIMER_CONTINUOUS);
}

timer::~timer()
{
    Stop();
    if (s_instance == this)
        s_instance = nullptr;
}

Camera* timer::ActiveCamera()
{
    static Camera standIn;
    return s_instance ? &s_instance->m_camera : &standIn;
}

void timer::ResetValues()
{
    s_currentTime = 0.0f;
    s_maxTime = 0;
    s_drawProgress = 0.0f;
    s_drawTarget = 999;
    s_speed = 5;
    s_playing = s_paused = s_rotating = s_drawingEffect = s_redrawRequested = false;
    *ActiveCamera() = Camera();
}

void timer::Notify() { Tick(); }

void timer::Tick()
{
    s_redrawRequested = false;
    if (s_playing && !s_paused)
    {
        s_currentTime = static_cast<float>(s_currentTime + 0.04 * s_speed);
        s_redrawRequested = true;
        if (s_currentTime > s_maxTime)
            s_playing = false;
    }
    if (s_rotating && !s_paused)
    {
        ActiveCamera()->AddAzimuth(-0.005 * s_speed);
        s_redrawRequested = true;
    }
    // A double click's move of the camera goes on whether or not the animation is paused.
    if (ActiveCamera()->Glide())
        s_redrawRequested = true;
    // A record appears once the progress is greater than its draw order, so the progress must
    // pass the largest one, not stop on it.
    if (s_drawingEffect && !s_paused && s_drawTarget >= s_drawProgress)
    {
        // A network of thousands of records (a draw order each) appears within the time one of
        // 300 takes, 2,000 ticks at speed 1, rather than over hours.
        const double step = std::max(0.15, static_cast<double>(s_drawTarget) / kLongestReveal);
        s_drawProgress = static_cast<float>(s_drawProgress + step * s_speed);
        s_redrawRequested = true;
    }
}

namespace ClockCommands
{

bool CameraUp(Camera& camera)
{
    if (camera.GetPolar() > 0.11)
        camera.AddPolar(-0.1);
    else
        camera.SetPolar(0.01);
    return true;
}

bool CameraDown(Camera& camera)
{
    if (camera.GetPolar() >= 1.5)
        return false;
    camera.AddPolar(0.1);
    return true;
}

bool CameraLeft(Camera& camera)
{
    camera.AddAzimuth(0.1);
    return true;
}

bool CameraRight(Camera& camera)
{
    camera.AddAzimuth(-0.1);
    return true;
}

bool ZoomIn(Camera& camera) { return camera.Zoom(1, kFieldOfView); }

bool ZoomOut(Camera& camera) { return camera.Zoom(-1, kFieldOfView); }

void DefaultCamera(Camera& camera, IPlugin* activePlugin)
{
    if (!activePlugin)
    {
        camera.SetView(1.0, -1.0, 200);
        camera.ResetPan();
        return;
    }
    double polar = 0.0, azimuth = 0.0;
    int distance = 0;
    if (plugincalls::GetCameraDefaults(activePlugin, &polar, &azimuth, &distance))
        camera.SetView(polar, azimuth, distance);
    camera.ResetPan();
    // The network's size is known at the next frame, which then keeps the camera out of it.
    camera.networkRadius = -1.0;
}

bool DecrementTime()
{
    if (timer::GetCurrentTime() <= 1.0f)
        return false;
    timer::AddCurrentTime(-1.0f);
    return true;
}

bool IncrementTime()
{
    const float now = timer::GetCurrentTime();
    if (now <= 1.0f)
        timer::SetCurrentTime(1.5f);
    else if (now <= timer::GetMaxTime())
        timer::AddCurrentTime(1.0f);
    else
        return false;
    return true;
}

void ResetAnimation()
{
    timer::SetCurrentTime(0.0f);
    timer::SetDrawProgress(0.0f);
}

void ResetAnimationParts(bool resetTime, bool resetDrawing)
{
    if (resetTime)
        timer::SetCurrentTime(0.0f);
    if (resetDrawing)
        timer::SetDrawProgress(0.0f);
}

} // namespace ClockCommands
