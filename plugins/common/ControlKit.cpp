// Building blocks every plug-in uses for its parameter strip: groups, captions, lists, sliders.
#include "ControlKit.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>


namespace weave
{

namespace
{

// A group's grid: columns as wide as their widest cell, not every cell as wide as the widest
// one (with equal cells a list wide enough for "Binary Tree (Flipping-a-coin)" made its group
// three times as wide and pushed the strip past the window's edge); rows, filled or not, as
// high as the highest cell, as in a grid of equal cells, so the strip keeps its height.
class GroupGrid : public wxFlexGridSizer
{
public:
    GroupGrid(int rows, int cols) : wxFlexGridSizer(rows, cols, 0, 0) { SetFlexibleDirection(wxHORIZONTAL); }

    wxSize CalcMin() override
    {
        const wxSize flexible = wxFlexGridSizer::CalcMin();
        int cell = 0;
        for (wxSizerItem* item : GetChildren())
            cell = std::max(cell, item->CalcMin().y);
        return wxSize(flexible.x, std::max(flexible.y, cell * std::max(1, GetRows())));
    }
};

} // namespace

Group BeginGroup(wxWindow* parent, const wxString& caption, int rows, int cols)
{
    wxStaticBox* staticBox = new wxStaticBox(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, 0);
    // The group titles sit on the host's dark strip, like the white captions inside them.
    staticBox->SetForegroundColour(wxColour(255, 255, 255));
    Group group;
    group.parent = parent;
    group.box = new wxStaticBoxSizer(staticBox, wxHORIZONTAL);
    group.grid = new GroupGrid(rows, cols);
    return group;
}

void EndGroup(wxSizer* parameterSizer, const Group& group)
{
    // Rows that a plug-in shows only at times (the hypercube's "High:") keep their place, so
    // that showing them needs no new layout of the window.
    for (wxSizerItem* item : group.grid->GetChildren())
        item->SetFlag(item->GetFlag() | wxRESERVE_SPACE_EVEN_IF_HIDDEN);
    group.box->Add(group.grid, 1, wxEXPAND, 5);
    parameterSizer->Add(group.box, 1, wxEXPAND | wxTOP, 5);
}

wxStaticText* MakeLabel(wxWindow* parent, const wxString& text)
{
    wxStaticText* label = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0);
    label->Wrap(-1);
    // Opaque white: GTK 3 honours the alpha channel, so white with alpha 0 would not show at all.
    label->SetForegroundColour(wxColour(255, 255, 255, 255));
    return label;
}

wxStaticText* AddCaption(const Group& group, const wxString& text)
{
    wxStaticText* label = MakeLabel(group.parent, text);
    group.grid->Add(label, 0, wxALIGN_RIGHT | wxALL, 5);
    return label;
}

wxStaticText* AddValueText(const Group& group, const wxString& text)
{
    wxStaticText* label = MakeLabel(group.parent, text);
    group.grid->Add(label, 0, wxALL, 5);
    return label;
}

void AddSpacer(const Group& group)
{
    group.grid->Add(0, 0, 1, wxEXPAND, 5);
}

wxButton* AddButton(const Group& group, const wxString& label)
{
    wxButton* button = new wxButton(group.parent, wxID_ANY, label);
    group.grid->Add(button, 0, wxALL, 5);
    return button;
}

wxComboBox* AddList(const Group& group, int minWidth, const wxString& widestText, ListItems items)
{
    // Nodes stay in the order they are given, the network's own, never sorted as text ("1.7"
    // before "10.0" before "2.0").
    const long style = items == ListItems::kNodes ? wxTE_PROCESS_ENTER : items == ListItems::kSorted ? wxCB_SORT : 0;
    wxComboBox* list = new wxComboBox(group.parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                      nullptr, style);
    // minWidth is a floor; the list must also be wide enough to read its longest
    // text (a six-digit node, the longest topology) beside the drop-down button, which is
    // about as wide as the control is high.
    const int readable =
        widestText.empty() ? 0 : list->GetTextExtent(widestText).GetWidth() + 2 * list->GetBestSize().GetHeight();
    list->SetMinSize(wxSize(std::max(minWidth, readable), -1));
    group.grid->Add(list, 0, wxALL, 5);
    return list;
}

wxSlider* AddSlider(const Group& group, int value, int minValue, int maxValue, int extraFlags)
{
    wxSlider* slider = new wxSlider(group.parent, wxID_ANY, value, minValue, maxValue,
                                    wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL);
    group.grid->Add(slider, 0, extraFlags ? extraFlags : wxALIGN_CENTER_HORIZONTAL, 5);
    return slider;
}

wxString FormatValue(int value) { return wxString::Format("%d", value); }

wxString FormatMovedValue(int value) { return wxString::Format("%d ", value); }

} // namespace weave
