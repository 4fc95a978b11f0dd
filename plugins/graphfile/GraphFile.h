// Topologies read from files people keep them in: GraphML, Graphviz DOT, plain edge lists and
// the "anynet" files of a cycle-level interconnect simulator. Needs no display.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

namespace graphfile
{

// What one network may hold: beyond these the view would neither fit nor move.
constexpr int kMaxNodes = 2000;
constexpr int kMaxLinks = 20000;

enum class Format { kGraphML, kDot, kEdgeList, kAnynet };

// By the name's extension (".graphml"; ".dot", ".gv"; ".txt", ".edges"; ".anynet"), else by the
// text's first word: "<" GraphML, "graph"/"digraph"/"strict" DOT, "router" anynet, else an edge list.
Format FormatOf(const wxString& fileName, const std::string& text);

// A topology as read: nodes by their names in file order, where the file places them, and its
// links, every one once (a directed graph read as undirected links, parallel links kept).
struct Graph
{
    std::vector<std::string> names;                 // UTF-8, the nodes' labels
    std::vector<std::array<double, 3>> positions;   // all or none
    std::vector<std::pair<int, int>> links;
    int selfLoops = 0;                              // left out, and counted
    bool Positioned() const { return !names.empty() && positions.size() == names.size(); }
};

struct Reading
{
    bool ok = false;
    Graph graph;
    std::string error;   // what is wrong, for a person: "an edge to node 'q', which is not declared"
    int line = 0;        // where, when the reader knows; 0 otherwise
};

// Never throws, never runs on: whatever the text holds, an answer comes back.
Reading Read(Format format, const std::string& text);
// The file's bytes read and its format chosen by FormatOf.
Reading ReadFile(const wxString& path);

// The line beside the Open button, e.g. "petersen.graphml: 10 nodes, 15 links, degree 3".
wxString Summary(const wxString& fileName, const Graph& graph);
// The message for a file that could not be shown, naming it and the line where known.
wxString Problem(const wxString& fileName, const Reading& reading);

} // namespace graphfile
