// The k-ary n-tree, its destination-mod-k routes and the union of its shortest paths, without any display.
#include "FatTreeNetwork.h"

#include <algorithm>
#include <cmath>

namespace fattree
{

const wxChar* const kDestinationModK = wxT("Destination-mod-k");
const wxChar* const kAllShortestPaths = wxT("All shortest paths");

namespace
{

// Multiplies base into 1 exponent times; an exponent of 0 gives 1.
int Power(int base, int exponent)
{
    int value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= base;
    return value;
}

// Writes count base-k digits, most significant first, each as '0' plus the digit. For example, k =
// 2, value 5 and count 3 give "101".
wxString Digits(const Shape& shape, int value, int count)
{
    wxString digits;
    for (int position = 0; position < count; ++position)
        digits += static_cast<wxChar>(wxT('0') + shape.Digit(value, position, count));
    return digits;
}

// Every node and its neighbours by a dense number: level × k^n + address.
struct Graph
{
    // k^n, the processor count and the largest address on any level; switch levels use only the
    // first k^(n-1) numbers of their band, so the rest keep empty neighbour lists.
    int stride = 0;
    std::vector<std::vector<int>> next;

    // Every link from Links is stored in both directions, so the graph is undirected.
    explicit Graph(const Shape& shape) : stride(shape.Processors())
    {
        next.resize(static_cast<size_t>((shape.n + 1) * stride));
        for (const auto& [a, b] : Links(shape))
        {
            next[static_cast<size_t>(Number(a))].push_back(Number(b));
            next[static_cast<size_t>(Number(b))].push_back(Number(a));
        }
    }
    int Number(Node node) const { return node.level * stride + node.address; }
    Node NodeOf(int number) const { return {number / stride, number % stride}; }

