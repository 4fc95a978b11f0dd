// Speed of a topology read from a file and laid out: a 1,000-node random 4-regular graph (two
// random Hamiltonian cycles) as GraphML and as DOT, without coordinates, so the layout runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "FileNetwork.h"
#include "GraphFile.h"
#include "GraphLayout.h"
#include "RandomRegular.h"
#include "ReloadTiming.h"
#include "Traffic.h"

namespace
{

// Renders RandomRegular(nodes) as file text: GraphML when asked for it, DOT for any other format.
// Nodes are named v0 to v(nodes-1) in order, and each link becomes one undirected edge, so a link
// (3, 7) turns into <edge source="v3" target="v7"/> or v3 -- v7;.
std::string Text(graphfile::Format format, int nodes)
{
    const auto links = RandomRegular(nodes).links;
    std::string text;
    if (format == graphfile::Format::kGraphML)
    {
        text = "<graphml><graph edgedefault=\"undirected\">\n";
        for (int i = 0; i < nodes; ++i)
            text += "<node id=\"v" + std::to_string(i) + "\"/>\n";
        for (const auto& [a, b] : links)
            text += "<edge source=\"v" + std::to_string(a) + "\" target=\"v" + std::to_string(b) + "\"/>\n";
        return text + "</graph></graphml>\n";
    }
    text = "graph g {\n";
    for (int i = 0; i < nodes; ++i)
        text += "  v" + std::to_string(i) + ";\n";
    for (const auto& [a, b] : links)
        text += "  v" + std::to_string(a) + " -- v" + std::to_string(b) + ";\n";
    return text + "}\n";
}

// The text is made once before the loop, so each iteration times only the parsing and, when that
// succeeds, the layout; a failed read marks the case skipped with the reader's own message and
// ends it.
void ReadAndLayOut(benchmark::State& state, graphfile::Format format)
{
    const std::string text = Text(format, 1000);
    for (auto _ : state)
    {
        const graphfile::Reading reading = graphfile::Read(format, text);
        if (!reading.ok)
        {
            state.SkipWithError(reading.error.c_str());
            break;
        }
        // Using the layout's size keeps the optimiser from dropping the layout.
        benchmark::DoNotOptimize(graphfile::LayOut(reading.graph).size());
    }
}

// Parsing alone, the part of ReadAndLayOut before its layout; the link count is read only to keep
// the parse from being optimised away.
void ReadOnly(benchmark::State& state, graphfile::Format format)
{
    const std::string text = Text(format, 1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(graphfile::Read(format, text).graph.links.size());
}

// A reload with a route, as a pick of two nodes makes it, and the uniform loads, at 1,000 nodes.
void Reload(benchmark::State& state)
{
    // The graph and its places are made once and untimed; params keeps only pointers to them, so
    // both must live until TimeReloads returns.
    const graphfile::Graph graph = RandomRegular(1000);
    const auto places = graphfile::LayOut(graph);
    graphfile::NetworkParams params;
    params.graph = &graph;
    params.places = &places;
    params.routingText = graphfile::kShortestPath;
    params.startText = "(v0)";
    params.finalText = "(v999)";
    TimeReloads(state, [&params](PointList* points, LineList* lines) { graphfile::BuildNetwork(params, points, lines); });
}

// The network is built once and untimed; each iteration times a fresh LoadSheet read from the
// records and the uniform traffic carried over the routing given.
void UniformLoads(benchmark::State& state, const wxChar* routing)
{
    const graphfile::Graph graph = RandomRegular(1000);
    const auto places = graphfile::LayOut(graph);
    graphfile::NetworkParams params;
    params.graph = &graph;
    params.places = &places;
    params.routingText = routing;
    params.traffic.pattern = weave::kUniformTraffic;
    PointList points;
    LineList lines;
    graphfile::BuildNetwork(params, &points, &lines);
    for (auto _ : state)
    {
        weave::LoadSheet sheet(points, lines);
        graphfile::CarryTraffic(params, sheet);
        benchmark::DoNotOptimize(sheet.MeanHops());
    }
    // The lists are emptied with ClearOwned before they go out of scope, as the host does between
    // reloads.
    ClearOwned(points);
    ClearOwned(lines);
}

const bool registered = [] {
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("File/Regular1000/GraphML/ReadAndLayOut", ReadAndLayOut, graphfile::Format::kGraphML)->Unit(ms);
    benchmark::RegisterBenchmark("File/Regular1000/Dot/ReadAndLayOut", ReadAndLayOut, graphfile::Format::kDot)->Unit(ms);
    benchmark::RegisterBenchmark("File/Regular1000/GraphML/Read", ReadOnly, graphfile::Format::kGraphML)->Unit(ms);
    benchmark::RegisterBenchmark("File/Regular1000/Dot/Read", ReadOnly, graphfile::Format::kDot)->Unit(ms);
    benchmark::RegisterBenchmark("Network/File1000/Route", Reload)->Unit(ms);
    benchmark::RegisterBenchmark("Loads/File1000/Uniform/ShortestPath", UniformLoads, graphfile::kShortestPath)->Unit(ms);
    benchmark::RegisterBenchmark("Loads/File1000/Uniform/AllShortestPaths", UniformLoads, graphfile::kAllShortestPaths)->Unit(ms);
    return true;
}();

} // namespace
