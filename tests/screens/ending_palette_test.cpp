/*
 * Checks the colours and texts that the ending screen shows. GradColor makes one gradient and
 * VrMix joins two lists end to end; EndingPalette is checked as three such gradients in a row, and
 * EndingLines for the same shape in both languages.
 */
#include "screens/ending_palette.h"

#include <gtest/gtest.h>

namespace bm {
namespace {

TEST(GradColor, StepsAreTruncatedTowardZero) {
    const auto falling = GradColor(0, 255, 255, 0, 255, 0, 10);
    ASSERT_EQ(falling.size(), 11u);
    // 255 / 10 is 25.5, cut to 25 a step. Rounding down instead would give -26 and run past zero
    // at the tenth step.
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(falling[i], Rgb(0, 255, 255 - 25 * i)) << i;
    EXPECT_EQ(falling[10], Rgb(0, 255, 5)) << "falls short of the end colour";

    const auto sixteen = GradColor(255, 0, 0, 255, 255, 0, 16);
    ASSERT_EQ(sixteen.size(), 17u);
    // 255 / 16 is cut to 15, so the last colour has 240, not 255.
    for (int i = 0; i <= 16; ++i) EXPECT_EQ(sixteen[i], Rgb(255, 15 * i, 0)) << i;

    EXPECT_EQ(GradColor(9, 9, 9, 9, 9, 9, 3), std::vector<Color>(4, Rgb(9, 9, 9)));
}

TEST(VrMix, JoinsFirstThenSecond) {
    const std::vector<Color> a(11, 1);
    const std::vector<Color> b(11, 2);
    const auto mixed = VrMix(a, b);
    ASSERT_EQ(mixed.size(), 22u);
    EXPECT_EQ(mixed.front(), 1u);
    EXPECT_EQ(mixed[10], 1u);
    EXPECT_EQ(mixed[11], 2u);
}

// Each gradient holds 11 colours, starting at 0, 11 and 22. Entry 21 is the second one's last: 255
// - 250 = 5 and 25 * 10 = 250. Entry 29 is seven steps into the third: 25 * 7 = 175.
TEST(EndingPalette, HoldsTheThreeGradientsAndTheStopColour) {
    const auto palette = EndingPalette();
    ASSERT_EQ(palette.size(), 33u);
    EXPECT_EQ(palette[0], Rgb(0, 255, 255));
    EXPECT_EQ(palette[11], Rgb(0, 255, 0));
    EXPECT_EQ(palette[21], Rgb(0, 5, 250));
    EXPECT_EQ(palette[22], Rgb(0, 0, 255));
    EXPECT_EQ(palette[29], Rgb(0, 175, 255)) << "the stop colour";
    EXPECT_EQ(palette[32], Rgb(0, 250, 255));
}

TEST(EndingLines, AnEmptyLineAboveThirteenTexts) {
    for (const Language language : {Language::Japanese, Language::English}) {
        const auto lines = EndingLines(language);
        ASSERT_EQ(lines.size(), 14u);
        EXPECT_TRUE(lines[0].empty());
        for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_FALSE(lines[i].empty()) << i;
        EXPECT_EQ(lines[8], lines[11]) << "the same pause twice";
    }
    const auto japanese = EndingLines(Language::Japanese);
    EXPECT_EQ(japanese[1], u"おめでとう ついに全面クリア");
    EXPECT_EQ(japanese[3], u"粘り、耐え、努力、落ち着き、観察力");
    EXPECT_EQ(japanese[13], u"ごめんね");
}

}  // namespace
}  // namespace bm
