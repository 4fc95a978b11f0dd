// The program's command line: "--network NAME" (or "--network=NAME") starts with that network.
#pragma once

#include <vector>

#include <wx/string.h>

struct StartOptions
{
    wxString network;               // empty: the one last shown
    std::vector<wxString> problems; // one line each, for standard error

    static StartOptions Parse(const std::vector<wxString>& arguments);
};
