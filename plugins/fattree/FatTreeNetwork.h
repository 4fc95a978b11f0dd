// The k-ary n-tree (a fat tree: a folded Clos network), its destination-mod-k routes and the
// union of all its shortest paths, without any display.
#pragma once

#include <utility>
#include <vector>

#include <wx/string.h>

#include "NetworkKit.h"
#include "Traffic.h"
#include "weavekit/Records.h"

namespace fattree
{

constexpr int kMinArity = 2;
constexpr int kMaxArity = 4;
constexpr int kMinLevels = 2;
constexpr int kMaxLevels = 7;

// The routing list's items, the default first.
extern const wxChar* const kDestinationModK;
extern const wxChar* const kAllShortestPaths;

// A switch at level 0 (the top) ... n - 1 with its address of n - 1 base-k digits, or, at
// level n, a processing node with its n digits. As a record id = level, id2 = address.
struct Node
{
    int level;
    int address;
    bool operator==(const Node& o) const { return level == o.level && address == o.address; }
    bool operator!=(const Node& o) const { return !(*this == o); }
    bool operator<(const Node& o) const { return level != o.level ? level < o.level : address < o.address; }
};

struct Shape
{
    int k;
    int n;
    bool Accepted() const;
    int Processors() const;             // k^n
    int SwitchesPerLevel() const;       // k^(n-1)
    bool Holds(Node node) const;
    // Digit position (0 = most significant) of an address with count digits.
    int Digit(int address, int position, int count) const;
    int WithDigit(int address, int position, int count, int digit) const;
};

wxString NodeLabel(const Shape& shape, Node node);   // "012" for a processing node, "1:01" for a switch
wxString NodeListText(const Shape& shape, Node node);   // "(" + label + ")"
// The processing nodes' list texts, in address order.
std::vector<wxString> ProcessorListTexts(const Shape& shape);
// The text beside the sliders, e.g. "8 nodes, 12 switches".
wxString SizeText(const Shape& shape);

// Every link once, top down: switch (l, w) to each switch (l + 1, w') whose address differs
// from w at most in digit l, then every leaf switch to its k processing nodes.
std::vector<std::pair<Node, Node>> Links(const Shape& shape);

// The nodes after the start processing node, up to the final one, 2 (n - m) hops for m the first
// (most significant) digit where the two addresses differ. Up to level m, the j-th step up
// takes the port the final's j-th digit from the least significant names: from level l + 1 to
// l it sets switch digit l to the final's digit l + 1. Then down, the step from level l to l + 1
// setting digit l to the final's digit l. So every link down leads toward one final node only.
std::vector<Node> DestinationModK(const Shape& shape, int start, int final);

// Every link on some shortest path from start to final, with the hop at which the paths cross
// it (1 for the first); and the nodes on them with the hop that reaches them (0 for the start).
struct ShortestPaths
{
    std::vector<std::pair<std::pair<Node, Node>, int>> links;
    std::vector<std::pair<Node, int>> nodes;
};
ShortestPaths AllShortestPaths(const Shape& shape, int start, int final);

struct NetworkParams : weave::ListTexts
{
    int arity = 2;
    int levels = 3;
};

// Appends the tree to the (empty) lists and marks the route when both texts name processing
// nodes and the routing text names a routing (not while traffic is shown). A fat tree nests nothing.
void BuildNetwork(const NetworkParams& params, PointList* points, LineList* lines);

// The patterns of the traffic list: those of the processing nodes' n base-k digits.
std::vector<wxString> TrafficPatterns(const Shape& shape);
// The traffic the texts ask for between the processing nodes, by destination-mod-k routes or
// split equally at every hop over all shortest paths, as the routing text says.
void CarryTraffic(const NetworkParams& params, weave::LoadSheet& sheet);

} // namespace fattree
