// Torus and mesh networks, routes and nestings, checked on the records without a display.
#include <gtest/gtest.h>

#include "OwnedRecords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "GridCore.h"

namespace
{

using Key = std::array<int, 3>;

// A node's key is its three ids; line ends carry the key of the node they name.
Key KeyOf(const Point& p) { return {p.id, p.id2, p.id3}; }

std::string Show(const Key& k) { return wxString::Format("(%d,%d,%d)", k[0], k[1], k[2]).ToStdString(); }

// One build of a network into lists of its own.
struct Built : testsupport::OwnedRecords
{
    // Kept after the build, because the build writes the clamped sizes, spacing, largestX and
    // final start back into it.
    grid::GridParams params;

    Built(bool torus, int dimension, int length, int width, int high, const wxString& start = "",
          const wxString& final = "", const wxString& topology = "")
    {
        params.torus = torus;
        params.dimension = dimension;
        params.length = length;
        params.width = width;
        params.high = high;
        params.startText = start;
        params.finalText = final;
        params.topologyText = topology;
        grid::BuildNetwork(params, &points, &lines);
    }

    // Builds from given params as they are, including ends set directly in start and final.
    explicit Built(const grid::GridParams& given) : params(given) { grid::BuildNetwork(params, &points, &lines); }


    // Returns null when no node has the key, so checks can test for absence before they use the
    // node.
    Point* Node(const Key& k) const
    {
        Index();
        const auto found = m_nodes.find(k);
        return found == m_nodes.end() ? nullptr : found->second;
    }

    // Lines whose end keys name a and b, either way round.
    std::vector<Line*> Between(const Key& a, const Key& b) const
    {
        // Lines are indexed under their (from, to) keys. An arc has several segments under one key
        // pair, so each pair holds a list.
        Index();
        std::vector<Line*> found;
        const auto ab = m_links.find({a, b});
        if (ab != m_links.end())
            found = ab->second;
        const auto ba = m_links.find({b, a});
        // When a equals b, both lookups would find the same list, so it is added only once.
        if (ba != m_links.end() && !(a == b))
            found.insert(found.end(), ba->second.begin(), ba->second.end());
        return found;
    }

    int CountLines(int state) const
    {
        const auto all = Lines();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](Line* l) { return l->state == state; }));
    }

private:
    // Built once, after the build: the checks ask many questions of big networks.
    void Index() const
    {
        // The index is built lazily on the first query and never again, so records changed after
        // that query would not be seen. The mutable members let const queries fill it.
        if (m_indexed)
            return;
        m_indexed = true;
        for (Point* p : Nodes())
            m_nodes.emplace(KeyOf(*p), p);
        // Keys come from the line ends' own ids, so an arc segment is filed under whatever keys
        // its ends carry.
        for (Line* l : Lines())
            m_links[{KeyOf(*l->from), KeyOf(*l->to)}].push_back(l);
    }

    mutable bool m_indexed = false;
    mutable std::map<Key, Point*> m_nodes;
    mutable std::map<std::pair<Key, Key>, std::vector<Line*>> m_links;
};

// ---------------------------------------------------------------------------------------------
// Layout

TEST(GridLayout, SpacingIsTheTightestAxis)
{
    // Each case's expected spacing is set by its tightest axis; for 2 x 7 x 3 that is the width of
    // 7, giving 57.
    struct Case { int length, width, high, spacing; };
    const Case cases[] = {{3, 3, 1, 133}, {4, 3, 1, 100}, {10, 10, 6, 33}, {1, 1, 1, 200},
                          {10, 1, 1, 40}, {1, 1, 6, 33}, {2, 7, 3, 57}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.length << "x" << c.width << "x" << c.high);
        EXPECT_EQ(grid::Spacing(c.length, c.width, c.high), c.spacing);
        Built built(true, 3, c.length, c.width, c.high);
        EXPECT_FLOAT_EQ(built.params.spacing, static_cast<float>(c.spacing));
        // largestX is the span of the length axis: for 4 x 3 x 1 that is 100 * 3 = 300.
        EXPECT_EQ(built.params.largestX, c.spacing * (c.length - 1));
    }
}

TEST(GridLayout, NodesOfThreeByThreeAreMirroredAlongX)
{
    struct Expected { Key key; int x, y; const char* label; };
    // Node (i, j) sits at x = 133 * (2 - i) and y = 133 * j, so the first index runs from right to
    // left.
    const Expected expected[] = {
        {{0, 0, 0}, 266, 0, "0,0"},   {{0, 1, 0}, 266, 133, "0,1"}, {{0, 2, 0}, 266, 266, "0,2"},
        {{1, 0, 0}, 133, 0, "1,0"},   {{1, 1, 0}, 133, 133, "1,1"}, {{1, 2, 0}, 133, 266, "1,2"},
        {{2, 0, 0}, 0, 0, "2,0"},     {{2, 1, 0}, 0, 133, "2,1"},   {{2, 2, 0}, 0, 266, "2,2"},
    };
    for (bool torus : {true, false})
    {
        Built built(torus, 2, 3, 3, 1);
        const auto nodes = built.Nodes();
        ASSERT_EQ(nodes.size(), 9u);
        for (size_t n = 0; n < nodes.size(); ++n)
        {
            SCOPED_TRACE(testing::Message() << "torus " << torus << " node " << n);
            EXPECT_EQ(KeyOf(*nodes[n]), expected[n].key);
            EXPECT_EQ(nodes[n]->x, expected[n].x);
            EXPECT_EQ(nodes[n]->y, expected[n].y);
            EXPECT_EQ(nodes[n]->z, 0);
            EXPECT_EQ(nodes[n]->label, expected[n].label);
            EXPECT_EQ(nodes[n]->state, 0);
            EXPECT_EQ(nodes[n]->time, -1);
            // Nodes take the even draw orders 0, 2, 4, and so on, in node order.
            EXPECT_EQ(nodes[n]->drawOrder, static_cast<int>(2 * n));
        }
    }
}

