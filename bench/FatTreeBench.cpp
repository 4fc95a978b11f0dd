// Speed of a fat tree reload at its largest, the 4-ary 4-tree: each routing across the whole tree.
#include <benchmark/benchmark.h>

#include "FatTreeNetwork.h"
#include "ReloadTiming.h"

namespace
{

void Build(benchmark::State& state, const wxChar* routing)
{
    const fattree::Shape shape{4, 4};
    fattree::NetworkParams params;
    params.arity = shape.k;
    params.levels = shape.n;
    params.routingText = routing;
    // First and last node: they differ in the first digit, so the route crosses the top level.
    params.startText = fattree::NodeListText(shape, {shape.n, 0});
    params.finalText = fattree::NodeListText(shape, {shape.n, shape.Processors() - 1});
    TimeReloads(state, [&params](PointList* points, LineList* lines) { fattree::BuildNetwork(params, points, lines); });
}

const bool registered = [] {
    const auto us = benchmark::kMicrosecond;
    benchmark::RegisterBenchmark("Network/FatTree512/DestinationModK", Build, fattree::kDestinationModK)->Unit(us);
    benchmark::RegisterBenchmark("Network/FatTree512/AllShortestPaths", Build, fattree::kAllShortestPaths)->Unit(us);
    return true;
}();

} // namespace
