// The program's command line: "--network NAME" (or "--network=NAME") starts with that network.
#include "StartOptions.h"

// Reads the arguments in order and keeps going after a problem, so every problem is collected for
// the caller; a later network name replaces an earlier one.
StartOptions StartOptions::Parse(const std::vector<wxString>& arguments)
{
    StartOptions options;
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const wxString& arg = arguments[i];
        wxString value;
        if (arg == "--network")
        {
            // A trailing "--network" has no name after it; otherwise the ++i consumes the name so
            // the loop does not read it as an argument of its own.
            if (i + 1 < arguments.size())
                options.network = arguments[++i];
            else
                options.problems.push_back("nodeweave: --network needs the name of a network, as the Plugins menu shows it");
        }
        else if (arg.StartsWith("--network=", &value))
            options.network = value;
        else
            options.problems.push_back("nodeweave: unknown argument '" + arg + "' (the one option is --network NAME)");
    }
    return options;
}
