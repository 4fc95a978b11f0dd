// Topologies read from GraphML (the toolkit's XML reader), DOT (Boost.Graph), edge lists and
// anynet files (by hand: two line formats).
#include "GraphFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/graphviz.hpp>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace graphfile
{

namespace
{

// Casts to unsigned char first, because std::tolower requires a value in that range or EOF, and a
// plain char can be negative for bytes above 127.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The nodes by name as they come, the links between them.
class Builder
{
public:
    // Numbers names in the order they are first seen. For example, "a b", "b c" gives a = 0, b =
    // 1, c = 2, and a later "a" returns 0 without adding a node.
    int Node(const std::string& name)
    {
        const auto found = m_numbers.find(name);
        if (found != m_numbers.end())
            return found->second;
        m_numbers.emplace(name, static_cast<int>(graph.names.size()));
        graph.names.push_back(name);
        return static_cast<int>(graph.names.size()) - 1;
    }
    bool Has(const std::string& name) const { return m_numbers.count(name) != 0; }
    int Find(const std::string& name) const
    {
        const auto found = m_numbers.find(name);
        return found == m_numbers.end() ? -1 : found->second;
    }
    // Self-loops are only counted, for Summary; parallel links are kept, each as its own entry.
    void Link(int a, int b)
    {
        if (a == b)
            ++graph.selfLoops;
        else
            graph.links.push_back({a, b});
    }
    // Readers call this after each addition and stop at the first excess, so Finish then reports
    // the count one past the limit.
    bool TooBig() const
    {
        return graph.names.size() > static_cast<size_t>(kMaxNodes) || graph.links.size() > static_cast<size_t>(kMaxLinks);
    }

    Graph graph;

private:
    std::map<std::string, int> m_numbers;
};

Reading Failure(const std::string& error, int line = 0)
{
    Reading reading;
    reading.error = error;
    reading.line = line;
    return reading;
}

// Every reader's last word: empty and too big are failures whatever the format.
Reading Finish(Builder& built)
{
    // The empty check comes first, so an empty file never reaches the size messages.
    if (built.graph.names.empty())
        return Failure("it holds no nodes");
    if (built.graph.names.size() > static_cast<size_t>(kMaxNodes))
        return Failure("it holds " + std::to_string(built.graph.names.size()) + " nodes; at most " +
                       std::to_string(kMaxNodes) + " can be shown");
    if (built.graph.links.size() > static_cast<size_t>(kMaxLinks))
        return Failure("it holds " + std::to_string(built.graph.links.size()) + " links; at most " +
                       std::to_string(kMaxLinks) + " can be shown");
    Reading reading;
    reading.ok = true;
    reading.graph = std::move(built.graph);
    return reading;
}

// The classic locale makes '.' the decimal mark whatever the user's locale is, and the finiteness
// test rejects infinities and NaN.
bool ParseNumber(const std::string& text, double* value)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    in >> *value;
    return !in.fail() && std::isfinite(*value);
}

// "x,y" or "x,y,z", a trailing "!" (pinned, to Graphviz) allowed.
bool ParsePosition(std::string text, std::array<double, 3>* at)
{
    // For example, "10.5,20!" becomes the parts "10.5" and "20", giving {10.5, 20, 0}. One part or
    // four or more parts are refused, and a missing z stays 0.
    if (!text.empty() && text.back() == '!')
        text.pop_back();
    std::vector<std::string> parts;
    std::string part;
    for (char c : text)
        if (c == ',')
        {
            parts.push_back(part);
            part.clear();
        }
        else
            part += c;
    parts.push_back(part);
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    *at = {0, 0, 0};
    for (size_t i = 0; i < parts.size(); ++i)
        if (!ParseNumber(parts[i], &(*at)[i]))
            return false;
    return true;
}

// What the XML reader logs while it reads, kept to be read and never shown.
class XmlComplaints : public wxLog
{
public:
    wxString said;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& message) override { said += message + "\n"; }
};