TEST(GridLayout, LabelsAndKeyTextsFollowTheDimension)
{
    EXPECT_EQ(grid::KeyText(1, 7, 0, 0), "{7}");
    EXPECT_EQ(grid::KeyText(2, 7, 3, 0), "{7,3}");
    EXPECT_EQ(grid::KeyText(3, 7, 3, 5), "{7,3,5}");
    // The last index varies fastest: for 2 x 1 x 2 the height comes before the length.
    EXPECT_EQ(grid::PointItems(3, 2, 1, 2), (std::vector<wxString>{"{0,0,0}", "{0,0,1}", "{1,0,0}", "{1,0,1}"}));
    EXPECT_EQ(grid::PointItems(1, 3, 1, 1), (std::vector<wxString>{"{0}", "{1}", "{2}"}));

    Built line(false, 1, 3, 1, 1);
    EXPECT_EQ(line.Nodes()[2]->label, "2");
    Built cube(false, 3, 2, 2, 3);
    EXPECT_EQ(cube.Node({1, 0, 2})->label, "1,0,2");
    // 2 x 2 x 3 has a spacing of 66, so height 2 is at z = 132.
    EXPECT_EQ(cube.Node({1, 0, 2})->z, 132);

    // A single node gives no lines and the largest spacing.
    Built single(true, 1, 1, 1, 1);
    ASSERT_EQ(single.Nodes().size(), 1u);
    EXPECT_EQ(single.Nodes()[0]->label, "0");
    EXPECT_EQ(single.Nodes()[0]->x, 0);
    EXPECT_EQ(single.Lines().size(), 0u);
    EXPECT_FLOAT_EQ(single.params.spacing, 200.0f);
}

TEST(GridLayout, LineAndArcCounts)
{
    struct Case { int dimension, length, width, high, gridLines, arcSegments; };
    // A 3 x 3 mesh has 2 * 3 * 2 = 12 lines, and its torus adds 6 arcs of 6 segments each. For 10
    // x 10 x 6, 540 + 540 + 500 = 1580 lines and 220 arcs, which is 1320 segments. A
    // one-dimensional ring of 5 wraps with a single line.
    const Case cases[] = {
        {2, 3, 3, 1, 12, 36}, {3, 10, 10, 6, 1580, 1320}, {1, 1, 1, 1, 0, 0}, {1, 2, 1, 1, 1, 6},
        {1, 5, 1, 1, 4, 1},   {2, 2, 2, 1, 4, 24},        {3, 3, 3, 3, 54, 162},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.length << "x" << c.width << "x" << c.high);
        Built mesh(false, c.dimension, c.length, c.width, c.high);
        Built torus(true, c.dimension, c.length, c.width, c.high);
        EXPECT_EQ(mesh.Lines().size(), static_cast<size_t>(c.gridLines));
        EXPECT_EQ(torus.Lines().size(), static_cast<size_t>(c.gridLines + c.arcSegments));
    }
}

// The torus is the mesh plus its arcs, appended after the grid lines.
TEST(GridLayout, TorusStartsWithTheMeshRecords)
{
    // Same sizes, once as a mesh and once as a torus, so every mesh record can be compared by
    // position.
    Built mesh(false, 3, 4, 3, 2);
    Built torus(true, 3, 4, 3, 2);
    const auto meshNodes = mesh.Nodes();
    const auto torusNodes = torus.Nodes();
    ASSERT_EQ(meshNodes.size(), torusNodes.size());
    for (size_t n = 0; n < meshNodes.size(); ++n)
    {
        EXPECT_EQ(KeyOf(*meshNodes[n]), KeyOf(*torusNodes[n]));
        EXPECT_EQ(meshNodes[n]->x, torusNodes[n]->x);
        EXPECT_EQ(meshNodes[n]->label, torusNodes[n]->label);
        EXPECT_EQ(meshNodes[n]->drawOrder, torusNodes[n]->drawOrder);
    }
    const auto meshLines = mesh.Lines();
    const auto torusLines = torus.Lines();
    ASSERT_GT(torusLines.size(), meshLines.size());
    for (size_t n = 0; n < meshLines.size(); ++n)
    {
        EXPECT_EQ(KeyOf(*meshLines[n]->from), KeyOf(*torusLines[n]->from));
        EXPECT_EQ(KeyOf(*meshLines[n]->to), KeyOf(*torusLines[n]->to));
        EXPECT_EQ(meshLines[n]->from->x, torusLines[n]->from->x);
        EXPECT_EQ(meshLines[n]->to->y, torusLines[n]->to->y);
        // Line draw orders run through the grid lines and then the arcs with no gap.
        EXPECT_EQ(torusLines[n]->drawOrder, static_cast<int>(n));
    }
    for (size_t n = meshLines.size(); n < torusLines.size(); ++n)
        EXPECT_EQ(torusLines[n]->drawOrder, static_cast<int>(n));
}

