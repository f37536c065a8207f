#include "platform/ttf/ttf_font_engine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "util/cp932.h"

namespace bm {
namespace {

TEST(TtfFontEngine, TheGamesFaceNamesFindTheIpaFonts) {
    const TtfFontEngine engine;
    const struct {
        const char16_t* face;
        const char* file;
    } cases[] = {
        {u"MS UI Gothic", "ipagp.ttf"},
        {u"ＭＳ Ｐゴシック", "ipagp.ttf"},
        {u"ＭＳ ゴシック", "ipag.ttf"},
        {u"ＭＳ 明朝", "ipam.ttf"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(engine.HasFace(c.face)) << ToUtf8(c.face);
        // Debian may reach the same file through an alternatives link.
        const auto file = std::filesystem::canonical(engine.FileFor({c.face, 12}));
        EXPECT_EQ(file.filename(), c.file) << ToUtf8(c.face);
    }
    // A face that is neither installed nor aliased is refused, so a caller can try the next one.
    EXPECT_FALSE(engine.HasFace(u"HG創英角ｺﾞｼｯｸUB"));
}

TEST(TtfFontEngine, MeasuresFullWidthCharactersAtTheirPointSize) {
    const TtfFontEngine engine;
    // At 96 dots per inch 12 points are 16 pixels; a full-width character is about that wide.
    const Point wide = GetTextExtentPoint32A(engine, {u"ＭＳ ゴシック", 12}, ToCp932(u"あ"));
    EXPECT_EQ(wide.x, 16);
    EXPECT_GE(wide.y, 16);
    const Point narrow = GetTextExtentPoint32A(engine, {u"ＭＳ ゴシック", 12}, "ab");
    EXPECT_EQ(narrow.x, 16) << "two half-width characters of a fixed-pitch face";
    EXPECT_LT(GetTextExtentPoint32A(engine, {u"ＭＳ ゴシック", 9}, ToCp932(u"あ")).x, wide.x);
    // Fractional sizes land on whole pixels: 11.25 points are 15 pixels.
    EXPECT_EQ(GetTextExtentPoint32A(engine, {u"ＭＳ 明朝", 11.25}, ToCp932(u"あ")).x, 15);
}

TEST(TtfFontEngine, DrawsInTheColourOverAnUntouchedBackground) {
    const TtfFontEngine engine;
    Surface target(40, 24, 0x123456);
    TextOutA(target, engine, {u"MS UI Gothic", 12}, 0x0000FF, 2, 2, ToCp932(u"■"));
    int ink = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) ink += target.Pixel(x, y) == 0x0000FF;
    EXPECT_GT(ink, 50);
    EXPECT_EQ(target.Pixel(39, 23), 0x123456u);
    EXPECT_EQ(target.Pixel(0, 0), 0x123456u);
}

TEST(TtfFontEngine, ACharacterIsRasterisedOnceAndDrawnAlikeFromTheCache) {
    const TtfFontEngine engine;
    const FontAttributes mincho{u"ＭＳ 明朝", 11.25};
    Surface first(20, 20);
    Surface second(20, 20);
    engine.Draw(first, 2, 1, mincho, u"明", Rgb(255, 0, 0));
    engine.Draw(second, 2, 1, mincho, u"明", Rgb(255, 0, 0));
    EXPECT_EQ(engine.RasterisedGlyphs(), 1u);
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first == Surface(20, 20)) << "something was drawn";
    engine.Draw(first, 2, 1, {u"ＭＳ 明朝", 12}, u"明", kWhite);
    EXPECT_EQ(engine.RasterisedGlyphs(), 2u) << "another size is another glyph";
}

}  // namespace
}  // namespace bm
