// The cube-connected cycles network, its routes and its Hamiltonian cycle, checked against the
// definition and a breadth-first search of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <queue>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "CccNetwork.h"
#include "NetworkGraph.h"
#include "OwnedRecords.h"

namespace
{

using namespace networkgraph;

// CCC(n) straight from its definition.
std::set<Link> DefinedLinks(int n)
{
    std::set<Link> links;
    for (int w = 0; w < (1 << n); ++w)
        for (int i = 0; i < n; ++i)
        {
            links.insert(MakeLink({w, i}, {w, (i + 1) % n}));
            links.insert(MakeLink({w, i}, {w ^ (1 << i), i}));
        }
    return links;
}

struct Built
{
    testsupport::OwnedRecords records;

    explicit Built(int n, const wxString& start = "", const wxString& final = "", const wxString& topology = "")
    {
        ccc::NetworkParams params;
        params.dimension = n;
        params.startText = start;
        params.finalText = final;
        params.topologyText = topology;
        ccc::BuildNetwork(params, &records.points, &records.lines);
    }

    std::map<Key, const Point*> Nodes() const { return NodesByKey(records.points); }
    std::map<Link, std::pair<int, int>> Links() const { return LinkMarks(records.lines); }
};

// "101,2" read back as (5, 2), without the builder's help.
Key ParseLabel(const wxString& label)
{
    const wxString bits = label.BeforeFirst(',');
    long position = -1;
    label.AfterFirst(',').ToLong(&position);
    int w = 0;
    for (wxUniChar bit : bits)
        w = 2 * w + (bit == '1');
    return {w, static_cast<int>(position)};
}

wxString Text(Key node, int n) { return ccc::NodeListText({node.first, node.second}, n); }

TEST(CccNetwork, TheGraphByLabelsIsCccOfNAtEverySize)
{
    for (int n = ccc::kMinDimension; n <= ccc::kMaxDimension; ++n)
    {
        SCOPED_TRACE(n);
        Built built(n);
        EXPECT_EQ(built.records.points.GetCount(), static_cast<size_t>(n << n));
        std::set<wxString> labels;
        for (const Point* p : built.records.points)
        {
            EXPECT_EQ(p->id3, 0);
            EXPECT_EQ(p->state, 0);
            EXPECT_EQ(p->label, ccc::NodeLabel({p->id, p->id2}, n));
            EXPECT_EQ(ParseLabel(p->label), (Key{p->id, p->id2}));
            labels.insert(p->label);
        }
        EXPECT_EQ(labels.size(), static_cast<size_t>(n << n)) << "labels name the nodes apart";

        std::set<Link> drawn;
        const std::map<Key, const Point*> nodes = built.Nodes();
        for (const Line* line : built.records.lines)
        {
            const Key a{line->from->id, line->from->id2};
            const Key b{line->to->id, line->to->id2};
            ASSERT_TRUE(nodes.count(a) && nodes.count(b)) << "line ends name nodes";
            drawn.insert(MakeLink(ParseLabel(nodes.at(a)->label), ParseLabel(nodes.at(b)->label)));
        }
        EXPECT_EQ(drawn, DefinedLinks(n));
        EXPECT_EQ(drawn.size(), static_cast<size_t>(3 * n << (n - 1)));
    }
    EXPECT_EQ(ccc::NodeLabel({5, 2}, 3), "101,2");
    EXPECT_EQ(ccc::NodeListText({1, 0}, 4), "(0001,0)");
}

// Arcs and straight lines both keep the positions they join: a link's segments run from one
// end node's position to the other's, with no gap.
TEST(CccNetwork, EveryLinksSegmentsJoinItsTwoNodes)
{
    for (int n = ccc::kMinDimension; n <= ccc::kMaxDimension; ++n)
    {
        Built built(n);
        std::map<Link, std::vector<const Line*>> segments;
        for (const Line* line : built.records.lines)
            segments[MakeLink({line->from->id, line->from->id2}, {line->to->id, line->to->id2})].push_back(line);
        const std::map<Key, const Point*> nodes = built.Nodes();
        for (const auto& [link, lines] : segments)
        {
            std::multiset<std::tuple<int, int, int>> ends;
            for (const Line* line : lines)
            {
                ends.insert({line->from->x, line->from->y, line->from->z});
                ends.insert({line->to->x, line->to->y, line->to->z});
            }
            for (const Key& key : {link.first, link.second})
            {
                const Point* node = nodes.at(key);
                // Within a unit: the arcs' half turn is 3.14, not quite pi.
                bool found = false;
                for (const auto& [x, y, z] : ends)
                    found |= std::abs(x - node->x) <= 1 && std::abs(y - node->y) <= 1 && std::abs(z - node->z) <= 1;
                EXPECT_TRUE(found) << "n " << n << ": a link of " << ccc::NodeLabel({key.first, key.second}, n)
                                   << " starts away from its node";
            }
        }
    }
}

// Every pair at n = 3 and a spread of pairs at 4 and 5: the routed links form a path from the
// start to the final node, hop k at time k, of the length the search finds.
TEST(CccNetwork, RoutesAreShortestPathsMarkedHopByHop)
{
    for (int n = ccc::kMinDimension; n <= ccc::kMaxDimension; ++n)
    {
        const int count = n << n;
        // Every pair at n = 3, a spread of pairs above; at machine sizes some forty routes.
        const int stride = n == 3 ? 1 : n == 4 ? 7 : n == 5 ? 23 : count / 6 + 1;
        for (int s = 0; s < count; s += stride)
            for (int f = (n == 3 ? 0 : s % 5); f < count; f += stride)
            {
                const Key start{s / n, s % n}, final{f / n, f % n};
                SCOPED_TRACE(testing::Message() << "n " << n << " from " << Text(start, n) << " to " << Text(final, n));
                Built built(n, Text(start, n), Text(final, n));
                const int length = Distances(DefinedLinks(n), start).at(final);

                std::map<int, Link> hops;
                for (const auto& [link, mark] : built.Links())
                    if (mark.first == 1)
                        EXPECT_TRUE(hops.emplace(mark.second, link).second) << "two links at hop " << mark.second;
                ASSERT_EQ(static_cast<int>(hops.size()), length);
                Key at = start;
                for (int hop = 1; hop <= length; ++hop)
                {
                    ASSERT_TRUE(hops.count(hop)) << "no link at hop " << hop;
                    const Link& link = hops[hop];
                    ASSERT_TRUE(link.first == at || link.second == at) << "hop " << hop << " leaves the path";
                    at = link.first == at ? link.second : link.first;
                    ASSERT_TRUE(DefinedLinks(n).count(link));
                    const Point* reached = built.Nodes().at(at);
                    if (at == final)
                        EXPECT_EQ(reached->state, 1);
                    else
                    {
                        EXPECT_EQ(reached->state, 3);
                        EXPECT_EQ(reached->time, hop);
                    }
                }
                EXPECT_EQ(at, final);
                EXPECT_EQ(built.Nodes().at(start)->state, 1);
            }
    }
}

// The tie rule the description page states: the search tries the cube link, then the next
// position, then the previous one.
TEST(CccNetwork, TiesGoToTheCubeLinkFirstThenTheNextPosition)
{
    // (000,0) to (001,1): cube link then next position, or next position then ... both length 2.
    const std::vector<ccc::Node> route = ccc::ShortestRoute(3, {0, 0}, {1, 1});
    ASSERT_EQ(route.size(), 2u);
    EXPECT_EQ(route[0], (ccc::Node{1, 0}));
    EXPECT_EQ(route[1], (ccc::Node{1, 1}));
    // (000,0) to (000,2) on a cycle of four: two ways round of two hops; forward wins.
    const std::vector<ccc::Node> around = ccc::ShortestRoute(4, {0, 0}, {0, 2});
    ASSERT_EQ(around.size(), 2u);
    EXPECT_EQ(around[0], (ccc::Node{0, 1}));
    EXPECT_TRUE(ccc::ShortestRoute(3, {0, 0}, {0, 0}).empty());
}

TEST(CccNetwork, TheHamiltonianCycleVisitsEveryNodeOnceAndCloses)
{
    for (int n = ccc::kMinDimension; n <= ccc::kMaxDimension; ++n)
    {
        SCOPED_TRACE(n);
        const int count = n << n;
        // Its kind of cycle (each ring walked whole at every corner) is built up to n = 5; the
        // plug-in offers no topology above.
        if (n > ccc::kMaxCycleDimension)
        {
            EXPECT_TRUE(ccc::HamiltonianCycle(n).empty());
            continue;
        }
        Built built(n, "", "", ccc::kHamiltonianCycle);
        std::map<int, Link> steps;
        for (const auto& [link, mark] : built.Links())
        {
            EXPECT_NE(mark.first, 1) << "nothing routed";
            if (mark.first == 2)
                EXPECT_TRUE(steps.emplace(mark.second, link).second) << "two links at step " << mark.second;
        }
        ASSERT_EQ(static_cast<int>(steps.size()), count);
        ASSERT_EQ(steps.begin()->first, 1);
        // Walk the links in time order from the end the first and last steps share.
        const Link& first = steps[1];
        const Link& last = steps[count];
        Key at = first.first == last.first || first.first == last.second ? first.first : first.second;
        const Key origin = at;
        std::set<Key> seen;
        for (int t = 1; t <= count; ++t)
        {
            ASSERT_TRUE(steps.count(t));
            const Link& link = steps[t];
            ASSERT_TRUE(link.first == at || link.second == at) << "step " << t << " is not joined to the one before";
            at = link.first == at ? link.second : link.first;
            EXPECT_TRUE(seen.insert(at).second) << "a node visited twice";
            const Point* node = built.Nodes().at(at);
            EXPECT_EQ(node->state, 3);
            EXPECT_EQ(node->time, at == origin ? 1 : t);
        }
        EXPECT_EQ(at, origin) << "the cycle closes";
        EXPECT_EQ(static_cast<int>(seen.size()), count);
    }
}

// Texts that name no node of this size select nothing and route nothing.
TEST(CccNetwork, TextsThatMatchNoNodeSelectNothing)
{
    const wxString real = ccc::NodeListText({0, 0}, 3);
    for (const wxString& text : {wxString("(000,3)"), wxString("000,0"), wxString("(0000,0)"), wxString("(000,0) "),
                                 wxString("(00,0)"), wxString(""), wxString("(111,-1)"), wxString("(abc,0)")})
    {
        SCOPED_TRACE(text.utf8_str().data());
        for (const auto& [start, final] : {std::make_pair(text, real), std::make_pair(real, text)})
        {
            Built built(3, start, final);
            int selected = 0;
            for (const Point* p : built.records.points)
                selected += p->state == 1;
            EXPECT_EQ(selected, 1) << "only the real text's node";
            for (const Line* line : built.records.lines)
                EXPECT_EQ(line->state, 0);
        }
        Built nested(3, "", "", text);
        for (const Line* line : nested.records.lines)
            EXPECT_EQ(line->state, 0);
    }
    for (int n : {2, ccc::kMaxDimension + 1, -1})
    {
        Built outside(n, "(000,0)", "(001,0)", ccc::kHamiltonianCycle);
        EXPECT_EQ(outside.records.points.GetCount(), 0u);
        EXPECT_TRUE(ccc::NodeListTexts(n).empty());
        EXPECT_TRUE(ccc::HamiltonianCycle(n).empty());
    }
}

} // namespace
