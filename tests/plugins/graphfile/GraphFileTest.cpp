// Topologies from GraphML, DOT, edge lists and anynet files: one graph in every format, the
// files' coordinates, a layout that is always the same, the faults a file may hold, mutated
// files that must neither crash nor hang the readers, and every built-in network exported and
// read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

#include "ButterflyCore.h"
#include "CccNetwork.h"
#include "DragonflyNetwork.h"
#include "FatTreeNetwork.h"
#include "GraphFile.h"
#include "GraphLayout.h"
#include "FileNetwork.h"
#include "GridCore.h"
#include "HypercubeNetwork.h"
#include "NetworkFile.h"

namespace
{

using graphfile::Format;

// The Petersen graph: the outer 5-cycle, the inner pentagram, the spokes.
std::vector<std::pair<int, int>> PetersenLinks()
{
    // Ten nodes and fifteen links, each node of degree 3: nodes 0 to 4 form the outer ring and
    // nodes 5 to 9 the inner star.
    std::vector<std::pair<int, int>> links;
    for (int i = 0; i < 5; ++i)
    {
        links.push_back({i, (i + 1) % 5});
        // Inner node 5 + i links two steps on, which draws the pentagram.
        links.push_back({5 + i, 5 + (i + 2) % 5});
        links.push_back({i, 5 + i});
    }
    return links;
}

// The 4 x 4 torus: node 4i + j linked to its right and lower neighbours, round the edges.
std::vector<std::pair<int, int>> TorusLinks()
{
    std::vector<std::pair<int, int>> links;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
        {
            // The right neighbour wraps with (j + 1) % 4 and the lower one with (i + 1) % 4, so
            // each of the 16 nodes adds 2 links: 32 links in all, each node of degree 4.
            links.push_back({4 * i + j, 4 * i + (j + 1) % 4});
            links.push_back({4 * i + j, 4 * ((i + 1) % 4) + j});
        }
    return links;
}

// Declares each node by its number as id before any edge, and marks the graph as undirected.
std::string AsGraphML(const std::vector<std::pair<int, int>>& links, int nodes)
{
    std::string text = "<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
                       "<graph edgedefault=\"undirected\">\n";
    for (int i = 0; i < nodes; ++i)
        text += "<node id=\"" + std::to_string(i) + "\"/>\n";
    for (const auto& [a, b] : links)
        text += "<edge source=\"" + std::to_string(a) + "\" target=\"" + std::to_string(b) + "\"/>\n";
    return text + "</graph>\n</graphml>\n";
}

// Each node is declared as a statement of its own, so a node with no link would still be read.
std::string AsDot(const std::vector<std::pair<int, int>>& links, int nodes)
{
    std::string text = "graph g {\n";
    for (int i = 0; i < nodes; ++i)
        text += "  " + std::to_string(i) + ";\n";
    for (const auto& [a, b] : links)
        text += "  " + std::to_string(a) + " -- " + std::to_string(b) + ";\n";
    return text + "}\n";
}

// The edge list starts with a comment line and has no node lines, so only nodes that appear in
// some link are read.
std::string AsEdgeList(const std::vector<std::pair<int, int>>& links)
{
    std::string text = "# from to\n";
    for (const auto& [a, b] : links)
        text += std::to_string(a) + " " + std::to_string(b) + "\n";
    return text;
}

// Router i lists every router it links to, each link so on both its routers' lines.
std::string AsAnynet(const std::vector<std::pair<int, int>>& links, int nodes)
{
    // Each link is written on both of its routers' lines, so the reader is expected to merge the
    // two mentions into one link.
    std::string text;
    for (int i = 0; i < nodes; ++i)
    {
        text += "router " + std::to_string(i);
        for (const auto& [a, b] : links)
            if (a == i || b == i)
                text += " router " + std::to_string(a == i ? b : a) + " 1";
        text += "\n";
    }
    return text;
}

// The links as pairs of names, either way round, the anynet's "r" taken off.
std::multiset<std::pair<std::string, std::string>> NamedLinks(const graphfile::Graph& graph)
{
    // A multiset of ordered pairs makes direction irrelevant while still counting parallel links.
    std::multiset<std::pair<std::string, std::string>> links;
    auto name = [&](int i) {
        const std::string& n = graph.names[static_cast<size_t>(i)];
        // A leading 'r' is stripped only from a name longer than one character, so a name that is
        // just "r" stays as it is.
        return n.size() > 1 && n[0] == 'r' ? n.substr(1) : n;
    };
    for (const auto& [a, b] : graph.links)
        links.insert(std::minmax(name(a), name(b)));
    return links;
}

TEST(GraphFile, OneGraphInEveryFormatReadsTheSame)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> links;
        int nodes;
        const char* summary;
    } cases[] = {{"petersen", PetersenLinks(), 10, ": 10 nodes, 15 links, degree 3"},
                 {"torus", TorusLinks(), 16, ": 16 nodes, 32 links, degree 4"}};
    // Each graph is written in all four formats, and every reading must agree with the first.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<std::pair<Format, std::string>> files = {
            {Format::kGraphML, AsGraphML(c.links, c.nodes)}, {Format::kDot, AsDot(c.links, c.nodes)},
            {Format::kEdgeList, AsEdgeList(c.links)}, {Format::kAnynet, AsAnynet(c.links, c.nodes)}};
        std::multiset<std::pair<std::string, std::string>> first;
        for (const auto& [format, text] : files)
        {
            const graphfile::Reading reading = graphfile::Read(format, text);
            ASSERT_TRUE(reading.ok) << reading.error << "\n" << text;
            EXPECT_EQ(reading.graph.names.size(), static_cast<size_t>(c.nodes));
            EXPECT_EQ(graphfile::Summary(c.name, reading.graph), wxString(c.name) + c.summary);
            const auto links = NamedLinks(reading.graph);
            // The first format read sets the reference links for the others.
            if (first.empty())
                first = links;
            EXPECT_EQ(links, first) << "the same links whatever the format";
            // FormatOf is given a file name with no extension, so the format must be recognized
            // from the text itself.
            EXPECT_EQ(graphfile::FormatOf("file", text), format) << "told from its first word";
        }
    }
}

