// The host's modal dialogs, each with a seam through which tests answer instead of a person.
#include "Dialogs.h"

#include "SaveFolders.h"
#include "Settings.h"

#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>

namespace Dialogs
{

namespace
{
Hooks s_hooks;
}

void SetHooks(const Hooks& hooks) { s_hooks = hooks; }

void ClearHooks() { s_hooks = Hooks(); }

void ShowMessage(const wxString& text, long style)
{
    if (s_hooks.message)
    {
        s_hooks.message(text, style);
        return;
    }
    wxMessageBox(text, wxEmptyString, style, nullptr);
}

bool AskSavePath(wxWindow* parent, const wxString& message, const wxString& wildcard,
                 wxString* path, int* filterIndex, const wxString& kind)
{
    const wxString filterKey = "filter-" + kind;
    long lastFilter = 0;
    if (!kind.empty())
        Settings::Read(filterKey, "0").ToLong(&lastFilter);
    bool chosen = false;
    int filter = static_cast<int>(lastFilter);
    // Hook path: *filterIndex is set to the remembered filter before the hook runs. Whatever the
    // hook leaves there is what gets stored for this kind.
    if (s_hooks.savePath)
    {
        // Tests answer here; they see the folder and filter the dialog would open on.
        if (filterIndex)
            *filterIndex = filter;
        chosen = s_hooks.savePath(message, wildcard, path, filterIndex);
        if (filterIndex)
            filter = *filterIndex;
    }
    else
    {
        wxFileDialog dialog(parent, message, SaveFolders::Initial(), wxEmptyString, wildcard,
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize);
        dialog.SetFilterIndex(filter);
        chosen = dialog.ShowModal() == wxID_OK;
        // path and filterIndex are only written on OK. On cancel the caller's values stay as they
        // were.
        if (chosen)
        {
            *path = dialog.GetPath();
            filter = dialog.GetFilterIndex();
            if (filterIndex)
                *filterIndex = filter;
        }
    }
    // A cancelled save leaves both the remembered folder and the remembered filter unchanged.
    if (!chosen)
        return false;
    // The folder is remembered when a test hook answers, too. So a hooked save also sets where the
    // next dialog opens.
    SaveFolders::Remember(*path);
    if (!kind.empty())
        Settings::Write(filterKey, wxString::Format("%d", filter));
    return true;
}

namespace
{

class RealProgress : public Progress
{
public:
    RealProgress(wxWindow* parent, const wxString& title, int maximum)
        : m_dialog(title, wxEmptyString, maximum, parent,
                   wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME)
    {
    }
    bool Update(int value, const wxString& text) override { return m_dialog.Update(value, text); }

private:
    wxProgressDialog m_dialog;
};

// Stands in for the dialog while a progress hook is set. It keeps the title and maximum so that
// each Update can pass them, with value and text, to the hook.
class HookedProgress : public Progress
{
public:
    HookedProgress(const wxString& title, int maximum) : m_title(title), m_maximum(maximum) {}
    bool Update(int value, const wxString& text) override
    {
        return s_hooks.progress(m_title, value, m_maximum, text);
    }

private:
    wxString m_title;
    int m_maximum;
};

} // namespace

std::unique_ptr<Progress> ShowProgress(wxWindow* parent, const wxString& title, int maximum)
{
    // The choice between hook and real dialog is made once, when the progress is created.
    if (s_hooks.progress)
        return std::unique_ptr<Progress>(new HookedProgress(title, maximum));
    return std::unique_ptr<Progress>(new RealProgress(parent, title, maximum));
}

bool AskColour(wxWindow* parent, wxColour* colour)
{
    // The hook gets the caller's colour pointer directly and may change it even when it answers
    // false.
    if (s_hooks.colour)
        return s_hooks.colour(colour);
    wxColourData data;
    data.SetColour(*colour);
    wxColourDialog dialog(parent, &data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    *colour = dialog.GetColourData().GetColour();
    return true;
}

} // namespace Dialogs
