// The cube-connected cycles network, its shortest routes and its Hamiltonian cycle, without any display.
#pragma once

#include <vector>

#include <wx/string.h>

#include "NetworkKit.h"
#include "Traffic.h"
#include "weavekit/Records.h"

namespace ccc
{

// Dimensions the builder accepts; anything else builds an empty network.
constexpr int kMinDimension = 3;
constexpr int kMaxDimension = 10;
// The largest dimension with a Hamiltonian cycle of the kind built here (every ring walked
// whole at each corner); the topology is offered up to it.
constexpr int kMaxCycleDimension = 5;

// The one guest topology, as the topology list shows it.
extern const wxChar* const kHamiltonianCycle;

// Node (w, i): w the n-bit cube address, i the position on w's cycle.
struct Node
{
    int w;
    int i;
    bool operator==(const Node& o) const { return w == o.w && i == o.i; }
    bool operator!=(const Node& o) const { return !(*this == o); }
};

// "101,2": the address in binary, most significant bit first, and the position.
wxString NodeLabel(Node node, int n);
// "(" + label + ")": the node's text in the start and final lists.
wxString NodeListText(Node node, int n);
// Every node's list text, in (w, i) order; empty outside the accepted dimensions.
std::vector<wxString> NodeListTexts(int n);
// The text beside the slider, e.g. "CCC(3): 24 nodes".
wxString SizeText(int n);

// Neighbours in the order the route's tie rule tries them: the cube link, then the next and
// the previous position on the cycle.
std::vector<Node> Neighbours(Node node, int n);

// The nodes a shortest route visits after the start, up to and including the final node: the
// route a breadth-first search from the start finds when it tries neighbours in the order
// above. Empty when start equals final or either is not in CCC(n).
std::vector<Node> ShortestRoute(int n, Node start, Node final);
// The same search run to the end: every node's predecessor on its route from start (start's own
// is itself), by node number w n + i; empty where ShortestRoute would be.
std::vector<int> ShortestRouteTree(int n, Node start);

// A Hamiltonian cycle of CCC(n) as its n * 2^n nodes in order (the last one links back to the
// first): the cube's corners in an order where every step flips a bit next (on the cycle of
// positions) to the bit flipped before, and at each corner all of its cycle the long way round
// from the position it is entered at to the neighbouring position it is left at. Empty outside
// the accepted dimensions.
std::vector<Node> HamiltonianCycle(int n);

// A node whose list text equals a route text is that end; kHamiltonianCycle as the topology
// text nests the cycle, anything else nothing.
struct NetworkParams : weave::ListTexts
{
    int dimension = 3;
};

// Appends the nodes and line segments to the (empty) lists, marks the route when both texts
// name nodes, then the nesting; while traffic is shown, neither.
void BuildNetwork(const NetworkParams& params, PointList* points, LineList* lines);

// The patterns of the traffic list: those of the n-bit cube address, the position kept.
std::vector<wxString> TrafficPatterns(int n);
// The traffic the texts ask for, every node a source and a destination, over the routes above.
void CarryTraffic(const NetworkParams& params, weave::LoadSheet& sheet);

} // namespace ccc