TEST(GraphFile, NamesLabelsDirectionsSelfLoopsAndParallelLinks)
{
    // In the digraph, a -> b and b -> a stay as two parallel links, and a -> a is counted as a
    // self-loop rather than a link. b's label takes the place of its name.
    const graphfile::Reading dot = graphfile::Read(Format::kDot, "digraph { a -> b; b -> a; a -> a; b [label=\"Bee\"]; }");
    ASSERT_TRUE(dot.ok) << dot.error;
    EXPECT_EQ(dot.graph.names, (std::vector<std::string>{"a", "Bee"}));
    EXPECT_EQ(dot.graph.links.size(), 2u) << "a directed graph's arcs as links, parallel ones kept";
    EXPECT_EQ(dot.graph.selfLoops, 1);
    // Both links touch both nodes, so the degree is 2, and the left-out self-loop is reported.
    EXPECT_EQ(graphfile::Summary("x.dot", dot.graph), "x.dot: 2 nodes, 2 links, degree 2, 1 self-loops left out");

    // Node q has a label, with an entity that must be decoded; node k has none and keeps its id.
    const graphfile::Reading graphml = graphfile::Read(
        Format::kGraphML, "<graphml><key id=\"d0\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>"
                          "<graph edgedefault=\"directed\"><node id=\"q\"><data key=\"d0\">Queen &amp; King</data></node>"
                          "<node id=\"k\"/><edge source=\"q\" target=\"k\"/></graph></graphml>");
    ASSERT_TRUE(graphml.ok) << graphml.error;
    EXPECT_EQ(graphml.graph.names, (std::vector<std::string>{"Queen & King", "k"})) << "a label, else the id";
}

