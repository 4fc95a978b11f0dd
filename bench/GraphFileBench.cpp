// Speed of a topology read from a file and laid out: a 1,000-node random 4-regular graph (two
// random Hamiltonian cycles) as GraphML and as DOT, without coordinates, so the layout runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "GraphFile.h"
#include "GraphLayout.h"

namespace
{

std::vector<std::pair<int, int>> RandomRegular(int nodes)
{
    std::mt19937 random(1000);
    std::vector<std::pair<int, int>> links;
    for (int cycle = 0; cycle < 2; ++cycle)
    {
        std::vector<int> order(static_cast<size_t>(nodes));
        for (int i = 0; i < nodes; ++i)
            order[static_cast<size_t>(i)] = i;
        std::shuffle(order.begin(), order.end(), random);
        for (int i = 0; i < nodes; ++i)
            links.push_back({order[static_cast<size_t>(i)], order[static_cast<size_t>((i + 1) % nodes)]});
    }
    return links;
}

std::string Text(graphfile::Format format, int nodes)
{
    const auto links = RandomRegular(nodes);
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
        benchmark::DoNotOptimize(graphfile::LayOut(reading.graph).size());
    }
}

void ReadOnly(benchmark::State& state, graphfile::Format format)
{
    const std::string text = Text(format, 1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(graphfile::Read(format, text).graph.links.size());
}

const bool registered = [] {
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("File/Regular1000/GraphML/ReadAndLayOut", ReadAndLayOut, graphfile::Format::kGraphML)->Unit(ms);
    benchmark::RegisterBenchmark("File/Regular1000/Dot/ReadAndLayOut", ReadAndLayOut, graphfile::Format::kDot)->Unit(ms);
    benchmark::RegisterBenchmark("File/Regular1000/GraphML/Read", ReadOnly, graphfile::Format::kGraphML)->Unit(ms);
    benchmark::RegisterBenchmark("File/Regular1000/Dot/Read", ReadOnly, graphfile::Format::kDot)->Unit(ms);
    return true;
}();

} // namespace
