// The strip's lists as the host reaches them: found by their captions, picked by a node's label
// as a person would pick the item, and a node described as the picture shows it.
#include "NodeLists.h"

#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include "weavekit/NodeText.h"

namespace NodeLists
{

wxComboBox* ListAfterCaption(wxWindow* frame, const wxString& caption)
{
    bool seen = false;
    for (wxWindow* child : frame->GetChildren())
    {
        if (wxStaticText* text = dynamic_cast<wxStaticText*>(child))
            seen = text->IsShown() && text->GetLabel().Strip(wxString::both) == caption;
        else if (wxComboBox* list = dynamic_cast<wxComboBox*>(child); list && seen && list->IsShown())
            return list;
    }
    return nullptr;
}

bool PickByLabel(wxComboBox* list, const wxString& label)
{
    const int i = weave::NodeItemIndex(list->GetStrings(), label);
    if (i < 0 && list->GetCount() >= weave::kListedNodes)
    {
        // A full drop-down lists the network's first nodes only: the node is given as typed
        // text, which the list takes as it takes a typed node.
        list->ChangeValue(label);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, list->GetId());
        enter.SetEventObject(list);
        enter.SetString(label);
        list->ProcessWindowEvent(enter);
        return true;
    }
    if (i < 0)
        return false;
    list->SetSelection(i);
    wxCommandEvent picked(wxEVT_COMBOBOX, list->GetId());
    picked.SetEventObject(list);
    picked.SetInt(i);
    picked.SetString(list->GetString(i));
    list->ProcessWindowEvent(picked);
    return true;
}

wxString Describe(const Point& node, float now, const wxString& startText, const wxString& finalText)
{
    wxString what;
    if (weave::SameNodeText(startText, node.label))
        what = _("the start point");
    else if (weave::SameNodeText(finalText, node.label))
        what = _("the final point");
    else if (node.state == 1)
        what = _("a chosen end");
    else if (node.state == 3 && node.time >= 0)
        what = now > node.time ? wxString::Format(_("reached at step %d"), node.time)
                               : wxString::Format(_("to be reached at step %d"), node.time);
    else if (node.state == 2)
        what = node.time >= 0 ? wxString::Format(_("in the embedding from step %d"), node.time) : _("in the embedding");
    const wxString name = node.label.empty() ? wxString(_("a node")) : node.label;
    return what.empty() ? name : name + ": " + what;
}

} // namespace NodeLists