TEST(GraphFile, CoordinatesAreKeptWhereEveryNodeHasThem)
{
    // Node b has no z, yet the graph counts as positioned, so z can be left out while x and y are
    // given.
    const graphfile::Reading graphml = graphfile::Read(
        Format::kGraphML,
        "<graphml><key id=\"kx\" for=\"node\" attr.name=\"x\"/><key id=\"ky\" for=\"node\" attr.name=\"y\"/>"
        "<key id=\"kz\" for=\"node\" attr.name=\"z\"/><graph>"
        "<node id=\"a\"><data key=\"kx\">10</data><data key=\"ky\">-20.5</data><data key=\"kz\">300</data></node>"
        "<node id=\"b\"><data key=\"kx\">0</data><data key=\"ky\">0</data></node></graph></graphml>");
    ASSERT_TRUE(graphml.ok) << graphml.error;
    ASSERT_TRUE(graphml.graph.Positioned());
    EXPECT_EQ(graphml.graph.positions[0], (std::array<double, 3>{10, -20.5, 300}));
    EXPECT_EQ(graphfile::LayOut(graphml.graph), graphml.graph.positions) << "coordinates that suit the view stay";

    // The "!" at the end of a DOT pos is accepted, and the three numbers are read.
    const graphfile::Reading dot = graphfile::Read(Format::kDot, "graph { a [pos=\"1,2\"]; b [pos=\"3,4,5!\"]; a -- b }");
    ASSERT_TRUE(dot.ok) << dot.error;
    ASSERT_TRUE(dot.graph.Positioned());
    EXPECT_EQ(dot.graph.positions[1], (std::array<double, 3>{3, 4, 5}));
    const auto fitted = graphfile::LayOut(dot.graph);
    // The largest gap, 5 in z, is stretched to kLayoutSize, and the x gap of 2 is stretched by the
    // same factor, so it becomes 2 / 5 of kLayoutSize, expected as 200.
    EXPECT_NEAR(std::abs(fitted[1][2] - fitted[0][2]), graphfile::kLayoutSize, 1e-9) << "tiny coordinates scaled up";
    EXPECT_NEAR(std::abs(fitted[1][0] - fitted[0][0]), 200.0, 1e-9) << "in proportion";

    // Only a has a pos, so the graph as a whole is not positioned.
    const graphfile::Reading some = graphfile::Read(Format::kDot, "graph { a [pos=\"1,2\"]; b; a -- b }");
    ASSERT_TRUE(some.ok);
    EXPECT_FALSE(some.graph.Positioned()) << "coordinates for some nodes only are no layout";
}

TEST(GraphFile, TheLayoutIsAlwaysTheSameAndKeepsNodesApart)
{
    const graphfile::Reading reading = graphfile::Read(Format::kEdgeList, AsEdgeList(PetersenLinks()));
    ASSERT_TRUE(reading.ok);
    // Two layouts of the same graph must be equal, so the layout uses no varying seed or clock.
    const auto once = graphfile::LayOut(reading.graph);
    EXPECT_EQ(graphfile::LayOut(reading.graph), once);
    ASSERT_EQ(once.size(), 10u);
    for (size_t i = 0; i < once.size(); ++i)
        for (size_t j = i + 1; j < once.size(); ++j)
        {
            const double dx = once[i][0] - once[j][0], dy = once[i][1] - once[j][1], dz = once[i][2] - once[j][2];
            EXPECT_GT(std::sqrt(dx * dx + dy * dy + dz * dz), 20.0) << i << " and " << j << " overlap";
        }
}

