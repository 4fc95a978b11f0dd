// Label placement on tables of screen boxes: priorities, overlaps, the route kept clear, the
// picture's edges, and labels that keep their place from frame to frame.
#include <gtest/gtest.h>

#include "LabelPlacement.h"

using namespace LabelPlacement;

namespace
{

// A label 40 x 19 for a node at (x, y), clear of it by 5 pixels.
Candidate At(int key, float x, float y, Rank rank = kRest, float order = 0.0f)
{
    Candidate c;
    c.key = key;
    c.x = x;
    c.y = y;
    c.reach = 5.0f;
    c.width = 40.0f;
    c.height = 19.0f;
    c.rank = rank;
    c.order = order;
    return c;
}

struct Box
{
    float left, top, right, bottom;
};
Box BoxOf(const Candidate& c, const Placed& p) { return Box{p.left, p.top, p.left + c.width, p.top + c.height}; }
bool Overlap(const Box& a, const Box& b) { return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom; }

std::vector<int> Keys(const std::vector<Candidate>& c, const std::vector<Placed>& placed)
{
    std::vector<int> keys;
    for (const Placed& p : placed)
        keys.push_back(c[p.index].key);
    return keys;
}

} // namespace

TEST(LabelPlacement, WhoGoesFirstAndWhereWhenLabelsCompete)
{
    struct Case
    {
        const char* what;
        std::vector<Candidate> candidates;
        std::vector<int> placed; // keys, in placing order
    };
    const Case cases[] = {
        {"one label takes the upper right", {At(1, 100, 100)}, {1}},
        {"the end goes before a nearer plain node",
         {At(1, 100, 100, kRest, 1.0f), At(2, 100, 100, kEnd)}, {2, 1}},
        {"the route in step order, then the rest nearest first",
         {At(1, 300, 300, kRest, 9.0f), At(2, 300, 100, kOnPicture, 3.0f), At(3, 100, 300, kRest, 2.0f),
          At(4, 100, 100, kOnPicture, 1.0f)},
         {4, 2, 3, 1}},
        {"four labels on one node take its four corners, the fifth is left out",
         {At(1, 200, 200), At(2, 200, 200), At(3, 200, 200), At(4, 200, 200), At(5, 200, 200)}, {1, 2, 3, 4}},
        {"a label that leaves the picture on every side is left out", {At(1, -100, 200), At(2, 100, 100)}, {2}},
        {"a node in the corner of the picture puts its label inside", {At(1, 630, 470)}, {1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Placer placer;
        const std::vector<Placed> placed = placer.Place(c.candidates, {}, 640, 480);
        EXPECT_EQ(Keys(c.candidates, placed), c.placed);
        for (size_t i = 0; i < placed.size(); ++i)
        {
            const Box a = BoxOf(c.candidates[placed[i].index], placed[i]);
            EXPECT_GE(a.left, 0.0f);
            EXPECT_GE(a.top, 0.0f);
            EXPECT_LE(a.right, 640.0f);
            EXPECT_LE(a.bottom, 480.0f);
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(a, BoxOf(c.candidates[placed[j].index], placed[j]))) << i << " and " << j;
        }
    }
    // Where the first label went: the upper right, clear of its node.
    Placer placer;
    const std::vector<Candidate> one = {At(1, 100, 100)};
    const std::vector<Placed> placed = placer.Place(one, {}, 640, 480);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_FLOAT_EQ(placed[0].left, 105.0f);
    EXPECT_FLOAT_EQ(placed[0].top, 100.0f - 5.0f - 19.0f);
}

TEST(LabelPlacement, TheRouteIsKeptClear)
{
    // The route leaves the node to the upper right: the label goes to the upper left.
    Placer placer;
    const std::vector<Candidate> c = {At(1, 200, 200, kEnd)};
    const std::vector<Placed> placed = placer.Place(c, {{200, 200, 300, 100, 2.5f}}, 640, 480);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_LT(placed[0].left, 200.0f);
    EXPECT_LT(placed[0].top, 200.0f);
    // A route through every corner leaves no room.
    const std::vector<Segment> cross = {{100, 100, 300, 300, 3.0f}, {100, 300, 300, 100, 3.0f}};
    EXPECT_TRUE(placer.Place(c, cross, 640, 480).empty());
}

TEST(LabelPlacement, ALabelKeepsItsPlaceWhileTheCameraTurns)
{
    Placer placer;
    // Frame 1: the farther node's label is shown; the nearer one is off the picture.
    std::vector<Candidate> c = {At(1, 200, 200, kRest, 5.0f), At(2, -100, 200, kRest, 1.0f)};
    EXPECT_EQ(Keys(c, placer.Place(c, {}, 640, 480)), std::vector<int>{1});
    // Frame 2: the camera turned; the nearer node now wants the same room. The shown label
    // keeps it, nearest-first notwithstanding, and the newcomer takes another corner.
    c[1].x = 200;
    c[1].y = 200;
    std::vector<Placed> placed = placer.Place(c, {}, 640, 480);
    ASSERT_EQ(Keys(c, placed), (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(placed[0].left, 205.0f) << "still at the upper right";
    // A label that had to move keeps its new corner while it fits there.
    placed = placer.Place(c, {}, 640, 480);
    ASSERT_EQ(placed.size(), 2u);
    const float corner = c[placed[0].index].key == 2 ? placed[0].left : placed[1].left;
    EXPECT_FLOAT_EQ(corner, 155.0f) << "the upper left";
    c[0].x = 1000; // the first leaves the picture
    placed = placer.Place(c, {}, 640, 480);
    ASSERT_EQ(Keys(c, placed), std::vector<int>{2});
    EXPECT_FLOAT_EQ(placed[0].left, corner);
    // After a reset everything is placed afresh.
    placer.Reset();
    placed = placer.Place(c, {}, 640, 480);
    EXPECT_FLOAT_EQ(placed[0].left, 205.0f);
}

TEST(LabelPlacement, TheRoutesLabelsDoNotDependOnEarlierFrames)
{
    // An exported animation shows each step as it is seen stepping through, whatever came first.
    const std::vector<Candidate> c = {At(2, 200, 200, kOnPicture, 1.0f)};
    Placer fresh;
    Placer used;
    // Earlier, the end pushed the node's label to another corner.
    ASSERT_EQ(used.Place({At(9, 200, 200, kEnd), At(2, 200, 200, kOnPicture, 1.0f)}, {}, 640, 480).size(), 2u);
    const std::vector<Placed> a = fresh.Place(c, {}, 640, 480);
    const std::vector<Placed> b = used.Place(c, {}, 640, 480);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
    {
        EXPECT_EQ(a[i].index, b[i].index);
        EXPECT_FLOAT_EQ(a[i].left, b[i].left);
        EXPECT_FLOAT_EQ(a[i].top, b[i].top);
    }
}

TEST(LabelPlacement, ThousandsOfLabelsOnAFullPictureNeverOverlap)
{
    std::vector<Candidate> c;
    for (int i = 0; i < 3000; ++i)
        c.push_back(At(i, static_cast<float>((i * 37) % 640), static_cast<float>((i * 91) % 480), kRest,
                       static_cast<float>(i % 17)));
    Placer placer;
    const std::vector<Placed> placed = placer.Place(c, {}, 640, 480);
    EXPECT_GT(placed.size(), 100u);
    EXPECT_LT(placed.size(), 3000u);
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            ASSERT_FALSE(Overlap(BoxOf(c[placed[i].index], placed[i]), BoxOf(c[placed[j].index], placed[j])));
}
