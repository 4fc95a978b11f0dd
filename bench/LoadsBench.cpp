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

// The network is built once, outside the timing; each iteration then builds a fresh LoadSheet from
// the records and carries the traffic, so both steps are in the measured time. Reading Load(0)
// keeps the work from being optimised away, and the channel count of the last sheet is reported as
// the channels counter before the lists are emptied.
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

// Every case gets the same seed, 12345, so a pattern that draws on it sees the same traffic from
// one run to the next.
weave::TrafficChoice Pattern(const wxChar* name)
{
    weave::TrafficChoice traffic;
    traffic.pattern = name;
    traffic.seed = 12345;
    return traffic;
}

// Both lambdas capture params by reference, so the build and the carry see the same settings;
// dimension 6 gives the 64 nodes of the case names, and 12 gives 4096.
void Hypercube(benchmark::State& state, const wxChar* pattern, int dimension)
{
    hypercube::NetworkParams params;
    params.dimension = dimension;
    params.traffic = Pattern(pattern);
    TimeLoads(state, [&](PointList* p, LineList* l) { hypercube::BuildNetwork(params, p, l); },
              [&](weave::LoadSheet& sheet) { hypercube::CarryTraffic(params, sheet); });
}

// A side x side x high grid in three dimensions: 10 x 10 x 6 makes the 600 nodes of the names, and
// 32 x 32 x 32 makes the 32768.
void Grid(benchmark::State& state, bool torus, const wxChar* pattern, int side, int high)
{
    grid::GridParams params;
    params.torus = torus;
    params.dimension = 3;
    params.length = side;
    params.width = side;
    params.high = high;
    params.traffic = Pattern(pattern);
    TimeLoads(state, [&](PointList* p, LineList* l) { grid::BuildNetwork(params, p, l); },
              [&](weave::LoadSheet& sheet) { grid::CarryTraffic(params, sheet); });
}

// Dimension 5 gives 160 nodes wrapped and 192 ordinary, as the names count them; 10 wrapped gives
// 10240.
void Butterfly(benchmark::State& state, bool wrapped, const wxChar* pattern, int dimension)
{
    butterfly::NetworkParams params;
    params.wrapped = wrapped;
    params.dimension = dimension;
    params.traffic = Pattern(pattern);
    // BuildNetwork is handed a copy, so whatever it does to its params never reaches the params
    // CarryTraffic reads.
    TimeLoads(state, [&](PointList* p, LineList* l) { butterfly::NetworkParams built = params; butterfly::BuildNetwork(built, p, l); },
              [&](weave::LoadSheet& sheet) { butterfly::CarryTraffic(params, sheet); });
}

// Dimensions 5 and 10 give the 160 and 10240 nodes of the names, that is, dimension times
// 2^dimension: 5 x 32 and 10 x 1024.
void Ccc(benchmark::State& state, const wxChar* pattern, int dimension)
{
    ccc::NetworkParams params;
    params.dimension = dimension;
    params.traffic = Pattern(pattern);
    TimeLoads(state, [&](PointList* p, LineList* l) { ccc::BuildNetwork(params, p, l); },
              [&](weave::LoadSheet& sheet) { ccc::CarryTraffic(params, sheet); });
}

// a routers per group and h global links per router; 8 and 4 give the 264 of the names, and 16 and
// 8 give 2064.
void Dragonfly(benchmark::State& state, const wxChar* pattern, const wxChar* routing, int a, int h)
{
    dragonfly::NetworkParams params;
    params.routersPerGroup = a;
    params.globalPerRouter = h;
    params.routingText = routing;
    params.traffic = Pattern(pattern);
    TimeLoads(state, [&](PointList* p, LineList* l) { dragonfly::BuildNetwork(params, p, l); },
              [&](weave::LoadSheet& sheet) { dragonfly::CarryTraffic(params, sheet); });
}

// Arity is fixed at 4, so levels 4 gives 4^4 = 256 nodes and 7 gives 4^7 = 16384, as the names
// have them.
void FatTree(benchmark::State& state, const wxChar* pattern, const wxChar* routing, int levels)
{
    fattree::NetworkParams params;
    params.arity = 4;
    params.levels = levels;
    params.routingText = routing;
    params.traffic = Pattern(pattern);
    TimeLoads(state, [&](PointList* p, LineList* l) { fattree::BuildNetwork(params, p, l); },
              [&](weave::LoadSheet& sheet) { fattree::CarryTraffic(params, sheet); });
}

