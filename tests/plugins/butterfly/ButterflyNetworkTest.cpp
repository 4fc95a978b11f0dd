// Butterfly networks without a display: layout, arcs, edges, draw orders, labels and list texts.
#include <gtest/gtest.h>

#include "ButterflyTestKit.h"

using namespace butterflytest;
using butterfly::BuildNetwork;
using butterfly::NetworkParams;

namespace
{

// Expected coordinates for one layout of the three-dimensional network. A wrapped case fills
// xByRow and yByLevel, and an ordinary case fills xByLevel and yByRow. The loop picks by wrapped,
// so the empty vectors are never indexed.
struct LayoutCase
{
    bool wrapped;
    std::vector<int> xByRow;     // empty when x follows the level
    std::vector<int> xByLevel;
    std::vector<int> yByRow;
    std::vector<int> yByLevel;
};

TEST(ButterflyNetwork, ThreeDimensionalLayoutsAfterTheMirror)
{
    // Wrapped x steps by 68 between rows, but by 136 between rows 3 and 4: the extra step is the
    // gap after a group of four. Ordinary y steps evenly by 56, because no gap falls within eight
    // rows.
    const LayoutCase cases[] = {
        // Wrapped: rows stand in groups of four, row 0 on the right; levels go up the page.
        {true, {544, 476, 408, 340, 204, 136, 68, 0}, {}, {}, {0, 150, 300}},
        // Ordinary: levels run right to left, rows go up the page.
        {false, {}, {648, 432, 216, 0}, {0, 56, 112, 168, 224, 280, 336, 392}, {}},
    };
    for (const LayoutCase& c : cases)
    {
        SCOPED_TRACE(c.wrapped ? "wrapped" : "ordinary");
        auto built = Build(c.wrapped, 3);
        const std::vector<Point*> nodes = built->Nodes();
        // The wrapped network has n levels and the ordinary one n + 1, so n = 3 gives 24 and 32
        // nodes.
        const int levels = c.wrapped ? 3 : 4;
        ASSERT_EQ(nodes.size(), static_cast<size_t>(8 * levels));
        for (size_t i = 0; i < nodes.size(); ++i)
        {
            const Point* p = nodes[i];
            // Nodes() is expected row by row, with the level changing fastest. With three levels,
            // index 7 is row 2, level 1, and the draw order equals that index.
            const int row = static_cast<int>(i) / levels;
            const int level = static_cast<int>(i) % levels;
            SCOPED_TRACE(testing::Message() << "row " << row << " level " << level);
            EXPECT_EQ(p->id, row);
            EXPECT_EQ(p->id2, level);
            EXPECT_EQ(p->id3, 0);
            EXPECT_EQ(p->x, c.wrapped ? c.xByRow[row] : c.xByLevel[level]);
            EXPECT_EQ(p->y, c.wrapped ? c.yByLevel[level] : c.yByRow[row]);
            EXPECT_EQ(p->z, 0);
            EXPECT_EQ(p->drawOrder, static_cast<int>(i));
            EXPECT_EQ(p->state, 0);
            EXPECT_EQ(p->time, -1);
        }
    }
}

TEST(ButterflyNetwork, WiderGapsSetOffTheLargerSubButterflies)
{
    // Row positions before the mirror, in row steps: a gap after every 4, 8 and 16 wrapped
    // rows, after every 16 and 32 ordinary rows.
    auto wrapped = Build(true, 5);
    auto ordinary = Build(false, 5);
    // Integer steps: 550 / 32 = 17 and 450 / 32 = 14. A slot counts one per row plus one per gap
    // passed. Wrapped row 16 has passed four gaps of four, two of eight and one of sixteen, so its
    // slot is 16 + 7 = 23; ordinary row 16 has passed one gap of sixteen, so its slot is 17.
    const int wrappedStep = 550 / 32;
    const int ordinaryStep = 450 / 32;
    // Row 0 sits furthest right after the mirror, so wrapped slots are measured leftwards from its
    // x. The rows are read on level 4 because the test takes wrapped x to depend on the row alone,
    // as in the three-dimensional table.
    const int maxWrapped = wrapped->NodeAt(Node{0, 0})->x;
    // Wrapped row 31 is 31 plus seven gaps of four, three of eight and one of sixteen, giving 42.
    // Ordinary row 31 passes only the gap of sixteen, giving 32. Row 8 passes no ordinary gap, so
    // its slot stays 8.
    const struct
    {
        int row;
        int wrappedSlot;
        int ordinarySlot;
    } rows[] = {{3, 3, 3}, {4, 5, 4}, {8, 11, 8}, {15, 19, 15}, {16, 23, 17}, {31, 42, 32}};
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(maxWrapped - wrapped->NodeAt(Node{r.row, 4})->x, r.wrappedSlot * wrappedStep);
        EXPECT_EQ(ordinary->NodeAt(Node{r.row, 0})->y, r.ordinarySlot * ordinaryStep);
    }
}

