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
    // --network NAME (or --network=NAME): start with that network, for a lesson or a script.
    wxString asked;
    for (int i = 1; i < argc; ++i)
    {
        const wxString arg = argv[i];
        if (arg == "--network" && i + 1 < argc)
            asked = argv[++i];
        else if (arg.StartsWith("--network=", &asked))
            ;
        else
            std::fprintf(stderr, "nodeweave: unknown argument '%s' (the one option is --network NAME)\n",
                         static_cast<const char*>(arg.utf8_str()));
    }
    MainFrame* frame = new MainFrame(nullptr);
    SetTopWindow(frame);
    frame->Show(true);
    if (!asked.empty() && !frame->ChooseNetwork(asked))
        std::fprintf(stderr, "nodeweave: there is no network '%s'; the Plugins menu lists the ones there are\n",
                     static_cast<const char*>(asked.utf8_str()));
    if (!frame->GetActivePlugin())
        frame->ChooseNetwork(frame->StartNetwork());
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
