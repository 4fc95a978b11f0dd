// The dragonfly network, its two routings and its Hamiltonian cycle, checked against the
// definition and a breadth-first search of the test's own.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "DragonflyNetwork.h"
#include "NetworkGraph.h"
#include "OwnedRecords.h"

namespace
{

using namespace networkgraph;
using dragonfly::Router;
using dragonfly::Shape;

// The balanced dragonfly straight from its definition: complete groups, and group G's port j
// (router j / h) to group (G + j + 1) mod g, arriving at port a h - 1 - j.
std::set<Link> DefinedLinks(const Shape& s)
{
    std::set<Link> links;
    // g = a h + 1 groups give each group's a h global ports exactly one other group apiece; a = 4,
    // h = 2 makes 9 groups of 4 routers, 36 in all.
    const int g = s.a * s.h + 1;
    for (int G = 0; G < g; ++G)
    {
        // Local links join every pair r < t inside the group, a(a - 1)/2 per group.
        for (int r = 0; r < s.a; ++r)
            for (int t = r + 1; t < s.a; ++t)
                links.insert(MakeLink({G, r}, {G, t}));
        // Port j reaches group G + j + 1, so j = 0 .. a h - 1 meets every other group once. The
        // far group's port a h - 1 - j points back at G, so both ends name the same link. With a =
        // 2, h = 1: group 0 port 0 (router 0) reaches group 1 router 1, and port 1 (router 1)
        // reaches group 2 router 0.
        for (int j = 0; j < s.a * s.h; ++j)
            links.insert(MakeLink({G, j / s.h}, {(G + j + 1) % g, (s.a * s.h - 1 - j) / s.h}));
    }
    return links;
}

std::vector<Shape> AllShapes()
{
    std::vector<Shape> shapes;
    // Covers every routers-per-group and global-links count between the plugin's limits, both ends
    // included.
    for (int a = dragonfly::kMinRouters; a <= dragonfly::kMaxRouters; ++a)
        for (int h = dragonfly::kMinGlobal; h <= dragonfly::kMaxGlobal; ++h)
            shapes.push_back({a, h});
    return shapes;
}

// Fills the parameters the builder reads, with an empty topology and draw 0 unless given.
dragonfly::NetworkParams Params(const Shape& s, const wxString& start, const wxString& final, const wxString& routing,
                                const wxString& topology = "", unsigned draw = 0)
{
    dragonfly::NetworkParams params;
    params.routersPerGroup = s.a;
    params.globalPerRouter = s.h;
    params.startText = start;
    params.finalText = final;
    params.routingText = routing;
    params.topologyText = topology;
    params.draw = draw;
    return params;
}

// Builds one network at construction and keeps its points and lines in records for the checks.
struct Built
{
    testsupport::OwnedRecords records;
    Built(const Shape& s, const wxString& start, const wxString& final, const wxString& routing,
          const wxString& topology = "", unsigned draw = 0)
    {
        dragonfly::BuildNetwork(Params(s, start, final, routing, topology, draw), &records.points, &records.lines);
    }
};

// Turns a router into the (group, index) key the graph helpers take.
Key KeyOf(Router r) { return {r.group, r.index}; }

TEST(DragonflyNetwork, TheGraphByKeysIsTheBalancedDragonflyAtEverySize)
{
    for (const Shape& s : AllShapes())
    {
        SCOPED_TRACE(testing::Message() << "a " << s.a << " h " << s.h);
        // Empty start, final and routing texts build the bare network.
        Built built(s, "", "", "");
        const int g = s.a * s.h + 1;
        // There are a routers in each of g groups, e.g. 4 · 9 = 36 for a = 4, h = 2.
        EXPECT_EQ(built.records.points.GetCount(), static_cast<size_t>(s.a * g));
        for (const Point* p : built.records.points)
        {
            // Each label is group.index, taken from the point's id and id2.
            EXPECT_EQ(p->label, wxString::Format("%d.%d", p->id, p->id2));
            EXPECT_EQ(p->id3, 0);
        }
        std::set<Link> drawn;
        for (const auto& entry : LinkMarks(built.records.lines))
            drawn.insert(entry.first);
        const std::set<Link> defined = DefinedLinks(s);
        // Set equality means no defined link is missing and no drawn link is extra.
        EXPECT_EQ(drawn, defined);
        // Every pair of groups exactly one global link; every router a - 1 local and h global.
        std::map<std::pair<int, int>, int> betweenGroups;
        std::map<Key, int> global, local;
        for (const Link& link : defined)
            if (link.first.first != link.second.first)
            {
                ++betweenGroups[{link.first.first, link.second.first}];
                ++global[link.first];
                ++global[link.second];
            }
            else
            {
                ++local[link.first];
                ++local[link.second];
            }
        // g groups make g(g - 1)/2 pairs, 36 when g = 9, and each pair must count exactly 1.
        EXPECT_EQ(betweenGroups.size(), static_cast<size_t>(g * (g - 1) / 2));
        for (const auto& entry : betweenGroups)
            EXPECT_EQ(entry.second, 1);
        for (int G = 0; G < g; ++G)
            for (int r = 0; r < s.a; ++r)
            {
                EXPECT_EQ(global[Key(G, r)], s.h);
                EXPECT_EQ(local[Key(G, r)], s.a - 1);
            }
    }
}

// The route the records mark: the routed links by hop, walked from the start.
std::vector<Key> MarkedRoute(const Built& built, Key start)
{
    return Walk(StepsOf(built.records.lines, 1), start);
}

// Minimal routes at the two smallest and the largest sizes: at most local, global, local; the
// shortest in hops of their kind, and never longer than the search's distance + 2 (a minimal
// dragonfly route takes the one direct global link even where a detour would be as short).
TEST(DragonflyNetwork, MinimalRoutesTakeTheOneGlobalLinkBetweenTheGroups)
{
    for (const Shape& s : {Shape{2, 1}, Shape{3, 1}, Shape{8, 4}})
    {
        const int g = s.a * s.h + 1;
        const std::set<Link> links = DefinedLinks(s);
        const int routers = s.a * g;
        // For a = 8, h = 4 there are 264 routers, so stride 13 samples 21 of them and 441 pairs.
        // The two small sizes check every pair.
        const int stride = routers > 40 ? 13 : 1;
        for (int i = 0; i < routers; i += stride)
            for (int j = 0; j < routers; j += stride)
            {
                // Router number i is group i / a, index i % a; with a = 3, i = 7 is router 1 of
                // group 2.
                const Router start{i / s.a, i % s.a}, final{j / s.a, j % s.a};
                SCOPED_TRACE(testing::Message() << "a " << s.a << " h " << s.h << " from " << i << " to " << j);
                Built built(s, dragonfly::RouterListText(start), dragonfly::RouterListText(final), dragonfly::kMinimal);
                const std::vector<Key> route = MarkedRoute(built, KeyOf(start));
                // Start and final are the same router, so there is nothing to route.
                if (start == final)
                {
                    EXPECT_TRUE(route.empty());
                    continue;
                }
                // ASSERT ends the whole test here, because route.back() below needs at least one
                // hop.
                ASSERT_FALSE(route.empty());
                EXPECT_EQ(route.back(), KeyOf(final));
                EXPECT_LE(route.size(), 3u);
                int globals = 0;
                Key at = KeyOf(start);
                for (const Key& next : route)
                {
                    // Each hop must be a defined link from the router before it.
                    ASSERT_TRUE(links.count(MakeLink(at, next)));
                    // A hop that changes group is a global hop.
                    globals += at.first != next.first;
                    at = next;
                }
                EXPECT_EQ(globals, start.group == final.group ? 0 : 1);
                const int shortest = Distances(links, KeyOf(start)).at(KeyOf(final));
                // A minimal route keeps the one direct global link even when the search finds a
                // shorter detour, so up to two extra hops are allowed.
                EXPECT_LE(static_cast<int>(route.size()), shortest + 2);
                // Every pair of routers in one group is linked directly, so the route is one local
                // hop.
                if (start.group == final.group)
                    EXPECT_EQ(route.size(), 1u);
            }
    }
}

// Valiant: through the drawn intermediate group, as two minimal routes joined at the router
// where the start group's global link to it arrives; inside one group as Minimal.
TEST(DragonflyNetwork, ValiantRoutesDetourThroughTheDrawnGroup)
{
    for (const Shape& s : {Shape{2, 1}, Shape{4, 2}, Shape{8, 4}})
    {
        const std::set<Link> links = DefinedLinks(s);
        const int g = s.a * s.h + 1;
        // Several draw values, so that different intermediate groups are picked.
        for (unsigned draw : {0u, 1u, 7u, 12345u})
            for (const auto& [start, final] : {std::make_pair(Router{0, 0}, Router{1, s.a - 1}),
                                                std::make_pair(Router{g - 1, 0}, Router{0, 0}),
                                                std::make_pair(Router{1, 0}, Router{1, s.a - 1})})
            {
                SCOPED_TRACE(testing::Message() << "a " << s.a << " h " << s.h << " draw " << draw);
                Built built(s, dragonfly::RouterListText(start), dragonfly::RouterListText(final), dragonfly::kValiant,
                            "", draw);
                const std::vector<Key> route = MarkedRoute(built, KeyOf(start));
                ASSERT_FALSE(route.empty());
                EXPECT_EQ(route.back(), KeyOf(final));
                std::set<int> groups{start.group};
                Key at = KeyOf(start);
                for (const Key& next : route)
                {
                    ASSERT_TRUE(links.count(MakeLink(at, next)));
                    groups.insert(next.first);
                    at = next;
                }
                if (start.group == final.group)
                {
                    // Inside one group Valiant behaves as Minimal: one local hop.
                    EXPECT_EQ(route.size(), 1u);
                    EXPECT_EQ(dragonfly::ThroughGroup(Params(s, dragonfly::RouterListText(start),
                                                             dragonfly::RouterListText(final), dragonfly::kValiant)),
                              -1)
                        << "inside one group, no detour";
                    continue;
                }
                // The library is asked which group this draw picks, and the route is checked
                // against that answer.
                const int via = dragonfly::IntermediateGroup(s, start.group, final.group, draw);
                // The strip names the group the route went through.
                dragonfly::NetworkParams params = Params(s, dragonfly::RouterListText(start),
                                                         dragonfly::RouterListText(final), dragonfly::kValiant, "", draw);
                EXPECT_EQ(dragonfly::ThroughGroup(params), via);
                params.routingText = dragonfly::kMinimal;
                EXPECT_EQ(dragonfly::ThroughGroup(params), -1) << "Minimal goes through no group";
                EXPECT_NE(via, start.group);
                EXPECT_NE(via, final.group);
                EXPECT_TRUE(groups.count(via)) << "the route passes the intermediate group " << via;
                // Reaching the intermediate group takes at most a local hop and a global hop,
                // ending where that link arrives. A minimal route of at most three hops follows,
                // five hops in all.
                EXPECT_LE(route.size(), 5u);
                // The route may touch only the start group, the intermediate group and the final
                // group.
                EXPECT_EQ(groups.size(), 3u) << "start's, intermediate and final groups only";
            }
    }
}

// Texts and routings that name nothing route nothing.
TEST(DragonflyNetwork, UnknownTextsRouteNothing)
{
    // With a = 4, h = 2 the groups are 0-8 and the routers 0-3, so group 9 and router 4 name
    // nothing. The other cases are a lowercase routing name, a router without parentheses and an
    // empty routing.
    const Shape s{4, 2};
    for (const auto& [start, final, routing] :
         {std::make_tuple("(0.0)", "(1.1)", "minimal"), std::make_tuple("(0.0)", "(9.0)", "Minimal"),
          std::make_tuple("(0.4)", "(1.1)", "Valiant"), std::make_tuple("0.0", "(1.1)", "Minimal"),
          std::make_tuple("(0.0)", "(1.1)", "")})
    {
        Built built(s, start, final, routing);
        // No link may carry a hop-1 step for any of these inputs.
        EXPECT_TRUE(StepsOf(built.records.lines, 1).empty()) << start << " " << final << " " << routing;
    }
}

TEST(DragonflyNetwork, TheHamiltonianCycleVisitsEveryRouterOnceAndCloses)
{
    for (const Shape& s : AllShapes())
    {
        SCOPED_TRACE(testing::Message() << "a " << s.a << " h " << s.h);
        // The cycle is built with no start or final, and its steps are read below as mark 2.
        Built built(s, "", "", dragonfly::kMinimal, dragonfly::kHamiltonianCycle);
        const int routers = s.a * (s.a * s.h + 1);
        const std::map<int, Link> steps = StepsOf(built.records.lines, 2);
        // A cycle through n routers has n steps, one leaving each router.
        ASSERT_EQ(static_cast<int>(steps.size()), routers);
        const Key origin{0, s.a - 1};
        // The walk from the origin must take as many steps as there are routers and end back at
        // the origin.
        const std::vector<Key> reached = Walk(steps, origin);
        ASSERT_EQ(static_cast<int>(reached.size()), routers);
        EXPECT_EQ(reached.back(), origin) << "the cycle closes";
        EXPECT_EQ(std::set<Key>(reached.begin(), reached.end()).size(), static_cast<size_t>(routers));
        // From router a - 1 of group 0, the first step goes to router a - 2 in the same group.
        EXPECT_EQ(reached.front(), (Key{0, s.a - 2})) << "down group 0 first";
        const std::set<Link> links = DefinedLinks(s);
        // Each cycle step must be a link of the definition.
        for (const auto& entry : steps)
            EXPECT_TRUE(links.count(entry.second));
    }
}

} // namespace
