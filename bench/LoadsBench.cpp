// Speed of the link loads each network computes on every pick of a pattern, at its largest size:
// the channel sheet read from the records and the traffic carried over the network's own routes.
#include <benchmark/benchmark.h>

#include <functional>

#include "ButterflyCore.h"
#include "CccNetwork.h"
#include "DragonflyNetwork.h"
#include "FatTreeNetwork.h"
#include "GridCore.h"
#include "HypercubeNetwork.h"
#include "Traffic.h"

namespace
{

using Build = std::function<void(PointList*, LineList*)>;
using Carry = std::function<void(weave::LoadSheet&)>;

void TimeLoads(benchmark::State& state, const Build& build, const Carry& carry)
{
    PointList points;
    LineList lines;
    build(&points, &lines);
    double largest = 0.0;
    for (auto _ : state)
    {
        weave::LoadSheet sheet(points, lines);
        carry(sheet);
        benchmark::DoNotOptimize(sheet.Load(0));
        largest = sheet.ChannelCount();
    }
    state.counters["channels"] = largest;
    ClearOwned(points);
    ClearOwned(lines);
}

weave::TrafficChoice Pattern(const wxChar* name)
{
    weave::TrafficChoice traffic;
    traffic.pattern = name;
    traffic.seed = 12345;
    return traffic;
}

void Hypercube(benchmark::State& state, const wxChar* pattern)
{
    hypercube::NetworkParams params;
    params.dimension = 6;
    params.traffic = Pattern(pattern);
    TimeLoads(state, [&](PointList* p, LineList* l) { hypercube::BuildNetwork(params, p, l); },
              [&](weave::LoadSheet& sheet) { hypercube::CarryTraffic(params, sheet); });
}

void Grid(benchmark::State& state, bool torus, const wxChar* pattern)
{
    grid::GridParams params;
    params.torus = torus;
    params.dimension = 3;
    params.length = 10;
    params.width = 10;
    params.high = 6;
    params.traffic = Pattern(pattern);
    TimeLoads(state, [&](PointList* p, LineList* l) { grid::BuildNetwork(params, p, l); },
              [&](weave::LoadSheet& sheet) { grid::CarryTraffic(params, sheet); });
}

void Butterfly(benchmark::State& state, bool wrapped, const wxChar* pattern)
{
    butterfly::NetworkParams params;
    params.wrapped = wrapped;
    params.dimension = 5;
    params.traffic = Pattern(pattern);
    TimeLoads(state, [&](PointList* p, LineList* l) { butterfly::NetworkParams built = params; butterfly::BuildNetwork(built, p, l); },
              [&](weave::LoadSheet& sheet) { butterfly::CarryTraffic(params, sheet); });
}

void Ccc(benchmark::State& state, const wxChar* pattern)
{
    ccc::NetworkParams params;
    params.dimension = 5;
    params.traffic = Pattern(pattern);
    TimeLoads(state, [&](PointList* p, LineList* l) { ccc::BuildNetwork(params, p, l); },
              [&](weave::LoadSheet& sheet) { ccc::CarryTraffic(params, sheet); });
}

void Dragonfly(benchmark::State& state, const wxChar* pattern, const wxChar* routing)
{
    dragonfly::NetworkParams params;
    params.routersPerGroup = 8;
    params.globalPerRouter = 4;
    params.routingText = routing;
    params.traffic = Pattern(pattern);
    TimeLoads(state, [&](PointList* p, LineList* l) { dragonfly::BuildNetwork(params, p, l); },
              [&](weave::LoadSheet& sheet) { dragonfly::CarryTraffic(params, sheet); });
}

void FatTree(benchmark::State& state, const wxChar* pattern, const wxChar* routing)
{
    fattree::NetworkParams params;
    params.arity = 4;
    params.levels = 4;
    params.routingText = routing;
    params.traffic = Pattern(pattern);
    TimeLoads(state, [&](PointList* p, LineList* l) { fattree::BuildNetwork(params, p, l); },
              [&](weave::LoadSheet& sheet) { fattree::CarryTraffic(params, sheet); });
}

const bool registered = [] {
    const auto us = benchmark::kMicrosecond;
    using weave::kUniformTraffic;
    benchmark::RegisterBenchmark("Loads/Hypercube64/Uniform/DimensionOrder", Hypercube, kUniformTraffic)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Hypercube64/BitComplement/DimensionOrder", Hypercube, weave::kBitComplement)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Torus600/Uniform/DimensionOrder", Grid, true, kUniformTraffic)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Torus600/Tornado/DimensionOrder", Grid, true, weave::kTornado)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Mesh600/Uniform/DimensionOrder", Grid, false, kUniformTraffic)->Unit(us);
    benchmark::RegisterBenchmark("Loads/WrappedButterfly160/Uniform/Greedy", Butterfly, true, kUniformTraffic)->Unit(us);
    benchmark::RegisterBenchmark("Loads/OrdinaryButterfly192/Uniform/BitFixing", Butterfly, false, kUniformTraffic)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Ccc160/Uniform/Shortest", Ccc, kUniformTraffic)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Dragonfly264/Uniform/Minimal", Dragonfly, kUniformTraffic, dragonfly::kMinimal)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Dragonfly264/Uniform/Valiant", Dragonfly, kUniformTraffic, dragonfly::kValiant)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Dragonfly264/WorstCase/Minimal", Dragonfly, weave::kWorstCase, dragonfly::kMinimal)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Dragonfly264/WorstCase/Valiant", Dragonfly, weave::kWorstCase, dragonfly::kValiant)->Unit(us);
    benchmark::RegisterBenchmark("Loads/FatTree256/Uniform/DestinationModK", FatTree, kUniformTraffic, fattree::kDestinationModK)->Unit(us);
    benchmark::RegisterBenchmark("Loads/FatTree256/Uniform/AllShortestPaths", FatTree, kUniformTraffic, fattree::kAllShortestPaths)->Unit(us);
    benchmark::RegisterBenchmark("Loads/FatTree256/Complement/DestinationModK", FatTree, weave::kComplement, fattree::kDestinationModK)->Unit(us);
    return true;
}();

} // namespace
