// The hypercube network, its dimension-ordered route and its five nestings, without any display.
#include "HypercubeNetwork.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

#include "NetworkKit.h"

namespace hypercube
{

const wxChar* const kHamiltonianPath = wxT("Hamiltonian Path");
const wxChar* const kHamiltonianCycle = wxT("Hamiltonian Cycle");
const wxChar* const kBinaryTree = wxT("Binary Tree");
const wxChar* const kBinaryTreeCoin = wxT("Binary Tree (Flipping-a-coin)");
const wxChar* const kMesh = wxT("Mesh (1,2,*)");

// Seeded with whole seconds, so two builds within the same second draw the same root.
void ClockRandom::Seed() { m_engine.seed(static_cast<unsigned>(std::time(nullptr))); }

unsigned ClockRandom::Next() { return static_cast<unsigned>(m_engine()); }

const wxChar* DimensionName(int dimension)
{
    static const wxChar* const names[] = {wxT("Point"),     wxT("Line"),      wxT("Square"),
                                          wxT("Cube"),      wxT("Tesseract"), wxT("Penteract"),
                                          wxT("Hexeract"),  wxT("Hepteract"), wxT("Octeract"),
                                          wxT("Enneract")};
    // Only 0 to 9 have names. Anything else gives null, and the caller then shows "%d-cube".
    return dimension >= 0 && dimension < 10 ? names[dimension] : nullptr;
}

wxString NodeListText(int node, int dimension)
{
    return "(" + weave::BinaryDigits(static_cast<unsigned>(node), dimension) + ")";
}

namespace
{

// Node roles and line roles as the host draws them.
enum { kNormal = 0, kSelected = 1, kNested = 2, kVisited = 3 };
enum { kRouted = 1 };

// The network being built, with the lookups that routing and nesting need.
struct Net
{
    // n is the clamped dimension and count is 2^n. Node ids run from 0 to count-1 and equal their
    // index in nodes.
    int n = 0;
    int count = 1;
    int spacing = 450;
    std::vector<Point*> nodes;   // position in the list == node id
    LineList* lines = nullptr;
    weave::LineIndex index;
    std::vector<std::vector<Line*>> incident;   // per node, lines touching it in list order

    Point* Node(int id) const
    {
        // Out-of-range ids, including -1, give null. Callers can therefore pass unset or leftover
        // ids without checking them first.
        return id >= 0 && id < count ? nodes[static_cast<size_t>(id)] : nullptr;
    }

    bool IsFree(int id) const
    {
        const Point* node = Node(id);
        // A node is free when it exists and is not yet nested. Both nest walks use this to avoid
        // reusing a node.
        return node && node->state != kNested;
    }

    // Every still normal line of edge u-v takes the role; reports whether any did.
    bool MarkEdge(int u, int v, int state, int time)
    {
        // False when either id names no node, as well as when MarkLink marks nothing.
        return Node(u) && Node(v) && weave::MarkLink(index, {u, 0, 0}, {v, 0, 0}, state, time);
    }

    // The node takes the role unless it is a route end or already nested.
    bool MarkNode(int id, int state, int time) { return weave::MarkNode(Node(id), state, time); }

