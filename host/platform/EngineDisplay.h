// The X connections the 3D engine opens for its devices, so that the host can close them again.
#pragma once

#include <string>

#include <irrlicht.h>

namespace EngineDisplay
{

// The engine's device creation, noting the X connection the new device opened. The engine
// never closes the connection of a device that draws into a window it was given, so every
// device made on the view panel would leave one open for good; for such a device the
// connection comes back in *connection (null otherwise: a device with a window of its own
// closes its connection itself). When no device could be made, *whyNot (if given) says what
// failed: the display asked for and the engine's own messages.
irr::IrrlichtDevice* CreateDevice(const irr::SIrrlichtCreationParameters& params, void** connection,
                                  std::string* whyNot = nullptr);

// Closes a connection from CreateDevice once its device is gone (null: nothing to do).
void CloseConnection(void* connection);

// Waits until the X server has handled everything sent over the connections of the devices
// that draw into given windows: after it, what such a device presented is on the screen.
void SyncDevices();

// The display the toolkit and the engine connect to, as Xlib names it ("" when none is set).
std::string DisplayName();

} // namespace EngineDisplay
