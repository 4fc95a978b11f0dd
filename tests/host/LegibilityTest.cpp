// Contrast as the accessibility guidelines measure it, and text colours made readable.
#include <gtest/gtest.h>

#include "Legibility.h"

using irr::video::SColor;

// Contrast is checked both ways round, so the order of the two colours must not matter. Identical
// colours give the floor of 1 and white on black gives the ceiling of 21, both to within 1e-9.
TEST(Legibility, ContrastOfKnownPairs)
{
    const SColor white(255, 255, 255, 255), black(255, 0, 0, 0);
    EXPECT_NEAR(Legibility::Contrast(white, black), 21.0, 1e-9);
    EXPECT_NEAR(Legibility::Contrast(black, white), 21.0, 1e-9);
    EXPECT_NEAR(Legibility::Contrast(white, white), 1.0, 1e-9);
    // The guidelines' own example: #777777 on white is just under 4.5.
    EXPECT_NEAR(Legibility::Contrast(SColor(255, 0x77, 0x77, 0x77), white), 4.48, 0.01);
}

TEST(Legibility, TextIsMovedJustFarEnoughToBeRead)
{
    // The texts include a nearly transparent colour (alpha 12) and one identical to the first
    // background. That last pair starts at contrast 1, the farthest any text can be from readable.
    const SColor backgrounds[] = {SColor(255, 90, 90, 140), SColor(255, 255, 255, 204), SColor(255, 128, 128, 128)};
    const SColor texts[] = {SColor(255, 255, 128, 0), SColor(255, 255, 0, 0), SColor(255, 64, 64, 64),
                            SColor(255, 255, 230, 80), SColor(12, 9, 10, 11), SColor(255, 90, 90, 140)};
    // Every text is tried on every background, 3 × 6 = 18 pairs, each traced by its hex values
    // when it fails.
    for (const SColor& background : backgrounds)
        for (const SColor& text : texts)
        {
            SCOPED_TRACE(testing::Message() << std::hex << text.color << " on " << background.color);
            const SColor readable = Legibility::Readable(text, background);
            EXPECT_GE(Legibility::Contrast(readable, background), Legibility::kTextContrast);
            EXPECT_EQ(readable.getAlpha(), text.getAlpha());
            // After a move, stepping 5% of the way back toward the original text must fall below
            // kTextContrast + 0.3. This bounds how far Readable may overshoot the threshold.
            if (Legibility::Contrast(text, background) >= Legibility::kTextContrast)
                EXPECT_EQ(readable, text) << "a readable colour is kept as it is";
            else
                // Only just: a little less of the move would not do.
                EXPECT_LT(Legibility::Contrast(Legibility::Toward(readable, text, 0.05f), background),
                          Legibility::kTextContrast + 0.3);
        }
}

TEST(Legibility, TowardMixesByShare)
{
    const SColor a(200, 0, 100, 200), b(255, 100, 100, 0);
    EXPECT_EQ(Legibility::Toward(a, b, 0.0f), a);
    EXPECT_EQ(Legibility::Toward(a, b, 1.0f), SColor(200, 100, 100, 0)) << "alpha kept";
    EXPECT_EQ(Legibility::Toward(a, b, 0.5f), SColor(200, 50, 100, 100));
    // A share of 7 gives the same colour as a share of 1, so shares above 1 go no further than b.
    // At share 1 the alpha stays a's 200, not b's 255. At 0.5, red 0→100 gives 50 and blue 200→0
    // gives 100.
    EXPECT_EQ(Legibility::Toward(a, b, 7.0f), Legibility::Toward(a, b, 1.0f));
}
