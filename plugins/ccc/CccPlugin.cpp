// The Cube-Connected Cycles plug-in (weave_zeta): its controls in the host's strip and the handlers behind them.
#include <wx/intl.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "CccNetwork.h"
#include "ControlKit.h"
#include "PluginKit.h"

namespace
{

// Module state: the handlers are free functions, and the plug-in object holds nothing.
int s_dimension = ccc::kMinDimension;

wxWeakRef<wxSlider> s_dimensionSlider;
wxWeakRef<wxStaticText> s_sizeText;
weave::RouteLists s_ends;
wxWeakRef<wxComboBox> s_topologyList;

// A topology that draws nothing would only puzzle: the cycle is offered where there is one.
void RefillTopologies()
{
    if (!s_topologyList)
        return;
    const bool offered = s_dimension <= ccc::kMaxCycleDimension;
    if (offered == (s_topologyList->GetCount() > 0))
        return;
    s_topologyList->Clear();
    if (offered)
        s_topologyList->Append(ccc::kHamiltonianCycle);
}

void OnDimensionChanged()
{
    if (s_dimensionSlider)
        s_dimension = s_dimensionSlider->GetValue();
    weave::ShowLabel(s_sizeText, ccc::SizeText(s_dimension));
    weave::RefillRouteLists(s_ends, ccc::NodeListTexts(s_dimension));
    weave::RefillTraffic(s_ends, ccc::TrafficPatterns(s_dimension));
    RefillTopologies();
    weave::StructuralChange();
}

// Routing and nesting exclude each other: a route end clears the topology ...
void OnEndpointSelected()
{
    weave::ShowText(s_topologyList, wxEmptyString);
    weave::AnimatedChange();
}

// ... and the topology clears both route ends.
void OnTopologySelected()
{
    weave::ClearRouteTexts(s_ends);
    weave::AnimatedChange();
}

class CubeConnectedCycles final : public weave::NetworkPlugin
{
public:
    explicit CubeConnectedCycles(IPluginManager* host)
        : NetworkPlugin(host, "Cube-Connected Cycles", {0.985, -1.57, 440})
    {
    }

private:
    void AddControls(const weave::Strip& strip) override
    {
        s_dimension = ccc::kMinDimension;

        weave::Group parameters = weave::BeginGroup(strip.parent, _(" Parameters "), 4, 3);
        const weave::SliderRow row = weave::AddSliderRow(parameters, _("Dimensions: "), s_dimension, ccc::kMinDimension,
                                                         ccc::kMaxDimension, ccc::SizeText(s_dimension),
                                                         &OnDimensionChanged);
        s_dimensionSlider = row.slider;
        s_sizeText = row.value;
        weave::EndGroup(strip.sizer, parameters);

        weave::AddRoutingGroup(s_ends, ccc::NodeListText({0, 0}, ccc::kMaxDimension), &OnEndpointSelected);
        weave::RefillRouteLists(s_ends, ccc::NodeListTexts(s_dimension));
        weave::RefillTraffic(s_ends, ccc::TrafficPatterns(s_dimension));

        s_topologyList = weave::AddNestingGroup({ccc::kHamiltonianCycle}, 160, &OnTopologySelected);
    }

    static ccc::NetworkParams Params()
    {
        ccc::NetworkParams params;
        params.dimension = s_dimension;
        weave::ReadListTexts(s_ends, s_topologyList, &params);
        return params;
    }

    void BuildNetwork(PointList* points, LineList* lines) override { ccc::BuildNetwork(Params(), points, lines); }

    void CarryTraffic(const weave::ListTexts&, weave::LoadSheet& sheet) override
    {
        ccc::CarryTraffic(Params(), sheet);
    }
};

} // namespace

WEAVE_EXPORT_PLUGIN(CubeConnectedCycles)