TEST(GridLayout, TwoByTwoMeshLineOrder)
{
    Built mesh(false, 2, 2, 2, 1);
    struct Expected { Key from, to; };
    // Each line runs from the higher node back to its lower neighbour, and lines are listed node
    // by node.
    const Expected expected[] = {{{0, 1, 0}, {0, 0, 0}}, {{1, 0, 0}, {0, 0, 0}}, {{1, 1, 0}, {0, 1, 0}},
                                 {{1, 1, 0}, {1, 0, 0}}};
    const auto lines = mesh.Lines();
    ASSERT_EQ(lines.size(), 4u);
    for (size_t n = 0; n < lines.size(); ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_EQ(KeyOf(*lines[n]->from), expected[n].from);
        EXPECT_EQ(KeyOf(*lines[n]->to), expected[n].to);
        // End copies sit on their nodes and are no node records themselves.
        const Point* fromNode = mesh.Node(expected[n].from);
        // The end is a separate Point at the same place; it carries the node's key but not its
        // label.
        EXPECT_NE(lines[n]->from, fromNode);
        EXPECT_EQ(lines[n]->from->x, fromNode->x);
        EXPECT_EQ(lines[n]->from->y, fromNode->y);
        EXPECT_EQ(lines[n]->to->x, mesh.Node(expected[n].to)->x);
        EXPECT_EQ(lines[n]->to->y, mesh.Node(expected[n].to)->y);
        EXPECT_EQ(lines[n]->from->label, "");
        EXPECT_EQ(lines[n]->state, 0);
        EXPECT_EQ(lines[n]->time, -1);
        EXPECT_EQ(lines[n]->drawOrder, static_cast<int>(n));
    }
}

TEST(GridLayout, ArcPointsOfThreeByThree)
{
    Built torus(true, 2, 3, 3, 1);
    const auto lines = torus.Lines();
    // 12 grid lines plus 6 arcs of 6 segments make 48 lines.
    ASSERT_EQ(lines.size(), 48u);
    // (along the row, height): the arcs rise out of the plane, well clear of their row, so that
    // going round reads as one jump over it.
    struct Arc { size_t first; Key nearKey, farKey; bool alongX; int points[7][2]; };
    const Arc arcs[] = {
        // length arc of row 0: the first arc after the 12 grid lines
        {12, {0, 0, 0}, {2, 0, 0}, true, {{0, 0}, {18, 39}, {67, 69}, {133, 79}, {200, 69}, {249, 39}, {266, 0}}},
        // width arc of column 0: the first after the three length arcs
        {30, {0, 0, 0}, {0, 2, 0}, false, {{266, 0}, {248, 39}, {199, 69}, {133, 79}, {66, 69}, {17, 39}, {0, 0}}},
    };
    for (const Arc& arc : arcs)
    {
        // Each arc has 7 points and so 6 segments; segment t runs from point t to point t + 1.
        for (int t = 0; t < 6; ++t)
        {
            SCOPED_TRACE(testing::Message() << "arc at " << arc.first << " segment " << t + 1);
            const Line& segment = *lines[arc.first + t];
            // The coordinates begin at the node named by the to key (x 0 for (2,0,0)) and end at
            // the node named by the from key.
            EXPECT_EQ(arc.alongX ? segment.from->x : segment.from->y, arc.points[t][0]);
            EXPECT_EQ(segment.from->z, arc.points[t][1]);
            EXPECT_EQ(arc.alongX ? segment.to->x : segment.to->y, arc.points[t + 1][0]);
            EXPECT_EQ(segment.to->z, arc.points[t + 1][1]);
            EXPECT_EQ(arc.alongX ? segment.from->y : segment.from->x, arc.alongX ? 0 : 266) << "in its row's plane";
            EXPECT_EQ(KeyOf(*segment.from), arc.nearKey);
            EXPECT_EQ(KeyOf(*segment.to), arc.farKey);
        }
    }
}

// Every arc is a chain of six segments from the node at n - 1 to the node at 0.
TEST(GridLayout, ArcsRunFromLastNodeToFirst)
{
    // 10 x 10 x 6: 1580 grid lines followed by 1320 arc segments.
    Built torus(true, 3, 10, 10, 6);
    const auto lines = torus.Lines();
    ASSERT_EQ(lines.size(), 2900u);
    for (size_t first = 1580; first < lines.size(); first += 6)
    {
        const Key nearKey = KeyOf(*lines[first]->from);
        const Key farKey = KeyOf(*lines[first]->to);
        for (size_t t = 1; t < 6; ++t)
        {
            EXPECT_EQ(lines[first + t]->from->x, lines[first + t - 1]->to->x);
            EXPECT_EQ(lines[first + t]->from->y, lines[first + t - 1]->to->y);
            EXPECT_EQ(lines[first + t]->from->z, lines[first + t - 1]->to->z);
            EXPECT_EQ(KeyOf(*lines[first + t]->from), nearKey);
            EXPECT_EQ(KeyOf(*lines[first + t]->to), farKey);
        }
        const Point* farNode = torus.Node(farKey);
        const Point* nearNode = torus.Node(nearKey);
        ASSERT_NE(farNode, nullptr) << Show(farKey);
        ASSERT_NE(nearNode, nullptr) << Show(nearKey);
        // An arc starts exactly at the node named by its to key.
        EXPECT_EQ(lines[first]->from->x, farNode->x);
        EXPECT_EQ(lines[first]->from->y, farNode->y);
        EXPECT_EQ(lines[first]->from->z, farNode->z);
        const Line& last = *lines[first + 5];
        // An arc may end up to one unit away from the node named by its from key.
        EXPECT_LE(std::abs(last.to->x - nearNode->x), 1);
        EXPECT_LE(std::abs(last.to->y - nearNode->y), 1);
        EXPECT_LE(std::abs(last.to->z - nearNode->z), 1);
    }
}

