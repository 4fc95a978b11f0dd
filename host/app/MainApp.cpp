// The application object: creates and shows the main window; the program's entry point.
#include "MainApp.h"

#include <cstdio>
#include <string>

#include "HostState.h"
#include "MainFrame.h"
#include "X11Session.h"

bool MainApp::OnInit()
{
    ResetHostState();
    MainFrame* frame = new MainFrame(nullptr);
    SetTopWindow(frame);
    frame->Show(true);
    return true;
}

wxIMPLEMENT_APP_NO_MAIN(MainApp);

int main(int argc, char** argv)
{
    // Before the toolkit's own start-up, which would otherwise pick Wayland where it can.
    std::string whyNot;
    if (!StartToolkitOnX11(argc, argv, &whyNot))
    {
        std::fprintf(stderr, "%s\n", whyNot.c_str());
        return 1;
    }
    return wxEntry(argc, argv);
}
