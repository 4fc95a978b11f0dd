// A topology read from a file as a network the view draws, routed and loaded.
#include "FileNetwork.h"

#include <algorithm>
#include <cmath>

namespace graphfile
{

const wxChar* const kShortestPath = wxT("Shortest path");
const wxChar* const kAllShortestPaths = wxT("All shortest paths");
const wxChar* const kBuiltInName = wxT("Petersen graph (built in)");

// Builds the Petersen graph: an outer cycle 0 to 4, a spoke from each i to 5 + i, and an inner
// pentagram joining 5 + i to 5 + (i + 2) % 5. This gives 10 nodes named "0" to "9" and 15 links;
// for i = 0 it adds 0-1, 0-5 and 5-7.
Graph BuiltInGraph()
{
    Graph graph;
    for (int i = 0; i < 10; ++i)
        graph.names.push_back(std::to_string(i));
    for (int i = 0; i < 5; ++i)
    {
        graph.links.push_back({i, (i + 1) % 5});
        graph.links.push_back({i, 5 + i});
        graph.links.push_back({5 + i, 5 + (i + 2) % 5});
    }
    return graph;
}

// Item i is node i's text, so a list position is a node number; Named relies on this to map a
// chosen text back to a node.
std::vector<wxString> NodeListTexts(const Graph& graph)
{
    std::vector<wxString> texts;
    texts.reserve(graph.names.size());
    for (const std::string& name : graph.names)
        texts.push_back("(" + wxString::FromUTF8(name.c_str()) + ")");
    return texts;
}

namespace
{

// Each node's neighbours in file order, a neighbour met over parallel links once.
std::vector<std::vector<int>> Neighbours(const Graph& graph)
{
    std::vector<std::vector<int>> next(graph.names.size());
    for (const auto& [a, b] : graph.links)
    {
        next[static_cast<size_t>(a)].push_back(b);
        next[static_cast<size_t>(b)].push_back(a);
    }
    for (auto& list : next)
    {
        // Sorting and removing duplicates leaves each list in ascending node number with parallel
        // links merged. For example, links (0,3), (3,0) and (0,1) give node 0 the list {1, 3}.
        // This ascending order fixes which neighbour a breadth-first search reaches first.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return next;
}

// The breadth-first tree from start: each node's predecessor (start's is itself, -1 unreached),
// and its distance.
void Search(const std::vector<std::vector<int>>& next, int start, std::vector<int>& parent, std::vector<int>& distance,
            std::vector<int>* reached = nullptr)
{
    // Starts with every entry at -1, meaning unreached; that is what both RouteInTree and the part
    // test in CarryTraffic check for.
    parent.assign(next.size(), -1);
    distance.assign(next.size(), -1);
    std::vector<int> own;
    std::vector<int>& frontier = reached ? *reached : own;   // in the order reached: nearest first
    frontier.assign(1, start);
    parent[static_cast<size_t>(start)] = start;
    distance[static_cast<size_t>(start)] = 0;
    // The loop walks by index, not by iterator, because push_back inside it can reallocate
    // frontier. The vector serves as both the queue and the record of reach order.
    for (size_t at = 0; at < frontier.size(); ++at)
        for (int to : next[static_cast<size_t>(frontier[at])])
            if (parent[static_cast<size_t>(to)] < 0)
            {
                parent[static_cast<size_t>(to)] = frontier[at];
                distance[static_cast<size_t>(to)] = distance[static_cast<size_t>(frontier[at])] + 1;
                frontier.push_back(to);
            }
}

// Follows parent links from final back to start, then reverses them. For example, with parent[2] =
// 1 and parent[1] = 0, start 0 and final 2 give {2, 1}, reversed to {1, 2}: start is left out and
// final is included.
std::vector<int> RouteInTree(const std::vector<int>& parent, int start, int final)
{
    std::vector<int> route;
    if (parent[static_cast<size_t>(final)] < 0 || start == final)
        return route;
    for (int at = final; at != start; at = parent[static_cast<size_t>(at)])
        route.push_back(at);
    std::reverse(route.begin(), route.end());
    return route;
}

// Returns the position of the first list text equal to text, or -1 when none matches, such as a
// text cleared after a new file was shown. It rebuilds the texts on each call.
int Named(const Graph& graph, const wxString& text)
{
    const std::vector<wxString> texts = NodeListTexts(graph);
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}

} // namespace

// Out-of-range ends give an empty route rather than an index outside the search vectors.
std::vector<int> ShortestRoute(const Graph& graph, int start, int final)
{
    const int count = static_cast<int>(graph.names.size());
    if (start < 0 || final < 0 || start >= count || final >= count)
        return {};
    std::vector<int> parent, distance;
    Search(Neighbours(graph), start, parent, distance);
    return RouteInTree(parent, start, final);
}

void BuildNetwork(const NetworkParams& params, PointList* points, LineList* lines)
{
    // Draws nothing unless there is one place per node, since the loop below indexes places by
    // node number.
    if (!params.graph || !params.places || !points || !lines || params.places->size() != params.graph->names.size())
        return;
    const Graph& graph = *params.graph;
    std::vector<Point*> nodes;
    // While traffic is shown, both ends are -1, so no node is selected and the route marking below
    // is skipped.
    const int start = params.traffic.Shown() ? -1 : Named(graph, params.startText);
    const int final = params.traffic.Shown() ? -1 : Named(graph, params.finalText);
    for (size_t i = 0; i < graph.names.size(); ++i)
    {
        const auto& at = (*params.places)[i];
        // Uses the node's file position as its id and rounds its layout coordinates to the nearest
        // integer.
        Point* node = new Point(static_cast<wxInt32>(i), 0, 0, static_cast<wxInt32>(std::lround(at[0])),
                                static_cast<wxInt32>(std::lround(at[1])), static_cast<wxInt32>(std::lround(at[2])));
        node->label = wxString::FromUTF8(graph.names[i].c_str());
        node->drawOrder = static_cast<wxInt32>(i);
        if (static_cast<int>(i) == start || static_cast<int>(i) == final)
            node->state = weave::kSelectedNode;
        points->Append(node);
        nodes.push_back(node);
    }
    weave::LineIndex index;
    for (size_t k = 0; k < graph.links.size(); ++k)
    {
        const auto& [a, b] = graph.links[k];
        Line* line = weave::AppendLine(lines, *nodes[static_cast<size_t>(a)], *nodes[static_cast<size_t>(b)]);
        line->drawOrder = static_cast<wxInt32>(std::max(a, b));
        // Registers each line so MarkLink can find it by its end keys; a node's key is its number
        // followed by two zeros.
        index.Add(line);
    }
    if (start < 0 || final < 0 || start == final)
        return;
    auto key = [](int node) { return weave::LineIndex::Key{node, 0, 0}; };
    if (params.routingText == kAllShortestPaths)
    {
        const std::vector<std::vector<int>> next = Neighbours(graph);
        std::vector<int> parent, fromStart, toFinal;
        // Runs two searches, sharing one parent vector that each overwrites: distances from start
        // and from final. Node v lies on some shortest path exactly when d(start,v) + d(v,final)
        // equals the route length L. A link u to v is marked when u sits one hop nearer start on
        // such a path. For example, in the square 0-1-2-3-0 with start 0 and final 2, L = 2: nodes
        // 1 and 3 are marked at hop 1, and both links into node 2 are marked at hop 2.
        Search(next, start, parent, fromStart);
        Search(next, final, parent, toFinal);
        const int length = fromStart[static_cast<size_t>(final)];
        if (length < 0)
            return;
        for (size_t v = 0; v < next.size(); ++v)
        {
            const int d = fromStart[v];
            // A d of 0 is start itself, and -1 means unreached; neither is marked.
            if (d <= 0 || toFinal[v] < 0 || d + toFinal[v] != length)
                continue;
            weave::MarkNode(nodes[v], weave::kVisitedNode, d);
            for (int u : next[v])
                if (fromStart[static_cast<size_t>(u)] == d - 1 && toFinal[static_cast<size_t>(u)] == length - d + 1)
                    weave::MarkLink(index, key(u), key(static_cast<int>(v)), weave::kRoutedLine, d);
        }
        return;
    }
    // A single route numbers its links and nodes from hop 1, following the same breadth-first tree
    // that ShortestRoute builds.
    int hop = 0;
    int at = start;
    for (int next : ShortestRoute(graph, start, final))
    {
        ++hop;
        weave::MarkLink(index, key(at), key(next), weave::kRoutedLine, hop);
        weave::MarkNode(nodes[static_cast<size_t>(next)], weave::kVisitedNode, hop);
        at = next;
    }
}

void CarryTraffic(const NetworkParams& params, weave::LoadSheet& sheet)
{
    if (!params.graph)
        return;
    const Graph& graph = *params.graph;
    const int count = static_cast<int>(graph.names.size());
    std::vector<int> number(static_cast<size_t>(count));
    // Maps each node index to the number the load sheet uses for it; CarryLeg and the split
    // vectors are given those numbers.
    for (int i = 0; i < count; ++i)
        number[static_cast<size_t>(i)] = sheet.NumberOf({i, 0, 0});
    const bool split = params.routingText == kAllShortestPaths;
    std::vector<int> parent;
    const std::vector<std::vector<int>> next = Neighbours(graph);
    // Between the parts of a graph in pieces nothing can be sent; within each, all is.
    std::vector<int> part(static_cast<size_t>(count), -1);
    // Labels every node with the lowest node number of its connected piece. Here reached receives
    // Search's distances, so any entry of 0 or more means v was reached from first.
    for (int first = 0; first < count; ++first)
        if (part[static_cast<size_t>(first)] < 0)
        {
            std::vector<int> reached;
            Search(next, first, parent, reached);
            for (int v = 0; v < count; ++v)
                if (reached[static_cast<size_t>(v)] >= 0)
                    part[static_cast<size_t>(v)] = first;
        }
    std::vector<std::vector<double>> toward;
    if (split)
        toward.resize(static_cast<size_t>(count));
    // One source at a time: what it sends to every node, then carried down its search tree at
    // once, each tree link taking what goes to the nodes below it; the same routes as one by one.
    int current = -1;
    // sent[v] collects what the current source sends to v, and during flush what is bound for
    // nodes below v in its tree. Every entry is zero between sources.
    std::vector<double> sent(static_cast<size_t>(count), 0.0);
    std::vector<int> distance, order;
    // Carries everything from the current source at once. It walks the search order backwards so
    // that each node's total is complete before it is put on the link from its parent. For
    // example, on the path 0-1-2 with source 0 sending 1 to node 1 and 2 to node 2: link 1-2
    // carries 2, then link 0-1 carries 3. Each pair therefore takes the same route ShortestRoute
    // gives.
    auto flush = [&] {
        if (current < 0)
            return;
        Search(next, current, parent, distance, &order);
        // Farthest first: all that goes below a node is known before its own link carries it.
        for (auto it = order.rbegin(); it != order.rend(); ++it)
        {
            const int v = *it;
            const double below = sent[static_cast<size_t>(v)];
            sent[static_cast<size_t>(v)] = 0.0;
            if (v == current || below == 0.0)
                continue;
            const int up = parent[static_cast<size_t>(v)];
            sheet.CarryLeg(number[static_cast<size_t>(up)], {number[static_cast<size_t>(v)]}, below);
            sent[static_cast<size_t>(up)] += below;
        }
        sent[static_cast<size_t>(current)] = 0.0;
    };
    weave::SpreadTraffic(params.traffic, count, count, {}, [&](int s, int d, double amount) {
        // Pairs in different pieces are dropped altogether: nothing is injected and nothing is
        // carried.
        if (part[static_cast<size_t>(s)] != part[static_cast<size_t>(d)])
            return;
        if (split)
        {
            // When splitting, a destination's demand is kept as a vector indexed by sheet number
            // of the source. It is allocated on first use and passed to CarryOverShortestPaths
            // once every pair has been seen.
            std::vector<double>& from = toward[static_cast<size_t>(d)];
            if (from.empty())
                from.assign(static_cast<size_t>(sheet.NodeCount()), 0.0);
            from[static_cast<size_t>(number[static_cast<size_t>(s)])] += amount;
            return;
        }
        // A change of source flushes the previous one. A source that comes back later just starts
        // a new batch, because flush leaves sent all zero.
        if (s != current)
        {
            flush();
            current = s;
        }
        sheet.Inject(amount);
        sent[static_cast<size_t>(d)] += amount;
    });
    // The last source has no successor to trigger its flush.
    flush();
    for (int d = 0; d < static_cast<int>(toward.size()); ++d)
        if (!toward[static_cast<size_t>(d)].empty())
            sheet.CarryOverShortestPaths(number[static_cast<size_t>(d)], toward[static_cast<size_t>(d)]);
}

} // namespace graphfile