// ---- GraphML, through the toolkit's XML reader (expat): it keeps every node's id, which is its
// name where the file gives no label, and says on which line a file stops being XML.
Reading ReadGraphML(const std::string& text)
{
    wxXmlDocument document;
    {
        // The reader says where the XML breaks only in a log message: caught here, and kept
        // from the person, who gets one message of ours.
        XmlComplaints messages;
        // The log target is swapped in and restored before the block ends. This must happen there,
        // because messages is destroyed at the block's close and wx would otherwise keep logging
        // to it.
        wxLog* previous = wxLog::SetActiveTarget(&messages);
        wxMemoryInputStream stream(text.data(), text.size());
        const bool loaded = document.Load(stream);
        wxLog::SetActiveTarget(previous);
        if (!loaded || !document.GetRoot())
        {
            const wxString said = messages.said;
            long line = 0;
            // Takes the number after "line " up to a space or ')'. If there is none, line stays 0
            // and the message carries no line.
            const int at = said.Find("line ");
            if (at != wxNOT_FOUND)
                said.Mid(static_cast<size_t>(at) + 5).BeforeFirst(' ').BeforeFirst(')').ToLong(&line);
            return Failure("it is no well-formed XML", static_cast<int>(line));
        }
    }
    wxXmlNode* root = document.GetRoot();
    if (root->GetName() != "graphml")
        return Failure("it is XML but no GraphML (its root is <" + std::string(root->GetName().utf8_str()) + ">)",
                       root->GetLineNumber());
    // Which data keys hold a node's label and its coordinates.
    std::map<wxString, std::string> keyNames;
    wxXmlNode* graph = nullptr;
    for (wxXmlNode* child = root->GetChildren(); child; child = child->GetNext())
    {
        // Maps each key's id to its lowercased attr.name, so data elements can be recognised by
        // name. Only the first <graph> is read.
        if (child->GetName() == "key")
            keyNames[child->GetAttribute("id")] = Lower(std::string(child->GetAttribute("attr.name").utf8_str()));
        else if (child->GetName() == "graph" && !graph)
            graph = child;
    }
    if (!graph)
        return Failure("it has no <graph>", root->GetLineNumber());
    Builder built;
    std::vector<std::array<double, 3>> positions;
    std::vector<int> coordinates;   // per node: how many of x, y, z it gives
    std::vector<std::string> labels;
    for (wxXmlNode* node = graph->GetChildren(); node; node = node->GetNext())
    {
        if (node->GetName() != "node")
            continue;
        const std::string id(node->GetAttribute("id").utf8_str());
        if (id.empty())
            return Failure("a <node> without an id", node->GetLineNumber());
        if (built.Has(id))
            return Failure("node '" + id + "' is declared twice", node->GetLineNumber());
        built.Node(id);
        std::array<double, 3> at{0, 0, 0};
        int given = 0;
        std::string label;
        for (wxXmlNode* data = node->GetChildren(); data; data = data->GetNext())
        {
            if (data->GetName() != "data")
                continue;
            // operator[] turns an unknown key into an empty name, which matches none of the cases
            // below, so such data is ignored.
            const std::string name = keyNames[data->GetAttribute("key")];
            const std::string value(data->GetNodeContent().Strip(wxString::both).utf8_str());
            if (name == "label" || name == "name")
                label = value;
            else if (name == "x" || name == "y" || name == "z")
            {
                double number = 0;
                if (!ParseNumber(value, &number))
                    return Failure("coordinate " + name + " of node '" + id + "' is no number: '" + value + "'",
                                   data->GetLineNumber());
                // name[0] - 'x' maps x, y and z to 0, 1 and 2, and sets bit 1, 2 or 4 in given; a
                // node with x and y has given = 3.
                at[static_cast<size_t>(name[0] - 'x')] = number;
                given |= 1 << (name[0] - 'x');
            }
        }
        positions.push_back(at);
        coordinates.push_back(given);
        // Labels run parallel to node numbers, while the builder keeps the ids. Edges name ids, so
        // labels replace names only after the edges are resolved.
        labels.push_back(label.empty() ? id : label);
        if (built.TooBig())
            return Finish(built);
    }
    // Edges are read in a second pass, so an edge can come before the nodes it joins in the file.
    for (wxXmlNode* edge = graph->GetChildren(); edge; edge = edge->GetNext())
    {
        if (edge->GetName() != "edge")
            continue;
        const std::string source(edge->GetAttribute("source").utf8_str());
        const std::string target(edge->GetAttribute("target").utf8_str());
        for (const std::string& end : {source, target})
            if (!built.Has(end))
                return Failure("an edge to node '" + end + "', which is not declared", edge->GetLineNumber());
        built.Link(built.Find(source), built.Find(target));
        if (built.TooBig())
            return Finish(built);
    }
    built.graph.names = labels;
    // Coordinates count where every node has x and y.
    if (!coordinates.empty() && std::all_of(coordinates.begin(), coordinates.end(), [](int g) { return (g & 3) == 3; }))
        built.graph.positions = positions;
    return Finish(built);
}