TEST(GraphFile, FaultsAreToldWithTheLineWhereTheReaderKnowsIt)
{
    // Each line brings two new names, so kMaxNodes + 1 lines give twice the node limit.
    std::string tooMany;
    for (int i = 0; i < graphfile::kMaxNodes + 1; ++i)
        tooMany += "a" + std::to_string(i) + " b" + std::to_string(i) + "\n";
    // Every arc joins the same two nodes, so only the link count, one over kMaxLinks, is too
    // large.
    std::string tooManyArcs = "digraph {\n";
    for (int i = 0; i <= graphfile::kMaxLinks; ++i)
        tooManyArcs += "a -> b;\n";
    tooManyArcs += "}\n";
    struct Case
    {
        const char* what;
        Format format;
        std::string text;
        const char* says;
        int line;
    } cases[] = {
        {"truncated XML", Format::kGraphML, "<graphml>\n<graph>\n<node id=\"a\"/>\n<node", "no well-formed XML", 4},
        {"XML of another kind", Format::kGraphML, "<svg/>", "no GraphML", 1},
        {"an edge to nowhere", Format::kGraphML,
         "<graphml><graph>\n<node id=\"a\"/>\n<edge source=\"a\" target=\"q\"/>\n</graph></graphml>", "'q'", 3},
        {"a DOT syntax error", Format::kDot, "graph { a -- ; }", "no DOT graph", 0},
        {"a number where a name should be", Format::kAnynet, "router 0 router 1\nrouter 1 router x\n", "found 'router'", 2},
        {"a line without its router", Format::kAnynet, "node 1 router 2\n", "must begin with \"router\"", 1},
        {"one name on a line", Format::kEdgeList, "a b\nc\n", "'c' alone", 2},
        {"2,001 nodes", Format::kEdgeList, tooMany, "at most 2000", 0},
        {"20,001 links in DOT, refused before the reader parses them", Format::kDot, tooManyArcs, "more than 20000 links", 0},
        {"no nodes", Format::kEdgeList, "# nothing\n", "no nodes", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const graphfile::Reading reading = graphfile::Read(c.format, c.text);
        EXPECT_FALSE(reading.ok);
        EXPECT_NE(reading.error.find(c.says), std::string::npos) << reading.error;
        if (c.line > 0)
            EXPECT_EQ(reading.line, c.line);
        // Problem puts the file name before the reading's error.
        const wxString problem = graphfile::Problem("bad.file", reading);
        EXPECT_TRUE(problem.StartsWith("bad.file cannot be shown: ")) << problem;
    }
    EXPECT_EQ(graphfile::ReadFile("/no/such/file.graphml").error, "it cannot be opened");
}

// Whatever bytes a file holds, every reader answers: mutations of a good file of each format
// (bytes changed, dropped, doubled, the file cut short), from fixed seeds.
TEST(GraphFile, MutatedFilesNeitherCrashNorHang)
{
    // Each format starts from a well-formed Petersen file.
    const std::vector<std::pair<Format, std::string>> files = {
        {Format::kGraphML, AsGraphML(PetersenLinks(), 10)}, {Format::kDot, AsDot(PetersenLinks(), 10)},
        {Format::kEdgeList, AsEdgeList(PetersenLinks())}, {Format::kAnynet, AsAnynet(PetersenLinks(), 10)}};
    const char alphabet[] = "<>\"=/-{}[];,# \n\t0123456789abcrouternodegraphml&\\";
    for (const auto& [format, original] : files)
    {
        // The seed depends only on the format, so every run makes the same mutations.
        std::mt19937 random(7u + static_cast<unsigned>(format));
        int read = 0;
        for (int round = 0; round < 400; ++round)
        {
            std::string text = original;
            // Each round makes one to six changes, and stops early if the text becomes empty,
            // since random() % 0 is not allowed.
            const int changes = 1 + static_cast<int>(random() % 6);
            for (int k = 0; k < changes && !text.empty(); ++k)
            {
                const size_t at = random() % text.size();
                switch (random() % 4)
                {
                // Replaces one byte with a character from the alphabet; sizeof - 1 leaves out the
                // closing NUL.
                case 0: text[at] = alphabet[random() % (sizeof alphabet - 1)]; break;
                case 1: text.erase(at, 1 + random() % 8); break;
                // Doubles up to 15 bytes at the chosen position. substr stops at the end of the
                // text.
                case 2: text.insert(at, text.substr(at, random() % 16)); break;
                default: text.resize(at); break;
                }
            }
            const graphfile::Reading reading = graphfile::Read(format, text);
            // An accepted file must still respect the node limit, have every link index inside the
            // node list, and lay out one place per node.
            if (reading.ok)
            {
                ++read;
                EXPECT_LE(reading.graph.names.size(), static_cast<size_t>(graphfile::kMaxNodes));
                for (const auto& [a, b] : reading.graph.links)
                    ASSERT_TRUE(a >= 0 && b >= 0 && a < static_cast<int>(reading.graph.names.size()) &&
                                b < static_cast<int>(reading.graph.names.size()));
                EXPECT_EQ(graphfile::LayOut(reading.graph).size(), reading.graph.names.size());
            }
            else
                EXPECT_FALSE(reading.error.empty());
        }
        // If no mutated file were ever accepted, the checks on accepted readings would never run.
        EXPECT_GT(read, 0) << "some mutations are still files";
    }
}

// Every built-in network exported as GraphML and as DOT reads back with the same nodes, labels,
// links and positions.
TEST(GraphFile, EveryBuiltInNetworkExportedReadsBackTheSame)
{
    // Each network is built with its default parameters, apart from the torus and the ordinary
    // butterfly.
    std::vector<std::pair<const char*, std::function<void(PointList*, LineList*)>>> networks = {
        {"hypercube", [](PointList* p, LineList* l) { hypercube::BuildNetwork(hypercube::NetworkParams(), p, l); }},
        {"torus", [](PointList* p, LineList* l) { grid::GridParams g; g.torus = true; g.dimension = 3; g.length = 4; g.width = 3; g.high = 2; grid::BuildNetwork(g, p, l); }},
        {"mesh", [](PointList* p, LineList* l) { grid::GridParams g; grid::BuildNetwork(g, p, l); }},
        {"wrapped butterfly", [](PointList* p, LineList* l) { butterfly::NetworkParams b; butterfly::BuildNetwork(b, p, l); }},
        {"ordinary butterfly", [](PointList* p, LineList* l) { butterfly::NetworkParams b; b.wrapped = false; butterfly::BuildNetwork(b, p, l); }},
        {"ccc", [](PointList* p, LineList* l) { ccc::BuildNetwork(ccc::NetworkParams(), p, l); }},
        {"dragonfly", [](PointList* p, LineList* l) { dragonfly::BuildNetwork(dragonfly::NetworkParams(), p, l); }},
        {"fat tree", [](PointList* p, LineList* l) { fattree::BuildNetwork(fattree::NetworkParams(), p, l); }},
    };
    for (const auto& [name, build] : networks)
        for (auto format : {NetworkFile::Format::kGraphML, NetworkFile::Format::kDot})
        {
            SCOPED_TRACE(testing::Message() << name << (format == NetworkFile::Format::kDot ? " as DOT" : " as GraphML"));
            PointList points;
            LineList lines;
            build(&points, &lines);
            const std::string text = NetworkFile::Write(format, points, lines, 0.0f, name);
            const graphfile::Reading reading =
                graphfile::Read(format == NetworkFile::Format::kDot ? Format::kDot : Format::kGraphML, text);
            ASSERT_TRUE(reading.ok) << reading.error;
            ASSERT_EQ(reading.graph.names.size(), points.GetCount());
            ASSERT_TRUE(reading.graph.Positioned());
            // An exported file carries coordinates for every node, so the layout must return each
            // node's own x, y and z unchanged.
            const auto places = graphfile::LayOut(reading.graph);
            size_t i = 0;
            // Maps each node's three-part key to its label. Line ends are copies of nodes, so
            // their keys are looked up here.
            std::map<std::tuple<int, int, int>, std::string> labelOf;
            for (const Point* p : points)
            {
                EXPECT_EQ(reading.graph.names[i], std::string(p->label.utf8_str()));
                EXPECT_EQ(places[i], (std::array<double, 3>{double(p->x), double(p->y), double(p->z)})) << p->label;
                labelOf[{p->id, p->id2, p->id3}] = std::string(p->label.utf8_str());
                ++i;
            }
            std::set<std::pair<std::string, std::string>> drawn;
            for (const Line* l : lines)
            {
                // Pieces whose ends name no node (a wrap-round's free ends) are no link.
                const auto a = labelOf.find({l->from->id, l->from->id2, l->from->id3});
                const auto b = labelOf.find({l->to->id, l->to->id2, l->to->id3});
                // Comparing the iterators skips a line whose two ends name the same node.
                if (a != labelOf.end() && b != labelOf.end() && a != b)
                    drawn.insert(std::minmax(a->second, b->second));
            }
            std::set<std::pair<std::string, std::string>> read;
            for (const auto& [a, b] : reading.graph.links)
                read.insert(std::minmax(reading.graph.names[static_cast<size_t>(a)], reading.graph.names[static_cast<size_t>(b)]));
            EXPECT_EQ(read, drawn);
            // Together with the set comparison, this shows the file holds no link twice.
            EXPECT_EQ(reading.graph.links.size(), drawn.size()) << "each link once";
            // The built records are owned by these lists and are freed before the next build.
            ClearOwned(points);
            ClearOwned(lines);
        }
}

} // namespace

