// What the program remembers between runs (the network last shown), in one small file under the
// person's configuration folder ($XDG_CONFIG_HOME/nodeweave, else ~/.config/nodeweave).
#include "Settings.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace Settings
{

wxString FilePath()
{
    wxString folder;
    if (!wxGetEnv("XDG_CONFIG_HOME", &folder) || folder.empty() || !wxIsAbsolutePath(folder))
        folder = wxGetHomeDir() + "/.config";
    return folder + "/nodeweave/nodeweave.conf";
}

namespace
{
// Read afresh each time: the file is tiny, and two windows (or tests) never see stale values.
wxFileConfig Open()
{
    return wxFileConfig(wxEmptyString, wxEmptyString, FilePath(), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
}
}

wxString Read(const wxString& key, const wxString& fallback)
{
    wxLogNull quiet; // an unreadable file is as good as none
    return Open().Read(key, fallback);
}

void Write(const wxString& key, const wxString& value)
{
    wxLogNull quiet;
    const wxFileName file(FilePath());
    if (!file.DirExists() && !wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return;
    wxFileConfig config = Open();
    config.Write(key, value);
    config.Flush();
}

} // namespace Settings
