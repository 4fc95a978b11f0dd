// The application object: creates and shows the main window; the program's entry point.
#include "MainApp.h"

#include <cstdio>
#include <string>

#include "HostState.h"
#include "MainFrame.h"
#include "StartOptions.h"
#include "X11Session.h"

bool MainApp::OnInit()
{
    ResetHostState();
    // --network NAME: start with that network, for a lesson or a scripted picture.
    std::vector<wxString> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i]);
    const StartOptions options = StartOptions::Parse(arguments);
    for (const wxString& problem : options.problems)
        std::fprintf(stderr, "%s\n", static_cast<const char*>(problem.utf8_str()));
    const wxString asked = options.network;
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
