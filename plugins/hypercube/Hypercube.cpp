// The Hypercube plug-in (weave_alpha): its controls in the host's parameter strip and the handlers behind them.
#include <algorithm>

#include <wx/intl.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "ControlKit.h"
#include "HypercubeNetwork.h"
#include "PluginKit.h"

namespace
{

// Module state: the handlers are free functions, and the plug-in object holds nothing.
int dimension = 0;
// 0 until a topology is picked, which sets it to 3.
int treeHeight = 0;
// -1 means no end. BuildNetwork stores here the node ids it resolved from the list texts.
int startNode = -1;
int finalNode = -1;

wxWeakRef<wxSlider> s_dimensionSlider;
wxWeakRef<wxStaticText> s_dimensionName;
weave::RouteLists s_ends;
wxWeakRef<wxComboBox> s_topologyList;
wxWeakRef<wxSlider> s_heightSlider;
wxWeakRef<wxStaticText> s_highCaption;
wxWeakRef<wxStaticText> s_heightText;

// The "High:" row only means something for the coin-flipping tree.
void ShowHeightRow(bool show) { weave::ShowRow({s_highCaption, s_heightText, s_heightSlider}, show); }

// Lists every node of the current dimension and forgets the resolved ends, whose ids may not exist
// in the new cube.
void RefillEndpointLists()
{
    startNode = -1;
    finalNode = -1;
    std::vector<wxString> items;
    // Clamped on both sides before the shift. For example, dimension 4 gives 16 items, and a
    // negative dimension gives 1.
    const int count = 1 << std::min(std::max(dimension, 0), hypercube::kMaxDimension);
    for (int i = 0; i < count; ++i)
        items.push_back(hypercube::NodeListText(i, dimension));
    weave::RefillRouteLists(s_ends, items);
}

void OnDimensionChanged()
{
    if (s_dimensionSlider)
        dimension = s_dimensionSlider->GetValue();
    // The named cubes end at the enneract; larger ones by their dimension.
    if (const wxChar* name = hypercube::DimensionName(dimension))
        weave::ShowLabel(s_dimensionName, name);
    else
        weave::ShowLabel(s_dimensionName, wxString::Format(_("%d-cube"), dimension));
    RefillEndpointLists();
    // The traffic patterns depend on the dimension too, so they are refilled with the endpoint
    // lists before the rebuild.
    weave::RefillTraffic(s_ends, hypercube::TrafficPatterns(dimension));
    weave::StructuralChange();
}

// Routing and nesting exclude each other: a route end clears the topology.
void OnEndpointSelected()
{
    // Picking an end also hides the height row, because the coin tree is no longer the active
    // nesting.
    ShowHeightRow(false);
    weave::ShowText(s_topologyList, wxEmptyString);
    weave::AnimatedChange();
}

// ... and a topology clears both route ends.
void OnTopologySelected()
{
    // Every topology pick restarts the height at 3, with the slider, the state and the text kept
    // equal.
    weave::ShowSliderAt(s_heightSlider, 3);
    treeHeight = 3;
    weave::ShowLabel(s_heightText, "3");
    weave::ClearRouteTexts(s_ends);
    startNode = -1;
    finalNode = -1;
    // The row is shown only when the text just picked is the coin-flipping tree.
    ShowHeightRow(weave::TextOf(s_topologyList) == hypercube::kBinaryTreeCoin);
    weave::AnimatedChange();
}

void OnHeightChanged()
{
    if (s_heightSlider)
        treeHeight = s_heightSlider->GetValue();
    weave::ShowLabel(s_heightText, weave::FormatValue(treeHeight));
    weave::StructuralChange();
}

class Hypercube final : public weave::NetworkPlugin
{
public:
    explicit Hypercube(IPluginManager* host) : NetworkPlugin(host, "Hypercube", {0.985, -1.57, 340}) {}

private:
    void AddControls(const weave::Strip& strip) override
    {
        // Matches the slider's start value of 4 and the "Tesseract" text below, which is
        // DimensionName(4).
        dimension = 4;

        weave::Group parameters = weave::BeginGroup(strip.parent, _(" Parameters "), 4, 3);
        weave::AddCaption(parameters, _("Dimensions: "));
        s_dimensionSlider = weave::AddSlider(parameters, 4, 2, hypercube::kMaxDimension);
        weave::OnSliderLetGo(s_dimensionSlider, &OnDimensionChanged);
        s_dimensionName = weave::AddValueText(parameters, _("Tesseract"));
        weave::EndGroup(strip.sizer, parameters);

        weave::AddRoutingGroup(s_ends, "(000000)", &OnEndpointSelected);
        RefillEndpointLists();
        weave::RefillTraffic(s_ends, hypercube::TrafficPatterns(dimension));

        weave::Group nesting = weave::BeginGroup(strip.parent, _(" Nesting "), 3, 3);
        weave::AddCaption(nesting, _("Topology: "));
        s_topologyList = weave::AddList(nesting, 160, hypercube::kBinaryTreeCoin);   // the longest item
        for (const wxChar* topology : {hypercube::kHamiltonianPath, hypercube::kHamiltonianCycle,
                                       hypercube::kBinaryTree, hypercube::kBinaryTreeCoin, hypercube::kMesh})
            s_topologyList->Append(topology);
        weave::OnItemPicked(s_topologyList, &OnTopologySelected);
        weave::AddSpacer(nesting);
        s_highCaption = weave::AddCaption(nesting, _("High:"));
        // Range 1 to 8. NestCoinTree further clamps the value to kMaxTreeHeight.
        s_heightSlider = weave::AddSlider(nesting, 3, 1, 8, wxALIGN_RIGHT | wxALL);
        weave::OnSliderLetGo(s_heightSlider, &OnHeightChanged);
        s_heightText = weave::AddValueText(nesting, _("3"));
        ShowHeightRow(false);
        weave::EndGroup(strip.sizer, nesting);
    }

    // Rebuilt from the module state on each call, so the build and the traffic see the same
    // dimension, texts, height and ends.
    static hypercube::NetworkParams Params()
    {
        hypercube::NetworkParams params;
        params.dimension = dimension;
        weave::ReadListTexts(s_ends, s_topologyList, &params);
        params.treeHeight = treeHeight;
        params.startNode = startNode;
        params.finalNode = finalNode;
        return params;
    }

    void BuildNetwork(PointList* points, LineList* lines) override
    {
        // The ends that the build resolved from the texts are kept. The next build starts from
        // them if the texts no longer match any node.
        const hypercube::NetworkResult result = hypercube::BuildNetwork(Params(), points, lines);
        startNode = result.startNode;
        finalNode = result.finalNode;
    }

    void CarryTraffic(const weave::ListTexts&, weave::LoadSheet& sheet) override
    {
        hypercube::CarryTraffic(Params(), sheet);
    }
};

} // namespace

WEAVE_EXPORT_PLUGIN(Hypercube)
