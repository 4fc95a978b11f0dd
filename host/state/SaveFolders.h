// Where a save dialog opens: the folder the last save went to (kept between runs); on a first
// save the working folder where it can be written, else the person's Pictures folder, else home.
#pragma once

#include <wx/string.h>

namespace SaveFolders
{

wxString Initial();
// The same for a working folder that can or cannot be written.
wxString InitialFor(const wxString& workingFolder, bool writable);
// The folder of a path just saved to becomes the one the next dialog opens in.
void Remember(const wxString& savedPath);
// The person's Pictures folder as the desktop names it (XDG_PICTURES_DIR, or the one in
// ~/.config/user-dirs.dirs), where it exists; empty otherwise.
wxString PicturesFolder();

} // namespace SaveFolders
