// A random 4-regular graph as a file would hold it: two random Hamiltonian cycles, from a fixed seed.
#pragma once

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "GraphFile.h"

inline graphfile::Graph RandomRegular(int nodes)
{
    std::mt19937 random(1000);
    graphfile::Graph graph;
    for (int i = 0; i < nodes; ++i)
        graph.names.push_back("v" + std::to_string(i));
    for (int cycle = 0; cycle < 2; ++cycle)
    {
        std::vector<int> order(static_cast<size_t>(nodes));
        for (int i = 0; i < nodes; ++i)
            order[static_cast<size_t>(i)] = i;
        std::shuffle(order.begin(), order.end(), random);
        for (int i = 0; i < nodes; ++i)
            graph.links.push_back({order[static_cast<size_t>(i)], order[static_cast<size_t>((i + 1) % nodes)]});
    }
    return graph;
}