TEST(ButterflyNetwork, LabelsAndListTextsNameLevelThenRowDigits)
{
    auto built = Build(true, 3);
    // A label is the level, a comma, then the row in binary with n digits, most significant first.
    // Row 5 at n = 3 is 101, and row 6 at n = 4 is 0110.
    EXPECT_EQ(built->NodeAt(Node{5, 2})->label, "2,101");
    EXPECT_EQ(built->NodeAt(Node{0, 0})->label, "0,000");
    auto ordinary = Build(false, 4);
    EXPECT_EQ(ordinary->NodeAt(Node{6, 4})->label, "4,0110");

    // List texts wrap the label in parentheses and are indexed by row. Start texts use level 0,
    // and final texts use the last level: 2 for wrapped and 3 for ordinary at n = 3.
    const std::vector<wxString> starts = butterfly::StartTexts(3);
    const std::vector<wxString> wrappedFinals = butterfly::FinalTexts(true, 3);
    const std::vector<wxString> ordinaryFinals = butterfly::FinalTexts(false, 3);
    ASSERT_EQ(starts.size(), 8u);
    ASSERT_EQ(wrappedFinals.size(), 8u);
    ASSERT_EQ(ordinaryFinals.size(), 8u);
    EXPECT_EQ(starts[0], "(0,000)");
    EXPECT_EQ(starts[6], "(0,110)");
    EXPECT_EQ(wrappedFinals[1], "(2,001)");
    EXPECT_EQ(ordinaryFinals[7], "(3,111)");
    EXPECT_EQ(butterfly::StartTexts(5).size(), 32u);
    EXPECT_EQ(butterfly::FinalTexts(false, 5)[31], "(5,11111)");
}

TEST(ButterflyNetwork, WrapAroundArcOfRowZero)
{
    auto built = Build(true, 3);
    // Row 0's straight line from level 0 to the last level is drawn as eight segments. They are
    // gathered in list order and expected to chain along nine points.
    std::vector<const Line*> arc;
    for (const Line* line : built->Lines())
        if (FromOf(line) == Node{0, 0} && ToOf(line) == Node{0, 2})
            arc.push_back(line);
    ASSERT_EQ(arc.size(), 8u);

    // The points bulge right from x = 544 to 571 at mid height y = 150 and return symmetrically,
    // so the arc leaves and rejoins the column of row 0.
    const int expected[9][2] = {{544, 0},   {554, 11},  {563, 44},  {569, 92}, {571, 150},
                                {569, 207}, {563, 256}, {554, 288}, {544, 300}};
    for (size_t k = 0; k < arc.size(); ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_EQ(arc[k]->from->x, expected[k][0]);
        EXPECT_EQ(arc[k]->from->y, expected[k][1]);
        EXPECT_EQ(arc[k]->to->x, expected[k + 1][0]);
        EXPECT_EQ(arc[k]->to->y, expected[k + 1][1]);
        EXPECT_EQ(arc[k]->from->z, 0);
        EXPECT_EQ(arc[k]->to->z, 0);
        // Arc segments share the draw order of the node they start from; here that is row 0, level
        // 0, which is 0.
        EXPECT_EQ(arc[k]->drawOrder, 0);
        EXPECT_EQ(arc[k]->state, 0);
        EXPECT_EQ(arc[k]->time, -1);
    }
}