namespace
{

// The params keep pointers to graph and places, so both must live for as long as the params are
// used.
graphfile::NetworkParams Params(const graphfile::Graph& graph, const std::vector<std::array<double, 3>>& places,
                                const wxChar* routing, const char* start, const char* final)
{
    graphfile::NetworkParams params;
    params.graph = &graph;
    params.places = &places;
    params.routingText = routing;
    params.startText = start;
    params.finalText = final;
    return params;
}

} // namespace

// Of two shortest routes the one through the neighbour first in the file; all shortest paths
// mark both, each link at its hop.
TEST(FileNetwork, RoutesByTheFilesOrder)
{
    // The nodes in file order are a, c, b and d, with indices 0 to 3; there are two two-hop routes
    // from a to d.
    const graphfile::Reading square = graphfile::Read(Format::kEdgeList, "a c\na b\nc d\nb d\n");
    ASSERT_TRUE(square.ok);
    // Nodes in file order: a c b d.
    EXPECT_EQ(graphfile::ShortestRoute(square.graph, 0, 3), (std::vector<int>{1, 3})) << "through c, met first";
    // The route returns the nodes after the start: c (1), then d (3).
    const auto places = graphfile::LayOut(square.graph);
    for (const wxChar* routing : {graphfile::kShortestPath, graphfile::kAllShortestPaths})
    {
        PointList points;
        LineList lines;
        graphfile::BuildNetwork(Params(square.graph, places, routing, "(a)", "(d)"), &points, &lines);
        ASSERT_EQ(points.GetCount(), 4u);
        EXPECT_EQ(points.GetFirst()->GetData()->label, "a");
        int routed = 0;
        for (const Line* l : lines)
            routed += l->state == weave::kRoutedLine;
        // A shortest path marks the 2 links through c; all shortest paths also marks the 2 through
        // b.
        EXPECT_EQ(routed, routing == graphfile::kShortestPath ? 2 : 4);
        ClearOwned(points);
        ClearOwned(lines);
    }
    // A graph in two pieces: no route between them, and traffic only within each.
    const graphfile::Reading pieces = graphfile::Read(Format::kEdgeList, "a b\nc d\n");
    ASSERT_TRUE(pieces.ok);
    EXPECT_TRUE(graphfile::ShortestRoute(pieces.graph, 0, 2).empty());
    const auto apart = graphfile::LayOut(pieces.graph);
    for (const wxChar* routing : {graphfile::kShortestPath, graphfile::kAllShortestPaths})
    {
        PointList points;
        LineList lines;
        // Empty texts select no ends, so only the traffic pattern loads the links.
        graphfile::NetworkParams params = Params(pieces.graph, apart, routing, "", "");
        params.traffic.pattern = weave::kUniformTraffic;
        graphfile::BuildNetwork(params, &points, &lines);
        weave::LoadSheet sheet(points, lines);
        graphfile::CarryTraffic(params, sheet);
        EXPECT_FALSE(sheet.Wrong()) << routing;
        // Channel 0 to 1 is the a-b link; it is expected to carry the same load under both
        // routings.
        EXPECT_DOUBLE_EQ(sheet.Load(sheet.Channel(0, 1)), 0.25) << routing;
        ClearOwned(points);
        ClearOwned(lines);
    }
}
