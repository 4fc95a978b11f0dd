// The k-ary n-tree, its destination-mod-k routes and the union of its shortest paths, without any display.
#include "FatTreeNetwork.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>

namespace fattree
{

const wxChar* const kDestinationModK = wxT("Destination-mod-k");
const wxChar* const kAllShortestPaths = wxT("All shortest paths");

namespace
{

int Power(int base, int exponent)
{
    int value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= base;
    return value;
}

wxString Digits(const Shape& shape, int value, int count)
{
    wxString digits;
    for (int position = 0; position < count; ++position)
        digits += wxString::Format("%d", shape.Digit(value, position, count));
    return digits;
}

} // namespace

bool Shape::Accepted() const { return k >= kMinArity && k <= kMaxArity && n >= kMinLevels && n <= kMaxLevels; }

int Shape::Processors() const { return Power(k, n); }

int Shape::SwitchesPerLevel() const { return Power(k, n - 1); }

bool Shape::Holds(Node node) const
{
    if (!Accepted() || node.level < 0 || node.level > n || node.address < 0)
        return false;
    return node.address < (node.level == n ? Processors() : SwitchesPerLevel());
}

int Shape::Digit(int address, int position, int count) const { return address / Power(k, count - 1 - position) % k; }

int Shape::WithDigit(int address, int position, int count, int digit) const
{
    const int weight = Power(k, count - 1 - position);
    return address + (digit - Digit(address, position, count)) * weight;
}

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

std::vector<Node> DestinationModK(const Shape& shape, int start, int final)
{
    std::vector<Node> route;
    if (!shape.Holds({shape.n, start}) || !shape.Holds({shape.n, final}) || start == final)
        return route;
    const int digits = shape.n - 1;
    int m = 0;
    while (shape.Digit(start, m, shape.n) == shape.Digit(final, m, shape.n))
        ++m;
    int w = start / shape.k;
    route.push_back({shape.n - 1, w});
    for (int level = shape.n - 2; level >= m; --level)
    {
        w = shape.WithDigit(w, level, digits, shape.Digit(final, level, shape.n));
        route.push_back({level, w});
    }
    for (int level = m + 1; level <= shape.n - 1; ++level)
        route.push_back({level, w});
    route.push_back({shape.n, final});
    return route;
}

ShortestPaths AllShortestPaths(const Shape& shape, int start, int final)
{
    ShortestPaths paths;
    if (!shape.Holds({shape.n, start}) || !shape.Holds({shape.n, final}) || start == final)
        return paths;
    std::map<Node, std::vector<Node>> next;
    for (const auto& [a, b] : Links(shape))
    {
        next[a].push_back(b);
        next[b].push_back(a);
    }
    auto distances = [&next](Node from) {
        std::map<Node, int> distance{{from, 0}};
        std::queue<Node> frontier;
        frontier.push(from);
        while (!frontier.empty())
        {
            const Node at = frontier.front();
            frontier.pop();
            for (const Node& to : next[at])
                if (distance.emplace(to, distance[at] + 1).second)
                    frontier.push(to);
        }
        return distance;
    };
    const Node from{shape.n, start}, to{shape.n, final};
    std::map<Node, int> fromStart = distances(from);
    std::map<Node, int> toFinal = distances(to);
    const int length = fromStart[to];
    for (const auto& [node, hops] : fromStart)
        if (hops + toFinal[node] == length)
            paths.nodes.push_back({node, hops});
    for (const auto& [a, b] : Links(shape))
    {
        if (fromStart[a] + 1 + toFinal[b] == length)
            paths.links.push_back({{a, b}, fromStart[a] + 1});
        else if (fromStart[b] + 1 + toFinal[a] == length)
            paths.links.push_back({{a, b}, fromStart[b] + 1});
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

struct Layout
{
    int rowDigits;
    int columns;
    double columnStep;
    double rowStep;
};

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

void BuildNetwork(const NetworkParams& params, PointList* points, LineList* lines)
{
    const Shape shape{params.arity, params.levels};
    if (!shape.Accepted() || !points || !lines)
        return;
    const Layout layout = LayoutFor(shape);
    std::map<Node, Point*> nodes;
    int start = -1, final = -1;
    // Top down, so the drawing effect builds the tree from its root layer.
    for (int level = 0; level <= shape.n; ++level)
    {
        const int count = level == shape.n ? shape.Processors() : shape.SwitchesPerLevel();
        for (int address = 0; address < count; ++address)
        {
            Point* node = MakeNode(shape, layout, {level, address});
            node->drawOrder = 2 * level;
            if (level == shape.n)
            {
                const wxString text = "(" + node->label + ")";
                if (text == params.startText)
                    start = address;
                if (text == params.finalText)
                    final = address;
                if (text == params.startText || text == params.finalText)
                    node->state = weave::kSelectedNode;
            }
            points->Append(node);
            nodes[{level, address}] = node;
        }
    }
    // Seen from the default camera, addresses then grow from left to right.
    std::vector<Point*> all;
    for (const auto& entry : nodes)
        all.push_back(entry.second);
    weave::MirrorX(all);

    weave::LineIndex index;
    for (const auto& [a, b] : Links(shape))
    {
        Line* line = weave::AppendLine(lines, *nodes[a], *nodes[b]);
        line->drawOrder = 2 * b.level - 1;
        index.Add(line);
    }
    if (start < 0 || final < 0)
        return;
    auto key = [](Node node) { return weave::LineIndex::Key{node.level, node.address, 0}; };
    if (params.routingText == kDestinationModK)
    {
        Node at{shape.n, start};
        int hop = 0;
        for (const Node& next : DestinationModK(shape, start, final))
        {
            weave::MarkLink(index, key(at), key(next), weave::kRoutedLine, ++hop);
            weave::MarkNode(nodes[next], weave::kVisitedNode, hop);
            at = next;
        }
    }
    else if (params.routingText == kAllShortestPaths)
    {
        const ShortestPaths paths = AllShortestPaths(shape, start, final);
        for (const auto& [link, hop] : paths.links)
            weave::MarkLink(index, key(link.first), key(link.second), weave::kRoutedLine, hop);
        for (const auto& [node, hop] : paths.nodes)
            if (hop > 0)
                weave::MarkNode(nodes[node], weave::kVisitedNode, hop);
    }
}

} // namespace fattree