TEST(ButterflyNetwork, EveryArcRunsFromLevelZeroToTheLastLevelBulgingRight)
{
    for (int n = 3; n <= 5; ++n)
    {
        auto built = Build(true, n);
        // Bound on how far an arc may bulge. For n = 3: 550 >> 3 = 68, and 68 / 2.5 = 27.2,
        // truncated to 27, plus 1 gives 28. The 27-unit bulge of row 0 stays within it. For n = 5:
        // 17 / 2.5 = 6.8, so the bound is 7.
        const int radius = static_cast<int>((550 >> n) / 2.5) + 1;
        for (int row = 0; row < (1 << n); ++row)
        {
            SCOPED_TRACE(testing::Message() << "n " << n << " row " << row);
            const Point* bottom = built->NodeAt(Node{row, 0});
            const Point* top = built->NodeAt(Node{row, n - 1});
            std::vector<const Line*> arc;
            for (const Line* line : built->Lines())
                if (FromOf(line) == Node{row, 0} && ToOf(line) == Node{row, n - 1})
                    arc.push_back(line);
            ASSERT_EQ(arc.size(), 8u);
            EXPECT_EQ(arc.front()->from->x, bottom->x);
            EXPECT_EQ(arc.front()->from->y, bottom->y);
            EXPECT_EQ(arc.back()->to->x, top->x);
            EXPECT_EQ(arc.back()->to->y, top->y);
            for (size_t k = 0; k < arc.size(); ++k)
            {
                // Each segment must start where the previous one ended, so the arc is one unbroken
                // path.
                if (k > 0)
                {
                    EXPECT_EQ(arc[k]->from->x, arc[k - 1]->to->x);
                    EXPECT_EQ(arc[k]->from->y, arc[k - 1]->to->y);
                }
                EXPECT_GE(arc[k]->to->x, bottom->x);
                EXPECT_LE(arc[k]->to->x, bottom->x + radius);
                // y never decreases, so the arc climbs from the bottom node to the top one without
                // turning back.
                EXPECT_GE(arc[k]->to->y, arc[k]->from->y);
                // row * n is the draw order of the row's level-0 node in the row-major node list.
                EXPECT_EQ(arc[k]->drawOrder, row * n);
            }
        }
    }
}

TEST(ButterflyNetwork, LineCounts)
{
    // Ordinary: n steps between n + 1 levels, with each row sending a straight and a cross line
    // per step, gives 2 * n * 2^n, e.g. 48 at n = 3. Wrapped: the same count, but each row's arc
    // adds seven more segments, so 48 + 8 * 7 = 104. At n = 2 the two levels wrap onto each other
    // and 12 lines remain.
    const struct
    {
        int n;
        size_t wrapped;
        size_t ordinary;
    } cases[] = {{2, 12, 16}, {3, 104, 48}, {4, 240, 128}, {5, 544, 320}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Build(true, c.n)->Lines().size(), c.wrapped);
        EXPECT_EQ(Build(false, c.n)->Lines().size(), c.ordinary);
        EXPECT_EQ(Build(true, c.n)->Nodes().size(), static_cast<size_t>((1 << c.n) * c.n));
        EXPECT_EQ(Build(false, c.n)->Nodes().size(), static_cast<size_t>((1 << c.n) * (c.n + 1)));
    }
}

TEST(ButterflyNetwork, EveryNodeMeetsExactlyItsButterflyNeighbours)
{
    for (bool wrapped : {true, false})
    {
        for (int n = 2; n <= 5; ++n)
        {
            SCOPED_TRACE(testing::Message() << (wrapped ? "wrapped" : "ordinary") << " n " << n);
            auto built = Build(wrapped, n);
            // met collects each node's neighbours from both ends of every pair, so a missing or
            // extra edge shows up in the comparison with ExpectedNeighbours.
            std::map<Node, std::set<Node>> met;
            for (const auto& pair : LinesPerPair(*built))
            {
                const Node a = pair.first.first;
                const Node b = pair.first.second;
                // A line joining a node to itself would count as an edge, so none may exist.
                ASSERT_FALSE(a == b);
                met[a].insert(b);
                met[b].insert(a);
                // One line per edge, except the eight segments of a wrap-around arc.
                const bool arc = wrapped && n > 2 && a.row == b.row && a.level == 0 && b.level == n - 1;
                EXPECT_EQ(pair.second, arc ? 8 : 1) << a.row << "," << a.level << " - " << b.row << "," << b.level;
            }
            for (const Node& node : AllNodes(wrapped, n))
            {
                const std::set<Node> expected = ExpectedNeighbours(wrapped, n, node);
                EXPECT_EQ(met[node], expected) << node.row << "," << node.level;
                // Degree: four; three when n = 2 wraps two levels onto each other; two on the
                // open ends of the ordinary butterfly.
                size_t degree = 4;
                if (wrapped && n == 2)
                    degree = 3;
                if (!wrapped && (node.level == 0 || node.level == n))
                    degree = 2;
                EXPECT_EQ(met[node].size(), degree);
            }
        }
    }
}

TEST(ButterflyNetwork, CrossLineJoiningTheLastLevelBackToLevelZero)
{
    // Row 0 and row 4 differ in the top bit, so level 2 of row 4 is a cross neighbour of level 0
    // of row 0 across the wrap. Unlike the arc, this link is a single straight line between the
    // node positions from the layout table.
    auto built = Build(true, 3);
    int found = 0;
    for (const Line* line : built->Lines())
        if (FromOf(line) == Node{0, 0} && ToOf(line) == Node{4, 2})
        {
            ++found;
            EXPECT_EQ(line->from->x, 544);
            EXPECT_EQ(line->from->y, 0);
            EXPECT_EQ(line->to->x, 204);
            EXPECT_EQ(line->to->y, 300);
        }
    EXPECT_EQ(found, 1);
}

