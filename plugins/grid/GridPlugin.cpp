// The Torus and Mesh plug-ins' controls and host glue; NODEWEAVE_GRID_TORUS picks which one.
#include <wx/intl.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "ControlKit.h"
#include "GridCore.h"
#include "PluginKit.h"

#ifndef NODEWEAVE_GRID_TORUS
#error "build this file with NODEWEAVE_GRID_TORUS set to 1 (Torus) or 0 (Mesh)"
#endif

namespace
{

// Fixed at compile time; it chooses the plug-in's name, its start length and the torus flag that
// every build and every topology list receives.
constexpr bool kTorus = NODEWEAVE_GRID_TORUS != 0;
// Used both for the first state and again each time the controls are made, so the length slider
// and s_state start at the same value.
constexpr int kStartLength = kTorus ? 3 : 4;

// Sizes, route ends, and (on the torus) the spacing and largest x of the last build.
grid::GridParams MakeStartState()
{
    grid::GridParams params;
    params.torus = kTorus;
    params.dimension = 2;
    params.length = kStartLength;
    params.width = 3;
    params.high = 1;
    return params;
}
// Shared by every handler, by the build and by the traffic. The build also writes spacing,
// largestX and the route ends back into it, and the next build reads them.
grid::GridParams s_state = MakeStartState();

wxWeakRef<wxSlider> s_dimensionSlider;
wxWeakRef<wxSlider> s_lengthSlider;
wxWeakRef<wxSlider> s_widthSlider;
wxWeakRef<wxSlider> s_highSlider;
wxWeakRef<wxStaticText> s_dimensionValue;
wxWeakRef<wxStaticText> s_lengthValue;
wxWeakRef<wxStaticText> s_widthValue;
wxWeakRef<wxStaticText> s_highValue;
wxWeakRef<wxStaticText> s_widthLabel;
wxWeakRef<wxStaticText> s_highLabel;
// The start, final and traffic lists. Their texts, not indices, are what the build reads.
weave::RouteLists s_ends;
wxWeakRef<wxComboBox> s_topologyBox;

// -1 on each axis means no end is known. The next build then has to find the ends again from the
// list texts.
void ClearRouteEnds()
{
    for (int axis = 0; axis < 3; ++axis)
    {
        s_state.start[axis] = -1;
        s_state.final[axis] = -1;
    }
}

// The size texts at start: the torus formats its state, the mesh looks its digits up.
wxString StartValueText(int value)
{
    const wxString digits = weave::FormatValue(value);
    // The torus shows the plain number, while the mesh passes the digits through the translation
    // catalogue.
    return kTorus ? digits : wxString(wxGetTranslation(digits));
}

// Called after any size or dimension change. The ends are cleared first because coordinates from
// the old sizes may name no node in the new network. The point and traffic lists are then refilled
// for the current sizes.
void RefillChoices()
{
    ClearRouteEnds();
    weave::RefillRouteLists(s_ends, grid::PointItems(s_state.dimension, s_state.length, s_state.width, s_state.high));
    weave::RefillTraffic(s_ends, grid::TrafficPatterns(s_state));

    if (!s_topologyBox)
        return;
    // The typed or picked topology survives the refill. Only the Hamiltonian cycle is dropped, and
    // only when the new sizes no longer offer it.
    const wxString remembered = s_topologyBox->GetValue();
    s_topologyBox->Clear();
    for (const wxString& topology : grid::OfferedTopologies(kTorus, s_state.length, s_state.width, s_state.high))
        s_topologyBox->Append(topology);
    const bool cycleGone = remembered == grid::kHamiltonianCycle &&
        !grid::IsOffered(kTorus, s_state.length, s_state.width, s_state.high, remembered);
    if (!cycleGone)
        s_topologyBox->ChangeValue(remembered);
}

// A null slider (the control is gone) keeps the old size. The label, the lists and the rebuild
// still follow.
void OnSizeChanged(wxSlider* slider, int& size, wxStaticText* value)
{
    if (slider)
        size = slider->GetValue();
    weave::ShowLabel(value, weave::FormatMovedValue(size));
    RefillChoices();
    weave::StructuralChange();
}

// A row the dimension hides keeps size 1.
void HideSizeRow(wxStaticText* label, wxSlider* slider, wxStaticText* value, int& size)
{
    // Setting the size to 1, with the slider and text to match, means that showing the row again
    // starts from 1 and not from a stale size.
    weave::ShowRow({label, slider, value}, false);
    size = 1;
    weave::ShowSliderAt(slider, 1);
    weave::ShowLabel(value, "1");
}

// Rows are shown or hidden before the lists are refilled, so the point items are built with the
// forced sizes of 1. For example, going from 3 to 1 dimensions gives one-coordinate keys only.
void OnDimensionChanged()
{
    if (s_dimensionSlider)
        s_state.dimension = s_dimensionSlider->GetValue();
    weave::ShowLabel(s_dimensionValue, weave::FormatValue(s_state.dimension));
    weave::ShowRow({s_widthLabel, s_widthSlider, s_widthValue}, s_state.dimension >= 2);
    weave::ShowRow({s_highLabel, s_highSlider, s_highValue}, s_state.dimension >= 3);
    if (s_state.dimension < 2)
        HideSizeRow(s_widthLabel, s_widthSlider, s_widthValue, s_state.width);
    if (s_state.dimension < 3)
        HideSizeRow(s_highLabel, s_highSlider, s_highValue, s_state.high);
    RefillChoices();
    weave::StructuralChange();
}

// The chosen node is found again by the next build from the lists' texts.
void OnEndpointSelected()
{
    // A route end and a nesting exclude each other, so picking an end blanks the topology text
    // that the build would otherwise read.
    weave::ShowText(s_topologyBox, "");
    weave::AnimatedChange();
}

void OnTopologySelected()
{
    // The reverse rule: a topology clears the list texts and the coordinates carried from the last
    // build.
    weave::ClearRouteTexts(s_ends);
    ClearRouteEnds();
    weave::AnimatedChange();
}

// One size row: caption, slider, value text.
wxSlider* AddSizeRow(const weave::Group& group, const char* caption, int value, int minValue, int maxValue,
                     void (*handler)(), wxWeakRef<wxStaticText>& valueText,
                     wxWeakRef<wxStaticText>* captionText = nullptr)
{
    // captionText is filled only for the width and high rows, which the dimension hides.
    wxStaticText* label = weave::AddCaption(group, wxGetTranslation(caption));
    if (captionText)
        *captionText = label;
    wxSlider* slider = weave::AddSlider(group, value, minValue, maxValue);
    weave::OnSliderLetGo(slider, handler);
    valueText = weave::AddValueText(group, StartValueText(value));
    return slider;
}

class GridPlugin final : public weave::NetworkPlugin
{
public:
    explicit GridPlugin(IPluginManager* host) : NetworkPlugin(host, kTorus ? "Torus" : "Mesh", {0.785, -1.57, 400}) {}

private:
    void AddControls(const weave::Strip& strip) override
    {
        // The state is reset every time the controls are made, so it agrees with the sliders
        // created below. With dimension 2 the high row starts hidden.
        s_state.dimension = 2;
        s_state.high = 1;
        s_state.width = 3;
        s_state.length = kStartLength;

        weave::Group parameters = weave::BeginGroup(strip.parent, wxGetTranslation(" Parameters "), 4, 3);
        s_dimensionSlider = AddSizeRow(parameters, "Dimension: ", s_state.dimension, 1, 3, &OnDimensionChanged,
                                       s_dimensionValue);
        // The lambdas capture nothing, so they convert to the plain function pointer that
        // AddSizeRow takes.
        s_lengthSlider = AddSizeRow(parameters, "Length: ", s_state.length, 1, grid::kMaxLength,
                                    [] { OnSizeChanged(s_lengthSlider, s_state.length, s_lengthValue); },
                                    s_lengthValue);
        s_widthSlider = AddSizeRow(parameters, "Width: ", s_state.width, 1, grid::kMaxWidth,
                                   [] { OnSizeChanged(s_widthSlider, s_state.width, s_widthValue); }, s_widthValue,
                                   &s_widthLabel);
        s_highSlider = AddSizeRow(parameters, "High: ", s_state.high, 1, grid::kMaxHigh,
                                  [] { OnSizeChanged(s_highSlider, s_state.high, s_highValue); }, s_highValue,
                                  &s_highLabel);
        weave::ShowRow({s_highLabel, s_highSlider, s_highValue}, false);
        weave::EndGroup(strip.sizer, parameters);

        weave::AddRoutingGroup(s_ends, "{0,0,0}", &OnEndpointSelected);

        weave::Group nesting = weave::BeginGroup(strip.parent, wxGetTranslation(" Nesting "), 3, 3);
        weave::AddCaption(nesting, wxGetTranslation("Topology: "));
        s_topologyBox = weave::AddList(nesting, 120, grid::kHamiltonianCycle);   // the longest item
        weave::AddSpacer(nesting);
        weave::OnItemPicked(s_topologyBox, &OnTopologySelected);
        weave::EndGroup(strip.sizer, nesting);

        // Fills the point, traffic and topology lists for the start sizes once all the controls
        // exist.
        RefillChoices();
    }

    void BuildNetwork(PointList* points, LineList* lines) override
    {
        // GridParams derives from ListTexts, so the current texts land directly in s_state before
        // it is built.
        weave::ReadListTexts(s_ends, s_topologyBox, &s_state);
        grid::BuildNetwork(s_state, points, lines);
    }

    // The texts passed in are ignored. The traffic uses s_state as the last BuildNetwork filled
    // it.
    void CarryTraffic(const weave::ListTexts&, weave::LoadSheet& sheet) override { grid::CarryTraffic(s_state, sheet); }
};

} // namespace

WEAVE_EXPORT_PLUGIN(GridPlugin)