// ---- DOT, through Boost.Graph's reader.
struct DotNode
{
    std::string id, label, pos;
};

template <typename Directedness>
void ReadDotAs(const std::string& text, Builder& built, std::vector<std::string>& labels, std::vector<std::string>& places)
{
    using DotGraph = boost::adjacency_list<boost::vecS, boost::vecS, Directedness, DotNode>;
    DotGraph g;
    // ignore_other_properties keeps attributes other than label and pos from making the reader
    // throw; node_id fills DotNode::id.
    boost::dynamic_properties properties(boost::ignore_other_properties);
    properties.property("node_id", boost::get(&DotNode::id, g));
    properties.property("label", boost::get(&DotNode::label, g));
    properties.property("pos", boost::get(&DotNode::pos, g));
    boost::read_graphviz(text, g, properties, "node_id");
    for (auto v : boost::make_iterator_range(boost::vertices(g)))
    {
        // Each vertex has its own id, so the builder numbers them 0, 1, ... in vertex order. This
        // lets the edge loop pass Boost's vertex indices straight to Link.
        built.Node(g[v].id);
        // "\N" is Graphviz's way of saying "the node's name".
        labels.push_back(g[v].label.empty() || g[v].label == "\\N" ? g[v].id : g[v].label);
        places.push_back(g[v].pos);
    }
    for (auto e : boost::make_iterator_range(boost::edges(g)))
        built.Link(static_cast<int>(boost::source(e, g)), static_cast<int>(boost::target(e, g)));
}

// Where each identifier of a DOT text first appears: the reader numbers nodes in an order of its
// own, and a person expects the file's.
std::map<std::string, size_t> FirstAppearances(const std::string& text)
{
    std::map<std::string, size_t> first;
    // A '-' counts as part of an identifier unless it starts "--" or "->", the edge operators.
    auto identifierChar = [](unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80 || c == '.' || c == '-'; };
    for (size_t at = 0; at < text.size();)
    {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        // An unclosed block comment jumps to the end: min(npos, size - 2) + 2 equals size.
        if (c == '/' && at + 1 < text.size() && text[at + 1] == '/')
            at = std::min(text.find('\n', at), text.size());
        else if (c == '/' && at + 1 < text.size() && text[at + 1] == '*')
            at = std::min(text.find("*/", at + 2), text.size() - 2) + 2;
        else if (c == '"')
        {
            std::string id;
            size_t end = at + 1;
            for (; end < text.size() && text[end] != '"'; ++end)
            {
                if (text[end] == '\\' && end + 1 < text.size() && text[end + 1] == '"')
                    ++end;
                id += text[end];
            }
            first.emplace(id, at);
            at = end + 1;
        }
        else if (identifierChar(c) && !(c == '-' && at + 1 < text.size() && (text[at + 1] == '-' || text[at + 1] == '>')))
        {
            size_t end = at;
            while (end < text.size() && identifierChar(static_cast<unsigned char>(text[end])) &&
                   !(text[end] == '-' && end + 1 < text.size() && (text[end + 1] == '-' || text[end + 1] == '>')))
                ++end;
            first.emplace(text.substr(at, end - at), at);
            at = end;
        }
        else
            ++at;
    }
    return first;
}

