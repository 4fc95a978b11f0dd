// Starts the toolkit on X11, the only window system the 3D engine can draw into.
#pragma once

#include <string>

// Restricts the toolkit to its X11 backend (through XWayland in a Wayland session) and opens the
// display. False, with the reason for a person in *whyNot, when no X server can be reached.
bool StartToolkitOnX11(int& argc, char** argv, std::string* whyNot);