TEST(GridLayout, ArcOfATwoNodeAxisNamesNoLink)
{
    // An axis of 2 gives one direct line and then a 6-segment arc.
    Built torus(true, 1, 2, 1, 1);
    const auto lines = torus.Lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(KeyOf(*lines[0]->from), (Key{1, 0, 0}));
    EXPECT_EQ(KeyOf(*lines[0]->to), (Key{0, 0, 0}));
    for (size_t t = 1; t < 7; ++t)
    {
        // The arc segments' from ends carry the key (-1,-1,-1), which names no node, so the arc is
        // not counted as a link.
        EXPECT_EQ(KeyOf(*lines[t]->from), (Key{-1, -1, -1}));
        EXPECT_EQ(KeyOf(*lines[t]->to), (Key{1, 0, 0}));
    }
}

// Each node meets every neighbour once: two per axis of three or more on the torus, one on an
// axis of two (the direct line; the arc names no link), and no more than the mesh's.
TEST(GridGraph, DegreesOfTorusAndMesh)
{
    // Sizes 1, 2, 3 and more on every axis, on both kinds of network; the built network always has
    // three dimensions.
    for (bool torus : {true, false})
        for (int length : {1, 2, 3, 5, 10})
            for (int width : {1, 2, 3, 4})
                for (int high : {1, 2, 3, 6})
                {
                    SCOPED_TRACE(testing::Message() << (torus ? "torus " : "mesh ") << length << "x" << width
                                                    << "x" << high);
                    Built built(torus, 3, length, width, high);
                    std::map<Key, std::set<Key>> neighbours;
                    for (Line* l : built.Lines())
                    {
                        const Key a = KeyOf(*l->from);
                        const Key b = KeyOf(*l->to);
                        // Ends that name no node, such as an arc of a two-node axis, are left out.
                        if (a[0] < 0 || b[0] < 0)
                            continue;
                        ASSERT_NE(built.Node(a), nullptr) << Show(a);
                        ASSERT_NE(built.Node(b), nullptr) << Show(b);
                        // Sets merge the direct line and the arc between the same two neighbours,
                        // so the count is of neighbours and not of lines.
                        neighbours[a].insert(b);
                        neighbours[b].insert(a);
                    }
                    const int sizes[3] = {length, width, high};
                    for (Point* node : built.Nodes())
                    {
                        const Key k = KeyOf(*node);
                        size_t expected = 0;
                        for (int axis = 0; axis < 3; ++axis)
                        {
                            // A torus axis of 3 or more gives 2 neighbours, an axis of 2 gives 1
                            // and an axis of 1 gives none. A mesh node has one neighbour on each
                            // side that exists.
                            if (torus)
                                expected += sizes[axis] >= 3 ? 2 : (sizes[axis] == 2 ? 1 : 0);
                            else
                                expected += (k[axis] > 0) + (k[axis] < sizes[axis] - 1);
                        }
                        EXPECT_EQ(neighbours[k].size(), expected) << Show(k);
                    }
                }
}

// ---------------------------------------------------------------------------------------------
// Routes

// hops: the nodes from start to final; segments: lines crossed per hop (1 direct, 6 an arc).
void ExpectRoute(const Built& built, const std::vector<Key>& hops, const std::vector<int>& segments)
{
    // One segment count per hop; an empty list of counts means a route from a node to itself.
    ASSERT_EQ(segments.size() + 1, hops.size());
    int routed = 0;
    for (size_t t = 1; t < hops.size(); ++t)
    {
        SCOPED_TRACE(testing::Message() << "hop " << t << " " << Show(hops[t - 1]) << " -> " << Show(hops[t]));
        // The hop's lines must number exactly the expected count, which tells an arc of 6 from a
        // direct line, and all of them are marked with that hop.
        const auto lines = built.Between(hops[t - 1], hops[t]);
        ASSERT_EQ(lines.size(), static_cast<size_t>(segments[t - 1]));
        for (Line* l : lines)
        {
            EXPECT_EQ(l->state, 1);
            EXPECT_EQ(l->time, static_cast<int>(t));
        }
        routed += segments[t - 1];
    }
    EXPECT_EQ(built.CountLines(1), routed);
    // Every line is either routed or untouched; no other state is allowed.
    EXPECT_EQ(built.CountLines(0) + routed, static_cast<int>(built.Lines().size()));

    for (Point* node : built.Nodes())
    {
        const Key k = KeyOf(*node);
        SCOPED_TRACE(Show(k));
        // The ends are marked but carry no step number, even when they are the same node.
        if (k == hops.front() || k == hops.back())
        {
            EXPECT_EQ(node->state, 1);
            EXPECT_EQ(node->time, -1);
            continue;
        }
        const auto at = std::find(hops.begin(), hops.end(), k);
        if (at == hops.end())
        {
            EXPECT_EQ(node->state, 0);
            EXPECT_EQ(node->time, -1);
        }
        else
        {
            EXPECT_EQ(node->state, 3);
            // An inner node's time is the hop at which it is entered.
            EXPECT_EQ(node->time, static_cast<int>(at - hops.begin()));
        }
    }
    // The walk leaves the start coordinates on the final node.
    EXPECT_EQ((Key{built.params.start[0], built.params.start[1], built.params.start[2]}), hops.back());
}

struct RouteCase
{
    const char* name;
    bool torus;
    int dimension, length, width, high;
    const char* start;
    const char* final;
    std::vector<Key> hops;
    std::vector<int> segments;
};

