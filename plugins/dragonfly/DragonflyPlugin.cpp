// The Dragonfly plug-in (weave_eta): its controls in the host's strip and the handlers behind them.
#include <ctime>
#include <random>

#include <wx/intl.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "ControlKit.h"
#include "DragonflyNetwork.h"
#include "PluginKit.h"

namespace
{

// Module state: the handlers are free functions, and the plug-in object holds nothing.
dragonfly::Shape s_shape{4, 2};
// Passed on as NetworkParams::draw, which picks the Valiant route's intermediate group; it is
// redrawn when the controls are added and on every route or routing pick.
unsigned s_draw = 0;
// Seeded from the current time in AddControls, so the draws differ from run to run.
std::mt19937 s_random;

// Weak references become null once their widget is destroyed, which is why OnSizeChanged tests the
// sliders before reading them.
wxWeakRef<wxSlider> s_routersSlider;
wxWeakRef<wxSlider> s_globalSlider;
wxWeakRef<wxStaticText> s_routersValue;
wxWeakRef<wxStaticText> s_globalValue;
wxWeakRef<wxStaticText> s_sizeText;
weave::RouteLists s_ends;
wxWeakRef<wxComboBox> s_topologyList;

// Both sliders are read into s_shape before anything else, because the labels, the size text and
// the router lists all come from the new shape. The lists are refilled because router labels
// depend on a and h.
void OnSizeChanged()
{
    if (s_routersSlider)
        s_shape.a = s_routersSlider->GetValue();
    if (s_globalSlider)
        s_shape.h = s_globalSlider->GetValue();
    weave::ShowLabel(s_routersValue, weave::FormatValue(s_shape.a));
    weave::ShowLabel(s_globalValue, weave::FormatValue(s_shape.h));
    weave::ShowLabel(s_sizeText, dragonfly::SizeText(s_shape));
    weave::RefillRouteLists(s_ends, dragonfly::RouterListTexts(s_shape));
    weave::StructuralChange();
}

// Every pick of an end or of a routing is a new message: Valiant sends it through a new
// intermediate group. A route clears the topology.
void OnRouteChanged()
{
    // Redrawn on every change, so choosing the same ends again can send a Valiant route through a
    // different group.
    s_draw = static_cast<unsigned>(s_random());
    // Clearing the topology here, and the route texts in OnTopologySelected, means a route and the
    // Hamiltonian cycle are never shown together.
    weave::ShowText(s_topologyList, wxEmptyString);
    weave::AnimatedChange();
}

void OnTopologySelected()
{
    weave::ClearRouteTexts(s_ends);
    weave::AnimatedChange();
}

class Dragonfly final : public weave::NetworkPlugin
{
public:
    explicit Dragonfly(IPluginManager* host) : NetworkPlugin(host, "Dragonfly", {0.05, -1.57, 480}) {}

private:
    void AddControls(const weave::Strip& strip) override
    {
        // Resets the shape to 4 routers and 2 global links, the same as NetworkParams' defaults,
        // so the sliders start where Params will read them.
        s_shape = {4, 2};
        s_random.seed(static_cast<unsigned>(std::time(nullptr)));
        s_draw = static_cast<unsigned>(s_random());

        weave::Group parameters = weave::BeginGroup(strip.parent, _(" Parameters "), 4, 3);
        const weave::SliderRow routers =
            weave::AddSliderRow(parameters, _("Routers per group: "), s_shape.a, dragonfly::kMinRouters,
                                dragonfly::kMaxRouters, weave::FormatValue(s_shape.a), &OnSizeChanged);
        const weave::SliderRow global =
            weave::AddSliderRow(parameters, _("Global links per router: "), s_shape.h, dragonfly::kMinGlobal,
                                dragonfly::kMaxGlobal, weave::FormatValue(s_shape.h), &OnSizeChanged);
        weave::AddSpacer(parameters);
        s_sizeText = weave::AddValueText(parameters, dragonfly::SizeText(s_shape));
        weave::EndGroup(strip.sizer, parameters);
        s_routersSlider = routers.slider;
        s_routersValue = routers.value;
        s_globalSlider = global.slider;
        s_globalValue = global.value;

        weave::AddRoutingGroup(s_ends, dragonfly::RouterListText({32, 7}), &OnRouteChanged,
                               {dragonfly::kMinimal, dragonfly::kValiant}, &OnRouteChanged,
                               wxString::Format(_("through group %d"), 32));
        // Fills the end lists with the current shape's routers once the routing group exists.
        weave::RefillRouteLists(s_ends, dragonfly::RouterListTexts(s_shape));
        weave::RefillTraffic(s_ends, dragonfly::TrafficPatterns());

        s_topologyList = weave::AddNestingGroup({dragonfly::kHamiltonianCycle}, 160, &OnTopologySelected);
    }

    // Gathers the module state and the list texts into one NetworkParams. CarryTraffic and
    // BuildNetwork both read through it, so they see the same shape and draw.
    static dragonfly::NetworkParams Params()
    {
        dragonfly::NetworkParams params;
        params.routersPerGroup = s_shape.a;
        params.globalPerRouter = s_shape.h;
        params.draw = s_draw;
        weave::ReadListTexts(s_ends, s_topologyList, &params);
        return params;
    }

    void CarryTraffic(const weave::ListTexts&, weave::LoadSheet& sheet) override
    {
        dragonfly::CarryTraffic(Params(), sheet);
    }

    void BuildNetwork(PointList* points, LineList* lines) override
    {
        const dragonfly::NetworkParams params = Params();
        dragonfly::BuildNetwork(params, points, lines);
        // Valiant's intermediate group is drawn at random: say which one this route took.
        const int through = params.traffic.Shown() ? -1 : dragonfly::ThroughGroup(params);
        // An empty label clears the note when no intermediate group applies.
        weave::ShowLabel(s_ends.routingNote, through >= 0 ? wxString::Format(_("through group %d"), through) : wxString());
    }
};

} // namespace

WEAVE_EXPORT_PLUGIN(Dragonfly)
