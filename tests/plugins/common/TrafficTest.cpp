// Link loads: the patterns, the channel sheet, and for every network the loads against the sum of
// its own drawn routes and against the values the textbooks give.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "ButterflyCore.h"
#include "CccNetwork.h"
#include "DragonflyNetwork.h"
#include "FatTreeNetwork.h"
#include "FileNetwork.h"
#include "GraphLayout.h"
#include "GridCore.h"
#include "HypercubeNetwork.h"
#include "Traffic.h"

namespace
{

using Key = weave::LineIndex::Key;

// Builds a traffic choice from a pattern and a seed. The default seed 7 keeps the tests that give
// none repeatable.
weave::TrafficChoice Traffic(const wxChar* pattern, unsigned seed = 7)
{
    weave::TrafficChoice traffic;
    traffic.pattern = pattern;
    traffic.seed = seed;
    return traffic;
}

TEST(TrafficPatterns, BitPatternsMoveTheAddressAsNamed)
{
    // Each case gives a pattern, an address width in bits, a source address and the expected
    // destination. -1 means the pattern has no bit form at that width.
    struct Case
    {
        const wxChar* pattern;
        int bits, address, expected;
    } cases[] = {
        {weave::kBitComplement, 4, 0b0011, 0b1100}, {weave::kBitReversal, 4, 0b0001, 0b1000},
        {weave::kBitReversal, 5, 0b00110, 0b01100}, {weave::kTranspose, 4, 0b0111, 0b1101},
        {weave::kTranspose, 6, 0b000111, 0b111000}, {weave::kShuffle, 4, 0b1001, 0b0011},
        {weave::kShuffle, 3, 0b100, 0b001},         {weave::kTranspose, 5, 1, -1},
        {weave::kTornado, 4, 1, -1},
    };
    // Worked cases. The complement of 0011 is 1100. The reversal of 00110 is 01100. The transpose
    // swaps the two halves, so 01|11 becomes 11|01. The shuffle rotates left by one, so 1001
    // becomes 0011. The transpose of 5 bits and the tornado of 4 bits both give -1.
    for (const Case& c : cases)
        EXPECT_EQ(weave::BitDestination(c.pattern, c.address, c.bits), c.expected) << c.pattern << " " << c.address;
    // The list of bit patterns drops the transpose when the width is odd.
    EXPECT_EQ(weave::BitPatterns(5).size(), 3u) << "no transpose of an odd number of bits";
    EXPECT_EQ(weave::BitPatterns(4).size(), 4u);
}

TEST(TrafficPatterns, DigitPatternsMoveEachCoordinateAsNamed)
{
    struct Case
    {
        // Each case gives the size of every coordinate and a source that is moved in place to the
        // expected destination.
        const wxChar* pattern;
        std::vector<int> sizes, from, to;
    } cases[] = {
        {weave::kTornado, {8, 5}, {0, 4}, {3, 1}},      // + ceil(k/2) - 1
        {weave::kNeighbour, {3, 3}, {2, 1}, {0, 2}},
        {weave::kComplement, {10, 6}, {0, 2}, {9, 3}},
        {weave::kTranspose, {4, 4}, {1, 3}, {3, 1}},
        {weave::kTranspose, {6, 10, 10}, {1, 2, 7}, {1, 7, 2}}, // the first two of equal size
    };
    // Worked tornado case: on sizes 8 and 5, 0 + 4 - 1 = 3 and (4 + 3 - 1) mod 5 = 1. The
    // neighbour adds one and wraps, so 2 becomes 0 in a ring of 3. The complement maps 0 to 9 in
    // 10 and 2 to 3 in 6.
    for (const Case& c : cases)
    {
        std::vector<int> at = c.from;
        // DigitDestination changes its vector argument in place and reports whether the pattern
        // applies.
        ASSERT_TRUE(weave::DigitDestination(c.pattern, at, c.sizes)) << c.pattern;
        EXPECT_EQ(at, c.to) << c.pattern;
    }
    std::vector<int> at{1, 2};
    // With no two sizes equal there is no transpose, so the call fails.
    EXPECT_FALSE(weave::DigitDestination(weave::kTranspose, at, {3, 4})) << "no two sizes equal";
    EXPECT_EQ(weave::DigitPatterns({3, 4}).size(), 3u);
    EXPECT_EQ(weave::DigitPatterns({1, 1, 5}).size(), 3u) << "swapping sizes of one moves nothing";
    // 47 = 2·16 + 3·4 + 3 in base 4. Splitting it into digits and joining them again must give 47
    // back.
    EXPECT_EQ(weave::ValueOf(weave::DigitsOf(47, {4, 4, 4}), {4, 4, 4}), 47);
}

// The destination function 15 - s is the complement of four bits. Every source must send one unit
// in all and every destination must receive one, so each pattern spreads as a permutation or
// evenly.
TEST(TrafficPatterns, EverySourceInjectsOneUnit)
{
    for (const wxChar* pattern : {weave::kUniformTraffic, weave::kRandomPermutation, weave::kBitComplement})
    {
        std::vector<double> sent(16, 0.0), received(16, 0.0);
        // The sink gets (source, destination, amount) for every share; these checks rely on that
        // order.
        weave::SpreadTraffic(Traffic(pattern), 16, 16, [](int s) { return 15 - s; },
                             [&](int s, int d, double amount) {
                                 sent[static_cast<size_t>(s)] += amount;
                                 received[static_cast<size_t>(d)] += amount;
                             });
        for (int i = 0; i < 16; ++i)
        {
            EXPECT_DOUBLE_EQ(sent[static_cast<size_t>(i)], 1.0) << pattern;
            EXPECT_DOUBLE_EQ(received[static_cast<size_t>(i)], 1.0) << pattern << ": a permutation's image";
        }
    }
    // Records each source's single destination. With no destination function given, the random
    // permutation must still reach every source.
    auto permutation = [](unsigned seed) {
        std::vector<int> to(32, -1);
        weave::SpreadTraffic(Traffic(weave::kRandomPermutation, seed), 32, 32, {},
                             [&](int s, int d, double) { to[static_cast<size_t>(s)] = d; });
        return to;
    };
    // The same seed must give the same permutation, which lets a shown seed reproduce a draw. A
    // different seed must give a different one.
    EXPECT_EQ(permutation(3), permutation(3)) << "a seed shown gives the same permutation again";
    EXPECT_NE(permutation(3), permutation(4));
    int calls = 0;
    // Neither the no-traffic pattern nor an unknown pattern name with a destination of -1 may call
    // the sink at all.
    weave::SpreadTraffic(Traffic(weave::kNoTraffic), 4, 4, {}, [&](int, int, double) { ++calls; });
    weave::SpreadTraffic(Traffic(wxT("typed nonsense")), 4, 4, [](int) { return -1; }, [&](int, int, double) { ++calls; });
    EXPECT_EQ(calls, 0);
}

// A square of four nodes, one link drawn as an arc of three pieces.
struct Square
{
    // Places nodes 0 to 3 at the corners (0,0), (100,0), (0,100) and (100,100). Each line gets new
    // end points that carry only an id and sit at the origin, so the sheet has to find nodes by id
    // rather than by point or position.
    Square()
    {
        for (int i = 0; i < 4; ++i)
            points.Append(new Point(i, 0, 0, (i % 2) * 100, (i / 2) * 100, 0));
        auto link = [&](int a, int b) { lines.Append(new Line(new Point(a, 0, 0, 0, 0, 0), new Point(b, 0, 0, 0, 0, 0))); };
        // Three straight links, 0-1, 1-3 and 3-2. The link 2-0 is then drawn as three pieces with
        // the same two ends.
        link(0, 1);
        link(1, 3);
        link(3, 2);
        for (int piece = 0; piece < 3; ++piece)
            link(2, 0);
    }
    // Releases both lists.
    ~Square()
    {
        ClearOwned(points);
        ClearOwned(lines);
    }
    PointList points;
    LineList lines;
};

TEST(LoadSheet, ChannelsAreTheLinksBothWaysAndRoutesMustFollowThem)
{
    Square square;
    // Four links make eight channels, one each way. The three pieces of 2-0 give one link, not
    // three.
    weave::LoadSheet sheet(square.points, square.lines);
    EXPECT_EQ(sheet.NodeCount(), 4);
    EXPECT_EQ(sheet.ChannelCount(), 8u) << "an arc of many pieces is one link";
    // One source carrying 0.5 along 0→1→3 loads only the forward channels, so 1→0 stays at 0. The
    // two hops give a mean hop count of 2.
    sheet.Carry(0, {1, 3}, 0.5);
    EXPECT_DOUBLE_EQ(sheet.Load(sheet.Channel(0, 1)), 0.5);
    EXPECT_DOUBLE_EQ(sheet.Load(sheet.Channel(1, 0)), 0.0);
    EXPECT_DOUBLE_EQ(sheet.MeanHops(), 2.0);
    EXPECT_FALSE(sheet.Wrong());
    // The route 0→3 names no link, so the sheet becomes Wrong.
    sheet.Carry(0, {3}, 1.0);
    EXPECT_TRUE(sheet.Wrong()) << "0 and 3 are no link";

    LinkLoads loads;
    // Fill lists the channels link by link, with the two directions of a link side by side: entry
    // 0 is 0→1 and entry 1 is 1→0.
    sheet.Fill(&loads);
    ASSERT_EQ(loads.GetCount(), 8u);
    EXPECT_EQ(loads.Get(0).fromId, 0);
    EXPECT_EQ(loads.Get(1).fromId, 1) << "each link's two channels side by side";
}

TEST(LoadSheet, AllShortestPathsSplitEquallyAtEveryHop)
{
    Square square;
    weave::LoadSheet sheet(square.points, square.lines);
    // One unit from node 0 to node 3. Both shortest paths, 0-1-3 and 0-2-3, have two hops. Half
    // the unit goes each way, so each of the four channels on them carries 0.5.
    sheet.CarryOverShortestPaths(3, {1.0, 0.0, 0.0, 0.0});
    for (auto [a, b] : {std::pair{0, 1}, std::pair{1, 3}, std::pair{0, 2}, std::pair{2, 3}})
        EXPECT_DOUBLE_EQ(sheet.Load(sheet.Channel(a, b)), 0.5) << a << "->" << b;
    EXPECT_DOUBLE_EQ(sheet.MeanHops(), 2.0);
}

// One network at one size and routing, as the tests below drive it.
struct Network
{
    std::string name;
    // Fills the records for a network with the given route ends and Valiant draw index. The
    // route's lines come out marked.
    std::function<void(const wxString& start, const wxString& final, unsigned draw, PointList*, LineList*)> build;
    // Puts a pattern's loads onto a sheet built from that network's unrouted records.
    std::function<void(const weave::TrafficChoice&, weave::LoadSheet&)> carry;
    // The list texts, indexed by the source and destination numbers that SpreadTraffic hands out.
    std::vector<wxString> starts, finals;
    int draws = 1;   // routes averaged over: Valiant's intermediate groups
};

void PrintTo(const Network& network, std::ostream* os) { *os << network.name; }

using LinkSet = std::map<std::pair<Key, Key>, double, bool (*)(const std::pair<Key, Key>&, const std::pair<Key, Key>&)>;
// Orders keys by id, then id2, then id3.
bool KeyLess(const Key& a, const Key& b) { return std::tie(a.id, a.id2, a.id3) < std::tie(b.id, b.id2, b.id3); }
// Orders pairs by their first key, then their second, so pairs can be map and set keys.
bool PairLess(const std::pair<Key, Key>& a, const std::pair<Key, Key>& b)
{
    return KeyLess(a.first, b.first) || (!KeyLess(b.first, a.first) && KeyLess(a.second, b.second));
}
// Puts the smaller key first, so a link compares equal whichever way its line was drawn.
std::pair<Key, Key> Undirected(Key a, Key b) { return KeyLess(b, a) ? std::pair{b, a} : std::pair{a, b}; }

std::vector<Network> Networks()
{
    std::vector<Network> all;
    {
        // The 16 node texts of 4 bits serve both as starts and as finals.
        Network n{"hypercube 4", {}, {}, {}, {}};
        n.build = [](const wxString& s, const wxString& f, unsigned, PointList* p, LineList* l) {
            hypercube::NetworkParams params;
            params.startText = s;
            params.finalText = f;
            hypercube::BuildNetwork(params, p, l);
        };
        n.carry = [](const weave::TrafficChoice& t, weave::LoadSheet& sheet) {
            hypercube::NetworkParams params;
            params.traffic = t;
            hypercube::CarryTraffic(params, sheet);
        };
        for (int i = 0; i < 16; ++i)
            n.starts.push_back(hypercube::NodeListText(i, 4));
        n.finals = n.starts;
        all.push_back(n);
    }
    // Two axes, and three with one of two nodes (a ring of two is one link): the uniform loads
    // come from each axis's rings alone, and must still be the routes' sum.
    struct GridShape
    {
        int dimension, length, width, high;
    };
    // Each of the three shapes is tested as a torus and as a mesh, giving six networks.
    for (bool torus : {true, false})
        for (const GridShape& shape : {GridShape{2, 4, 3, 1}, GridShape{2, 5, 3, 1}, GridShape{3, 3, 2, 4}})
        {
            const std::string size = std::to_string(shape.length) + "x" + std::to_string(shape.width) +
                                     (shape.dimension == 3 ? "x" + std::to_string(shape.high) : "");
            Network n{(torus ? "torus " : "mesh ") + size, {}, {}, {}, {}};
            // Build and carry share this one set of sizes, so both see the same network.
            auto sized = [torus, shape] {
                grid::GridParams params;
                params.torus = torus;
                params.dimension = shape.dimension;
                params.length = shape.length;
                params.width = shape.width;
                params.high = shape.high;
                return params;
            };
            // Only the route ends are added to the shared sizes for drawing.
            n.build = [sized](const wxString& s, const wxString& f, unsigned, PointList* p, LineList* l) {
                grid::GridParams params = sized();
                params.startText = s;
                params.finalText = f;
                grid::BuildNetwork(params, p, l);
            };
            n.carry = [sized](const weave::TrafficChoice& t, weave::LoadSheet& sheet) {
                grid::GridParams params = sized();
                params.traffic = t;
                grid::CarryTraffic(params, sheet);
            };
            n.starts = grid::PointItems(shape.dimension, shape.length, shape.width, shape.high);
            n.finals = n.starts;
            all.push_back(n);
        }
    // The final texts depend on wrapping, so unlike the other networks the starts and finals are
    // separate lists.
    for (bool wrapped : {true, false})
    {
        Network n{wrapped ? "wrapped butterfly 3" : "ordinary butterfly 3", {}, {}, {}, {}};
        n.build = [wrapped](const wxString& s, const wxString& f, unsigned, PointList* p, LineList* l) {
            butterfly::NetworkParams params;
            params.wrapped = wrapped;
            params.startText = s;
            params.finalText = f;
            butterfly::BuildNetwork(params, p, l);
        };
        n.carry = [wrapped](const weave::TrafficChoice& t, weave::LoadSheet& sheet) {
            butterfly::NetworkParams params;
            params.wrapped = wrapped;
            params.traffic = t;
            butterfly::CarryTraffic(params, sheet);
        };
        n.starts = butterfly::StartTexts(3);
        n.finals = butterfly::FinalTexts(wrapped, 3);
        all.push_back(n);
    }
    {
        Network n{"ccc 3", {}, {}, {}, {}};
        n.build = [](const wxString& s, const wxString& f, unsigned, PointList* p, LineList* l) {
            ccc::NetworkParams params;
            params.startText = s;
            params.finalText = f;
            ccc::BuildNetwork(params, p, l);
        };
        n.carry = [](const weave::TrafficChoice& t, weave::LoadSheet& sheet) {
            ccc::NetworkParams params;
            params.traffic = t;
            ccc::CarryTraffic(params, sheet);
        };
        n.starts = ccc::NodeListTexts(3);
        n.finals = n.starts;
        all.push_back(n);
    }
    for (const wxChar* routing : {dragonfly::kMinimal, dragonfly::kValiant})
    {
        Network n{routing == dragonfly::kMinimal ? "dragonfly 2x2 minimal" : "dragonfly 2x2 Valiant", {}, {}, {}, {}};
        // The draw index is passed on, so each Valiant draw can take a different intermediate
        // group.
        n.build = [routing](const wxString& s, const wxString& f, unsigned draw, PointList* p, LineList* l) {
            dragonfly::NetworkParams params;
            params.routersPerGroup = 2;
            params.globalPerRouter = 2;
            params.routingText = routing;
            params.startText = s;
            params.finalText = f;
            params.draw = draw;
            dragonfly::BuildNetwork(params, p, l);
        };
        n.carry = [routing](const weave::TrafficChoice& t, weave::LoadSheet& sheet) {
            dragonfly::NetworkParams params;
            params.routersPerGroup = 2;
            params.globalPerRouter = 2;
            params.routingText = routing;
            params.traffic = t;
            dragonfly::CarryTraffic(params, sheet);
        };
        n.starts = dragonfly::RouterListTexts({2, 2});
        n.finals = n.starts;
        n.draws = routing == dragonfly::kValiant ? 3 : 1;   // the five groups but the two ends'
        all.push_back(n);
    }
    {
        Network n{"fat tree 2-ary 3-tree destination-mod-k", {}, {}, {}, {}};
        n.build = [](const wxString& s, const wxString& f, unsigned, PointList* p, LineList* l) {
            fattree::NetworkParams params;
            params.routingText = fattree::kDestinationModK;
            params.startText = s;
            params.finalText = f;
            fattree::BuildNetwork(params, p, l);
        };
        n.carry = [](const weave::TrafficChoice& t, weave::LoadSheet& sheet) {
            fattree::NetworkParams params;
            params.routingText = fattree::kDestinationModK;
            params.traffic = t;
            fattree::CarryTraffic(params, sheet);
        };
        n.starts = fattree::ProcessorListTexts({2, 3});
        n.finals = n.starts;
        all.push_back(n);
    }
    {
        Network n{"Petersen graph from a file, shortest path", {}, {}, {}, {}};
        // Static storage keeps the graph and its layout alive after Networks() returns. The
        // lambdas store pointers to them in the params they build.
        static const graphfile::Graph petersen = graphfile::BuiltInGraph();
        static const std::vector<std::array<double, 3>> places = graphfile::LayOut(petersen);
        auto params = [] {
            graphfile::NetworkParams p;
            p.graph = &petersen;
            p.places = &places;
            p.routingText = graphfile::kShortestPath;
            return p;
        };
        n.build = [params](const wxString& s, const wxString& f, unsigned, PointList* p, LineList* l) {
            graphfile::NetworkParams built = params();
            built.startText = s;
            built.finalText = f;
            graphfile::BuildNetwork(built, p, l);
        };
        n.carry = [params](const weave::TrafficChoice& t, weave::LoadSheet& sheet) {
            graphfile::NetworkParams carried = params();
            carried.traffic = t;
            graphfile::CarryTraffic(carried, sheet);
        };
        n.starts = graphfile::NodeListTexts(petersen);
        n.finals = n.starts;
        all.push_back(n);
    }
    return all;
}

// The fixture needs no state; each network is given as the parameter.
class NetworkLoads : public testing::TestWithParam<Network>
{
};

// The loads are the pattern's traffic summed along the very routes the network draws: for
// uniform traffic and for a random permutation, each link's two channels together carry what
// the drawn routes through it carry (a drawn route's direction is not in its records).
TEST_P(NetworkLoads, EqualTheSumOfTheDrawnRoutes)
{
    const Network& network = GetParam();
    for (const wxChar* pattern : {weave::kUniformTraffic, weave::kRandomPermutation})
    {
        SCOPED_TRACE(pattern);
        const weave::TrafficChoice traffic = Traffic(pattern, 11);
        LinkSet expected(&PairLess);
        double hops = 0.0;
        // No destination function is passed. For each pair, the network is drawn once per draw
        // with that pair as its ends, and the routed lines are collected as undirected links; the
        // set merges an arc's pieces. Each link then gets the pair's amount divided by draws, so
        // for Valiant's 3 draws each one adds amount / 3.
        weave::SpreadTraffic(traffic, static_cast<int>(network.starts.size()), static_cast<int>(network.finals.size()),
                             {}, [&](int s, int d, double amount) {
                                 for (int draw = 0; draw < network.draws; ++draw)
                                 {
                                     PointList points;
                                     LineList lines;
                                     network.build(network.starts[static_cast<size_t>(s)],
                                                   network.finals[static_cast<size_t>(d)], static_cast<unsigned>(draw),
                                                   &points, &lines);
                                     std::set<std::pair<Key, Key>, decltype(&PairLess)> routed(&PairLess);
                                     for (const Line* l : lines)
                                         if (l->state == weave::kRoutedLine)
                                             routed.insert(Undirected({l->from->id, l->from->id2, l->from->id3},
                                                                      {l->to->id, l->to->id2, l->to->id3}));
                                     for (const auto& link : routed)
                                         expected[link] += amount / network.draws;
                                     // The link count of the route, weighted the same way, gives
                                     // the total hops that the sheet's mean must match.
                                     hops += amount * static_cast<double>(routed.size()) / network.draws;
                                     ClearOwned(points);
                                     ClearOwned(lines);
                                 }
                             });
        PointList points;
        LineList lines;
        // The sheet is built on records with no route chosen, the same records the plug-in works
        // out loads on.
        network.build(wxEmptyString, wxEmptyString, 0, &points, &lines);
        weave::LoadSheet sheet(points, lines);
        network.carry(traffic, sheet);
        ASSERT_FALSE(sheet.Wrong());
        LinkLoads loads;
        sheet.Fill(&loads);
        LinkSet actual(&PairLess);
        // A link's two channels are summed into one value, because the drawn routes record no
        // direction.
        for (size_t i = 0; i < loads.GetCount(); ++i)
        {
            const ChannelLoad& c = loads.Get(i);
            actual[Undirected({c.fromId, c.fromId2, c.fromId3}, {c.toId, c.toId2, c.toId3})] += c.load;
        }
        for (const auto& [link, load] : actual)
        {
            const auto found = expected.find(link);
            // A link that no drawn route crosses must have a load of zero.
            EXPECT_NEAR(load, found == expected.end() ? 0.0 : found->second, 1e-9)
                << link.first.id << "." << link.first.id2 << " - " << link.second.id << "." << link.second.id2;
        }
        // Mean hops times units injected is the total of amount times hops. It equals the sum of
        // route lengths only while each route crosses each link at most once.
        EXPECT_NEAR(sheet.MeanHops() * sheet.Injected(), hops, 1e-9) << "no route passes a link twice here";
        ClearOwned(points);
        ClearOwned(lines);
    }
}

// Networks() is run once, when the tests are registered.
INSTANTIATE_TEST_SUITE_P(EveryNetwork, NetworkLoads, testing::ValuesIn(Networks()));

// The largest channel load and every channel's, for one network's records and routes.
struct Loads
{
    // Builds the records, loads a sheet, and keeps the channel table, the largest load, the mean
    // hop count and the Wrong flag. The records are freed only after the table has been filled.
    template <typename Build, typename Carry>
    Loads(Build build, Carry carry)
    {
        PointList points;
        LineList lines;
        build(&points, &lines);
        weave::LoadSheet sheet(points, lines);
        carry(sheet);
        wrong = sheet.Wrong();
        sheet.Fill(&table);
        meanHops = sheet.MeanHops();
        // The largest load starts at 0, so an empty table reports 0.
        for (size_t i = 0; i < table.GetCount(); ++i)
            largest = std::max(largest, table.Get(i).load);
        ClearOwned(points);
        ClearOwned(lines);
    }
    LinkLoads table;
    double largest = 0.0;
    double meanHops = 0.0;
    bool wrong = false;
};

TEST(TextbookLoads, HypercubeDimensionOrder)
{
    // Uniform traffic must peak at 0.5 on any channel and the bit complement at 1.0, for each of
    // these dimensions.
    for (int n : {3, 4, 6})
        for (auto [pattern, expected] : {std::pair{weave::kUniformTraffic, 0.5}, std::pair{weave::kBitComplement, 1.0}})
        {
            hypercube::NetworkParams params;
            params.dimension = n;
            params.traffic = Traffic(pattern);
            const Loads loads([&](PointList* p, LineList* l) { hypercube::BuildNetwork(params, p, l); },
                              [&](weave::LoadSheet& s) { hypercube::CarryTraffic(params, s); });
            EXPECT_NEAR(loads.largest, expected, 1e-12) << pattern << " n " << n;
            // The pointer comparison holds because the pattern came from this very constant.
            if (pattern == weave::kUniformTraffic)
                EXPECT_NEAR(loads.meanHops, n / 2.0, 1e-12) << "half the digits differ on average";
        }
}

// Dimension order on a k x k grid under uniform traffic: the mesh's middle channels carry k/4
// (k even). On the torus an axis goes round only where that is strictly shorter, so a message
// half way round always goes the direct way: those of the first half of a ring all run one way
// and stack up, giving (k + 2) / 8 for even k above 2 (k / 8 if ties were split); for odd k
// there are no ties and the ring's (k^2 - 1) / (8k) holds.
TEST(TextbookLoads, GridDimensionOrderUniform)
{
    for (bool torus : {false, true})
        for (int k : {3, 4, 5, 6, 8, 10})
        {
            grid::GridParams params;
            params.torus = torus;
            params.length = k;
            params.width = k;
            params.traffic = Traffic(weave::kUniformTraffic);
            const Loads loads([&](PointList* p, LineList* l) { grid::BuildNetwork(params, p, l); },
                              [&](weave::LoadSheet& s) { grid::CarryTraffic(params, s); });
            // Worked figures. A mesh with k = 4 gives 1, and with k = 5 gives 24/20 = 1.2. A torus
            // with k = 4 gives 6/8 = 0.75, and with k = 5 gives 24/40 = 0.6.
            double expected = 0.0;
            if (!torus)
                expected = k % 2 == 0 ? k / 4.0 : (k * k - 1) / (4.0 * k);
            else
                expected = k % 2 == 0 ? (k + 2) / 8.0 : (k * k - 1) / (8.0 * k);
            EXPECT_NEAR(loads.largest, expected, 1e-12) << (torus ? "torus " : "mesh ") << k;
        }
}

// Destination-mod-k: no channel carries more than one unit under any shift or the complement,
// each link down into a leaf switch carries (N - k) / N under uniform traffic (the mended
// scheme's figure; the old one put k (N - k) / N on half of them), and every link down serves
// one final node only.
// Loads worked out in bulk against the same traffic carried route by route: sound sheets, every
// channel alike, and the same mean hop count.
void ExpectSameLoads(const weave::LoadSheet& bulk, const weave::LoadSheet& everyPair)
{
    // Channels are compared by index, so both sheets must be built on the same records.
    ASSERT_FALSE(bulk.Wrong());
    ASSERT_FALSE(everyPair.Wrong());
    ASSERT_EQ(bulk.ChannelCount(), everyPair.ChannelCount());
    for (size_t channel = 0; channel < everyPair.ChannelCount(); ++channel)
        EXPECT_NEAR(bulk.Load(static_cast<int>(channel)), everyPair.Load(static_cast<int>(channel)), 1e-12)
            << "channel " << channel;
    EXPECT_NEAR(bulk.MeanHops(), everyPair.MeanHops(), 1e-12);
}

// Uniform traffic on a torus or a mesh is worked out one ring per axis: channel by channel and
// way by way, that must equal every pair's dimension-order route carried on its own.
TEST(GridLoads, TheRingsOfEachAxisGiveEveryPairsRoutes)
{
    struct Case
    {
        bool torus;
        int dimension, length, width, high;
    };
    // The cases include a single ring of six (dimension 1), a mesh 1 × 4 with a length of one, and
    // a torus axis of two.
    for (const Case& c : {Case{true, 3, 3, 2, 4}, Case{false, 3, 3, 3, 3}, Case{true, 2, 5, 4, 1},
                          Case{true, 1, 6, 1, 1}, Case{true, 3, 4, 4, 4}, Case{false, 2, 1, 4, 1}})
    {
        SCOPED_TRACE(testing::Message() << (c.torus ? "torus " : "mesh ") << c.length << "x" << c.width << "x" << c.high);
        grid::GridParams params;
        params.torus = c.torus;
        params.dimension = c.dimension;
        params.length = c.length;
        params.width = c.width;
        params.high = c.high;
        params.traffic = Traffic(weave::kUniformTraffic);
        PointList points;
        LineList lines;
        grid::BuildNetwork(params, &points, &lines);
        // Both sheets share the same records, so their channel numbers match. The bulk one is
        // filled by CarryTraffic and the other pair by pair below.
        weave::LoadSheet decomposed(points, lines), everyPair(points, lines);
        grid::CarryTraffic(params, decomposed);

        const int sizes[3] = {params.length, params.width, params.high};
        const int count = sizes[0] * sizes[1] * sizes[2];
        // Row-major numbering. With sizes 3, 2 and 4, node 13 becomes (13/8, 13/4 mod 2, 13 mod 4)
        // = (1, 1, 1).
        auto coordOf = [&](int n) { return grid::Coord{{n / (sizes[1] * sizes[2]), n / sizes[2] % sizes[1], n % sizes[2]}}; };
        auto numberOf = [&](const grid::Coord& x) { return everyPair.NumberOf({x.c[0], x.c[1], x.c[2]}); };
        for (int s = 0; s < count; ++s)
            for (int d = 0; d < count; ++d)
            {
                std::vector<int> route;
                for (const grid::Coord& hop : grid::Route(c.torus, sizes, coordOf(s), coordOf(d)))
                    route.push_back(numberOf(hop));
                // Each of the count² pairs carries 1/count, so each source injects one unit in
                // all, as uniform traffic does.
                everyPair.Carry(numberOf(coordOf(s)), route, 1.0 / count);
            }
        ExpectSameLoads(decomposed, everyPair);
        // The bulk method must also inject the same total as the pair-by-pair one.
        EXPECT_NEAR(decomposed.Injected(), everyPair.Injected(), 1e-9);
        ClearOwned(points);
        ClearOwned(lines);
    }
}

// Uniform traffic on the hypercube is worked out from the routes that leave node 0: channel by
// channel and way by way, that must equal every pair's route carried on its own.
TEST(HypercubeLoads, TheRoutesFromOneNodeGiveEveryPairsRoutes)
{
    // The dimensions run down to n = 1, a single link, and up to 5.
    for (int n : {1, 2, 3, 5})
    {
        SCOPED_TRACE(n);
        hypercube::NetworkParams params;
        params.dimension = n;
        params.traffic = Traffic(weave::kUniformTraffic);
        PointList points;
        LineList lines;
        hypercube::BuildNetwork(params, &points, &lines);
        weave::LoadSheet translated(points, lines), everyPair(points, lines);
        hypercube::CarryTraffic(params, translated);
        // A hypercube of dimension n has 2^n nodes, all with id2 and id3 of 0.
        const int count = 1 << n;
        for (int s = 0; s < count; ++s)
            for (int d = 0; d < count; ++d)
            {
                std::vector<int> route;
                for (int id : hypercube::Route(n, s, d))
                    route.push_back(everyPair.NumberOf({id, 0, 0}));
                everyPair.Carry(everyPair.NumberOf({s, 0, 0}), route, 1.0 / count);
            }
        ExpectSameLoads(translated, everyPair);
        ClearOwned(points);
        ClearOwned(lines);
    }
}

TEST(TextbookLoads, FatTreeDestinationModKIsFreeOfContention)
{
    for (fattree::Shape shape : {fattree::Shape{2, 3}, fattree::Shape{3, 3}, fattree::Shape{4, 4}})
    {
        SCOPED_TRACE(testing::Message() << "k " << shape.k << " n " << shape.n);
        const int count = shape.Processors();
        fattree::NetworkParams params;
        params.arity = shape.k;
        params.levels = shape.n;
        params.routingText = fattree::kDestinationModK;
        PointList points;
        LineList lines;
        fattree::BuildNetwork(params, &points, &lines);
        // Shifts 0 to count - 1 are each a permutation carried route by route. The extra pass at
        // shift == count carries the complement through CarryTraffic instead.
        for (int shift = 0; shift <= count; ++shift)
        {
            // The shifts by every distance, then the complement.
            weave::LoadSheet sheet(points, lines);
            if (shift < count)
                for (int s = 0; s < count; ++s)
                {
                    std::vector<int> route;
                    for (const fattree::Node& next : fattree::DestinationModK(shape, s, (s + shift) % count))
                        route.push_back(sheet.NumberOf({next.level, next.address, 0}));
                    // The source is the processor s at level shape.n. Its route lists the switches
                    // and then the destination processor.
                    sheet.Carry(sheet.NumberOf({shape.n, s, 0}), route, 1.0);
                }
            else
            {
                params.traffic = Traffic(weave::kComplement);
                fattree::CarryTraffic(params, sheet);
            }
            ASSERT_FALSE(sheet.Wrong());
            // Every channel must stay at or below one unit, with a small margin for rounding.
            for (size_t c = 0; c < sheet.ChannelCount(); ++c)
                ASSERT_LE(sheet.Load(static_cast<int>(c)), 1.0 + 1e-12) << "shift " << shift;
        }
        params.traffic = Traffic(weave::kUniformTraffic);
        weave::LoadSheet uniform(points, lines);
        fattree::CarryTraffic(params, uniform);
        LinkLoads table;
        uniform.Fill(&table);
        int intoLeaves = 0;
        for (size_t i = 0; i < table.GetCount(); ++i)
        {
            const ChannelLoad& c = table.Get(i);
            // These channels run from level n - 2 to level n - 1. There must be as many of them as
            // processors, each carrying (N - k) / N, where N is shape.Processors().
            if (c.fromId == shape.n - 2 && c.toId == shape.n - 1)
            {
                ++intoLeaves;
                EXPECT_NEAR(c.load, static_cast<double>(count - shape.k) / count, 1e-12) << "into leaf " << c.toId2;
            }
            // A leaf-to-processor channel must carry (N - 1) / N.
            if (c.fromId == shape.n - 1 && c.toId == shape.n)
                EXPECT_NEAR(c.load, static_cast<double>(count - 1) / count, 1e-12) << "to processor " << c.toId2;
        }
        EXPECT_EQ(intoLeaves, count);
        // For each downward hop (to a larger level, toward the processors), this records every
        // destination routed over it.
        std::map<std::pair<fattree::Node, fattree::Node>, std::set<int>> served;
        for (int s = 0; s < count; ++s)
            for (int d = 0; d < count; ++d)
            {
                fattree::Node at{shape.n, s};
                for (const fattree::Node& next : fattree::DestinationModK(shape, s, d))
                {
                    // Only downward hops are recorded. Upward hops may be shared by many
                    // destinations.
                    if (next.level > at.level)
                        served[{at, next}].insert(d);
                    at = next;
                }
            }
        // Each downward link must serve exactly one destination.
        for (const auto& [link, finals] : served)
            EXPECT_EQ(finals.size(), 1u) << "down from " << link.first.level << ":" << link.first.address;
        ClearOwned(points);
        ClearOwned(lines);
    }
}

// The dragonfly's worst case: every router of a group sends to its twin in the next group. Under
// minimal routing the one global channel between the two groups carries all a of them; Valiant
// spreads them over every other group and takes the hot channel down by more than half.
TEST(TextbookLoads, DragonflyWorstCaseMinimalAgainstValiant)
{
    // Shape {2, 1} runs only the minimal checks, since Valiant's halving is asserted only where
    // Groups() > 3.
    for (dragonfly::Shape shape : {dragonfly::Shape{4, 2}, dragonfly::Shape{8, 4}, dragonfly::Shape{2, 1}})
    {
        SCOPED_TRACE(testing::Message() << "a " << shape.a << " h " << shape.h);
        double largest[2] = {0, 0};
        for (int valiant = 0; valiant < 2; ++valiant)
        {
            dragonfly::NetworkParams params;
            params.routersPerGroup = shape.a;
            params.globalPerRouter = shape.h;
            params.routingText = valiant ? dragonfly::kValiant : dragonfly::kMinimal;
            params.traffic = Traffic(weave::kWorstCase);
            const Loads loads([&](PointList* p, LineList* l) { dragonfly::BuildNetwork(params, p, l); },
                              [&](weave::LoadSheet& s) { dragonfly::CarryTraffic(params, s); });
            ASSERT_FALSE(loads.wrong);
            largest[valiant] = loads.largest;
            if (!valiant)
                for (int group = 0; group < shape.Groups(); ++group)
                {
                    // The router that owns the global port from this group to the next, and the
                    // router at the far end of that port.
                    const dragonfly::Router from = dragonfly::PortOwner(shape, group, dragonfly::PortTo(shape, group, (group + 1) % shape.Groups()));
                    const dragonfly::Router to = dragonfly::PortPeer(shape, group, dragonfly::PortTo(shape, group, (group + 1) % shape.Groups()));
                    for (size_t i = 0; i < loads.table.GetCount(); ++i)
                    {
                        const ChannelLoad& c = loads.table.Get(i);
                        // Only the channel in the direction from this group to the next is
                        // checked. It must carry all a units of the group's traffic.
                        if (c.fromId == from.group && c.fromId2 == from.index && c.toId == to.group && c.toId2 == to.index)
                            EXPECT_DOUBLE_EQ(c.load, shape.a) << "group " << group;
                    }
                }
        }
        EXPECT_DOUBLE_EQ(largest[0], shape.a);
        // The Valiant peak must be below half the minimal peak.
        if (shape.Groups() > 3)
            EXPECT_LT(largest[1], 0.5 * largest[0]);
    }
}

} // namespace