Reading ReadDot(const std::string& text)
{
    // The library reads the whole graph before the limits can be applied: a file with far more
    // links than can be shown is refused before it is parsed, not after seconds of parsing.
    size_t arcs = 0;
    // Counts every "--" and "->" in the text, including any in strings or comments, so it only
    // ever overestimates. Finish still applies the exact limit.
    for (size_t at = text.find('-'); at != std::string::npos && at + 1 < text.size(); at = text.find('-', at + 1))
        if (text[at + 1] == '-' || text[at + 1] == '>')
        {
            ++arcs;
            ++at;
        }
    if (arcs > static_cast<size_t>(kMaxLinks))
        return Failure("it holds more than " + std::to_string(kMaxLinks) + " links, the most that can be shown");
    Builder built;
    std::vector<std::string> labels, places;
    try
    {
        // Reading an undirected graph first and then, when the text is a digraph and Boost throws
        // directed_graph_error, starting again with a fresh builder and directed reading. Any
        // other parse error falls to the outer catch.
        try
        {
            ReadDotAs<boost::undirectedS>(text, built, labels, places);
        }
        catch (const boost::directed_graph_error&)
        {
            built = Builder();
            labels.clear();
            places.clear();
            ReadDotAs<boost::directedS>(text, built, labels, places);
        }
    }
    catch (const std::exception& e)
    {
        return Failure(std::string("it is no DOT graph Nodeweave can read: ") + e.what());
    }
    // In the order the file names them.
    const std::map<std::string, size_t> first = FirstAppearances(text);
    // Stable sorting by first position keeps Boost's order for ties and for names not found, which
    // go last. placeOf then maps old numbers to new ones, and the links are renumbered in place.
    // The builder's name map is not consulted after this point.
    const size_t count = built.graph.names.size();
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = i;
    auto appearance = [&](size_t i) {
        const auto found = first.find(built.graph.names[i]);
        return found == first.end() ? text.size() : found->second;
    };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return appearance(a) < appearance(b); });
    std::vector<int> placeOf(count);
    std::vector<std::string> orderedLabels(count), orderedPlaces(count);
    for (size_t k = 0; k < count; ++k)
    {
        placeOf[order[k]] = static_cast<int>(k);
        orderedLabels[k] = labels[order[k]];
        orderedPlaces[k] = places[order[k]];
    }
    for (auto& [a, b] : built.graph.links)
    {
        a = placeOf[static_cast<size_t>(a)];
        b = placeOf[static_cast<size_t>(b)];
    }
    labels = orderedLabels;
    places = orderedPlaces;
    built.graph.names = labels;
    std::vector<std::array<double, 3>> positions;
    // Positions are kept only when every node's pos parses; the first failure stops the loop, and
    // the size check below then drops them all.
    for (const std::string& place : places)
    {
        std::array<double, 3> at;
        if (!ParsePosition(place, &at))
            break;
        positions.push_back(at);
    }
    if (positions.size() == built.graph.names.size())
        built.graph.positions = positions;
    return Finish(built);
}

// ---- The two line formats, by hand.
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    // Everything from '#' on is a comment; the rest is split on whitespace.
    std::istringstream in(line.substr(0, line.find('#')));
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

Reading ReadEdgeList(const std::string& text)
{
    Builder built;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);)
    {
        ++number;
        const std::vector<std::string> words = Words(line);
        if (words.empty())
            continue;
        // A lone name is an error, while words after the second are ignored.
        if (words.size() < 2)
            return Failure("two node names expected, found '" + words[0] + "' alone", number);
        // a is named in its own statement so the first word is numbered before the second; the
        // evaluation order of function arguments is unspecified.
        const int a = built.Node(words[0]);
        built.Link(a, built.Node(words[1]));
        if (built.TooBig())
            return Finish(built);
    }
    return Finish(built);
}

bool IsWholeNumber(const std::string& word)
{
    // Accepts 1 to 9 ASCII digits only.
    return !word.empty() && word.size() < 10 && std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "router R router R' [latency] ... node N [latency] ...": a router, the routers it links to and
// its terminals. A link between two routers is listed on both their lines.
Reading ReadAnynet(const std::string& text)
{
    Builder built;
    std::map<std::pair<int, int>, std::pair<int, int>> listed;   // (smaller, larger) -> times on each side
    std::vector<std::pair<int, int>> order;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);)
    {
        ++number;
        const std::vector<std::string> words = Words(line);
        if (words.empty())
            continue;
        if (words.size() < 2 || words[0] != "router" || !IsWholeNumber(words[1]))
            return Failure("a line must begin with \"router\" and its number", number);
        // The "r" and "n" prefixes keep router 1 and node 1 apart as two nodes.
        const int router = built.Node("r" + words[1]);
        for (size_t i = 2; i < words.size(); ++i)
        {
            // A bare number in any position is skipped as a latency.
            if (IsWholeNumber(words[i]))
                continue;   // a latency
            if ((words[i] != "router" && words[i] != "node") || i + 1 >= words.size() || !IsWholeNumber(words[i + 1]))
                return Failure("\"router\" or \"node\" and a number expected, found '" + words[i] + "'", number);
            if (words[i] == "node")
                built.Link(router, built.Node("n" + words[i + 1]));
            else
            {
                const int other = built.Node("r" + words[i + 1]);
                if (other == router)
                    ++built.graph.selfLoops;
                else
                {
                    // For example, router 1 listing router 2 twice while router 2 lists router 1
                    // once gives counts (2, 1) and two links. One listing from each side gives one
                    // link. order keeps the first listing's place.
                    const std::pair<int, int> key{std::min(router, other), std::max(router, other)};
                    auto& sides = listed[key];
                    if (sides.first == 0 && sides.second == 0)
                        order.push_back(key);
                    (router == key.first ? sides.first : sides.second) += 1;
                }
            }
            // Skips the number just consumed with its keyword.
            ++i;
            // Router-to-router links are only added after every line has been read, so this check
            // counts nodes and terminal links. Finish catches an excess of the later links.
            if (built.TooBig())
                return Finish(built);
        }
    }
    // Listed from one side or from both, a link is there as many times as its busier side says.
    for (const auto& key : order)
        for (int k = 0; k < std::max(listed[key].first, listed[key].second); ++k)
            built.Link(key.first, key.second);
    return Finish(built);
}

} // namespace

