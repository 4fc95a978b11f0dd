// Speed of a cube-connected cycles reload: CCC(5), 160 nodes, with a route and with the cycle.
#include <benchmark/benchmark.h>

#include "CccNetwork.h"
#include "ReloadTiming.h"

namespace
{

void Build(benchmark::State& state, bool cycle)
{
    const int n = 5;
    ccc::NetworkParams params;
    params.dimension = n;
    if (cycle)
        params.topologyText = ccc::kHamiltonianCycle;
    else
    {
        // As far apart as two nodes get: opposite corners, positions half round the cycle.
        params.startText = ccc::NodeListText({0, 0}, n);
        params.finalText = ccc::NodeListText({(1 << n) - 1, n / 2}, n);
    }
    TimeReloads(state, [&params](PointList* points, LineList* lines) { ccc::BuildNetwork(params, points, lines); });
}

const bool registered = [] {
    benchmark::RegisterBenchmark("Network/Ccc5/Route", Build, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Network/Ccc5/HamiltonianCycle", Build, true)->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
