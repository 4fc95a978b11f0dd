// The X connections the 3D engine opens for its devices, so that the host can close them again.
#include "EngineDisplay.h"

#include <algorithm>
#include <vector>

#include <dlfcn.h>
#include <X11/Xlib.h>

namespace
{

// Connections opened while a device is being created and not closed since; GUI thread only.
bool s_watching = false;
std::vector<Display*> s_opened;
// Connections handed to callers with their devices and not closed since.
std::vector<Display*> s_devices;

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

// The engine opens and closes its X connections through these; the program's own definitions
// come first for every library, pass each call on to Xlib and note what the engine opened.
extern "C" Display* XOpenDisplay(_Xconst char* name)
{
    static const auto open = Next<Display* (*)(_Xconst char*)>("XOpenDisplay");
    Display* display = open ? open(name) : nullptr;
    if (display && s_watching)
        s_opened.push_back(display);
    return display;
}

extern "C" int XCloseDisplay(Display* display)
{
    static const auto close = Next<int (*)(Display*)>("XCloseDisplay");
    s_opened.erase(std::remove(s_opened.begin(), s_opened.end(), display), s_opened.end());
    s_devices.erase(std::remove(s_devices.begin(), s_devices.end(), display), s_devices.end());
    return close ? close(display) : 0;
}

namespace
{

// Collects the engine's messages while a device is being made. The engine only tells why a
// creation failed through its log, so the level is opened up to errors for the creation, and
// what the caller did not ask for is kept out of the output.
class CreationLog : public irr::IEventReceiver
{
public:
    explicit CreationLog(irr::ELOG_LEVEL shown) : m_shown(shown) {}

    bool OnEvent(const irr::SEvent& event) override
    {
        if (event.EventType != irr::EET_LOG_TEXT_EVENT)
            return false;
        if (event.LogEvent.Level >= irr::ELL_WARNING && event.LogEvent.Text)
        {
            if (!m_text.empty())
                m_text += "; ";
            m_text += event.LogEvent.Text;
        }
        return event.LogEvent.Level < m_shown;
    }

    const std::string& Text() const { return m_text; }

private:
    irr::ELOG_LEVEL m_shown;
    std::string m_text;
};

} // namespace

namespace EngineDisplay
{

irr::IrrlichtDevice* CreateDevice(const irr::SIrrlichtCreationParameters& params, void** connection,
                                  std::string* whyNot)
{
    CreationLog log(params.LoggingLevel);
    irr::SIrrlichtCreationParameters watched = params;
    watched.EventReceiver = &log;
    if (watched.LoggingLevel > irr::ELL_WARNING)
        watched.LoggingLevel = irr::ELL_WARNING;

    s_opened.clear();
    s_watching = true;
    irr::IrrlichtDevice* device = irr::createDeviceEx(watched);
    s_watching = false;
    // A device keeps the one connection it made for its window; a failed creation may have
    // left one behind all the same.
    Display* opened = s_opened.empty() ? nullptr : s_opened.back();
    s_opened.clear();
    if (!device && opened)
    {
        CloseConnection(opened);
        opened = nullptr;
    }
    if (device)
    {
        // From here on the device logs as the caller asked, with no receiver of ours.
        device->setEventReceiver(params.EventReceiver);
        device->getLogger()->setLogLevel(params.LoggingLevel);
    }
    else if (whyNot)
    {
        const std::string display = DisplayName();
        *whyNot = "no 3D device on display '" + (display.empty() ? std::string("(none set)") : display) + "': " +
                  (log.Text().empty() ? std::string("the engine gave no reason") : log.Text());
    }
    *connection = params.WindowId ? opened : nullptr;
    if (*connection)
        s_devices.push_back(opened);
    return device;
}

void CloseConnection(void* connection)
{
    if (connection)
        XCloseDisplay(static_cast<Display*>(connection));
}

void SyncDevices()
{
    for (Display* display : s_devices)
        XSync(display, False);
}

std::string DisplayName()
{
    const char* name = XDisplayName(nullptr);
    return name ? name : "";
}

} // namespace EngineDisplay
