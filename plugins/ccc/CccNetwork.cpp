// The cube-connected cycles network, its shortest routes and its Hamiltonian cycle, without any display.
#include "CccNetwork.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "NetworkKit.h"

namespace ccc
{

const wxChar* const kHamiltonianCycle = wxT("Hamiltonian Cycle");

namespace
{

bool Accepted(int n) { return n >= kMinDimension && n <= kMaxDimension; }

bool InNetwork(Node node, int n)
{
    return Accepted(n) && node.w >= 0 && node.w < (1 << n) && node.i >= 0 && node.i < n;
}

int Index(Node node, int n) { return node.w * n + node.i; }

// Corners of a larger cube sit closer, so that every size fills about the same room.
int SpacingFor(int n) { return n == 3 ? 240 : n == 4 ? 115 : 110; }

bool AdjacentPositions(int a, int b, int n) { return (a - b + n) % n == 1 || (b - a + n) % n == 1; }

// The bits flipped from corner to corner, each next to the one before (and the last next to
// the first) on the cycle of positions. Tries the lower bit first, so the order is fixed.
bool FindFlips(int n, int corner, std::vector<bool>& seen, std::vector<int>& flips)
{
    const int corners = 1 << n;
    if (static_cast<int>(flips.size()) == corners - 1)
    {
        // Back to corner 0 in one flip that fits both neighbours.
        if (corner == 0 || (corner & (corner - 1)) != 0)
            return false;
        int bit = 0;
        while ((1 << bit) != corner)
            ++bit;
        if (!AdjacentPositions(bit, flips.back(), n) || !AdjacentPositions(bit, flips.front(), n))
            return false;
        flips.push_back(bit);
        return true;
    }
    std::vector<int> tries;
    if (flips.empty())
        for (int bit = 0; bit < n; ++bit)
            tries.push_back(bit);
    else
    {
        tries = {(flips.back() + 1) % n, (flips.back() + n - 1) % n};
        std::sort(tries.begin(), tries.end());
    }
    for (int bit : tries)
    {
        const int next = corner ^ (1 << bit);
        if (seen[static_cast<size_t>(next)])
            continue;
        seen[static_cast<size_t>(next)] = true;
        flips.push_back(bit);
        if (FindFlips(n, next, seen, flips))
            return true;
        flips.pop_back();
        seen[static_cast<size_t>(next)] = false;
    }
    return false;
}

struct Net
{
    int n = 0;
    std::vector<Point*> nodes;   // by Index
    weave::LineIndex index;

    Point* At(Node node) const { return InNetwork(node, n) ? nodes[static_cast<size_t>(Index(node, n))] : nullptr; }

    bool MarkLink(Node a, Node b, int state, int time)
    {
        return weave::MarkLink(index, {a.w, a.i, 0}, {b.w, b.i, 0}, state, time);
    }

