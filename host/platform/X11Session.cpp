// Starts the toolkit on X11, the only window system the 3D engine can draw into.
#include "X11Session.h"

#include <cstdlib>

#include <X11/Xlib.h>
#include <gtk/gtk.h>

bool StartToolkitOnX11(int& argc, char** argv, std::string* whyNot)
{
    // In a Wayland session GTK would open its windows on Wayland, where the view panel has no X
    // window for the engine and would stay empty without a word; XWayland serves X11 there.
    gdk_set_allowed_backends("x11");
    // GTK itself is started by the toolkit, which first asks it to leave the locale alone; a
    // start here would make that request come too late (and GTK say so on every run). Whether
    // X can be reached is asked of X directly.
    (void)argc;
    (void)argv;
    if (Display* display = XOpenDisplay(nullptr))
    {
        XCloseDisplay(display);
        return true;
    }
    if (whyNot)
    {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        *whyNot = "nodeweave: cannot open an X display (DISPLAY is ";
        *whyNot += display && *display ? std::string("'") + display + "'" : std::string("not set");
        *whyNot += ").\nNodeweave draws its 3D view through X11: run it in an X11 session";
        *whyNot += wayland && *wayland ? ", or make sure this Wayland session runs XWayland and DISPLAY names it."
                                       : ", or in a Wayland session with XWayland.";
    }
    return false;
}
