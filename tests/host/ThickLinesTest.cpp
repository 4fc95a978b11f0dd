// Thick lines: strips that look as wide on screen as asked, from every distance.
#include <gtest/gtest.h>

#include <cmath>

#include "ThickLines.h"

using irr::core::vector3df;

TEST(ThickLines, AStripIsTheAskedPixelsWideAtBothEnds)
{
    const SphereDetail::View view = SphereDetail::ViewOf(vector3df(0, 0, -100), vector3df(0, 0, 0), 480, 640);
    struct Case { vector3df a, b; };
    const Case cases[] = {
        {vector3df(-50, 0, 0), vector3df(50, 0, 0)},      // across the picture
        {vector3df(-20, -20, -50), vector3df(30, 10, 300)}, // from near to far
        {vector3df(0, -40, 10), vector3df(0, 40, 10)},     // upright
    };
    for (const Case& c : cases)
    {
        vector3df corners[4];
        ASSERT_TRUE(ThickLines::Strip(view, c.a, c.b, 1.5f, corners));
        // Corners 0 and 1 straddle the start, 2 and 3 the end: each pair 3 pixels apart.
        for (int pair : {0, 2})
        {
            float x0, y0, x1, y1, d;
            ASSERT_TRUE(SphereDetail::Project(view, corners[pair], &x0, &y0, &d));
            ASSERT_TRUE(SphereDetail::Project(view, corners[pair + 1], &x1, &y1, &d));
            EXPECT_NEAR(std::hypot(x1 - x0, y1 - y0), 3.0f, 0.2f) << pair;
        }
    }
    vector3df corners[4];
    EXPECT_FALSE(ThickLines::Strip(view, vector3df(0, 0, -200), vector3df(0, 0, 50), 1.5f, corners)) << "behind the eye";
    EXPECT_FALSE(ThickLines::Strip(view, vector3df(0, 0, 10), vector3df(0, 0, 10), 1.5f, corners)) << "no length";
}
