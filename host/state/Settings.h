// What the program remembers between runs (the network last shown), in one small file under the
// person's configuration folder ($XDG_CONFIG_HOME/nodeweave, else ~/.config/nodeweave).
#pragma once

#include <wx/string.h>

namespace Settings
{

// The stored text for key, or fallback where there is none (or no file).
wxString Read(const wxString& key, const wxString& fallback = wxEmptyString);
// Stores the text at once; a file that cannot be written leaves the program as it was.
void Write(const wxString& key, const wxString& value);
// The file the settings live in.
wxString FilePath();

} // namespace Settings
