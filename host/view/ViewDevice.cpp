// The 3D device that draws into the view panel's window: its creation, its X connection and the
// builder of its frames, together.
#include "ViewDevice.h"

#include "EngineDisplay.h"
#include "HostState.h"
#include "SceneBuilder.h"

namespace
{

// The X connection g_device opened; it goes with the device (the engine would keep it).
void* s_deviceConnection = nullptr;

void DropDevice()
{
    g_device->drop();
    g_device = nullptr;
    g_sceneManager = nullptr;
    EngineDisplay::CloseConnection(s_deviceConnection);
    s_deviceConnection = nullptr;
}

} // namespace

ViewDevice::~ViewDevice() { Release(); }

bool ViewDevice::Open(void* window)
{
    m_failure.clear();
    if (!window)
    {
        m_failure = "the view panel has no X window to draw into";
        return false;
    }
    const irr::core::dimension2du& size = g_creationParams.WindowSize;
    if (size.Width == 0 || size.Height == 0)
    {
        m_failure = "the view panel has no size yet";
        return false;
    }
    if (g_device)
        DropDevice();   // left by another holder: there is one device for the process
    g_creationParams.WindowId = window;
    g_device = EngineDisplay::CreateDevice(g_creationParams, &s_deviceConnection, &m_failure);
    g_sceneManager = g_device ? g_device->getSceneManager() : nullptr;
    if (!g_device)
        return false;
    m_builder = new SceneBuilder(g_device);
    return true;
}

void ViewDevice::Release()
{
    if (m_builder && g_device && m_builder->GetDevice() == g_device)
        DropDevice();
    delete m_builder;
    m_builder = nullptr;
}

SceneBuilder* ViewDevice::Builder() const
{
    if (!m_builder || !g_device || m_builder->GetDevice() != g_device)
        return nullptr;
    return m_builder;
}