TEST(ButterflyNetwork, LineEndsAreFreshRecordsOfTheirNodes)
{
    for (bool wrapped : {true, false})
    {
        auto built = Build(wrapped, 3);
        // Line ends are checked against the node set by address. The ends must be separate
        // records, not the nodes themselves, and carry a default id3, state and time and an empty
        // label.
        std::set<const Point*> nodes;
        for (const Point* p : built->Nodes())
            nodes.insert(p);
        for (const Line* line : built->Lines())
        {
            for (const Point* end : {line->from, line->to})
            {
                EXPECT_EQ(nodes.count(end), 0u);
                EXPECT_EQ(end->id3, 0);
                EXPECT_EQ(end->state, 0);
                EXPECT_EQ(end->time, -1);
                EXPECT_TRUE(end->label.empty());
            }
            // Straight and cross lines start and end exactly on their nodes.
            const Point* from = built->NodeAt(FromOf(line));
            const Point* to = built->NodeAt(ToOf(line));
            ASSERT_TRUE(from && to);
            // With n = 3 an arc joins level 0 to level 2 of one row. Its end positions are checked
            // by the arc tests instead.
            const bool arc = wrapped && line->from->id == line->to->id && line->from->id2 == 0 && line->to->id2 == 2;
            if (!arc)
            {
                EXPECT_EQ(line->from->x, from->x);
                EXPECT_EQ(line->from->y, from->y);
                EXPECT_EQ(line->to->x, to->x);
                EXPECT_EQ(line->to->y, to->y);
            }
            EXPECT_EQ(line->state, 0);
            EXPECT_EQ(line->time, -1);
        }
    }
}

TEST(ButterflyNetwork, DrawOrders)
{
    // Wrapped: a straight line or arc is drawn with the node it starts from; cross lines
    // follow the nodes one by one, from the node count on.
    {
        auto built = Build(true, 3);
        const std::vector<Line*> lines = built->Lines();
        // Cross lines are numbered from 24, the node count for n = 3, in list order.
        int nextCross = 24;
        for (const Line* line : lines)
        {
            // A line within one row is a straight line or an arc segment. It takes the draw order
            // of its starting node, row * 3 + level.
            if (line->from->id == line->to->id)
                EXPECT_EQ(line->drawOrder, line->from->id * 3 + line->from->id2);
            else
                EXPECT_EQ(line->drawOrder, nextCross++);
        }
        // There are twenty-four cross lines: eight rows, each with one per level.
        EXPECT_EQ(nextCross, 24 + 24);
    }
    // Ordinary: list position; the straight lines come first, then the cross lines.
    {
        auto built = Build(false, 3);
        const std::vector<Line*> lines = built->Lines();
        ASSERT_EQ(lines.size(), 48u);
        // Ordinary n = 3 has 24 straight lines (three steps of eight rows), listed before its 24
        // cross lines.
        for (size_t i = 0; i < lines.size(); ++i)
        {
            EXPECT_EQ(lines[i]->drawOrder, static_cast<int>(i));
            EXPECT_EQ(lines[i]->from->id == lines[i]->to->id, i < 24) << i;
        }
    }
}

TEST(ButterflyNetwork, DimensionsOutsideTheSliderBuildNothing)
{
    // Dimensions below 2, one above butterfly::MaxDimension, and 31 must all leave both lists
    // empty, for both kinds.
    for (int n : {-1, 0, 1, butterfly::MaxDimension + 1, 31})
    {
        for (bool wrapped : {true, false})
        {
            auto built = Build(wrapped, n, "(0,0)", "(0,0)");
            EXPECT_TRUE(built->Nodes().empty()) << n;
            EXPECT_TRUE(built->Lines().empty()) << n;
        }
    }
}

TEST(ButterflyNetwork, ClearingTheListsFreesEveryRecord)
{
    // Counts are compared with a baseline rather than zero, so records alive before this test do
    // not matter.
    const long points = Point::LiveCount();
    const long lines = Line::LiveCount();
    {
        auto wrapped = Build(true, 5, "(0,00000)", "(4,11111)");
        auto ordinary = Build(false, 5, "(0,00000)", "(5,11111)");
        // The builds name start and final nodes, so route states are set as well. Leaving the
        // block destroys both builds, which must return both counts to the baseline.
        EXPECT_GT(Point::LiveCount(), points);
    }
    EXPECT_EQ(Point::LiveCount(), points);
    EXPECT_EQ(Line::LiveCount(), lines);
}

} // namespace
