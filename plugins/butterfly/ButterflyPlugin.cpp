// The Wrapped and Ordinary Butterfly plug-ins' controls and host glue; NODEWEAVE_BUTTERFLY_WRAPPED
// picks which one.
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "ButterflyCore.h"
#include "ControlKit.h"
#include "PluginKit.h"

#ifndef NODEWEAVE_BUTTERFLY_WRAPPED
#error "build this file with NODEWEAVE_BUTTERFLY_WRAPPED set to 1 (Wrapped) or 0 (Ordinary)"
#endif

namespace
{

constexpr bool kWrapped = NODEWEAVE_BUTTERFLY_WRAPPED != 0;

int s_dimension = 0;
// Only the four route-end fields are read or written; Params copies them into each reload, so a
// list text that names no node keeps the end the previous build found.
butterfly::NetworkParams s_ends;   // the route ends the last build found

wxWeakRef<wxSlider> s_dimensionSlider;
wxWeakRef<wxStaticText> s_dimensionValue;
weave::RouteLists s_lists;

void ForgetRouteEnds() { s_ends.startRow = s_ends.startLevel = s_ends.finalRow = s_ends.finalLevel = -1; }

// Called when the controls are built and whenever the dimension changes.
void RefillEndpointLists()
{
    // Ends found for the old dimension would not match the refilled lists, so they are dropped
    // first.
    ForgetRouteEnds();
    weave::RefillRouteLists(s_lists, butterfly::StartTexts(s_dimension),
                            butterfly::FinalTexts(kWrapped, s_dimension));
    weave::RefillTraffic(s_lists, butterfly::TrafficPatterns(s_dimension));
}

void OnDimensionChanged()
{
    // The slider is weakly held; once it has been destroyed the handler changes nothing.
    if (!s_dimensionSlider)
        return;
    s_dimension = s_dimensionSlider->GetValue();
    weave::ShowLabel(s_dimensionValue, weave::FormatMovedValue(s_dimension));
    RefillEndpointLists();
    // Comes after the refill, so the rebuild reads the new dimension and the new list contents.
    weave::StructuralChange();
}

class ButterflyPlugin final : public weave::NetworkPlugin
{
public:
    explicit ButterflyPlugin(IPluginManager* host)
        : NetworkPlugin(host, kWrapped ? "Wrapped Butterfly" : "Ordinary Butterfly",
                        {0.01, -1.57, kWrapped ? 340 : 420})
    {
    }

private:
    void AddControls(const weave::Strip& strip) override
    {
        // Matches the slider's initial value of 3, so a fresh strip and the built network agree.
        s_dimension = 3;

        weave::Group parameters = weave::BeginGroup(strip.parent, wxGetTranslation(" Parameters "), 4, 3);
        const weave::SliderRow row =
            weave::AddSliderRow(parameters, wxGetTranslation("Dimensions: "), 3, butterfly::MinDimension,
                                butterfly::MaxDimension, wxGetTranslation("3"), &OnDimensionChanged);
        s_dimensionSlider = row.slider;
        s_dimensionValue = row.value;
        weave::EndGroup(strip.sizer, parameters);

        // The text sizes the lists, so it stands for the widest node text they may show.
        weave::AddRoutingGroup(s_lists, "(0,00000)", &weave::AnimatedChange);
        RefillEndpointLists();

        weave::LeaveNestingRoom();
    }

    static butterfly::NetworkParams Params()
    {
        butterfly::NetworkParams params = s_ends;
        params.wrapped = kWrapped;
        params.dimension = s_dimension;
        weave::ListTexts texts;
        // No topology list is passed: this plug-in offers no nesting.
        weave::ReadListTexts(s_lists, nullptr, &texts);
        params.startText = texts.startText;
        params.finalText = texts.finalText;
        params.traffic = texts.traffic;
        return params;
    }

    // The host's texts are ignored; Params reads the lists and adds the stored ends and dimension.
    void CarryTraffic(const weave::ListTexts&, weave::LoadSheet& sheet) override
    {
        butterfly::CarryTraffic(Params(), sheet);
    }

    void BuildNetwork(PointList* points, LineList* lines) override
    {
        butterfly::NetworkParams params = Params();
        butterfly::BuildNetwork(params, points, lines);
        // Kept for the next reload, which starts from the ends this build left.
        s_ends.startRow = params.startRow;
        s_ends.startLevel = params.startLevel;
        s_ends.finalRow = params.finalRow;
        s_ends.finalLevel = params.finalLevel;
    }
};

} // namespace

WEAVE_EXPORT_PLUGIN(ButterflyPlugin)