TEST(GridRoute, Walks)
{
    // Axes are walked in the order length, width, height, and each takes the shorter way round. A
    // tie goes forward, and an axis of 2 never uses its arc.
    const RouteCase cases[] = {
        // A ring of one dimension is a circle: its wrap link is one straight line.
        {"torus 5 goes round", true, 1, 5, 1, 1, "{0}", "{4}", {{0, 0, 0}, {4, 0, 0}}, {1}},
        {"torus 5 goes round backwards", true, 1, 5, 1, 1, "{4}", "{0}", {{4, 0, 0}, {0, 0, 0}}, {1}},
        {"torus 4 tie goes straight", true, 1, 4, 1, 1, "{0}", "{2}", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {1, 1}},
        {"torus 4 one step round", true, 1, 4, 1, 1, "{0}", "{3}", {{0, 0, 0}, {3, 0, 0}}, {1}},
        {"torus 3x3 corner to corner", true, 2, 3, 3, 1, "{0,0}", "{2,2}", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, {6, 6}},
        {"torus 2x2 never goes round", true, 2, 2, 2, 1, "{0,0}", "{1,1}", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {1, 1}},
        {"torus 6 goes round past the seam", true, 1, 6, 1, 1, "{1}", "{5}",
         {{1, 0, 0}, {0, 0, 0}, {5, 0, 0}}, {1, 1}},
        {"torus 4x4x3 mixes round and straight", true, 3, 4, 4, 3, "{0,0,0}", "{3,2,2}",
         {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 2, 2}}, {6, 1, 1, 6}},
        {"mesh 3x3 corner to corner", false, 2, 3, 3, 1, "{0,0}", "{2,2}",
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}}, {1, 1, 1, 1}},
        {"mesh 5 never goes round", false, 1, 5, 1, 1, "{4}", "{0}",
         {{4, 0, 0}, {3, 0, 0}, {2, 0, 0}, {1, 0, 0}, {0, 0, 0}}, {1, 1, 1, 1}},
        {"mesh 3x2x2 down the axes", false, 3, 3, 2, 2, "{2,1,1}", "{0,0,0}",
         {{2, 1, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}, {0, 0, 0}}, {1, 1, 1, 1}},
        {"same node", true, 2, 3, 3, 1, "{1,1}", "{1,1}", {{1, 1, 0}}, {}},
    };
    for (const RouteCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Built built(c.torus, c.dimension, c.length, c.width, c.high, c.start, c.final);
        ExpectRoute(built, c.hops, c.segments);
    }
}

TEST(GridRoute, OneEndAloneMarksNothing)
{
    // Only the start is given, so it alone is marked and nothing is routed.
    Built built(true, 2, 3, 3, 1, "{0,0}", "");
    EXPECT_EQ(built.Node({0, 0, 0})->state, 1);
    EXPECT_EQ(built.CountLines(0), static_cast<int>(built.Lines().size()));
    for (Point* node : built.Nodes())
        if (KeyOf(*node) != (Key{0, 0, 0}))
            EXPECT_EQ(node->state, 0);
}

// Every route is a shortest path over existing links, each axis the shorter way round.
TEST(GridRoute, AllPairsTakeShortestPaths)
{
    // 5 x 4 x 3 gives 60 nodes, and so 3540 ordered pairs for each kind of network.
    const int sizes[3] = {5, 4, 3};
    for (bool torus : {true, false})
    {
        // The item list is in node order, so items[a] names nodes[a].
        const auto items = grid::PointItems(3, sizes[0], sizes[1], sizes[2]);
        for (size_t a = 0; a < items.size(); ++a)
            for (size_t b = 0; b < items.size(); ++b)
            {
                if (a == b)
                    continue;
                Built built(torus, 3, sizes[0], sizes[1], sizes[2], items[a], items[b]);
                const std::vector<Point*> nodes = built.Nodes();
                const Key start = KeyOf(*nodes[a]);
                const Key final = KeyOf(*nodes[b]);
                int expected = 0;
                for (int axis = 0; axis < 3; ++axis)
                {
                    const int d = std::abs(start[axis] - final[axis]);
                    // On a torus each axis takes the shorter of d and size - d; for example, 0 to
                    // 4 of 5 is 1 hop.
                    expected += torus ? std::min(d, sizes[axis] - d) : d;
                }
                // Rebuild the walk from the step numbers and check each hop has its lines.
                std::vector<Key> hops{start};
                for (int t = 1; t <= expected; ++t)
                {
                    // (-1,-1,-1) marks a step that no node entered.
                    Key entered{-1, -1, -1};
                    for (Point* node : nodes)
                        if (node->time == t)
                            entered = KeyOf(*node);
                    // The final node is an end and carries no step number, so it is taken as the
                    // node entered at the last step.
                    if (t == expected)
                        entered = final;
                    ASSERT_NE(entered[0], -1) << items[a] << " -> " << items[b] << " step " << t;
                    const auto lines = built.Between(hops.back(), entered);
                    ASSERT_FALSE(lines.empty()) << items[a] << " -> " << items[b] << " step " << t;
                    for (Line* l : lines)
                        ASSERT_EQ(l->time, t);
                    hops.push_back(entered);
                }
                int routedTimes = 0;
                for (Line* l : built.Lines())
                    routedTimes = std::max(routedTimes, l->state == 1 ? l->time : 0);
                ASSERT_EQ(routedTimes, expected) << (torus ? "torus " : "mesh ") << items[a] << " -> " << items[b];
            }
    }
}