    // Breadth-first search in which frontier serves as the queue, read by index and never popped.
    // Distances are hop counts; numbers never reached, including unused ones, stay -1.
    std::vector<int> Distances(Node from) const
    {
        std::vector<int> distance(next.size(), -1);
        std::vector<int> frontier{Number(from)};
        distance[static_cast<size_t>(Number(from))] = 0;
        for (size_t at = 0; at < frontier.size(); ++at)
            for (int to : next[static_cast<size_t>(frontier[at])])
                if (distance[static_cast<size_t>(to)] < 0)
                {
                    distance[static_cast<size_t>(to)] = distance[static_cast<size_t>(frontier[at])] + 1;
                    frontier.push_back(to);
                }
        return distance;
    }
};

} // namespace

bool Shape::Accepted() const { return k >= kMinArity && k <= kMaxArity && n >= kMinLevels && n <= kMaxLevels; }

int Shape::Processors() const { return Power(k, n); }

int Shape::SwitchesPerLevel() const { return Power(k, n - 1); }

// Processors live on level n with k^n addresses; each switch level 0 to n-1 has k^(n-1).
bool Shape::Holds(Node node) const
{
    if (!Accepted() || node.level < 0 || node.level > n || node.address < 0)
        return false;
    return node.address < (node.level == n ? Processors() : SwitchesPerLevel());
}

// Digit position is counted from the most significant of count digits. For example, k = 3, count =
// 2 and address 5 (digits 1, 2) give 1 at position 0 and 2 at position 1.
int Shape::Digit(int address, int position, int count) const { return address / Power(k, count - 1 - position) % k; }

// Replaces one digit by adding the difference times that digit's weight. For example, k = 3,
// address 5 (digits 1, 2) and position 0 set to 0 give 5 + (0 - 1) × 3 = 2.
int Shape::WithDigit(int address, int position, int count, int digit) const
{
    const int weight = Power(k, count - 1 - position);
    return address + (digit - Digit(address, position, count)) * weight;
}

// A processor shows its n digits; a switch shows "level:" and its n - 1 digits. For example, k =
// 2, n = 3, level 1, address 2 give "1:10".
wxString NodeLabel(const Shape& shape, Node node)
{
    if (node.level == shape.n)
        return Digits(shape, node.address, shape.n);
    return wxString::Format("%d:", node.level) + Digits(shape, node.address, shape.n - 1);
}

wxString NodeListText(const Shape& shape, Node node) { return "(" + NodeLabel(shape, node) + ")"; }

std::vector<wxString> ProcessorListTexts(const Shape& shape)
{
    std::vector<wxString> texts;
    if (shape.Accepted())
        for (int p = 0; p < shape.Processors(); ++p)
            texts.push_back(NodeListText(shape, {shape.n, p}));
    return texts;
}

wxString SizeText(const Shape& shape)
{
    return shape.Accepted() ? wxString::Format("%d nodes, %d switches", shape.Processors(),
                                               shape.n * shape.SwitchesPerLevel())
                            : wxString();
}

// A switch w on level l links to the k switches on level l + 1 whose n - 1 digits differ from w's
// only at position l. Leaf switch w, on level n - 1, links to processors w·k to w·k + k - 1. That
// makes n·k^n links in all, each listed upper end first.
std::vector<std::pair<Node, Node>> Links(const Shape& shape)
{
    std::vector<std::pair<Node, Node>> links;
    if (!shape.Accepted())
        return links;
    const int digits = shape.n - 1;
    for (int level = 0; level + 1 < shape.n; ++level)
        for (int w = 0; w < shape.SwitchesPerLevel(); ++w)
            for (int digit = 0; digit < shape.k; ++digit)
                links.push_back({{level, w}, {level + 1, shape.WithDigit(w, level, digits, digit)}});
    for (int w = 0; w < shape.SwitchesPerLevel(); ++w)
        for (int digit = 0; digit < shape.k; ++digit)
            links.push_back({{shape.n - 1, w}, {shape.n, w * shape.k + digit}});
    return links;
}

// Returns the nodes after start, up to and including final. The route is empty for an invalid end
// or for start == final.
std::vector<Node> DestinationModK(const Shape& shape, int start, int final)
{
    std::vector<Node> route;
    if (!shape.Holds({shape.n, start}) || !shape.Holds({shape.n, final}) || start == final)
        return route;
    const int digits = shape.n - 1;
    // m is the first processor digit where start and final differ; since they differ, the loop
    // stops before m reaches n.
    int m = 0;
    while (shape.Digit(start, m, shape.n) == shape.Digit(final, m, shape.n))
        ++m;
    // Going up from the leaf switch start / k to level m, each step sets digit level of w to
    // final's digit level + 1, choosing among the k upward links by the destination. Going back
    // down sets digit level to final's digit level. Digits before m already match, so the last
    // switch is final / k. For example, k = 2, n = 2, start 0, final 3 gives 1:0, 0:1, 1:1, 11.
    int w = start / shape.k;
    route.push_back({shape.n - 1, w});
    for (int level = shape.n - 2; level >= m; --level)
    {
        w = shape.WithDigit(w, level, digits, shape.Digit(final, level + 1, shape.n));
        route.push_back({level, w});
    }
    for (int level = m; level + 1 <= shape.n - 1; ++level)
    {
        w = shape.WithDigit(w, level, digits, shape.Digit(final, level, shape.n));
        route.push_back({level + 1, w});
    }
    route.push_back({shape.n, final});
    return route;
}

// A node lies on a shortest path exactly when its distance from start plus its distance to final
// equals the start-to-final length. Each node's hop is its distance from start, so start itself
// gets 0.
ShortestPaths AllShortestPaths(const Shape& shape, int start, int final)
{
    ShortestPaths paths;
    if (!shape.Holds({shape.n, start}) || !shape.Holds({shape.n, final}) || start == final)
        return paths;
    const Graph graph(shape);
    const std::vector<int> fromStart = graph.Distances({shape.n, start});
    const std::vector<int> toFinal = graph.Distances({shape.n, final});
    const int length = fromStart[static_cast<size_t>(graph.Number({shape.n, final}))];
    auto hopsFrom = [&](Node node) { return fromStart[static_cast<size_t>(graph.Number(node))]; };
    auto hopsTo = [&](Node node) { return toFinal[static_cast<size_t>(graph.Number(node))]; };
    for (size_t number = 0; number < fromStart.size(); ++number)
        if (fromStart[number] >= 0 && toFinal[number] >= 0 && fromStart[number] + toFinal[number] == length)
            paths.nodes.push_back({graph.NodeOf(static_cast<int>(number)), fromStart[number]});
    // A link counts when one of its two directions continues a shortest path. The pair keeps
    // Links' orientation, and its hop is the distance of the end nearer final.
    for (const auto& [a, b] : Links(shape))
    {
        if (hopsFrom(a) >= 0 && hopsTo(b) >= 0 && hopsFrom(a) + 1 + hopsTo(b) == length)
            paths.links.push_back({{a, b}, hopsFrom(a) + 1});
        else if (hopsFrom(b) >= 0 && hopsTo(a) >= 0 && hopsFrom(b) + 1 + hopsTo(a) == length)
            paths.links.push_back({{a, b}, hopsFrom(b) + 1});
    }
    return paths;
}

namespace
{

// One horizontal layer per level, level 0 on top and the processing nodes at the bottom. A layer
// of up to 16 switches is one row; a larger one a grid, the first half of the digits picking the
// row and the rest the column. A leaf switch's processing nodes share its place in the row,
// side by side beneath it.
// Every size fills the same box, so that one camera frames them all.
constexpr double kHeight = 480;
constexpr double kWidth = 640;
constexpr double kDepth = 240;

// rowDigits is how many leading switch digits pick the row; columns, columnStep and rowStep place
// a switch inside the fixed width and depth.
struct Layout
{
    int rowDigits;
    int columns;
    double columnStep;
    double rowStep;
};

// Layers of up to 16 switches form one row. Larger ones use (n - 1) / 2 leading digits for
// k^rowDigits rows. For example, k = 4 and n = 4 give 64 switches: 4 rows of 16 columns,
// columnStep 40 and rowStep 80.
Layout LayoutFor(const Shape& shape)
{
    Layout layout;
    layout.rowDigits = shape.SwitchesPerLevel() <= 16 ? 0 : (shape.n - 1) / 2;
    const int rows = [&] {
        int r = 1;
        for (int i = 0; i < layout.rowDigits; ++i)
            r *= shape.k;
        return r;
    }();
    layout.columns = shape.SwitchesPerLevel() / rows;
    layout.columnStep = kWidth / layout.columns;
    layout.rowStep = rows > 1 ? kDepth / (rows - 1) : 0;
    return layout;
}

// A processor takes its leaf switch's column and is shifted inside it by its last digit. For
// example, k = 4 and processor 6 sit under switch 1 at x = columnStep × (1 + 2.5 / 4). Height
// falls linearly from kHeight at level 0 to 0 for the processors.
Point* MakeNode(const Shape& shape, const Layout& layout, Node node)
{
    const int w = node.level == shape.n ? node.address / shape.k : node.address;
    const int row = w / layout.columns;
    const int column = w % layout.columns;
    const double x = node.level == shape.n ? layout.columnStep * (column + (node.address % shape.k + 0.5) / shape.k)
                                           : layout.columnStep * (column + 0.5);
    const double y = layout.rowStep * row;
    const double z = kHeight / shape.n * (shape.n - node.level);
    Point* point = new Point(node.level, node.address, 0, static_cast<wxInt32>(std::lround(x)),
                             static_cast<wxInt32>(std::lround(y)), static_cast<wxInt32>(std::lround(z)));
    point->label = NodeLabel(shape, node);
    return point;
}

} // namespace

// Builds nothing when the shape is outside the accepted ranges or either list pointer is null.
void BuildNetwork(const NetworkParams& params, PointList* points, LineList* lines)
{
    const Shape shape{params.arity, params.levels};
    if (!shape.Accepted() || !points || !lines)
        return;
    const Layout layout = LayoutFor(shape);
    // By level × k^n + address.
    std::vector<Point*> nodes(static_cast<size_t>((shape.n + 1) * shape.Processors()), nullptr);
    auto at = [&nodes, &shape](Node node) { return nodes[static_cast<size_t>(node.level * shape.Processors() + node.address)]; };
    std::vector<Point*> all;
    int start = -1, final = -1;
    // Top down, so the drawing effect builds the tree from its root layer.
    for (int level = 0; level <= shape.n; ++level)
    {
        const int count = level == shape.n ? shape.Processors() : shape.SwitchesPerLevel();
        for (int address = 0; address < count; ++address)
        {
            Point* node = MakeNode(shape, layout, {level, address});
            // Layers get even draw orders, and each line gets 2 × b.level - 1, the odd order
            // between its two layers, because b is always the lower end.
            node->drawOrder = 2 * level;
            if (level == shape.n)
            {
                // The ends are recognised by their list text, the same text ProcessorListText
                // produces; if neither text matches, start or final stays -1 and no route is
                // marked.
                const wxString text = "(" + node->label + ")";
                if (text == params.startText)
                    start = address;
                if (text == params.finalText)
                    final = address;
                if (text == params.startText || text == params.finalText)
                    node->state = weave::kSelectedNode;
            }
            points->Append(node);
            nodes[static_cast<size_t>(level * shape.Processors() + address)] = node;
            all.push_back(node);
        }
    }
    // Seen from the default camera, addresses then grow from left to right.
    weave::MirrorX(all);

    // The route's links are known before the lines are made.
    weave::PlannedMarks marks;
    auto key = [](Node node) { return weave::LineIndex::Key{node.level, node.address, 0}; };
    // A route is marked only when both ends are found and traffic is not shown.
    const bool routed = start >= 0 && final >= 0 && !params.traffic.Shown();
    if (routed && params.routingText == kDestinationModK)
    {
        Node from{shape.n, start};
        // Each link and the node it reaches share one hop number, counted from 1 at the start.
        int hop = 0;
        for (const Node& next : DestinationModK(shape, start, final))
        {
            marks.Plan(key(from), key(next), weave::kRoutedLine, ++hop);
            weave::MarkNode(at(next), weave::kVisitedNode, hop);
            from = next;
        }
    }
    else if (routed && params.routingText == kAllShortestPaths)
    {
        const ShortestPaths paths = AllShortestPaths(shape, start, final);
        for (const auto& [link, hop] : paths.links)
            marks.Plan(key(link.first), key(link.second), weave::kRoutedLine, hop);
        // Hop 0 is the start processor, which keeps its selected state instead of being marked
        // visited.
        for (const auto& [node, hop] : paths.nodes)
            if (hop > 0)
                weave::MarkNode(at(node), weave::kVisitedNode, hop);
    }

    for (const auto& [a, b] : Links(shape))
    {
        Line* line = weave::AppendLine(lines, *at(a), *at(b));
        line->drawOrder = 2 * b.level - 1;
        marks.Apply(line);
    }
}

// One pattern set for addresses of n base-k digits.
std::vector<wxString> TrafficPatterns(const Shape& shape)
{
    return shape.Accepted() ? weave::DigitPatterns(std::vector<int>(static_cast<size_t>(shape.n), shape.k))
                            : std::vector<wxString>();
}

void CarryTraffic(const NetworkParams& params, weave::LoadSheet& sheet)
{
    const Shape shape{params.arity, params.levels};
    if (!shape.Accepted())
        return;
    // Any routing text other than the two known ones carries no traffic.
    const bool modK = params.routingText == kDestinationModK;
    if (!modK && params.routingText != kAllShortestPaths)
        return;
    const int count = shape.Processors();
    const std::vector<int> digits(static_cast<size_t>(shape.n), shape.k);
    auto number = [&sheet](Node node) { return sheet.NumberOf({node.level, node.address, 0}); };
    // All shortest paths: what each processing node sends to each destination, destination by
    // destination, so that one search from a destination serves all its sources.
    std::vector<std::vector<double>> toward;
    // One vector per destination, filled only when that destination receives traffic;
    // Destination-mod-k leaves it empty and carries each route at once.
    if (!modK)
        toward.assign(static_cast<size_t>(count), {});
    std::vector<int> route;
    weave::SpreadTraffic(
        params.traffic, count, count,
        [&](int s) {
            std::vector<int> address = weave::DigitsOf(s, digits);
            return weave::DigitDestination(params.traffic.pattern, address, digits) ? weave::ValueOf(address, digits)
                                                                                    : -1;
        },
        [&](int s, int d, double amount) {
            if (!modK)
            {
                std::vector<double>& from = toward[static_cast<size_t>(d)];
                if (from.empty())
                    from.assign(static_cast<size_t>(sheet.NodeCount()), 0.0);
                // Sums the amount at the source's sheet number, so several patterns or sources
                // toward the same destination share one vector.
                from[static_cast<size_t>(number({shape.n, s}))] += amount;
                return;
            }
            // The route vector is cleared rather than rebuilt, so its storage is reused across
            // calls.
            route.clear();
            for (const Node& next : DestinationModK(shape, s, d))
                route.push_back(number(next));
            sheet.Carry(number({shape.n, s}), route, amount);
        });
    // Runs after SpreadTraffic has visited every pair: one shortest-path spread per destination
    // that received any traffic.
    for (int d = 0; d < static_cast<int>(toward.size()); ++d)
        if (!toward[static_cast<size_t>(d)].empty())
            sheet.CarryOverShortestPaths(number({shape.n, d}), toward[static_cast<size_t>(d)]);
}

} // namespace fattree
