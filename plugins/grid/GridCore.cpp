// Torus and mesh networks without any controls: nodes, edges, wrap-around arcs, routes, nestings.
#include "GridCore.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <cmath>
#include <cstdlib>

#include "NetworkKit.h"

namespace grid
{

const wchar_t* const kHamiltonianPath = L"Hamiltonian Path";
const wchar_t* const kHamiltonianCycle = L"Hamiltonian Cycle";
const wchar_t* const kMesh = L"Mesh";

void NormaliseSizes(GridParams& params)
{
    params.dimension = std::clamp(params.dimension, 1, 3);
    params.length = std::clamp(params.length, 1, kMaxLength);
    params.width = params.dimension >= 2 ? std::clamp(params.width, 1, kMaxWidth) : 1;
    params.high = params.dimension >= 3 ? std::clamp(params.high, 1, kMaxHigh) : 1;
}

namespace
{

// "i", "i,j" or "i,j,k" by hand: a formatted string per node was a sixth of building a
// 32 x 32 x 32 torus.
std::string Coordinates(int dimension, int i, int j, int k)
{
    std::string text = std::to_string(i);
    if (dimension >= 2)
        text += ',' + std::to_string(j);
    if (dimension >= 3)
        text += ',' + std::to_string(k);
    return text;
}

} // namespace

wxString KeyText(int dimension, int i, int j, int k)
{
    return wxString::FromAscii(('{' + Coordinates(dimension, i, j, k) + '}').c_str());
}

wxString NodeLabel(int dimension, int i, int j, int k) { return wxString::FromAscii(Coordinates(dimension, i, j, k).c_str()); }

std::vector<wxString> PointItems(int dimension, int length, int width, int high)
{
    std::vector<wxString> items;
    for (int i = 0; i < length; ++i)
        for (int j = 0; j < width; ++j)
            for (int k = 0; k < high; ++k)
                items.push_back(KeyText(dimension, i, j, k));
    return items;
}

const int kMinSpacing = 24;

int Spacing(int length, int width, int high)
{
    // The network keeps within 400 units while its nodes stay apart; beyond the sizes that fit,
    // it grows so that neighbouring spheres (11 units across) never touch.
    const int fitted = std::min({400 / std::max(length, 1), 400 / std::max(width, 1), 200 / std::max(high, 1)});
    return std::max(fitted, kMinSpacing);
}

std::vector<wxString> OfferedTopologies(bool torus, int length, int width, int high)
{
    std::vector<wxString> items;
    items.push_back(kHamiltonianPath);
    if (torus)
    {
        items.push_back(kMesh);
        if (high == 1)
            items.push_back(kHamiltonianCycle);
    }
    else if (high == 1 && length >= 2 && width >= 2 && (length * width) % 2 == 0)
    {
        items.push_back(kHamiltonianCycle);
    }
    return items;
}

bool IsOffered(bool torus, int length, int width, int high, const wxString& topology)
{
    const std::vector<wxString> offered = OfferedTopologies(torus, length, width, high);
    return std::find(offered.begin(), offered.end(), topology) != offered.end();
}

namespace
{

weave::LineIndex::Key KeyOf(const Coord& at) { return weave::LineIndex::Key{at.c[0], at.c[1], at.c[2]}; }

int Sign(int value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

// One build: owns nothing, appends to the host's lists and marks what it appended.
class Builder
{
public:
    Builder(GridParams& params, PointList* points, LineList* lines)
        : m_params(params), m_points(points), m_lines(lines)
    {
        m_size[0] = params.length;
        m_size[1] = params.width;
        m_size[2] = params.high;
        m_count = params.length * params.width * params.high;
    }

    void Run()
    {
        BuildNodes();
        MirrorX();
        BuildEdges();
        if (m_params.torus)
            BuildWrapArcs();
        if (m_params.traffic.Shown())
            ;   // the loads are the picture
        else if (RouteKnown())
            RouteWalk();
        else
            RunNesting();
        LabelNodes();
        AssignDrawOrders();
    }

private:
    void BuildNodes()
    {
        m_spacing = Spacing(m_params.length, m_params.width, m_params.high);
        m_params.spacing = static_cast<float>(m_spacing);
        // Key texts are only needed to recognise the chosen ends.
        const bool compare = !m_params.startText.empty() || !m_params.finalText.empty();
        m_nodes.reserve(m_count);
        for (int i = 0; i < m_params.length; ++i)
            for (int j = 0; j < m_params.width; ++j)
                for (int k = 0; k < m_params.high; ++k)
                {
                    bool chosen = false;
                    if (compare)
                    {
                        const wxString key = KeyText(m_params.dimension, i, j, k);
                        if (key == m_params.startText)
                        {
                            SetCoord(m_params.start, i, j, k);
                            chosen = true;
                        }
                        if (key == m_params.finalText)
                        {
                            SetCoord(m_params.final, i, j, k);
                            chosen = true;
                        }
                    }
                    Point* node = new Point(i, j, k, m_spacing * i, m_spacing * j, m_spacing * k);
                    if (OnRing())
                    {
                        // A ring of one dimension is drawn as a circle, so that going round from
                        // the last node to the first is a step to a neighbour, as it is.
                        const double radius = RingRadius();
                        const double angle = 2.0 * M_PI * i / m_params.length;
                        node->x = static_cast<wxInt32>(std::lround(radius + radius * std::cos(angle)));
                        node->y = static_cast<wxInt32>(std::lround(radius + radius * std::sin(angle)));
                        node->z = 0;
                    }
                    node->state = chosen ? 1 : 0;
                    m_points->Append(node);
                    m_nodes.push_back(node);
                }
    }

    bool OnRing() const { return m_params.torus && m_params.dimension == 1 && m_params.length >= 3; }
    // The circle spans about as much of the view as the row of the longest ring would.
    double RingRadius() const { return 160.0; }

    void MirrorX()
    {
        m_largestX = weave::MirrorX(m_nodes);
        m_params.largestX = m_largestX;
    }

    Point* NodeAt(int i, int j, int k) const
    {
        return m_nodes[(static_cast<size_t>(i) * m_params.width + j) * m_params.high + k];
    }

    // Each pair of neighbours once, from the larger coordinate to the smaller, the lower
    // neighbours of a node in list order.
    void BuildEdges()
    {
        for (int i = 0; i < m_params.length; ++i)
            for (int j = 0; j < m_params.width; ++j)
                for (int k = 0; k < m_params.high; ++k)
                {
                    const Point& a = *NodeAt(i, j, k);
                    if (i > 0)
                        weave::AppendLine(m_lines, a, *NodeAt(i - 1, j, k));
                    if (j > 0)
                        weave::AppendLine(m_lines, a, *NodeAt(i, j - 1, k));
                    if (k > 0)
                        weave::AppendLine(m_lines, a, *NodeAt(i, j, k - 1));
                }
    }

    // Six segments from the node at n - 1 round to the node at 0. The ends carry the keys of
    // the link, not of their own position, so marking a link finds all six; with two nodes on
    // the axis the direct line is the link and the arc answers to nothing.
    void AppendArc(int axis, int i, int j, int k)
    {
        const int n = m_size[axis];
        const double s = m_params.spacing;
        const double half = (n - 1) * 0.5 * s;
        // The arc rises well clear of its row, higher for a longer row, so that a hop round the
        // ring is seen as one jump and never as a walk along the row beneath it.
        const double bulge = std::max(0.6 * s, 0.45 * half);

        Coord nearEnd{{i, j, k}};
        Coord farEnd{{i, j, k}};
        nearEnd.c[axis] = 0;
        farEnd.c[axis] = n - 1;
        if (n == 2)
            nearEnd = Coord{{-1, -1, -1}};

        int px[7], py[7], pz[7];
        for (int t = 0; t <= 6; ++t)
        {
            const double theta = weave::ArcAngle(t, 6);
            const double along = half * (1 + std::cos(theta));
            const double out = bulge * std::sin(theta);
            switch (axis)
            {
            case 0:
                px[t] = m_largestX - static_cast<int>(along);
                py[t] = static_cast<int>(s * j);
                pz[t] = static_cast<int>(s * k + out);
                break;
            case 1:
                px[t] = m_largestX - static_cast<int>(s * i);
                py[t] = static_cast<int>(along);
                pz[t] = static_cast<int>(s * k + out);
                break;
            default:
                px[t] = m_largestX - static_cast<int>(s * i + out);
                py[t] = static_cast<int>(s * j);
                pz[t] = static_cast<int>(along);
                break;
            }
        }
        for (int t = 1; t <= 6; ++t)
        {
            Point* from = weave::NewEnd(nearEnd.c[0], nearEnd.c[1], nearEnd.c[2], px[t - 1], py[t - 1], pz[t - 1]);
            Point* to = weave::NewEnd(farEnd.c[0], farEnd.c[1], farEnd.c[2], px[t], py[t], pz[t]);
            m_lines->Append(new Line(from, to));
        }
    }

    void BuildWrapArcs()
    {
        if (OnRing())
        {
            // On the circle the link from the last node to the first is as short as any other.
            weave::AppendLine(m_lines, *NodeAt(m_params.length - 1, 0, 0), *NodeAt(0, 0, 0));
            return;
        }
        if (m_params.length >= 2)
            for (int j = 0; j < m_params.width; ++j)
                for (int k = 0; k < m_params.high; ++k)
                    AppendArc(0, 0, j, k);
        if (m_params.width >= 2)
            for (int i = 0; i < m_params.length; ++i)
                for (int k = 0; k < m_params.high; ++k)
                    AppendArc(1, i, 0, k);
        if (m_params.high >= 2)
            for (int i = 0; i < m_params.length; ++i)
                for (int j = 0; j < m_params.width; ++j)
                    AppendArc(2, i, j, 0);
    }

    bool InGrid(const int* at) const
    {
        for (int axis = 0; axis < 3; ++axis)
            if (at[axis] < 0 || at[axis] >= m_size[axis])
                return false;
        return true;
    }

    // Ends left over from an earlier build with other sizes name no node: no route then.
    bool RouteKnown() const
    {
        const bool startSet = m_params.start[0] != -1 && m_params.start[1] != -1 && m_params.start[2] != -1;
        const bool finalSet = m_params.final[0] != -1 && m_params.final[1] != -1 && m_params.final[2] != -1;
        return startSet && finalSet && InGrid(m_params.start) && InGrid(m_params.final);
    }

    void EnsureIndexes()
    {
        if (m_indexed)
            return;
        m_lineIndex.Build(*m_lines);
        if (!m_nodesIndexed)
            m_nodeIndex.Build(*m_points);
        m_indexed = m_nodesIndexed = true;
    }

    void MarkLines(int time, int state, const Coord& a, const Coord& b) { MarkLines(m_lineIndex, time, state, a, b); }
    static void MarkLines(const weave::LineIndex& index, int time, int state, const Coord& a, const Coord& b)
    {
        for (Line* line : index.Between(KeyOf(a), KeyOf(b)))
        {
            line->state = state;
            line->time = time;
        }
    }

    void MarkNode(int time, int state, const Coord& at)
    {
        weave::MarkNode(m_nodeIndex.Find(at.c[0], at.c[1], at.c[2]), state, time);
    }

    void RouteWalk()
    {
        Coord current{{m_params.start[0], m_params.start[1], m_params.start[2]}};
        const Coord final{{m_params.final[0], m_params.final[1], m_params.final[2]}};
        const std::vector<Coord> route = Route(m_params.torus, m_size, current, final);
        // Only the lines between the route's own nodes: at 32 x 32 x 32 an index of every line
        // took four times as long as building the network.
        std::unordered_set<weave::LineIndex::Key, weave::LineIndex::KeyHash> onRoute{KeyOf(current)};
        for (const Coord& c : route)
            onRoute.insert(KeyOf(c));
        weave::LineIndex index;
        for (Line* line : *m_lines)
            if (onRoute.count({line->from->id, line->from->id2, line->from->id3}) &&
                onRoute.count({line->to->id, line->to->id2, line->to->id3}))
                index.Add(line);
        if (!m_nodesIndexed)
            m_nodeIndex.Build(*m_points);
        m_nodesIndexed = true;
        int t = 1;
        for (const Coord& next : route)
        {
            MarkLines(index, t, 1, next, current);
            MarkNode(t, 3, next);
            current = next;
            SetCoord(m_params.start, current.c[0], current.c[1], current.c[2]);
            ++t;
        }
    }

    // A tour the sizes cannot close, or a guest the network does not offer, is never drawn,
    // whatever text the editable topology box holds.
    void RunNesting()
    {
        const wxString& topology = m_params.topologyText;
        if (!IsOffered(m_params.torus, m_params.length, m_params.width, m_params.high, topology))
            return;
        if (topology == kHamiltonianPath)
            NestHamiltonianPath();
        else if (topology == kHamiltonianCycle)
            NestHamiltonianCycle();
        else if (topology == kMesh)
            NestMesh();
    }

    void NestHamiltonianPath()
    {
        EnsureIndexes();
        const int length = m_params.length;
        const int width = m_params.width;
        const Coord origin{{0, 0, 0}};
        Coord current = origin;
        int rx = length - 1;
        int ry = width - 1;
        int rz = m_params.high - 1;
        int t = 1;
        for (int step = 1; step < m_count; ++step)
        {
            Coord next = current;
            if (rx != 0)
            {
                next.c[0] += Sign(rx);
                rx -= Sign(rx);
            }
            else if (ry != 0)
            {
                next.c[1] += Sign(ry);
                ry -= Sign(ry);
                rx = next.c[0] < length - 1 ? length - 1 : -(length - 1);
            }
            else if (rz > 0)
            {
                next.c[2] += 1;
                rz -= 1;
                rx = next.c[0] < length - 1 ? length - 1 : -(length - 1);
                ry = next.c[1] < width - 1 ? width - 1 : -(width - 1);
            }
            else
            {
                break;
            }
            MarkLines(t, 2, current, next);
            MarkNode(t, 3, next);
            current = next;
            ++t;
        }
        MarkNode(1, 2, origin);
        MarkNode(m_count - 1, 2, current);
    }

    void NestHamiltonianCycle()
    {
        if (m_params.torus && (m_params.length == 1 || m_params.width == 1))
        {
            // The ring itself is the cycle.
            for (LineList::compatibility_iterator it = m_lines->GetFirst(); it; it = it->GetNext())
            {
                it->GetData()->state = 2;
                it->GetData()->time = 1;
            }
            return;
        }
        EnsureIndexes();
        // The tour snakes back across the axis it did not run first; on the mesh an odd length
        // would leave it one column short of home, so it runs along j first then.
        const bool jFirst = !m_params.torus && m_params.length % 2 == 1;
        const int first = jFirst ? 1 : 0;
        const int second = jFirst ? 0 : 1;
        const int firstSize = m_size[first];
        const int secondSize = m_size[second];

        const Coord origin{{0, 0, 0}};
        Coord current = origin;
        int runFirst = firstSize - 1;
        int runSecond = secondSize - 1;
        int t = 1;
        for (int step = 1; step < m_count; ++step)
        {
            Coord next = current;
            if (runFirst > 0)
            {
                next.c[first] += 1;
                runFirst -= 1;
            }
            else if (runSecond > 0)
            {
                next.c[second] += 1;
                runSecond -= 1;
            }
            else if (runSecond < 0)
            {
                next.c[second] -= 1;
                runSecond += 1;
            }
            else
            {
                next.c[first] -= 1;
                if (next.c[second] == 1)
                    runSecond = secondSize - 2;
                else if (next.c[second] == secondSize - 1)
                    runSecond = 2 - secondSize;
            }
            MarkLines(t, 2, current, next);
            MarkNode(t, 3, next);
            current = next;
            ++t;
        }
        MarkLines(m_count, 2, origin, current);
        MarkNode(1, 3, origin);
    }

    static int AgreeingKeys(const Point& a, const Point& b)
    {
        return (a.id == b.id) + (a.id2 == b.id2) + (a.id3 == b.id3);
    }

    // The grid lines alone are the mesh; the arcs are what makes it a torus.
    void NestMesh()
    {
        for (Point* node : m_nodes)
        {
            node->state = 2;
            node->time = 1;
        }
        for (LineList::compatibility_iterator it = m_lines->GetFirst(); it; it = it->GetNext())
        {
            Line* line = it->GetData();
            const Point& from = *line->from;
            const Point& to = *line->to;
            if (AgreeingKeys(from, to) == 2 && (from.id + from.id2 + from.id3) - (to.id + to.id2 + to.id3) == 1)
            {
                line->state = 2;
                line->time = 1;
            }
        }
    }

    void LabelNodes()
    {
        for (Point* node : m_nodes)
            node->label = NodeLabel(m_params.dimension, node->id, node->id2, node->id3);
    }

    void AssignDrawOrders()
    {
        int order = 0;
        for (PointList::compatibility_iterator it = m_points->GetFirst(); it; it = it->GetNext())
        {
            it->GetData()->drawOrder = order;
            order += 2;
        }
        order = 0;
        for (LineList::compatibility_iterator it = m_lines->GetFirst(); it; it = it->GetNext())
            it->GetData()->drawOrder = order++;
    }

    static void SetCoord(int* coord, int i, int j, int k)
    {
        coord[0] = i;
        coord[1] = j;
        coord[2] = k;
    }

    GridParams& m_params;
    PointList* m_points;
    LineList* m_lines;
    int m_size[3];
    int m_count;
    int m_spacing = 0;
    int m_largestX = -1;
    std::vector<Point*> m_nodes;   // this build's nodes in list order
    bool m_indexed = false;
    bool m_nodesIndexed = false;
    weave::LineIndex m_lineIndex;
    weave::NodeIndex m_nodeIndex;
};

} // namespace

std::vector<Coord> Route(bool torus, const int sizes[3], const Coord& start, const Coord& final)
{
    std::vector<Coord> route;
    Route(torus, sizes, start, final, route);
    return route;
}

void Route(bool torus, const int sizes[3], const Coord& start, const Coord& final, std::vector<Coord>& route)
{
    route.clear();
    Coord current = start;
    for (int axis = 0; axis < 3; ++axis)
    {
        const int n = sizes[axis];
        const int distance = std::abs(current.c[axis] - final.c[axis]);
        const bool round = torus && n > 2 && distance > n - distance;
        int direction = current.c[axis] < final.c[axis] ? 1 : -1;
        if (round)
            direction = -direction;
        // Each axis needs fewer than n steps either way.
        for (int guard = 0; current.c[axis] != final.c[axis] && guard < n; ++guard)
        {
            int& moved = current.c[axis];
            if (torus && moved == 0 && direction < 0)
                moved = n - 1;
            else if (torus && moved == n - 1 && direction > 0)
                moved = 0;
            else
                moved += direction;
            route.push_back(current);
        }
    }
}

namespace
{

// The sizes of the axes the dimension has, as the patterns see its coordinates.
std::vector<int> AxisSizes(const GridParams& params)
{
    const int sizes[3] = {params.length, params.width, params.high};
    return std::vector<int>(sizes, sizes + std::clamp(params.dimension, 1, 3));
}

} // namespace

std::vector<wxString> TrafficPatterns(const GridParams& params)
{
    GridParams sized = params;
    NormaliseSizes(sized);
    return weave::DigitPatterns(AxisSizes(sized));
}

void CarryTraffic(const GridParams& params, weave::LoadSheet& sheet)
{
    GridParams sized = params;
    NormaliseSizes(sized);
    const int sizes[3] = {sized.length, sized.width, sized.high};
    const std::vector<int> axes = AxisSizes(sized);
    const int count = sizes[0] * sizes[1] * sizes[2];
    // Node number n is (i, j, k) with k innermost, as the lists show them.
    auto coordOf = [&](int n) { return Coord{{n / (sizes[1] * sizes[2]), n / sizes[2] % sizes[1], n % sizes[2]}}; };
    std::vector<int> number(static_cast<size_t>(count));
    for (int n = 0; n < count; ++n)
    {
        const Coord c = coordOf(n);
        number[static_cast<size_t>(n)] = sheet.NumberOf({c.c[0], c.c[1], c.c[2]});
    }
    auto indexOf = [&](const Coord& c) { return (c.c[0] * sizes[1] + c.c[1]) * sizes[2] + c.c[2]; };
    std::vector<Coord> hops;
    if (params.traffic.pattern == weave::kUniformTraffic)
    {
        // Dimension-order routes decompose: while a message moves along axis a, the axes before
        // it already hold the destination's coordinates and those after it the source's, so
        // every ring along axis a carries each pair (s_a, d_a) of its positions from N / n_a
        // sources, 1 / N each: the uniform traffic of that ring alone, 1 / n_a a pair. One ring's
        // loads per axis, not N squared routes.
        sheet.Inject(count);
        for (size_t axis = 0; axis < axes.size(); ++axis)
        {
            const int n = sizes[axis];
            std::vector<double> ring(static_cast<size_t>(n * n), 0.0); // (from, to) positions
            double distances = 0.0;
            for (int s = 0; s < n; ++s)
                for (int d = 0; d < n; ++d)
                {
                    Coord from{{0, 0, 0}}, to{{0, 0, 0}};
                    from.c[axis] = s;
                    to.c[axis] = d;
                    Route(sized.torus, sizes, from, to, hops);
                    int at = s;
                    for (const Coord& next : hops)
                    {
                        ring[static_cast<size_t>(at * n + next.c[axis])] += 1.0 / n;
                        at = next.c[axis];
                    }
                    distances += static_cast<double>(hops.size());
                }
            sheet.AddHops(static_cast<double>(count) * distances / (static_cast<double>(n) * n));
            for (int node = 0; node < count; ++node)
            {
                const Coord c = coordOf(node);
                if (c.c[axis] != 0)
                    continue; // one visit per ring
                for (int a = 0; a < n; ++a)
                    for (int b = 0; b < n; ++b)
                    {
                        const double load = ring[static_cast<size_t>(a * n + b)];
                        if (load == 0.0)
                            continue;
                        Coord ca = c, cb = c;
                        ca.c[axis] = a;
                        cb.c[axis] = b;
                        sheet.AddLoad(sheet.Channel(number[static_cast<size_t>(indexOf(ca))],
                                                    number[static_cast<size_t>(indexOf(cb))]),
                                      load);
                    }
            }
        }
        return;
    }
    std::vector<int> route;
    weave::SpreadTraffic(
        params.traffic, count, count,
        [&](int s) {
            const Coord c = coordOf(s);
            std::vector<int> coordinates(c.c, c.c + axes.size());
            if (!weave::DigitDestination(params.traffic.pattern, coordinates, axes))
                return -1;
            Coord d{{0, 0, 0}};
            for (size_t axis = 0; axis < axes.size(); ++axis)
                d.c[axis] = coordinates[axis];
            return indexOf(d);
        },
        [&](int s, int d, double amount) {
            route.clear();
            Route(sized.torus, sizes, coordOf(s), coordOf(d), hops);
            for (const Coord& next : hops)
                route.push_back(number[static_cast<size_t>(indexOf(next))]);
            sheet.Carry(number[static_cast<size_t>(s)], route, amount);
        });
}

void BuildNetwork(GridParams& params, PointList* points, LineList* lines)
{
    NormaliseSizes(params);
    Builder(params, points, lines).Run();
}

} // namespace grid