TEST(GridRoute, EndsThatNameNoNodeDrawNoRoute)
{
    // Ends left from a larger network; no text names a node of this one.
    grid::GridParams params;
    // The texts are empty, so the ends come only from start and final, and (9,9) lies outside the
    // 3 x 3 torus.
    params.torus = true;
    params.dimension = 2;
    params.length = 3;
    params.width = 3;
    params.start[0] = 0, params.start[1] = 0, params.start[2] = 0;
    params.final[0] = 9, params.final[1] = 9, params.final[2] = 0;
    Built built(params);
    EXPECT_EQ(built.CountLines(0), static_cast<int>(built.Lines().size()));

    // Ends kept from the previous build are used when the texts match nothing.
    grid::GridParams kept;
    kept.dimension = 2;
    kept.length = 3;
    kept.width = 3;
    // The start text matches no node, so the start (0,0,0) already in the params is used, while
    // the final comes from its text.
    kept.startText = "not a node";
    kept.start[0] = 0, kept.start[1] = 0, kept.start[2] = 0;
    kept.finalText = "{0,2}";
    Built route(kept);
    // The route from (0,0) to (0,2) is expected to use two lines.
    EXPECT_EQ(route.CountLines(1), 2);
    EXPECT_EQ(route.Node({0, 2, 0})->state, 1);
}

TEST(GridRoute, SizesOutsideTheRangesAreClamped)
{
    grid::GridParams params;
    params.torus = true;
    // Every size is out of range: the dimension is clamped to 3, the length and height to their
    // largest values and the width of -3 to 1.
    params.dimension = 7;
    params.length = 40;
    params.width = -3;
    params.high = 45;
    params.topologyText = grid::kHamiltonianPath;
    Built built(params);
    EXPECT_EQ(built.params.dimension, 3);
    EXPECT_EQ(built.Nodes().size(), size_t(grid::kMaxLength) * 1u * size_t(grid::kMaxHigh));

    grid::GridParams flat;
    // With one dimension, the width and height are ignored.
    flat.dimension = 1;
    flat.length = 4;
    flat.width = 5;
    flat.high = 6;
    Built line(flat);
    EXPECT_EQ(line.Nodes().size(), 4u);
    EXPECT_EQ(line.Nodes()[3]->label, "3");
}

// ---------------------------------------------------------------------------------------------
// Nestings

// order: the guest's nodes in the order they are entered, from (0,0,0); closing: for a cycle,
// the number of lines of the closing link (0 for a path).
void ExpectTour(const Built& built, const std::vector<Key>& order, int closing)
{
    // A tour enters every node, and each node only once.
    const size_t n = built.Nodes().size();
    ASSERT_EQ(order.size(), n);
    ASSERT_EQ(std::set<Key>(order.begin(), order.end()).size(), n) << "a node is entered twice";
    int nested = 0;
    for (size_t t = 1; t < n; ++t)
    {
        SCOPED_TRACE(testing::Message() << "step " << t << " " << Show(order[t - 1]) << " -> " << Show(order[t]));
        const auto lines = built.Between(order[t - 1], order[t]);
        ASSERT_FALSE(lines.empty()) << "no such link";
        for (Line* l : lines)
        {
            // Guest links are in state 2, and step t's lines carry time t.
            EXPECT_EQ(l->state, 2);
            EXPECT_EQ(l->time, static_cast<int>(t));
        }
        nested += static_cast<int>(lines.size());
    }
    if (closing > 0)
    {
        SCOPED_TRACE("closing link");
        // A cycle's closing link is step n, and its line count tells a direct line (1) from an arc
        // (6).
        const auto lines = built.Between(order.back(), order.front());
        ASSERT_EQ(lines.size(), static_cast<size_t>(closing));
        for (Line* l : lines)
        {
            EXPECT_EQ(l->state, 2);
            EXPECT_EQ(l->time, static_cast<int>(n));
        }
        nested += closing;
    }
    EXPECT_EQ(built.CountLines(2), nested);
    // A nesting routes nothing.
    EXPECT_EQ(built.CountLines(1), 0);

    for (size_t t = 0; t < n; ++t)
    {
        const Point* node = built.Node(order[t]);
        SCOPED_TRACE(Show(order[t]));
        // Only the two ends of a path stay in state 2; every other node, and every node of a
        // cycle, is in state 3.
        const bool pathEnd = closing == 0 && (t == 0 || t == n - 1);
        EXPECT_EQ(node->state, pathEnd ? 2 : 3);
        // The first node carries time 1, the same as the node entered at step 1.
        EXPECT_EQ(node->time, t == 0 ? 1 : static_cast<int>(t));
    }
}

struct TourCase
{
    const char* name;
    bool torus;
    int dimension, length, width, high;
    const wchar_t* topology;
    std::vector<Key> order;
    int closing;
};

