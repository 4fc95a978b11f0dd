// The host's modal dialogs, each with a seam through which tests answer instead of a person.
#pragma once

#include <functional>
#include <memory>

#include <wx/colour.h>
#include <wx/string.h>

class wxWindow;

namespace Dialogs
{

// A message box with an empty caption, an OK button and the icon in style, without a parent.
void ShowMessage(const wxString& text, long style);

// A save dialog with an empty name, opening in the folder the last save went to (or, at first,
// where the person can save: see SaveFolders). Gives the chosen full path and the index of the
// selected filter, and remembers the folder; false when the user cancelled. With a kind, the
// dialog opens on the filter last chosen for that kind of save.
bool AskSavePath(wxWindow* parent, const wxString& message, const wxString& wildcard,
                 wxString* path, int* filterIndex, const wxString& kind = wxEmptyString);

// The colour dialog opened on *colour (all four components); false when cancelled.
bool AskColour(wxWindow* parent, wxColour* colour);

// A progress dialog with a "Cancel" button over parent, counting up to maximum. Update shows
// value and text and answers false once the person has cancelled.
class Progress
{
public:
    virtual ~Progress() = default;
    virtual bool Update(int value, const wxString& text) = 0;
};
std::unique_ptr<Progress> ShowProgress(wxWindow* parent, const wxString& title, int maximum);

// Test seams: while set, they answer in place of the real dialogs.
struct Hooks
{
    std::function<void(const wxString& text, long style)> message;
    std::function<bool(const wxString& message, const wxString& wildcard, wxString* path, int* filterIndex)> savePath;
    std::function<bool(wxColour* colour)> colour;
    // Called for every Update of a progress dialog; false cancels.
    std::function<bool(const wxString& title, int value, int maximum, const wxString& text)> progress;
};
void SetHooks(const Hooks& hooks);
void ClearHooks();

} // namespace Dialogs
