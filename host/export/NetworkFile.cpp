// The network shown as GraphML or DOT.
#include "NetworkFile.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include <wx/filename.h>

namespace NetworkFile
{

const char* const kWildcard = "GraphML (*.graphml)|*.graphml|Graphviz (*.dot; *.gv)|*.dot;*.gv";

Format ChooseFormat(const wxString& fileName, int filterIndex)
{
    // The extension is lowercased, so "Net.GRAPHML" counts as GraphML. Any other extension leaves
    // the choice to the filter, where every index except 1 means GraphML.
    const wxString extension = wxFileName(fileName).GetExt().Lower();
    if (extension == "graphml")
        return Format::kGraphML;
    if (extension == "dot" || extension == "gv")
        return Format::kDot;
    return filterIndex == 1 ? Format::kDot : Format::kGraphML;
}

namespace
{

using Key = std::tuple<wxInt32, wxInt32, wxInt32>;

std::string Utf8(const wxString& text) { return std::string(text.utf8_str().data()); }

// A record's role once the clock has passed its step, as the view shows it.
int Shown(int state, int time, float now) { return now > static_cast<float>(time) ? state : 0; }

std::string NodeRole(int shown)
{
    // Shown values 1 to 3 have names; 0 and any other value read "normal".
    switch (shown)
    {
    case 1: return "selected";
    case 2: return "nested";
    case 3: return "visited";
    default: return "normal";
    }
}

// A shown value other than 1 or 2 reads "normal" here, including 3, which NodeRole calls
// "visited".
std::string LinkRole(int shown) { return shown == 1 ? "routed" : shown == 2 ? "nested" : "normal"; }

// Escapes the characters that would end element text or a double-quoted attribute. The escaping
// works byte by byte, so UTF-8 sequences pass through unchanged.
std::string Xml(const std::string& text)
{
    std::string escaped;
    for (char c : text)
        switch (c)
        {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    return escaped;
}

// Builds a DOT quoted string: quotes and backslashes are escaped, and a line feed becomes the two
// characters \n. Everything else is copied as is.
std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text)
    {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (c == '\n')
        {
            quoted += "\\n";
            continue;
        }
        quoted += c;
    }
    return quoted + "\"";
}

// The position is held as int, so the files write whole numbers.
struct Node
{
    std::string label;
    int x, y, z;
    std::string role;
};

// links holds pairs of indices into nodes. linkRoles runs parallel to links, index for index.
struct Graph
{
    std::vector<Node> nodes;
    std::vector<std::pair<int, int>> links;
    std::vector<int> linkRoles;
};

Graph Collect(const PointList& points, const LineList& lines, float now)
{
    Graph graph;
    // Maps each node's keys to its index in nodes. The first point with given keys wins; later
    // duplicates are skipped, so that node's label, position and role come from the first point.
    std::map<Key, int> number;
    for (PointList::compatibility_iterator it = points.GetFirst(); it; it = it->GetNext())
    {
        const Point* p = it->GetData();
        if (!number.emplace(Key{p->id, p->id2, p->id3}, static_cast<int>(graph.nodes.size())).second)
            continue;
        graph.nodes.push_back({Utf8(p->label), p->x, p->y, p->z, NodeRole(Shown(p->state, p->time, now))});
    }
    // Keyed by the pair with the smaller index first. Lines A to B and B to A, and the pieces of
    // one arc, therefore merge into one link, which keeps the direction of the first line seen.
    std::map<std::pair<int, int>, size_t> linkAt;
    for (LineList::compatibility_iterator it = lines.GetFirst(); it; it = it->GetNext())
    {
        const Line* l = it->GetData();
        const auto a = number.find(Key{l->from->id, l->from->id2, l->from->id3});
        const auto b = number.find(Key{l->to->id, l->to->id2, l->to->id3});
        // A line whose end is not among the points, or that joins a node to itself, is left out.
        if (a == number.end() || b == number.end() || a->second == b->second)
            continue;
        const std::pair<int, int> link{std::min(a->second, b->second), std::max(a->second, b->second)};
        // With time 3, the line reads 0 at now 3.0 and its own state at now 3.5.
        const int role = Shown(l->state, l->time, now);
        // When the pair is already there, placed.first points at the existing entry. A later
        // non-zero role overwrites the stored one, and a zero role never clears it.
        const auto placed = linkAt.emplace(link, graph.links.size());
        if (placed.second)
        {
            graph.links.push_back({a->second, b->second});
            graph.linkRoles.push_back(role);
        }
        else if (role != 0)
            graph.linkRoles[placed.first->second] = role;   // a piece of an arc already shown in its role
    }
    return graph;
}

} // namespace

std::string Write(Format format, const PointList& points, const LineList& lines, float now, const wxString& name)
{
    // Both formats are written from the same Graph. Node ids n0, n1, … are positions among the
    // unique nodes, so edges refer to them by index.
    const Graph graph = Collect(points, lines, now);
    std::string text;
    if (format == Format::kGraphML)
    {
        // The edge role uses its own key id "linkrole" but the attribute name "role", so it stays
        // separate from the node role key.
        text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
                "  <key id=\"label\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n"
                "  <key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
                "  <key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n"
                "  <key id=\"z\" for=\"node\" attr.name=\"z\" attr.type=\"double\"/>\n"
                "  <key id=\"role\" for=\"node\" attr.name=\"role\" attr.type=\"string\"/>\n"
                "  <key id=\"linkrole\" for=\"edge\" attr.name=\"role\" attr.type=\"string\"/>\n";
        text += "  <graph id=\"" + Xml(Utf8(name)) + "\" edgedefault=\"undirected\">\n";
        for (size_t i = 0; i < graph.nodes.size(); ++i)
        {
            const Node& n = graph.nodes[i];
            // The role words are fixed ASCII, so they need no escaping; only the label is escaped.
            text += "    <node id=\"n" + std::to_string(i) + "\"><data key=\"label\">" + Xml(n.label) +
                    "</data><data key=\"x\">" + std::to_string(n.x) + "</data><data key=\"y\">" + std::to_string(n.y) +
                    "</data><data key=\"z\">" + std::to_string(n.z) + "</data><data key=\"role\">" + n.role +
                    "</data></node>\n";
        }
        for (size_t i = 0; i < graph.links.size(); ++i)
            text += "    <edge source=\"n" + std::to_string(graph.links[i].first) + "\" target=\"n" +
                    std::to_string(graph.links[i].second) + "\"><data key=\"linkrole\">" +
                    LinkRole(graph.linkRoles[i]) + "</data></edge>\n";
        text += "  </graph>\n</graphml>\n";
        return text;
    }
    // DOT form: an undirected graph with "--" edges. The three coordinates go into pos, separated
    // by commas.
    text += "graph " + Quoted(Utf8(name)) + " {\n";
    for (size_t i = 0; i < graph.nodes.size(); ++i)
    {
        const Node& n = graph.nodes[i];
        text += "  n" + std::to_string(i) + " [label=" + Quoted(n.label) + ", pos=\"" + std::to_string(n.x) + "," +
                std::to_string(n.y) + "," + std::to_string(n.z) + "\", role=" + n.role + "];\n";
    }
    for (size_t i = 0; i < graph.links.size(); ++i)
        text += "  n" + std::to_string(graph.links[i].first) + " -- n" + std::to_string(graph.links[i].second) +
                " [role=" + LinkRole(graph.linkRoles[i]) + "];\n";
    text += "}\n";
    return text;
}

} // namespace NetworkFile
