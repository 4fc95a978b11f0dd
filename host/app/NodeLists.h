// The strip's lists as the host reaches them: found by their captions, picked by a node's label
// as a person would pick the item, and a node described as the picture shows it.
#pragma once

#include <wx/string.h>

#include "weavekit/Records.h"

class wxComboBox;
class wxWindow;

namespace NodeLists
{

// The shown list that follows a shown caption ("Start point:", "Routing:") among the window's
// children, as the plug-ins lay their strips out; null where there is none.
wxComboBox* ListAfterCaption(wxWindow* frame, const wxString& caption);

// Picks the list's item that names the node with this label, as a person's pick does: the list
// shows it and its handler runs once. False where the list offers no such node.
bool PickByLabel(wxComboBox* list, const wxString& label);

// What a node is in the picture at clock time now, e.g. "1100: reached at step 2".
wxString Describe(const Point& node, float now, const wxString& startText, const wxString& finalText);

} // namespace NodeLists
