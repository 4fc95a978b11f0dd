// Text files the exports write whole or not at all.
#include "TextFile.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/log.h>

bool WriteTextFile(const wxString& path, const std::string& text)
{
    // The caller tells the person, once; the toolkit's own boxes would say it again.
    wxLogNull quiet;
    // Into a file beside it first: a full disk or a lost mount leaves the old table whole.
    const wxString partial = path + ".partial";
    {
        wxFFile file;
        if (!file.Open(partial, "wb"))
            return false;
        const bool written = file.Write(text.data(), text.size()) == text.size() && file.Flush();
        if (!file.Close() || !written)
        {
            wxRemoveFile(partial);
            return false;
        }
    }
    if (!wxRenameFile(partial, path, true))
    {
        wxRemoveFile(partial);
        return false;
    }
    return true;
}

