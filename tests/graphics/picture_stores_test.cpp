// The picture store with the real block sheets: the break strips and their rebuilds.
#include "graphics/picture_stores.h"

#include <gtest/gtest.h>

namespace bm {
namespace {

// Rounds a channel of 0 to 255 to the nearest multiple of 51, giving one of six levels. Adding 25
// before the truncating division does the rounding: 25 gives 50 / 51 = 0, 26 gives 51, and 255
// gives 280 / 51 = 5, so 255 again.
int NearestCubeLevel(int channel) {
    return (channel + 25) / 51 * 51;
}

// Checks one cell of 96 by 48 pixels whose top-left corner is (x0, y0).
bool CellIsBlack(const Surface& s, int x0, int y0) {
    for (int y = y0; y < y0 + 48; ++y) {
        for (int x = x0; x < x0 + 96; ++x) {
            if (s.Pixel(x, y) != kBlack) return false;
        }
    }
    return true;
}

TEST(PictureStores, LoadsTheSheetsAndHasOnlyStripZeroBeforeTheFirstBuild) {
    const PictureStores pic;
    for (int set = 0; set < 3; ++set) {
        // Eleven columns of 96 pixels and three looks of 48.
        EXPECT_EQ(pic.PicBlock(set).Width(), 1056);
        EXPECT_EQ(pic.PicBlock(set).Height(), 144);
    }
    EXPECT_EQ(pic.PicEnd().Width(), 385);
    EXPECT_EQ(pic.PicEnd().Height(), 54);
    EXPECT_EQ(pic.PicFadeCount(), 1);
    // Zero means that no set has been built; otherwise the number is the set plus one.
    EXPECT_EQ(pic.FadeBuiltFor(), 0);
}

class StripsTest : public testing::TestWithParam<int> {};

TEST_P(StripsTest, FramesFollowTheHoverCellOfTheSheet) {
    const int set = GetParam();
    PictureStores pic;
    pic.myMakeFade(set);
    ASSERT_EQ(pic.PicFadeCount(), 12);
    const Surface& sheet = pic.PicBlock(set);
    // There are twelve strips but only eleven sheet columns. For v = 11 the hover pixels are read
    // from x = 1056 on, past the sheet's right edge, and the test counts on these being black.
    for (int v = 0; v < 12; ++v) {
        SCOPED_TRACE(v);
        const Surface& strip = pic.PicFade(v);
        ASSERT_EQ(strip.Width(), 1152);
        ASSERT_EQ(strip.Height(), 48);
        // A strip is twelve frames side by side, and the last one, from x = 1056, must be fully
        // black.
        EXPECT_TRUE(CellIsBlack(strip, 96 * 11, 0));
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 96; ++x) {
                // The hover look is the second row of the sheet, hence 48 + y. Frame 0 copies it
                // unchanged and frame 1 holds it with its channels rounded.
                const Color hover = sheet.Pixel(96 * v + x, 48 + y);
                ASSERT_EQ(strip.Pixel(x, y), hover);
                const Color reduced =
                    Rgb(NearestCubeLevel(RedOf(hover)), NearestCubeLevel(GreenOf(hover)),
                        NearestCubeLevel(BlueOf(hover)));
                ASSERT_EQ(strip.Pixel(96 + x, y), reduced);
            }
        }
    }
    for (int frame = 0; frame < 12; ++frame)
        EXPECT_TRUE(CellIsBlack(pic.PicFade(0), 96 * frame, 0));
    for (int frame = 0; frame < 12; ++frame)
        EXPECT_TRUE(CellIsBlack(pic.PicFade(11), 96 * frame, 0));
    EXPECT_FALSE(CellIsBlack(pic.PicFade(1), 96 * 10, 0));  // the last shown frame is still visible
}

INSTANTIATE_TEST_SUITE_P(EverySet, StripsTest, testing::Values(0, 1, 2));

TEST(PictureStores, RebuildsOnlyWhenTheSetChanges) {
    PictureStores pic;
    pic.myMakeFade(0);
    EXPECT_EQ(pic.FadeBuiltFor(), 1);
    EXPECT_EQ(pic.StripsBuilt(), 12);
    // A copy, because the rebuilds below replace the strips in the store.
    const Surface before = pic.PicFade(3);

    pic.myMakeFade(0);
    EXPECT_EQ(pic.StripsBuilt(), 12);

    pic.myMakeFade(2);
    EXPECT_EQ(pic.FadeBuiltFor(), 3);
    EXPECT_EQ(pic.StripsBuilt(), 24);
    EXPECT_NE(pic.PicFade(3), before);

    // Strips of an earlier set are not kept: going back to set 0 builds twelve more, 36 in all,
    // with the same pixels as the first time.
    pic.myMakeFade(0);
    EXPECT_EQ(pic.StripsBuilt(), 36);
    EXPECT_EQ(pic.PicFade(3), before);
}

// Strips put off are built from the sheet they were pointed at when a strip is first asked for,
// as they would have been at once: through the same set asked for again, a change of marks, or
// an explicit build.
TEST(PictureStores, StripsPutOffEqualThoseBuiltAtOnce) {
    enum class Meanwhile { Nothing, SameSetAgain, Marks, BuildFade };
    for (const Meanwhile meanwhile :
         {Meanwhile::Nothing, Meanwhile::SameSetAgain, Meanwhile::Marks, Meanwhile::BuildFade}) {
        SCOPED_TRACE(static_cast<int>(meanwhile));
        const int set = 1;
        PictureStores atOnce;
        // Here the marks come before the build, while putOff gets them after DeferFade. The strips
        // can only be equal if the put-off ones take in the later change.
        if (meanwhile == Meanwhile::Marks) atOnce.SetMarks(true);
        atOnce.myMakeFade(set);

        PictureStores putOff;
        putOff.DeferFade(set);
        // The set counts as built for as soon as it is deferred, though no strip exists yet.
        EXPECT_EQ(putOff.FadeBuiltFor(), set + 1);
        switch (meanwhile) {
            case Meanwhile::Nothing:
                break;
            case Meanwhile::SameSetAgain:
                putOff.myMakeFade(set);
                break;
            case Meanwhile::Marks:
                putOff.SetMarks(true);
                break;
            case Meanwhile::BuildFade:
                putOff.BuildFade();
                EXPECT_EQ(putOff.StripsBuilt(), 12);
                break;
        }
        // This must be checked before PicFade is called, as asking for a strip starts the build.
        EXPECT_EQ(putOff.StripsBuilt(), meanwhile == Meanwhile::BuildFade ? 12 : 0);
        ASSERT_EQ(putOff.PicFadeCount(), 12);
        for (int v = 0; v < 12; ++v) ASSERT_EQ(putOff.PicFade(v), atOnce.PicFade(v)) << v;
        // Still twelve after reading every strip: the first request builds them together, and
        // later ones build nothing more.
        EXPECT_EQ(putOff.StripsBuilt(), 12);
    }
}

}  // namespace
}  // namespace bm