// Registers every case at start-up, while namespace-scope objects are initialised; the bool exists
// only so that the lambda runs.
const bool registered = [] {
    const auto us = benchmark::kMicrosecond;
    using weave::kUniformTraffic;
    benchmark::RegisterBenchmark("Loads/Hypercube64/Uniform/DimensionOrder", Hypercube, kUniformTraffic, 6)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Hypercube64/BitComplement/DimensionOrder", Hypercube, weave::kBitComplement, 6)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Torus600/Uniform/DimensionOrder", Grid, true, kUniformTraffic, 10, 6)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Torus600/Tornado/DimensionOrder", Grid, true, weave::kTornado, 10, 6)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Mesh600/Uniform/DimensionOrder", Grid, false, kUniformTraffic, 10, 6)->Unit(us);
    benchmark::RegisterBenchmark("Loads/WrappedButterfly160/Uniform/Greedy", Butterfly, true, kUniformTraffic, 5)->Unit(us);
    benchmark::RegisterBenchmark("Loads/OrdinaryButterfly192/Uniform/BitFixing", Butterfly, false, kUniformTraffic, 5)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Ccc160/Uniform/Shortest", Ccc, kUniformTraffic, 5)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Dragonfly264/Uniform/Minimal", Dragonfly, kUniformTraffic, dragonfly::kMinimal, 8, 4)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Dragonfly264/Uniform/Valiant", Dragonfly, kUniformTraffic, dragonfly::kValiant, 8, 4)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Dragonfly264/WorstCase/Minimal", Dragonfly, weave::kWorstCase, dragonfly::kMinimal, 8, 4)->Unit(us);
    benchmark::RegisterBenchmark("Loads/Dragonfly264/WorstCase/Valiant", Dragonfly, weave::kWorstCase, dragonfly::kValiant, 8, 4)->Unit(us);
    benchmark::RegisterBenchmark("Loads/FatTree256/Uniform/DestinationModK", FatTree, kUniformTraffic, fattree::kDestinationModK, 4)->Unit(us);
    benchmark::RegisterBenchmark("Loads/FatTree256/Uniform/AllShortestPaths", FatTree, kUniformTraffic, fattree::kAllShortestPaths, 4)->Unit(us);
    benchmark::RegisterBenchmark("Loads/FatTree256/Complement/DestinationModK", FatTree, weave::kComplement, fattree::kDestinationModK, 4)->Unit(us);
    // Machine sizes: the torus's uniform loads from its rings; the others' every pair routed.
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("Loads/Torus32768/Uniform", Grid, true, kUniformTraffic, 32, 32)->Unit(ms);
    benchmark::RegisterBenchmark("Loads/Mesh32768/Uniform", Grid, false, kUniformTraffic, 32, 32)->Unit(ms);
    benchmark::RegisterBenchmark("Loads/Torus32768/Permutation", Grid, true, weave::kRandomPermutation, 32, 32)->Unit(ms);
    // Iterations(1) runs each of these cases once instead of letting the library pick a count.
    benchmark::RegisterBenchmark("Loads/Hypercube4096/Uniform", Hypercube, kUniformTraffic, 12)->Unit(ms)->Iterations(1);
    benchmark::RegisterBenchmark("Loads/WrappedButterfly10240/Uniform", Butterfly, true, kUniformTraffic, 10)
        ->Unit(ms)->Iterations(1);
    benchmark::RegisterBenchmark("Loads/Ccc10240/Uniform", Ccc, kUniformTraffic, 10)->Unit(ms)->Iterations(1);
    benchmark::RegisterBenchmark("Loads/Dragonfly2064/Uniform/Minimal", Dragonfly, kUniformTraffic, dragonfly::kMinimal,
                                 16, 8)->Unit(ms)->Iterations(1);
    benchmark::RegisterBenchmark("Loads/Dragonfly2064/Uniform/Valiant", Dragonfly, kUniformTraffic, dragonfly::kValiant,
                                 16, 8)->Unit(ms)->Iterations(1);
    // Unlike the other non-grid machine sizes, this one is left to the library's own iteration
    // count.
    benchmark::RegisterBenchmark("Loads/FatTree16384/Complement/DestinationModK", FatTree, weave::kComplement,
                                 fattree::kDestinationModK, 7)->Unit(ms);
    return true;
}();

} // namespace
