// The k-ary n-tree and its two routings, checked against the definition and a search of the
// test's own.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "FatTreeNetwork.h"
#include "NetworkGraph.h"
#include "OwnedRecords.h"

namespace
{

using namespace networkgraph;

// Sizes of a k-ary n-tree: k is the arity and n the number of levels, with switches at levels 0 to
// n - 1 and processing nodes at level n.
struct Size
{
    int k;
    int n;
};

// Recursion on the exponent, so the exponent must be zero or more; for example, Power(3, 2) is 3 *
// 3 * 1 = 9.
int Power(int base, int exponent) { return exponent == 0 ? 1 : base * Power(base, exponent - 1); }

// Digit position (0 = most significant) of value written with count base-k digits.
int DigitOf(int value, int position, int count, int k) { return value / Power(k, count - 1 - position) % k; }

// The k-ary n-tree from its definition. Keys: (level, address); processing nodes at level n.
std::set<Link> DefinedLinks(Size s)
{
    std::set<Link> links;
    // Each switch level holds k^(n-1) switches, each addressed by n - 1 base-k digits; for k = 2
    // and n = 3 that is 4 switches per level.
    const int switches = Power(s.k, s.n - 1);
    // A switch w at level l links to a switch v at level l + 1 when their addresses agree on every
    // digit except position l. For k = 2 and n = 3, switch 00 at level 0 links to 00 and 10 at
    // level 1, so each switch has k links downward.
    for (int l = 0; l + 1 < s.n; ++l)
        for (int w = 0; w < switches; ++w)
            for (int v = 0; v < switches; ++v)
            {
                bool agree = true;
                for (int position = 0; position < s.n - 1; ++position)
                    if (position != l && DigitOf(w, position, s.n - 1, s.k) != DigitOf(v, position, s.n - 1, s.k))
                        agree = false;
                if (agree)
                    links.insert(MakeLink({l, w}, {l + 1, v}));
            }
    // Processing node p hangs from leaf switch p / k at level n - 1; with k = 3, nodes 3, 4 and 5
    // share leaf switch 1. Adding this to the switch links gives (n - 1) k^(n-1) k + k^n = n k^n
    // links in all.
    for (int p = 0; p < Power(s.k, s.n); ++p)
        links.insert(MakeLink({s.n - 1, p / s.k}, {s.n, p}));
    return links;
}

// Every pairing of arity and level count, with both limits included, so each size the network
// accepts is built once.
std::vector<Size> AllSizes()
{
    std::vector<Size> sizes;
    for (int k = fattree::kMinArity; k <= fattree::kMaxArity; ++k)
        for (int n = fattree::kMinLevels; n <= fattree::kMaxLevels; ++n)
            sizes.push_back({k, n});
    return sizes;
}

// Gives the list text of processing node p as the network code writes it, so start and final texts
// always name a real node.
wxString Text(Size s, int p) { return fattree::NodeListText({s.k, s.n}, {s.n, p}); }

// Builds one network into records that the test owns; empty texts select no route ends and name no
// routing.
struct Built
{
    testsupport::OwnedRecords records;
    Built(Size s, const wxString& start, const wxString& final, const wxString& routing)
    {
        fattree::NetworkParams params;
        params.arity = s.k;
        params.levels = s.n;
        params.startText = start;
        params.finalText = final;
        params.routingText = routing;
        // The build fills the owned point and line lists, which the checks then read back.
        fattree::BuildNetwork(params, &records.points, &records.lines);
    }
};

TEST(FatTreeNetwork, TheGraphByKeysIsTheKAryNTreeAtEverySize)
{
    for (const Size& s : AllSizes())
    {
        SCOPED_TRACE(testing::Message() << "k " << s.k << " n " << s.n);
        Built built(s, "", "", "");
        const int switches = Power(s.k, s.n - 1);
        // There are k^n processing nodes and n switch levels of k^(n-1) switches each; for k = 2
        // and n = 3 that is 8 + 3 * 4 = 20 points.
        EXPECT_EQ(built.records.points.GetCount(), static_cast<size_t>(Power(s.k, s.n) + s.n * switches));
        for (const Point* p : built.records.points)
        {
            // Only the level (id) and the address (id2) identify a point, so the third key is
            // expected to stay 0.
            EXPECT_EQ(p->id3, 0);
            wxString digits;
            // Processing nodes are written with n digits and switches with n - 1, most significant
            // first.
            const int count = p->id == s.n ? s.n : s.n - 1;
            for (int position = 0; position < count; ++position)
                digits << DigitOf(p->id2, position, count, s.k);
            // A processing node's label is its digits alone; a switch's label puts "level:" before
            // its digits.
            EXPECT_EQ(p->label, p->id == s.n ? digits : wxString::Format("%d:", p->id) + digits);
        }
        std::set<Link> drawn;
        // Only the link part of each mark is needed here, so the drawn set ignores state and hop.
        for (const auto& entry : LinkMarks(built.records.lines))
            drawn.insert(entry.first);
        EXPECT_EQ(drawn, DefinedLinks(s));
        // Both counts must hold: the sets must be equal, and there must be n k^n links, so no link
        // is missing or extra.
        EXPECT_EQ(drawn.size(), static_cast<size_t>(s.n * Power(s.k, s.n)));
    }
    // With k = 3 and n = 3, switch 1 at level 1 is written with two digits as "01", and processing
    // node 5 is 0 * 9 + 1 * 3 + 2, written as "012".
    EXPECT_EQ(fattree::NodeLabel({3, 3}, {1, 1}), "1:01");
    EXPECT_EQ(fattree::NodeLabel({3, 3}, {3, 5}), "012");
}

// Every pair at the smallest sizes and a spread at the largest: a shortest path up to level m,
// the first digit where the two differ, the j-th step up taking the port of the final's j-th
// digit from the least significant (digit l from the final's digit l + 1 on the way from level
// l + 1 to l), and down setting digit l to the final's digit l from level l to l + 1: 2 (n - m) hops.
TEST(FatTreeNetwork, DestinationModKClimbsByTheFinalsLowDigitsAndComesDownByItsHighOnes)
{
    // The small sizes are checked pair by pair, and the 4-ary 4-tree, with 256 processors, is
    // checked on a sample.
    for (const Size& s : {Size{2, 2}, Size{2, 3}, Size{3, 2}, Size{4, 4}})
    {
        const int processors = Power(s.k, s.n);
        const std::set<Link> links = DefinedLinks(s);
        // A stride of 17 over 256 processors takes 16 starts and 16 finals; at the small sizes
        // every pair is taken.
        const int stride = processors > 30 ? 17 : 1;
        for (int from = 0; from < processors; from += stride)
        {
            // The hop distances are found over the links as the definition gives them, not over
            // the drawn lines, so the route is measured against a reference of its own.
            const std::map<Key, int> distance = Distances(links, {s.n, from});
            for (int to = 0; to < processors; to += stride)
            {
                SCOPED_TRACE(testing::Message() << "k " << s.k << " n " << s.n << " from " << from << " to " << to);
                Built built(s, Text(s, from), Text(s, to), fattree::kDestinationModK);
                // The route lists each node entered after the start, so its size is the hop count
                // and its last entry the final node.
                const std::vector<Key> route = Walk(StepsOf(built.records.lines, 1), {s.n, from});
                if (from == to)
                {
                    EXPECT_TRUE(route.empty());
                    continue;
                }
                // m is the first digit position, most significant first, where the two nodes
                // differ. The loop ends because from != to. For k = 2 and n = 3, from 000 to 011
                // gives m = 1, so the route has 2 * (3 - 1) = 4 hops.
                int m = 0;
                while (DigitOf(from, m, s.n, s.k) == DigitOf(to, m, s.n, s.k))
                    ++m;
                ASSERT_EQ(static_cast<int>(route.size()), 2 * (s.n - m));
                EXPECT_EQ(static_cast<int>(route.size()), distance.at({s.n, to})) << "a shortest path";
                EXPECT_EQ(route.back(), (Key{s.n, to}));
                Key at{s.n, from};
                for (size_t hop = 0; hop < route.size(); ++hop)
                {
                    const Key next = route[hop];
                    ASSERT_TRUE(links.count(MakeLink(at, next)));
                    // The first n - m hops go up, each to a level one lower in number, and the
                    // rest come down again.
                    const bool up = static_cast<int>(hop) < s.n - m;
                    EXPECT_EQ(next.first, up ? at.first - 1 : at.first + 1) << "hop " << hop + 1;
                    // Hop 0 always enters the start's own leaf switch, so the port rule is checked
                    // from hop 1 on. With k = 2, n = 3 and final 011, hop 1 enters level 1, whose
                    // switch digit 1 must equal the final's digit 2, which is 1.
                    if (up && hop > 0)
                        EXPECT_EQ(DigitOf(next.second, next.first, s.n - 1, s.k), DigitOf(to, next.first + 1, s.n, s.k))
                            << "up by the final's lower digit";
                    // On the way down, entering level L sets switch digit L - 1 to the final's
                    // digit L - 1; the final itself, at level n, is left to the checks above and
                    // below.
                    if (!up && next.first < s.n)
                        EXPECT_EQ(DigitOf(next.second, next.first - 1, s.n - 1, s.k), DigitOf(to, next.first - 1, s.n, s.k))
                            << "down by the final's digit of the level left";
                    // The last switch is the one the final hangs from, so the last hop is fixed as
                    // it is in DefinedLinks.
                    if (!up && next.first == s.n - 1)
                        EXPECT_EQ(next.second, to / s.k) << "into the final node's leaf switch";
                    at = next;
                }
            }
        }
    }
}

// The routed links are exactly the union of every shortest path, found by the test enumerating
// the paths themselves, each link with the hop at which they cross it.
TEST(FatTreeNetwork, AllShortestPathsIsTheUnionOfEveryShortestPath)
{
    for (const Size& s : {Size{2, 2}, Size{2, 3}, Size{3, 3}, Size{4, 4}})
    {
        const int processors = Power(s.k, s.n);
        const std::set<Link> links = DefinedLinks(s);
        // The adjacency is listed both ways, so the search can walk up and down alike.
        std::map<Key, std::vector<Key>> next;
        for (const Link& link : links)
        {
            next[link.first].push_back(link.second);
            next[link.second].push_back(link.first);
        }
        // A stride of 37 keeps the 4-ary 4-tree to 7 starts and 7 finals, because the search lists
        // every walk of the route's length.
        const int stride = processors > 30 ? 37 : 1;
        for (int from = 0; from < processors; from += stride)
            for (int to = 0; to < processors; to += stride)
            {
                SCOPED_TRACE(testing::Message() << "k " << s.k << " n " << s.n << " from " << from << " to " << to);
                const Key start{s.n, from}, final{s.n, to};
                // Distances never holds a route from a node to itself, so the same-node case is
                // given length 0 directly.
                const int length = from == to ? 0 : Distances(links, start).at(final);
                std::map<Link, int> expected;
                std::set<std::vector<Key>> paths;
                std::vector<Key> path{start};
                // Lists, depth first, every walk of exactly length hops from the start. Those that
                // end at the final are shortest paths, since length is the distance. On any
                // shortest path the i-th node lies i hops from the start, so a link gets the same
                // hop from every path that crosses it, and later writes agree with earlier ones.
                std::function<void()> extend = [&] {
                    if (static_cast<int>(path.size()) - 1 == length)
                    {
                        // When length is 0 (same node), the walk still meets the final at once,
                        // but length > 0 leaves the expected map empty.
                        if (path.back() == final && length > 0)
                            for (size_t hop = 1; hop < path.size(); ++hop)
                                expected[MakeLink(path[hop - 1], path[hop])] = static_cast<int>(hop);
                        return;
                    }
                    for (const Key& to2 : next[path.back()])
                    {
                        path.push_back(to2);
                        extend();
                        path.pop_back();
                    }
                };
                extend();
                Built built(s, Text(s, from), Text(s, to), fattree::kAllShortestPaths);
                std::map<Link, int> routed;
                // Each mark holds a state and a hop; only routed lines, state 1, are compared,
                // with the hop at which they are crossed.
                for (const auto& [link, mark] : LinkMarks(built.records.lines))
                    if (mark.first == 1)
                        routed[link] = mark.second;
                EXPECT_EQ(routed, expected);
                for (const Point* p : built.records.points)
                {
                    const Key key{p->id, p->id2};
                    // Both ends are expected in state 1. Any other node must be in state 3 exactly
                    // when some expected link touches it, so nodes that no path passes through
                    // stay unmarked.
                    const bool end = key == start || key == final;
                    if (end)
                        EXPECT_EQ(p->state, 1);
                    else
                        EXPECT_EQ(p->state == 3, std::any_of(expected.begin(), expected.end(), [&](const auto& e) {
                                      return e.first.first == key || e.first.second == key;
                                  }));
                }
            }
    }
}

// Switch texts, sizes past the sliders and unknown routings select or route nothing.
TEST(FatTreeNetwork, UnknownTextsSelectAndRouteNothing)
{
    const Size s{2, 3};
    // The cases are a switch named as the start, a final with one digit too many for n = 3, a
    // routing in the wrong case, and no routing at all.
    for (const auto& [start, final, routing] :
         {std::make_tuple("(1:01)", "(000)", "Destination-mod-k"), std::make_tuple("(000)", "(0000)", "Destination-mod-k"),
          std::make_tuple("(000)", "(111)", "destination-mod-k"), std::make_tuple("(000)", "(111)", "")})
    {
        Built built(s, start, final, routing);
        // Nothing is routed in any case. An end that does resolve may still be marked, but only if
        // it is a processing node.
        EXPECT_TRUE(StepsOf(built.records.lines, 1).empty()) << start << " " << final << " " << routing;
        for (const Point* p : built.records.points)
            if (p->state == 1)
                EXPECT_EQ(p->id, s.n) << "only processing nodes are route ends";
    }
    // The build is expected to be empty when given an arity of 5.
    Built outside({5, 3}, "(000)", "(111)", fattree::kDestinationModK);
    EXPECT_EQ(outside.records.points.GetCount(), 0u);
}

} // namespace