TEST(GridNesting, Tours)
{
    // The path runs along each row and turns back on the next one.
    const std::vector<Key> path3x3 = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0},
                                      {0, 1, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}};
    const std::vector<Key> cycle4x3 = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {3, 2, 0},
                                       {2, 2, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 1, 0}};
    // Odd sizes, such as the 3 x 3 torus, need the wrap to close a cycle, so it closes over a
    // 6-segment arc. Even sizes close with one direct line.
    const TourCase cases[] = {
        {"torus path 3x3", true, 2, 3, 3, 1, grid::kHamiltonianPath, path3x3, 0},
        {"mesh path 3x3", false, 2, 3, 3, 1, grid::kHamiltonianPath, path3x3, 0},
        {"mesh path 3x2x2", false, 3, 3, 2, 2, grid::kHamiltonianPath,
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0},
          {0, 1, 1}, {1, 1, 1}, {2, 1, 1}, {2, 0, 1}, {1, 0, 1}, {0, 0, 1}}, 0},
        {"torus path 1x1x3 straight up", true, 3, 1, 1, 3, grid::kHamiltonianPath,
         {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 0},
        {"torus cycle 3x3 closes over the width arc", true, 2, 3, 3, 1, grid::kHamiltonianCycle,
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}, {1, 1, 0}, {0, 1, 0}, {0, 2, 0}}, 6},
        {"torus cycle 4x3", true, 2, 4, 3, 1, grid::kHamiltonianCycle, cycle4x3, 1},
        {"mesh cycle 4x3", false, 2, 4, 3, 1, grid::kHamiltonianCycle, cycle4x3, 1},
        {"mesh cycle 3x4 runs along j first", false, 2, 3, 4, 1, grid::kHamiltonianCycle,
         {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {1, 3, 0}, {2, 3, 0},
          {2, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {1, 0, 0}}, 1},
        {"mesh cycle 2x2", false, 2, 2, 2, 1, grid::kHamiltonianCycle,
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1},
    };
    for (const TourCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Built built(c.torus, c.dimension, c.length, c.width, c.high, "", "", c.topology);
        ExpectTour(built, c.order, c.closing);
    }
}

TEST(GridNesting, PathOnASingleNode)
{
    for (bool torus : {true, false})
    {
        Built built(torus, 1, 1, 1, 1, "", "", grid::kHamiltonianPath);
        ASSERT_EQ(built.Nodes().size(), 1u);
        // A one-node path is both of its own ends, so it is in state 2 at time 1 and has no lines.
        EXPECT_EQ(built.Nodes()[0]->state, 2);
        EXPECT_EQ(built.Nodes()[0]->time, 1);
        EXPECT_EQ(built.CountLines(2), 0);
    }
}

TEST(GridNesting, TorusRingIsItsOwnCycle)
{
    for (int length : {2, 5})
    {
        Built built(true, 1, length, 1, 1, "", "", grid::kHamiltonianCycle);
        const auto lines = built.Lines();
        // Two nodes: the direct line and an arc that answers to nothing; more: a circle.
        ASSERT_EQ(lines.size(), static_cast<size_t>(length == 2 ? length - 1 + 6 : length));
        for (Line* l : lines)
        {
            EXPECT_EQ(l->state, 2);
            EXPECT_EQ(l->time, 1);
        }
        for (Point* node : built.Nodes())
        {
            // A ring cycle marks only lines; its nodes stay unmarked.
            EXPECT_EQ(node->state, 0);
            EXPECT_EQ(node->time, -1);
        }
    }
}

TEST(GridNesting, MeshInsideTheTorus)
{
    // A mesh guest in the torus marks all nodes and the 12 grid lines at time 1, and leaves the 36
    // arc segments alone.
    Built built(true, 2, 3, 3, 1, "", "", grid::kMesh);
    for (Point* node : built.Nodes())
    {
        EXPECT_EQ(node->state, 2);
        EXPECT_EQ(node->time, 1);
    }
    const auto lines = built.Lines();
    ASSERT_EQ(lines.size(), 48u);
    for (size_t n = 0; n < lines.size(); ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_EQ(lines[n]->state, n < 12 ? 2 : 0);
        EXPECT_EQ(lines[n]->time, n < 12 ? 1 : -1);
    }
}

// A topology the box does not offer for these sizes, typed in by hand, draws no guest.
TEST(GridNesting, TypedTopologiesThatAreNotOfferedDrawNothing)
{
    // Each case names a topology that OfferedTopologies leaves out for those sizes, or text that
    // matches no topology at all.
    struct Case { const char* name; bool torus; int dimension, length, width, high; const wchar_t* topology; };
    const Case cases[] = {
        {"torus cycle with two layers", true, 3, 3, 3, 2, grid::kHamiltonianCycle},
        {"mesh cycle on odd sizes", false, 2, 3, 3, 1, grid::kHamiltonianCycle},
        {"mesh cycle on a line", false, 1, 4, 1, 1, grid::kHamiltonianCycle},
        {"mesh cycle with two layers", false, 3, 4, 4, 2, grid::kHamiltonianCycle},
        {"mesh guest in the mesh", false, 2, 3, 3, 1, grid::kMesh},
        {"unknown text", true, 2, 3, 3, 1, L"hamiltonian path"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Built built(c.torus, c.dimension, c.length, c.width, c.high, "", "", c.topology);
        EXPECT_EQ(built.CountLines(0), static_cast<int>(built.Lines().size()));
        for (Point* node : built.Nodes())
            EXPECT_EQ(node->state, 0);
    }
}

TEST(GridNesting, OfferedTopologies)
{
    struct Case { bool torus; int length, width, high; std::vector<wxString> offered; };
    const std::vector<wxString> pathOnly = {grid::kHamiltonianPath};
    const std::vector<wxString> pathAndCycle = {grid::kHamiltonianPath, grid::kHamiltonianCycle};
    // The torus offers a cycle only on a single layer. The mesh offers one here for 4 x 3, 3 x 4
    // and 2 x 2, but not for 3 x 3, 1 x 4, 2 x 1 or 4 x 4 x 2.
    const Case cases[] = {
        {true, 3, 3, 1, {grid::kHamiltonianPath, grid::kMesh, grid::kHamiltonianCycle}},
        {true, 1, 1, 1, {grid::kHamiltonianPath, grid::kMesh, grid::kHamiltonianCycle}},
        {true, 3, 3, 2, {grid::kHamiltonianPath, grid::kMesh}},
        {false, 4, 3, 1, pathAndCycle}, {false, 3, 4, 1, pathAndCycle}, {false, 2, 2, 1, pathAndCycle},
        {false, 3, 3, 1, pathOnly},     {false, 1, 4, 1, pathOnly},     {false, 2, 1, 1, pathOnly},
        {false, 4, 4, 2, pathOnly},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.torus ? "torus " : "mesh ") << c.length << "x" << c.width << "x" << c.high);
        EXPECT_EQ(grid::OfferedTopologies(c.torus, c.length, c.width, c.high), c.offered);
    }
}