    void BuildIncident()
    {
        // Each arc segment carries the ids of its edge's two nodes, so a wrap edge adds all its
        // eight segments here. A line whose ends share an id is added once.
        incident.assign(static_cast<size_t>(count), {});
        for (LineList::compatibility_iterator it = lines->GetFirst(); it; it = it->GetNext())
        {
            Line* line = it->GetData();
            if (Node(line->from->id))
                incident[static_cast<size_t>(line->from->id)].push_back(line);
            if (line->to->id != line->from->id && Node(line->to->id))
                incident[static_cast<size_t>(line->to->id)].push_back(line);
        }
    }
};

// Given one end's id, returns the id of the other end.
int OtherEnd(const Line* line, int end) { return line->from->id == end ? line->to->id : line->from->id; }

// Axis 0 is x, axis 1 is y, and any other axis is z.
int& Coordinate(Point& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }
int Coordinate(const Point& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

void AddNodes(Net& net, const NetworkParams& params, PointList* points, NetworkResult& result)
{
    net.nodes.reserve(static_cast<size_t>(net.count));
    for (int i = 0; i < net.count; ++i)
    {
        Point* node = new Point(i, 0, 0, 0, 0, 0);
        for (int k = 0; k < net.n; ++k)
            if ((i >> k) & 1)
                Coordinate(*node, k % 3) += net.spacing * (k / 3 + 1);
        const wxString text = NodeListText(i, net.n);
        // When both texts name the same node, it is selected once and both ends resolve to it.
        // Without a match, result keeps the ends passed in.
        if (text == params.startText)
        {
            result.startNode = i;
            node->state = kSelected;
        }
        if (text == params.finalText)
        {
            result.finalNode = i;
            node->state = kSelected;
        }
        // Even draw orders, one per node, in id order.
        node->drawOrder = 2 * i;
        points->Append(node);
        net.nodes.push_back(node);
    }

    // Mirrored in x: node 0 sits at the largest x, the nodes with every x bit set at 0.
    weave::MirrorX(net.nodes);
    for (Point* node : net.nodes)
    {
        node->label = weave::BinaryDigits(static_cast<unsigned>(node->id), net.n);
    }
}

// Half an ellipse of eight segments over the edge axis, from the larger end to the smaller.
void AddArc(Net& net, const Point& a, const Point& b, int& arcCount)
{
    // The first axis on which the two ends differ. z is taken if x and y agree.
    int axis = 0;
    while (axis < 2 && Coordinate(a, axis) == Coordinate(b, axis))
        ++axis;
    const int a1 = Coordinate(a, axis);
    const int a2 = Coordinate(b, axis);
    // h is half the gap along that axis and m is its lower end. The arc's height is radius, a
    // sixth of the spacing.
    const int h = std::abs(a1 - a2) / 2;
    const int m = std::min(a1, a2);
    const float radius = static_cast<float>(net.spacing / 6);

    auto endAt = [&](const Point& end, double theta) {
        Point at(end.id, 0, 0, end.x, end.y, end.z);
        Coordinate(at, axis) = weave::ArcAlong(h, m, theta);
        // x and y edges bulge upwards, z edges sideways, so no arc crosses the inner cubes.
        if (axis == 2)
            at.x = weave::ArcOut(radius, theta, b.x);
        else
            at.z = weave::ArcOut(radius, theta, a.z);
        return weave::NewEnd(at);
    };

    for (int j = 0; j < 8; ++j)
    {
        // Segment j runs from angle j/8 to (j+1)/8. Consecutive segments share an end point, so
        // the eight together form one curve from a to b.
        Line* line = new Line(endAt(a, weave::ArcAngle(j, 8)), endAt(b, weave::ArcAngle(j + 1, 8)));
        line->drawOrder = 5 + arcCount++;
        net.lines->Append(line);
        net.index.Add(line);
    }
}

void AddEdges(Net& net)
{
    int straightCount = 0;
    int arcCount = 0;
    std::vector<int> neighbours;
    for (const Point* a : net.nodes)
    {
        // The nodes whose digits differ from a's in exactly one position, in list order.
        neighbours.clear();
        for (int k = 0; k < net.n; ++k)
            neighbours.push_back(a->id ^ (1 << k));
        std::sort(neighbours.begin(), neighbours.end());
        for (int id : neighbours)
        {
            const Point* b = net.Node(id);
            // The edge may already exist from the other side, because a visited b earlier.
            if (!b || !net.index.Between({a->id, 0, 0}, {b->id, 0, 0}).empty())
                continue;
            const int distance = std::abs(a->x - b->x) + std::abs(a->y - b->y) + std::abs(a->z - b->z);
            // Bits 0 to 2 place neighbours exactly one spacing apart, so they get a straight line.
            // Higher bits are two or more spacings apart and get an arc. For example, with n = 4,
            // the bit-3 edges are 224 apart and are drawn as arcs.
            if (distance == net.spacing)
            {
                Line* line = weave::AppendLine(net.lines, *a, *b);
                line->drawOrder = straightCount++;
                net.index.Add(line);
            }
            else
                AddArc(net, *a, *b, arcCount);
        }
    }
}

void MarkRoute(Net& net, int from, int to)
{
    int hop = 0;
    int current = from;
    // Hops are numbered from 1 in route order. MarkNode leaves the selected final node as it is.
    for (int next : Route(net.n, from, to))
    {
        ++hop;
        net.MarkEdge(current, next, kRouted, hop);
        net.MarkNode(next, kVisited, hop);
        current = next;
    }
}

// Consecutive codes differ in one bit, so each pair is a cube edge. For example, Gray(1..3) are 1,
// 3 and 2.
int Gray(int k) { return k ^ (k >> 1); }

void NestHamiltonian(Net& net, bool path)
{
    // A path takes count-1 steps. A cycle takes one more step, from Gray(count-1), which has only
    // the top bit set, back to 0.
    const int steps = path ? net.count - 1 : net.count;
    for (int k = 0; k < steps; ++k)
    {
        const int t = k + 1;
        const int a = Gray(k);
        // For example, with n = 2 the cycle runs 0-1-3-2-0. The last step is at time 4.
        const int b = k + 1 == net.count ? 0 : Gray(k + 1);
        net.MarkEdge(a, b, kNested, t);
        net.MarkNode(b, kVisited, t);
        if (k == steps - 1)
        {
            if (path)
            {
                // The path's two ends show as nested, its inner nodes as visited.
                net.MarkNode(0, kNested, 1);
                net.MarkNode(b, kNested, t);
            }
            else
                net.MarkNode(0, kVisited, 1);   // closed at time N, but it is where the cycle starts
        }
    }
}

void NestMesh(Net& net)
{
    net.BuildIncident();
    // The ladder starts with the rung 0-2. Each new rung g-f is joined to the last rung's ends d
    // and e by nested edges that are still free.
    const int rungs = net.count / 2;   // 2^(n-1)
    std::vector<std::pair<int, int>> rung(static_cast<size_t>(rungs) + 1, {-1, -1});
    rung[0] = {0, 2};
    net.MarkNode(0, kNested, 1);
    net.MarkNode(2, kNested, 1);
    net.MarkEdge(0, 2, kNested, 1);

    auto candidates = [&](int end) -> const std::vector<Line*>& {
        static const std::vector<Line*> none;
        return net.Node(end) ? net.incident[static_cast<size_t>(end)] : none;
    };

    for (int r = 1; r <= rungs; ++r)
    {
        const int d = rung[static_cast<size_t>(r - 1)].first;
        const int e = rung[static_cast<size_t>(r - 1)].second;
        const int t = r + 1;
        std::pair<int, int> found(-1, -1);
        for (const Line* toG : candidates(d))
        {
            const int g = OtherEnd(toG, d);
            if (toG->state == kNested || !net.IsFree(g))
                continue;
            for (const Line* toF : candidates(e))
            {
                const int f = OtherEnd(toF, e);
                // g and f must differ by exactly 2 in id. The first pair found in incident-list
                // order is taken.
                if (toF->state != kNested && net.IsFree(f) && std::abs(g - f) == 2)
                {
                    found = {g, f};
                    break;
                }
            }
            if (found.first != -1)
                break;
        }
        // If no pair is found, the rung stays (-1,-1). Its marks fail on null nodes, and every
        // later rung then finds no candidates.
        rung[static_cast<size_t>(r)] = found;
        const int g = found.first;
        const int f = found.second;
        net.MarkEdge(d, g, kNested, t);
        net.MarkEdge(e, f, kNested, t);
        net.MarkEdge(f, g, kNested, t);
        net.MarkNode(g, kNested, t);
        net.MarkNode(f, kNested, t);
    }
}

void NestBinaryTree(Net& net, RandomSource& random)
{
    // Node count of a complete binary tree of n - 1 levels; the square takes three.
    int size = net.n >= 1 ? (1 << (net.n - 1)) - 1 : 0;
    if (net.n == 2)
        size = 3;
    std::vector<int> queue(static_cast<size_t>(std::max(size, 1)));

    random.Seed();
    // The root is chosen at random among all count nodes.
    const int root = static_cast<int>(random.Next() % static_cast<unsigned>(net.count));
    net.MarkNode(root, kNested, 1);
    queue[0] = root;
    int filled = 1;
    int t = 2;
    // A parent that is not yet in the queue cannot be taken: the tree stays incomplete.
    for (int parent = 0; filled < size - 1 && parent < filled; ++parent)
    {
        const int p = queue[static_cast<size_t>(parent)];
        for (int child = 0; child < 2; ++child)
            for (int j = 0; j < net.n; ++j)
            {
                const int candidate = p ^ (1 << (net.n - 1 - j));
                if (!net.IsFree(candidate))
                    continue;
                net.MarkEdge(p, candidate, kNested, t);
                net.MarkNode(candidate, kNested, t);
                ++t;
                queue[static_cast<size_t>(filled++)] = candidate;
                break;
            }
    }
}

// The heap level of an index. Entry 0 is level 1, entries 1 and 2 are level 2, and entries 3 to 6
// are level 3.
int Level(int entry)
{
    int level = 1;
    for (int above = entry + 1; above > 1; above >>= 1)
        ++level;
    return level;
}

void NestCoinTree(Net& net, int treeHeight, RandomSource& random)
{
    const int height = std::min(treeHeight, kMaxTreeHeight);
    // A full heap of the clamped height. For example, height 3 gives 7 slots, and i runs from 0 to
    // 2.
    const int size = height < 1 ? 0 : (1 << height) - 1;
    std::vector<int> tree(static_cast<size_t>(std::max(size, 1)));

    random.Seed();
    const int root = static_cast<int>(random.Next() % static_cast<unsigned>(net.count));
    tree[0] = root;
    net.MarkNode(root, kNested, 1);
    int t = 2;
    for (int i = 0; 2 * i + 2 < size; ++i)
    {
        const int p = tree[static_cast<size_t>(i)];
        // Each level moves along its own dimension; a point has none to move along.
        const int child = net.n > 0 ? p ^ (1 << (Level(i) % net.n)) : p;
        // The coin chooses which heap slot the child takes. The parent repeats itself in the other
        // slot and so moves down the tree.
        const bool childFirst = random.Next() % 2 != 0;
        tree[static_cast<size_t>(2 * i + 1)] = childFirst ? child : p;
        tree[static_cast<size_t>(2 * i + 2)] = childFirst ? p : child;
        const bool nodeMarked = net.MarkNode(child, kNested, t);
        const bool edgeMarked = net.MarkEdge(p, child, kNested, t);
        // The time advances only when this step marked something new, so repeated nodes or edges
        // share one time.
        if (nodeMarked || edgeMarked)
            ++t;
    }
}

void Nest(Net& net, const NetworkParams& params)
{
    ClockRandom clock;
    // A supplied random source takes precedence over the clock. An unknown or empty topology text
    // nests nothing.
    RandomSource& random = params.random ? *params.random : clock;
    const wxString& topology = params.topologyText;
    if (topology == kHamiltonianPath || topology == kHamiltonianCycle)
        NestHamiltonian(net, topology == kHamiltonianPath);
    else if (topology == kMesh)
        NestMesh(net);
    else if (topology == kBinaryTree)
        NestBinaryTree(net, random);
    else if (topology == kBinaryTreeCoin)
        NestCoinTree(net, params.treeHeight, random);
}

} // namespace

std::vector<int> Route(int n, int from, int to)
{
    std::vector<int> route;
    // Out-of-range input gives an empty route. So does from == to.
    if (n < 0 || n > kMaxDimension || from < 0 || to < 0 || from >= (1 << n) || to >= (1 << n))
        return route;
    int current = from;
    while (current != to)
    {
        // Dimension-ordered: the highest differing bit is fixed first. For example, with n = 3, 0
        // to 5 gives the route {4, 5}.
        int bit = n - 1;
        while (!(((current ^ to) >> bit) & 1))
            --bit;
        current ^= 1 << bit;
        route.push_back(current);
    }
    return route;
}

std::vector<wxString> TrafficPatterns(int dimension) { return weave::BitPatterns(std::clamp(dimension, 0, kMaxDimension)); }

void CarryTraffic(const NetworkParams& params, weave::LoadSheet& sheet)
{
    const int n = std::clamp(params.dimension, 0, kMaxDimension);
    const int count = 1 << n;
    // Maps each node id to the sheet's number for that node, which is what the loads and routes
    // are given in.
    std::vector<int> number(static_cast<size_t>(count));
    for (int id = 0; id < count; ++id)
        number[static_cast<size_t>(id)] = sheet.NumberOf({id, 0, 0});
    if (params.traffic.pattern == weave::kUniformTraffic)
    {
        // The route from s to s ^ x is the route from 0 to x with every node XORed by s: summed
        // over the sources, each channel of a dimension carries the same, 1 / N for every
        // destination x whose route from 0 crosses that dimension. N routes, not N squared.
        std::vector<double> crossings(static_cast<size_t>(n), 0.0);
        double hops = 0.0;
        for (int x = 0; x < count; ++x)
        {
            int at = 0;
            for (int next : Route(n, 0, x))
            {
                int bit = 0;
                // next differs from at in exactly one bit. This loop finds which bit.
                while (((at ^ next) >> bit) != 1)
                    ++bit;
                crossings[static_cast<size_t>(bit)] += 1.0;
                at = next;
                hops += 1.0;
            }
        }
        sheet.Inject(count);
        sheet.AddHops(hops);
        for (int u = 0; u < count; ++u)
            for (int bit = 0; bit < n; ++bit)
                sheet.AddLoad(sheet.Channel(number[static_cast<size_t>(u)], number[static_cast<size_t>(u ^ (1 << bit))]),
                              crossings[static_cast<size_t>(bit)] / count);
        return;
    }
    std::vector<int> route;
    weave::SpreadTraffic(
        params.traffic, count, count, [&](int s) { return weave::BitDestination(params.traffic.pattern, s, n); },
        [&](int s, int d, double amount) {
            // The route lists the nodes after s, converted to sheet numbers. The source itself is
            // passed separately.
            route.clear();
            for (int id : Route(n, s, d))
                route.push_back(number[static_cast<size_t>(id)]);
            sheet.Carry(number[static_cast<size_t>(s)], route, amount);
        });
}

NetworkResult BuildNetwork(const NetworkParams& params, PointList* points, LineList* lines)
{
    Net net;
    net.n = std::clamp(params.dimension, 0, kMaxDimension);
    net.count = 1 << net.n;
    // For example, n = 4 gives spacing 112. A point (n = 0) keeps 450.
    net.spacing = net.n >= 1 ? 450 / net.n : 450;
    net.lines = lines;

    // Starts from the ends carried in params. AddNodes replaces them with any node whose text
    // matches.
    NetworkResult result{params.startNode, params.finalNode, net.count, net.spacing};
    AddNodes(net, params, points, result);
    AddEdges(net);
    // While traffic is shown, neither the route nor the nesting is marked.
    if (params.traffic.Shown())
        return result;
    // Indices left over from another dimension name no node here.
    if (net.Node(result.startNode) && net.Node(result.finalNode))
        MarkRoute(net, result.startNode, result.finalNode);
    Nest(net, params);
    return result;
}

} // namespace hypercube
