// Where a save dialog opens: the folder the last save went to (kept between runs); on a first
// save the working folder where it can be written, else the person's Pictures folder, else home.
#include "SaveFolders.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/textfile.h>
#include <wx/utils.h>

#include "Settings.h"

namespace SaveFolders
{

wxString PicturesFolder()
{
    const wxString home = wxGetHomeDir();
    wxString folder;
    if (!wxGetEnv("XDG_PICTURES_DIR", &folder) || folder.empty())
    {
        // user-dirs.dirs holds lines like XDG_PICTURES_DIR="$HOME/Pictures".
        wxString config;
        if (!wxGetEnv("XDG_CONFIG_HOME", &config) || config.empty())
            config = home + "/.config";
        wxTextFile dirs(config + "/user-dirs.dirs");
        if (wxFileExists(dirs.GetName()) && dirs.Open())
        {
            for (wxString line = dirs.GetFirstLine(); !dirs.Eof(); line = dirs.GetNextLine())
            {
                wxString value;
                if (line.StartsWith("XDG_PICTURES_DIR=", &value))
                {
                    value.Trim(true).Trim(false);
                    if (value.StartsWith("\"") && value.EndsWith("\""))
                        value = value.Mid(1, value.length() - 2);
                    value.Replace("$HOME", home);
                    folder = value;
                }
            }
            dirs.Close();
        }
    }
    if (folder.empty())
        folder = home + "/Pictures";
    return wxDirExists(folder) ? folder : wxString();
}

wxString InitialFor(const wxString& workingFolder, bool writable)
{
    const wxString last = Settings::Read("saveFolder");
    if (!last.empty() && wxDirExists(last))
        return last;
    // The program's own folder is often one the person cannot write (an installed package).
    if (writable)
        return workingFolder;
    const wxString pictures = PicturesFolder();
    return pictures.empty() ? wxGetHomeDir() : pictures;
}

wxString Initial()
{
    const wxString here = wxGetCwd();
    return InitialFor(here, wxFileName::IsDirWritable(here));
}

void Remember(const wxString& savedPath)
{
    const wxString folder = wxFileName(savedPath).GetPath();
    if (!folder.empty())
        Settings::Write("saveFolder", folder);
}

} // namespace SaveFolders
