// The Fat Tree plug-in (weave_theta): its controls in the host's strip and the handlers behind them.
#include <wx/intl.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "ControlKit.h"
#include "FatTreeNetwork.h"
#include "PluginKit.h"

namespace
{

// Module state: the handlers are free functions, and the plug-in object holds nothing.
fattree::Shape s_shape{2, 3};

// The control handles are weak references, so each becomes null once its control is destroyed;
// OnSizeChanged checks the sliders before reading them, and the labels are handed to ShowLabel as
// they are.
wxWeakRef<wxSlider> s_aritySlider;
wxWeakRef<wxSlider> s_levelsSlider;
wxWeakRef<wxStaticText> s_arityValue;
wxWeakRef<wxStaticText> s_levelsValue;
wxWeakRef<wxStaticText> s_sizeText;
weave::RouteLists s_ends;

// Reads both sliders into s_shape first, keeping the old value of a slider that is gone, because
// every text and list refreshed after it is derived from the new shape. For example, arity 2 and 3
// levels give 8 processing nodes, so the start, final and traffic lists are refilled for 8 before
// the structural change rebuilds the network.
void OnSizeChanged()
{
    if (s_aritySlider)
        s_shape.k = s_aritySlider->GetValue();
    if (s_levelsSlider)
        s_shape.n = s_levelsSlider->GetValue();
    weave::ShowLabel(s_arityValue, weave::FormatValue(s_shape.k));
    weave::ShowLabel(s_levelsValue, weave::FormatValue(s_shape.n));
    weave::ShowLabel(s_sizeText, fattree::SizeText(s_shape));
    weave::RefillRouteLists(s_ends, fattree::ProcessorListTexts(s_shape));
    weave::RefillTraffic(s_ends, fattree::TrafficPatterns(s_shape));
    weave::StructuralChange();
}

class FatTree final : public weave::NetworkPlugin
{
public:
    explicit FatTree(IPluginManager* host) : NetworkPlugin(host, "Fat Tree", {1.2, -1.57, 600}) {}

private:
    void AddControls(const weave::Strip& strip) override
    {
        // Resets to arity 2 and 3 levels each time the strip is built; this must come before the
        // slider rows, which take their starting positions and value texts from s_shape.
        s_shape = {2, 3};

        weave::Group parameters = weave::BeginGroup(strip.parent, _(" Parameters "), 4, 3);
        const weave::SliderRow arity =
            weave::AddSliderRow(parameters, _("Arity: "), s_shape.k, fattree::kMinArity, fattree::kMaxArity,
                                weave::FormatValue(s_shape.k), &OnSizeChanged);
        const weave::SliderRow levels =
            weave::AddSliderRow(parameters, _("Levels: "), s_shape.n, fattree::kMinLevels, fattree::kMaxLevels,
                                weave::FormatValue(s_shape.n), &OnSizeChanged);
        weave::AddSpacer(parameters);
        s_sizeText = weave::AddValueText(parameters, fattree::SizeText(s_shape));
        weave::EndGroup(strip.sizer, parameters);
        // Kept so that OnSizeChanged can read the sliders and rewrite their value labels later.
        s_aritySlider = arity.slider;
        s_arityValue = arity.value;
        s_levelsSlider = levels.slider;
        s_levelsValue = levels.value;

        // With no nesting, a new route end or routing only restarts the animation.
        weave::AddRoutingGroup(s_ends, fattree::NodeListText({4, 4}, {4, 255}), &weave::AnimatedChange,
                               {fattree::kDestinationModK, fattree::kAllShortestPaths}, &weave::AnimatedChange);
        // Fills the route and traffic lists for the starting shape; later shapes refill them in
        // OnSizeChanged.
        weave::RefillRouteLists(s_ends, fattree::ProcessorListTexts(s_shape));
        weave::RefillTraffic(s_ends, fattree::TrafficPatterns(s_shape));
        weave::LeaveNestingRoom();
    }

    // Gathers everything the network functions need from module state: the current shape plus the
    // list texts that ReadListTexts copies into params.
    static fattree::NetworkParams Params()
    {
        fattree::NetworkParams params;
        params.arity = s_shape.k;
        params.levels = s_shape.n;
        weave::ReadListTexts(s_ends, nullptr, &params);
        return params;
    }

    void BuildNetwork(PointList* points, LineList* lines) override { fattree::BuildNetwork(Params(), points, lines); }

    // The texts passed by the host are ignored and read again through Params, so the arity and
    // levels come with them.
    void CarryTraffic(const weave::ListTexts&, weave::LoadSheet& sheet) override
    {
        fattree::CarryTraffic(Params(), sheet);
    }
};

} // namespace

WEAVE_EXPORT_PLUGIN(FatTree)
