// A topology read from a file as a network the view draws: its nodes where the layout put them,
// its links, the shortest route between two nodes or all of them, and the traffic over them.
#pragma once

#include <array>
#include <vector>

#include <wx/string.h>

#include "GraphFile.h"
#include "NetworkKit.h"
#include "Traffic.h"
#include "weavekit/Records.h"

namespace graphfile
{

// The routing list's items, the default first.
extern const wxChar* const kShortestPath;
extern const wxChar* const kAllShortestPaths;

// The network shown before any file is opened: the Petersen graph.
Graph BuiltInGraph();
extern const wxChar* const kBuiltInName;

// What the strip shows: the graph with its places, and the lists' texts.
struct NetworkParams : weave::ListTexts
{
    const Graph* graph = nullptr;
    const std::vector<std::array<double, 3>>* places = nullptr;
};

// "(" + name + ")": a node's item in the start and final lists, in file order.
std::vector<wxString> NodeListTexts(const Graph& graph);

// The nodes after start up to final on the route a breadth-first search from start finds, trying
// a node's neighbours in file order; empty where start is final or no route joins them.
std::vector<int> ShortestRoute(const Graph& graph, int start, int final);

// Appends the nodes (id = their place in the file, label = their name) and links to the (empty)
// lists, and marks the route the routing text asks for between the nodes the texts name.
void BuildNetwork(const NetworkParams& params, PointList* points, LineList* lines);

// Uniform random or a random permutation between all nodes, over the routes above.
void CarryTraffic(const NetworkParams& params, weave::LoadSheet& sheet);

} // namespace graphfile