    void MarkNode(Node node, int state, int time) { weave::MarkNode(At(node), state, time); }
};

// Each corner of the hypercube's nested-cube layout holds a small ring of its n nodes. The
// ring lies across the cube's main diagonal, so it shows as a ring from every side and the
// cube's edges, which leave each ring from the same place on it, stay parallel to the cube.
void AddNodes(Net& net, const NetworkParams& params, PointList* points, Node* start, Node* final)
{
    const int n = net.n;
    const double spacing = SpacingFor(n);
    const double radius = spacing * 0.22;
    const double u[3] = {1 / std::sqrt(2.0), -1 / std::sqrt(2.0), 0};
    const double v[3] = {1 / std::sqrt(6.0), 1 / std::sqrt(6.0), -2 / std::sqrt(6.0)};
    for (int w = 0; w < (1 << n); ++w)
    {
        // Every ring stays on the positive side of each axis, as every layout does.
        double corner[3] = {radius, radius, radius};
        for (int k = 0; k < n; ++k)
            if ((w >> k) & 1)
                corner[k % 3] += spacing * (k / 3 + 1);
        for (int i = 0; i < n; ++i)
        {
            const double angle = 2 * 3.14159265358979 * i / n;
            int at[3];
            for (int axis = 0; axis < 3; ++axis)
                at[axis] = static_cast<int>(std::lround(corner[axis] + radius * (std::cos(angle) * u[axis] +
                                                                                 std::sin(angle) * v[axis])));
            Point* node = new Point(w, i, 0, at[0], at[1], at[2]);
            node->label = NodeLabel({w, i}, n);
            node->drawOrder = 2 * w;
            const wxString text = "(" + node->label + ")";
            if (text == params.startText)
                *start = {w, i};
            if (text == params.finalText)
                *final = {w, i};
            if (text == params.startText || text == params.finalText)
                node->state = weave::kSelectedNode;
            points->Append(node);
            net.nodes.push_back(node);
        }
    }
    // As the hypercube: node 0 at the largest x.
    weave::MirrorX(net.nodes);
}

void AddLinks(Net& net, LineList* lines)
{
    const int n = net.n;
    for (int w = 0; w < (1 << n); ++w)
        for (int i = 0; i < n; ++i)
        {
            const Point& a = *net.At({w, i});
            Line* cycle = weave::AppendLine(lines, a, *net.At({w, (i + 1) % n}));
            cycle->drawOrder = 2 * w + 1;
            net.index.Add(cycle);

            const int other = w ^ (1 << i);
            if (other < w)
                continue;
            const Point& b = *net.At({other, i});
            if (i < 3)
            {
                Line* cube = weave::AppendLine(lines, a, b);
                cube->drawOrder = 2 * other + 1;
                net.index.Add(cube);
            }
            else
                // Corners two places apart: a straight link would run through the corner between
                // them, so it arcs upwards, halfway to the layer above.
                weave::AppendLiftedArc(lines, a, b, SpacingFor(n) * 0.45, 8, 2 * other + 1, &net.index);
        }
}

void MarkRoute(Net& net, Node start, Node final)
{
    int hop = 0;
    Node current = start;
    for (Node next : ShortestRoute(net.n, start, final))
    {
        ++hop;
        net.MarkLink(current, next, weave::kRoutedLine, hop);
        net.MarkNode(next, weave::kVisitedNode, hop);
        current = next;
    }
}

void NestCycle(Net& net)
{
    const std::vector<Node> cycle = HamiltonianCycle(net.n);
    for (size_t k = 0; k < cycle.size(); ++k)
    {
        const int t = static_cast<int>(k) + 1;
        const Node next = cycle[(k + 1) % cycle.size()];
        net.MarkLink(cycle[k], next, weave::kNestedLine, t);
        net.MarkNode(next, weave::kVisitedNode, t);
    }
    // Closed at the last step, but it is where the cycle starts.
    if (!cycle.empty())
        net.MarkNode(cycle.front(), weave::kVisitedNode, 1);
}

} // namespace

wxString NodeLabel(Node node, int n)
{
    return weave::BinaryDigits(static_cast<unsigned>(node.w), n) + wxString::Format(",%d", node.i);
}

wxString NodeListText(Node node, int n) { return "(" + NodeLabel(node, n) + ")"; }

std::vector<wxString> NodeListTexts(int n)
{
    std::vector<wxString> texts;
    if (!Accepted(n))
        return texts;
    for (int w = 0; w < (1 << n); ++w)
        for (int i = 0; i < n; ++i)
            texts.push_back(NodeListText({w, i}, n));
    return texts;
}

wxString SizeText(int n)
{
    return Accepted(n) ? wxString::Format("CCC(%d): %d nodes", n, n << n) : wxString();
}

std::vector<Node> Neighbours(Node node, int n)
{
    return {{node.w ^ (1 << node.i), node.i}, {node.w, (node.i + 1) % n}, {node.w, (node.i + n - 1) % n}};
}

std::vector<int> ShortestRouteTree(int n, Node start)
{
    std::vector<int> parent;
    if (!InNetwork(start, n))
        return parent;
    parent.assign(static_cast<size_t>(n << n), -1);
    parent[static_cast<size_t>(Index(start, n))] = Index(start, n);
    std::queue<Node> frontier;
    frontier.push(start);
    while (!frontier.empty())
    {
        const Node at = frontier.front();
        frontier.pop();
        for (Node next : Neighbours(at, n))
            if (parent[static_cast<size_t>(Index(next, n))] < 0)
            {
                parent[static_cast<size_t>(Index(next, n))] = Index(at, n);
                frontier.push(next);
            }
    }
    return parent;
}

namespace
{
// The route to final read back from the tree of ShortestRouteTree.
std::vector<Node> RouteInTree(const std::vector<int>& parent, int n, Node start, Node final)
{
    std::vector<Node> route;
    for (int at = Index(final, n); at != Index(start, n); at = parent[static_cast<size_t>(at)])
        route.push_back({at / n, at % n});
    std::reverse(route.begin(), route.end());
    return route;
}
} // namespace

std::vector<Node> ShortestRoute(int n, Node start, Node final)
{
    if (!InNetwork(start, n) || !InNetwork(final, n) || start == final)
        return {};
    // The search visits every node in the same order whether or not it stops at final, so the
    // route is the one the whole tree holds.
    return RouteInTree(ShortestRouteTree(n, start), n, start, final);
}

std::vector<wxString> TrafficPatterns(int n) { return weave::BitPatterns(n); }

void CarryTraffic(const NetworkParams& params, weave::LoadSheet& sheet)
{
    const int n = params.dimension;
    if (!Accepted(n))
        return;
    const int count = n << n;
    std::vector<int> number(static_cast<size_t>(count));
    for (int at = 0; at < count; ++at)
        number[static_cast<size_t>(at)] = sheet.NumberOf({at / n, at % n, 0});
    // One search per source serves all its destinations.
    int treeOf = -1;
    std::vector<int> parent;
    std::vector<int> route;
    weave::SpreadTraffic(
        params.traffic, count, count,
        [&](int s) {
            const int w = weave::BitDestination(params.traffic.pattern, s / n, n);
            return w < 0 ? -1 : Index({w, s % n}, n);
        },
        [&](int s, int d, double amount) {
            const Node start{s / n, s % n};
            if (treeOf != s)
            {
                parent = ShortestRouteTree(n, start);
                treeOf = s;
            }
            route.clear();
            if (s != d)
                for (const Node& next : RouteInTree(parent, n, start, {d / n, d % n}))
                    route.push_back(number[static_cast<size_t>(Index(next, n))]);
            sheet.Carry(number[static_cast<size_t>(s)], route, amount);
        });
}

std::vector<Node> HamiltonianCycle(int n)
{
    std::vector<Node> cycle;
    // The search for flips that go round the positions finds them up to n = 5; above, it finds
    // none and would search for hours to say so.
    if (!Accepted(n) || n > kMaxCycleDimension)
        return cycle;
    std::vector<bool> seen(static_cast<size_t>(1) << n, false);
    seen[0] = true;
    std::vector<int> flips;
    if (!FindFlips(n, 0, seen, flips))
        return cycle;
    int corner = 0;
    for (size_t k = 0; k < flips.size(); ++k)
    {
        // Entered by the flip before (the closing one for corner 0), left by this one.
        const int entry = flips[(k + flips.size() - 1) % flips.size()];
        const int exit = flips[k];
        const int step = exit == (entry + 1) % n ? n - 1 : 1;   // away from the exit first
        for (int i = entry, visited = 0; visited < n; i = (i + step) % n, ++visited)
            cycle.push_back({corner, i});
        corner ^= 1 << exit;
    }
    return cycle;
}

void BuildNetwork(const NetworkParams& params, PointList* points, LineList* lines)
{
    if (!Accepted(params.dimension) || !points || !lines)
        return;
    Net net;
    net.n = params.dimension;
    Node start{-1, -1}, final{-1, -1};
    AddNodes(net, params, points, &start, &final);
    AddLinks(net, lines);
    if (params.traffic.Shown())
        return;   // the loads are the picture
    if (InNetwork(start, net.n) && InNetwork(final, net.n))
        MarkRoute(net, start, final);
    if (params.topologyText == kHamiltonianCycle)
        NestCycle(net);
}

} // namespace ccc
