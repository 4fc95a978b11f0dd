// The status line's text from the records: the network, the route or the embedding, the step.
#include <gtest/gtest.h>

#include "StatusLine.h"

namespace
{

// Owns a small network's records: nodes keyed by id, links between them.
struct Records
{
    PointList points;
    LineList lines;
    // The records are made with new, so both lists are handed to ClearOwned when a test's records
    // go out of scope.
    ~Records()
    {
        ClearOwned(points);
        ClearOwned(lines);
    }
    Point* Node(int id, const char* label, int state = 0, int time = -1)
    {
        Point* p = new Point(id, 0, 0, id * 10, 0, 0);
        p->label = wxString::FromUTF8(label);
        p->state = state;
        p->time = time;
        points.Append(p);
        return p;
    }
    // A link of `pieces` segments, all carrying the ends' keys.
    void Link(int a, int b, int state = 0, int time = -1, int pieces = 1)
    {
        for (int k = 0; k < pieces; ++k)
        {
            // Each segment gets its own pair of end points with the same ids a and b and a running
            // fourth argument, so the segments differ while all naming the same two ends.
            Line* l = new Line(new Point(a, 0, 0, k, 0, 0), new Point(b, 0, 0, k + 1, 0, 0));
            l->state = state;
            l->time = time;
            lines.Append(l);
        }
    }
};

// The expected lines hold · and →, so the literals are read as UTF-8 rather than in the locale's
// encoding.
wxString U(const char* text) { return wxString::FromUTF8(text); }

} // namespace

TEST(StatusLine, ARouteAsItsNodesLabelsHopsAndStep)
{
    Records r;
    // In these records state 1 marks the route's ends and state 3 the nodes between, with the step
    // that reaches them as their time; node 4 takes part in no route.
    r.Node(0, "0000", 1);
    r.Node(1, "1000", 3, 1);
    r.Node(2, "1100", 3, 2);
    r.Node(3, "1110", 1); // the final keeps its role
    r.Node(4, "0001");
    r.Link(0, 1, 1, 1, 6); // an arc of six pieces is one link
    r.Link(1, 2, 1, 2);
    r.Link(2, 3, 1, 3);
    r.Link(0, 4);
    const StatusLine::StripTexts strip{"Hypercube", "", ""};
    struct Case { float now; const char* step; };
    // A step counts only once the clock is past it: 1.0 still reads step 0 and 1.04 step 1, while
    // 9.0, beyond the last link's time 3, stays at step 3 of 3.
    for (const Case& c : {Case{0.0f, "step 0 of 3"}, Case{1.0f, "step 0 of 3"}, Case{1.04f, "step 1 of 3"},
                          Case{2.5f, "step 2 of 3"}, Case{3.04f, "step 3 of 3"}, Case{9.0f, "step 3 of 3"}})
    {
        SCOPED_TRACE(c.now);
        // Nine segments are counted as four links: the six-piece arc from 0 to 1 and the three
        // single links.
        EXPECT_EQ(StatusLine::Describe(strip, r.points, r.lines, c.now),
                  U("Hypercube · 5 nodes, 4 links · route 0000 → 1000 → 1100 → 1110 · 3 hops · ") + c.step);
    }
}

TEST(StatusLine, TheStartIsTheEndTheFirstHopLeaves)
{
    // The final comes first in the list: the line still reads from the start.
    Records r;
    r.Node(0, "final", 1);
    r.Node(1, "middle", 3, 1);
    r.Node(2, "start", 1);
    // The time-1 link leaves node 2, so node 2 leads the route although node 0, the other end in
    // state 1, comes first in the list.
    r.Link(2, 1, 1, 1);
    r.Link(1, 0, 1, 2);
    const wxString line = StatusLine::Describe({"Torus", "", "Valiant"}, r.points, r.lines, 0.0f);
    EXPECT_EQ(line, U("Torus · 3 nodes, 2 links · Valiant route start → middle → final · 2 hops · step 0 of 2"));
}

TEST(StatusLine, AStepOfSeveralNodesSaysHowMany)
{
    Records r;
    r.Node(0, "00", 1);
    r.Node(1, "0:0", 3, 1);
    // Nodes 2 and 3 share step 2, so that step is written as a count in brackets instead of
    // labels.
    r.Node(2, "1:0", 3, 2);
    r.Node(3, "1:1", 3, 2);
    r.Node(4, "11", 1);
    r.Link(0, 1, 1, 1);
    r.Link(1, 2, 1, 2);
    r.Link(1, 3, 1, 2);
    r.Link(2, 4, 1, 3);
    r.Link(3, 4, 1, 3);
    EXPECT_EQ(StatusLine::Describe({"Fat Tree", "", "All shortest paths"}, r.points, r.lines, 3.5f),
              U("Fat Tree · 5 nodes, 5 links · All shortest paths route 00 → 0:0 → (2 nodes) → 11 · 3 hops · step 3 of 3"));
}

TEST(StatusLine, AnEmbeddingByItsNameAndNothingShown)
{
    Records r;
    r.Node(0, "a", 3, 1);
    r.Node(1, "b", 3, 1);
    r.Node(2, "c", 3, 2);
    // Links in state 2 give the embedding's name in place of a route, with no node listed; 1.5
    // still reads as step 1 of the two link times.
    r.Link(0, 1, 2, 1);
    r.Link(1, 2, 2, 2);
    EXPECT_EQ(StatusLine::Describe({"Mesh", "Hamiltonian Path", ""}, r.points, r.lines, 1.5f),
              U("Mesh · 3 nodes, 2 links · Hamiltonian Path · step 1 of 2"));

    Records plain;
    plain.Node(0, "a");
    // One node takes the singular; with no records at all the line only says there is no network.
    EXPECT_EQ(StatusLine::Describe({"Mesh", "", ""}, plain.points, plain.lines, 0.0f), U("Mesh · 1 node, 0 links"));
    Records none;
    EXPECT_EQ(StatusLine::Describe({"", "", ""}, none.points, none.lines, 0.0f), U("No network"));
    // Thousands are grouped.
    Records big;
    for (int i = 0; i < 1200; ++i)
        big.Node(i, "n");
    EXPECT_EQ(StatusLine::Describe({"Torus", "", ""}, big.points, big.lines, 0.0f), U("Torus · 1,200 nodes, 0 links"));
}

// With loads the line gives their headline figures in place of a route.
TEST(StatusLine, LoadsByTheirLargestTheirThroughputAndMeanHops)
{
    Records r;
    r.Node(0, "a");
    r.Node(1, "b");
    r.Node(2, "c");
    r.Link(0, 1);
    r.Link(1, 2);
    LinkLoads loads;
    for (double load : {0.5, 2.0, 2.0, 0.0})
        loads.Add({0, 0, 0, 1, 0, 0, load});
    loads.pattern = "Random permutation";
    loads.note = "seed 42";
    loads.routing = "Minimal";
    loads.meanHops = 1.25;
    EXPECT_EQ(StatusLine::Describe({"Dragonfly", "", "Minimal"}, r.points, r.lines, 0.0f, &loads),
              U("Dragonfly · 3 nodes, 2 links · Random permutation (seed 42), Minimal · γmax 2 on 2 channels · "
                "ideal throughput 0.5 × injection · mean 1.25 hops"));
    LinkLoads none;
    // Loads with no channels and no texts add nothing, and with no route in the records the line
    // is just the network's counts.
    EXPECT_EQ(StatusLine::Describe({"Dragonfly", "", ""}, r.points, r.lines, 0.0f, &none), U("Dragonfly · 3 nodes, 2 links"));
}
