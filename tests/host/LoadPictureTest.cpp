// The load picture's arithmetic: the ramp, the halves of a link, widths and the figures.
#include <gtest/gtest.h>

#include "LoadPicture.h"

namespace
{

using irr::core::vector3df;

// Perceived lightness of a colour, roughly (Rec. 709 luma).
double Lightness(irr::video::SColor c) { return 0.2126 * c.getRed() + 0.7152 * c.getGreen() + 0.0722 * c.getBlue(); }

TEST(LoadPicture, RampGrowsLighterFromNoLoadToTheLargest)
{
    double previous = -1.0;
    for (int i = 0; i <= 100; ++i)
    {
        const double light = Lightness(LoadPicture::Ramp(i / 100.0));
        EXPECT_GT(light, previous) << "at " << i << "%: a load reads larger than the one below it";
        previous = light;
    }
    EXPECT_EQ(LoadPicture::Ramp(-1.0).color, LoadPicture::Ramp(0.0).color);
    EXPECT_EQ(LoadPicture::Ramp(2.0).color, LoadPicture::Ramp(1.0).color);
    EXPECT_LT(LoadPicture::HalfWidth(0.0, 1.0f), LoadPicture::HalfWidth(1.0, 1.0f));
    EXPECT_FLOAT_EQ(LoadPicture::HalfWidth(1.0, 2.0f), 2.0f * LoadPicture::HalfWidth(1.0, 1.0f));
}

TEST(LoadPicture, ALinkSplitsHalfwayBetweenItsNodes)
{
    const vector3df a(0, 0, 0), b(100, 0, 0);
    // A straight link in one piece: cut in its middle.
    EXPECT_FLOAT_EQ(LoadPicture::SplitAt(a, b, a, b), 0.5f);
    EXPECT_FLOAT_EQ(LoadPicture::SplitAt(b, a, a, b), 0.5f);
    // A piece of an arc wholly on a's side, and one crossing the middle plane off the axis.
    const float wholly = LoadPicture::SplitAt(vector3df(10, 30, 0), vector3df(40, 40, 0), a, b);
    EXPECT_FALSE(wholly > 0.0f && wholly < 1.0f) << wholly;
    EXPECT_TRUE(LoadPicture::NearerToA(vector3df(25, 35, 0), a, b));
    EXPECT_FLOAT_EQ(LoadPicture::SplitAt(vector3df(40, 40, 0), vector3df(60, 40, 0), a, b), 0.5f);
}

TEST(LoadPicture, FiguresCountTheBusiestChannels)
{
    LinkLoads loads;
    for (double load : {0.5, 1.0 / 3.0 + 2.0 / 3.0, 1.0, 0.0})
        loads.Add({0, 0, 0, 1, 0, 0, load});
    loads.meanHops = 1.5;
    const LoadPicture::Figures figures = LoadPicture::Summarise(loads);
    EXPECT_DOUBLE_EQ(figures.largest, 1.0);
    EXPECT_EQ(figures.atLargest, 2) << "sums that differ in their last bit are one load";
    EXPECT_EQ(figures.channels, 4u);
    EXPECT_EQ(LoadPicture::Number(0.3333333), "0.333");
    EXPECT_EQ(LoadPicture::Number(2.0), "2");
}

} // namespace