// The guest's order, read back from the step numbers: (0,0,0) first, then the node entered at
// each step.
std::vector<Key> EnteredOrder(const Built& built)
{
    // (0,0,0) also carries time 1, so it is skipped when searching for the node entered at step 1.
    const auto nodes = built.Nodes();
    std::vector<Key> order{{0, 0, 0}};
    for (size_t t = 1; t < nodes.size(); ++t)
    {
        Key entered{-1, -1, -1};
        int found = 0;
        for (Point* node : nodes)
            if (node->time == static_cast<int>(t) && KeyOf(*node) != (Key{0, 0, 0}))
            {
                entered = KeyOf(*node);
                ++found;
            }
        // Exactly one node must carry each step, or the order cannot be read back.
        EXPECT_EQ(found, 1) << "step " << t;
        order.push_back(entered);
    }
    return order;
}

// Every offered path and cycle enters each node once over links that exist, and a cycle
// closes over one.
TEST(GridGraph, EveryOfferedTourIsHamiltonian)
{
    // Every size up to 10 x 10 x 6, where the tours' shapes change with each length's parity,
    // and machine sizes up to the largest.
    std::vector<std::array<int, 3>> sizes;
    // Every size up to 10 x 10 x 6, including each parity of each length.
    for (int length = 1; length <= 10; ++length)
        for (int width = 1; width <= 10; ++width)
            for (int high = 1; high <= 6; ++high)
                sizes.push_back({length, width, high});
    // The large sizes mix odd and even sides, including the largest size allowed.
    for (const std::array<int, 3>& large : {std::array<int, 3>{32, 32, 32}, {31, 32, 1}, {32, 31, 1}, {32, 1, 1},
                                            {17, 32, 7}, {grid::kMaxLength, grid::kMaxWidth, grid::kMaxHigh}})
        sizes.push_back(large);
    for (bool torus : {true, false})
        for (const auto& [length, width, high] : sizes)
                {
                    for (const wxString& topology : grid::OfferedTopologies(torus, length, width, high))
                    {
                        // The mesh guest is not a tour, so it is skipped.
                        if (topology == grid::kMesh)
                            continue;
                        // A torus ring cycle marks every line at time 1, so its order cannot be
                        // read back from step numbers; it is skipped.
                        const bool ring = torus && topology == grid::kHamiltonianCycle && (length == 1 || width == 1);
                        if (ring)
                            continue;
                        SCOPED_TRACE(testing::Message() << (torus ? "torus " : "mesh ") << length << "x" << width
                                                        << "x" << high << " " << topology);
                        Built built(torus, 3, length, width, high, "", "", topology);
                        const std::vector<Key> order = EnteredOrder(built);
                        // Stops at the first failure, because one bad shape would otherwise fail
                        // over thousands of sizes.
                        if (HasFailure())
                            return;
                        if (topology == grid::kHamiltonianPath)
                        {
                            ExpectTour(built, order, 0);
                        }
                        else
                        {
                            // A cycle closes over whatever lines join its last node to its first,
                            // which is one line or an arc.
                            const size_t closing = built.Between(order.back(), order.front()).size();
                            ASSERT_GE(closing, 1u);
                            ExpectTour(built, order, static_cast<int>(closing));
                        }
                        if (HasFailure())
                            return;
                    }
                }
}

} // namespace

// A ring of one dimension is a circle: going round from the last node to the first is a step
// between neighbours like any other, drawn as one straight line.
TEST(GridLayout, OneDimensionalTorusIsACircle)
{
    for (int n : {3, 4, 10})
    {
        SCOPED_TRACE(n);
        Built torus(true, 1, n, 1, 1);
        const auto nodes = torus.Nodes();
        ASSERT_EQ(nodes.size(), static_cast<size_t>(n));
        // Node positions are integers, so neighbouring nodes are expected to be within 2 units of
        // the same step.
        auto distance = [](const Point* a, const Point* b) { return std::hypot(a->x - b->x, a->y - b->y); };
        const double step = distance(torus.Node({0, 0, 0}), torus.Node({1, 0, 0}));
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(distance(torus.Node({i, 0, 0}), torus.Node({(i + 1) % n, 0, 0})), step, 2.0) << i;
        const auto lines = torus.Lines();
        ASSERT_EQ(lines.size(), static_cast<size_t>(n));
        // A one-dimensional ring has exactly n lines, and the last one is the wrap from node n - 1
        // to node 0, drawn between the nodes themselves with no arc.
        const Line& wrap = *lines.back();
        EXPECT_EQ(KeyOf(*wrap.from), (Key{n - 1, 0, 0}));
        EXPECT_EQ(KeyOf(*wrap.to), (Key{0, 0, 0}));
        EXPECT_EQ(wrap.from->x, torus.Node({n - 1, 0, 0})->x);
        EXPECT_EQ(wrap.to->y, torus.Node({0, 0, 0})->y);
    }
}
