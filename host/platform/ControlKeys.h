// What the toolkit does not tell about its lists and text fields on GTK: where the caret is, and
// a pick of the item a list already shows.
#pragma once

class wxComboBox;
class wxWindow;

// True while printable keys pressed with focus on window would type into a text field: the
// caret is in a text control, or in the text field of an editable list (not on its button).
bool IsTypingIntoText(wxWindow* focus);

// Makes every pick from list's drop-down raise the list's selection event, also a pick of the
// item the list already shows, for which GTK raises none (its event is a change of the row).
// Call while the drop-down is open (on the list's drop-down event); items that appear later are
// watched the next time it opens.
void WatchRepicks(wxComboBox* list);
