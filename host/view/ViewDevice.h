// The 3D device that draws into the view panel's window: its creation, its X connection and the
// builder of its frames, together.
#pragma once

#include <string>

class SceneBuilder;

// There is one device for the process (g_device, made from g_creationParams); a ViewDevice is
// one window's hold on it. The engine keeps the X connection of a device made on a given window
// open for good, so the connection is closed here with the device.
class ViewDevice
{
public:
    ViewDevice() = default;
    ~ViewDevice();

    ViewDevice(const ViewDevice&) = delete;
    ViewDevice& operator=(const ViewDevice&) = delete;

    // Makes g_device from g_creationParams as they stand, drawing into window (an X window id;
    // without one the engine would open a window of its own, so nothing is made). A device
    // left by another holder is given up first. False when no device could be made; then
    // LastFailure says why, in the engine's words where it gave any.
    bool Open(void* window);
    // Gives up g_device if it is this holder's, with its connection and frame builder.
    void Release();
    // The builder of g_device's frames, or null when this holder has no device that is g_device.
    SceneBuilder* Builder() const;
    const std::string& LastFailure() const { return m_failure; }

private:
    SceneBuilder* m_builder = nullptr;
    std::string m_failure;
};