// The extension decides first. Otherwise the first word, lowercased, is checked: "<?xml" gives
// GraphML, "strict" or "digraph" gives DOT, "router" gives anynet, and anything else is read as an
// edge list.
Format FormatOf(const wxString& fileName, const std::string& text)
{
    const wxString extension = wxFileName(fileName).GetExt().Lower();
    if (extension == "graphml")
        return Format::kGraphML;
    if (extension == "dot" || extension == "gv")
        return Format::kDot;
    if (extension == "anynet")
        return Format::kAnynet;
    if (extension == "txt" || extension == "edges")
        return Format::kEdgeList;
    std::istringstream in(text);
    std::string first;
    in >> first;
    first = Lower(first);
    if (!first.empty() && first[0] == '<')
        return Format::kGraphML;
    if (first == "graph" || first == "digraph" || first == "strict")
        return Format::kDot;
    if (first == "router")
        return Format::kAnynet;
    return Format::kEdgeList;
}

// Turns an exception thrown by any reader into a failure. The last return is reached only for a
// format value outside the four cases.
Reading Read(Format format, const std::string& text)
{
    try
    {
        switch (format)
        {
        case Format::kGraphML: return ReadGraphML(text);
        case Format::kDot: return ReadDot(text);
        case Format::kAnynet: return ReadAnynet(text);
        case Format::kEdgeList: return ReadEdgeList(text);
        }
    }
    catch (const std::exception& e)
    {
        return Failure(std::string("it could not be read: ") + e.what());
    }
    return Failure("its format is unknown");
}

Reading ReadFile(const wxString& path)
{
    // wxLogNull silences wx's own error logging while the file is opened and read, so only the
    // returned message is shown.
    wxLogNull quiet;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return Failure("it cannot be opened");
    // A file far beyond what the limits allow is refused before it is read into memory.
    const wxFileOffset length = file.Length();
    if (length < 0)
        return Failure("it cannot be read");
    if (length > 64 * 1024 * 1024)
        return Failure("it is larger than 64 MB");
    std::string text(static_cast<size_t>(length), '\0');
    // An empty file skips the read and is refused just below as empty.
    if (length > 0 && file.Read(&text[0], text.size()) != text.size())
        return Failure("it cannot be read");
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return Failure("it is empty");
    return Read(FormatOf(path, text), text);
}

wxString Summary(const wxString& fileName, const Graph& graph)
{
    // Every parallel link adds to both ends' degrees; self-loops were never stored, so they add
    // nothing.
    std::vector<int> degree(graph.names.size(), 0);
    for (const auto& [a, b] : graph.links)
    {
        ++degree[static_cast<size_t>(a)];
        ++degree[static_cast<size_t>(b)];
    }
    wxString text = wxString::Format("%s: %zu nodes, %zu links", fileName, graph.names.size(), graph.links.size());
    if (!degree.empty())
    {
        const auto [low, high] = std::minmax_element(degree.begin(), degree.end());
        // For example, degrees all 3 give ", degree 3", and degrees ranging from 1 to 4 give ",
        // degree 1 to 4".
        text += *low == *high ? wxString::Format(", degree %d", *low) : wxString::Format(", degree %d to %d", *low, *high);
    }
    if (graph.selfLoops > 0)
        text += wxString::Format(", %d self-loops left out", graph.selfLoops);
    return text;
}

wxString Problem(const wxString& fileName, const Reading& reading)
{
    wxString text = fileName + " cannot be shown: " + wxString::FromUTF8(reading.error.c_str());
    if (reading.line > 0)
        text += wxString::Format(" (line %d)", reading.line);
    return text;
}

} // namespace graphfile
