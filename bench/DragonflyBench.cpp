// Speed of a dragonfly reload at its largest, 33 groups of 8 routers: each routing, and the cycle.
#include <benchmark/benchmark.h>

#include "DragonflyNetwork.h"
#include "ReloadTiming.h"

namespace
{

// Both routings share one route between the same two routers; a non-empty topology instead clears
// the routing and sets no route, so the cycle is timed on its own.
void Build(benchmark::State& state, const wxChar* routing, const wxChar* topology)
{
    dragonfly::NetworkParams params;
    params.routersPerGroup = 8;
    params.globalPerRouter = 4;
    params.routingText = routing;
    params.topologyText = topology;
    if (!params.topologyText.empty())
        params.routingText.clear();
    else
    {
        params.startText = dragonfly::RouterListText({0, 0});
        params.finalText = dragonfly::RouterListText({16, 7});
        params.draw = 5;
    }
    // The lambda captures params by reference, which holds because params lives until TimeReloads
    // returns.
    TimeReloads(state, [&params](PointList* points, LineList* lines) { dragonfly::BuildNetwork(params, points, lines); });
}

const bool registered = [] {
    const auto us = benchmark::kMicrosecond;
    benchmark::RegisterBenchmark("Network/Dragonfly264/Minimal", Build, dragonfly::kMinimal, wxT(""))->Unit(us);
    benchmark::RegisterBenchmark("Network/Dragonfly264/Valiant", Build, dragonfly::kValiant, wxT(""))->Unit(us);
    // Minimal is passed only to fill the argument: Build clears the routing whenever a topology is
    // given.
    benchmark::RegisterBenchmark("Network/Dragonfly264/HamiltonianCycle", Build, dragonfly::kMinimal,
                                 dragonfly::kHamiltonianCycle)
        ->Unit(us);
    return true;
}();

} // namespace
