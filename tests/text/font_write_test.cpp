// FontWrite and WriteFace, pixel by pixel, with the real glyph sheet and swatches.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "assets/asset_store.h"
#include "text/uc_font.h"

namespace bm {
namespace {

constexpr Color kBackground = Rgb(0x12, 0x34, 0x56);  // not black, so untouched pixels show

class FontWriteTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        font_ = std::make_unique<UCFont>();
        font_->Init();
        glyphs_ = std::make_unique<Surface>(LoadAssetPicture("glyphs.png"));
        swatches_ = std::make_unique<Surface>(LoadAssetPicture("swatches.png"));
    }

    static Surface Write(std::u16string_view text, int x, int y, float scale = 1.0f,
                         int pitch = 48) {
        Surface target(768, 528, kBackground);
        font_->FontWrite(target, text, x, y, scale, scale, pitch);
        return target;
    }
    static GlyphRect CellOf(char16_t c) { return font_->Cells()[*font_->GlyphIndex(c)]; }

    // Loaded once for the suite and released with the program.
    static inline std::unique_ptr<UCFont> font_;
    static inline std::unique_ptr<Surface> glyphs_;
    static inline std::unique_ptr<Surface> swatches_;
};

bool Inside(int x, int y, int left, int top, int size) {
    return x >= left && x < left + size && y >= top && y < top + size;
}

TEST_F(FontWriteTest, StuckStampDrawsFourGlyphBoxesAndNothingElse) {
    const Surface target = Write(u"Ⅱ手づまり", 208, 152, 2.0f, 96);
    const int lefts[] = {208, 304, 400, 496};
    int touched[4] = {0, 0, 0, 0};
    for (int y = 0; y < target.Height(); ++y) {
        for (int x = 0; x < target.Width(); ++x) {
            if (target.Pixel(x, y) == kBackground) continue;
            int box = -1;
            for (int i = 0; i < 4; ++i) {
                if (Inside(x, y, lefts[i], 152, 94)) box = i;
            }
            ASSERT_NE(box, -1) << "pixel outside the glyph boxes at " << x << "," << y;
            ++touched[box];
        }
    }
    for (int i = 0; i < 4; ++i) EXPECT_GT(touched[i], 500) << "glyph " << i;
    // each box is exactly 94 pixels: the glyphs reach their box edges only through the scale
    const Surface single = Write(u"Ⅱ手", 0, 0, 2.0f, 96);
    EXPECT_EQ(single.Pixel(94, 40), kBackground);
}

TEST_F(FontWriteTest, TintedGlyphIsTheAndOfGlyphAndSwatchAndBlackStaysTransparent) {
    const Surface target = Write(u"Ⅱ手", 10, 20);
    const GlyphRect cell = CellOf(u'手');
    int drawn = 0;
    for (int j = 0; j < 47; ++j) {
        for (int i = 0; i < 47; ++i) {
            const Color glyph = glyphs_->Pixel(cell.left + i, cell.top + j);
            const Color expected =
                glyph == kBlack ? kBackground : glyph & swatches_->Pixel(96 + i, j);
            ASSERT_EQ(target.Pixel(10 + i, 20 + j), expected) << i << "," << j;
            drawn += glyph != kBlack;
        }
    }
    EXPECT_GT(drawn, 100);
}

TEST_F(FontWriteTest, UntintedGlyphKeepsItsOwnColours) {
    const Surface target = Write(u"手", 0, 0);
    const GlyphRect cell = CellOf(u'手');
    for (int j = 0; j < 47; ++j) {
        for (int i = 0; i < 47; ++i) {
            const Color glyph = glyphs_->Pixel(cell.left + i, cell.top + j);
            ASSERT_EQ(target.Pixel(i, j), glyph == kBlack ? kBackground : glyph) << i << "," << j;
        }
    }
    EXPECT_EQ(target.Pixel(47, 10), kBackground);  // the cell's 48th column is never drawn
}

// Texts that must draw exactly like other texts drawn at given x positions (all at y 50).
struct Piece {
    const char16_t* text;
    int x;
};
struct SameDrawing {
    const char16_t* text;
    std::vector<Piece> pieces;
};

TEST_F(FontWriteTest, ConversionsSkipsCodesAndShifts) {
    const SameDrawing table[] = {
        {u"手[手", {{u"手手", 100}}},  // a missing glyph leaves no gap
        {u"凸手", {{u"手", 108}}},     // the shift mark
        {u"凸凸手", {{u"手", 116}}},
        {u"手凸手", {{u"手", 100}, {u"手", 156}}},   // ...moves only what follows
        {u"ΣⅠⅡⅢⅣⅤⅥⅦ", {}},                           // codes draw nothing and take no room
        {u"手Ⅲ", {{u"手", 100}}},                    // a code at the end has no effect
        {u"Ⅲ手Σ手", {{u"Ⅲ手", 100}, {u"手", 148}}},  // "Σ" returns to the glyph's own colours
        {u"abc", {{u"ＡＢＣ", 100}}},                // upper case, full width
        {u"ａｂｃ", {{u"ＡＢＣ", 100}}},
        {u"09:", {{u"０９：", 100}}},
        {u"ｶﾞ", {{u"カ゛", 100}}},  // one glyph per half-width character
        {u"ー", {{u"－", 100}}},    // the long vowel uses the dash
        {u"   ", {}},               // spaces are blank glyphs
        {u"", {}},
    };
    for (const SameDrawing& row : table) {
        SCOPED_TRACE(testing::Message() << "text index " << (&row - table));
        Surface expected(768, 528, kBackground);
        for (const Piece& piece : row.pieces) font_->FontWrite(expected, piece.text, piece.x, 50);
        EXPECT_TRUE(Write(row.text, 100, 50) == expected);
    }
}

TEST_F(FontWriteTest, EveryCallStartsUntinted) {
    Surface target(768, 528, kBackground);
    font_->FontWrite(target, u"Ⅳ手", 0, 0);
    font_->FontWrite(target, u"手", 100, 0);
    const Surface untinted = Write(u"手", 100, 0);
    for (int y = 0; y < 47; ++y) {
        for (int x = 100; x < 147; ++x) ASSERT_EQ(target.Pixel(x, y), untinted.Pixel(x, y));
    }
}

TEST_F(FontWriteTest, HalfScaleGlyphsAreTwentyFourPixelsAtPitchTwentyFour) {
    const Surface target = Write(u"ⅡＨＨ", 0, 0, 0.5f, 24);
    for (int y = 0; y < target.Height(); ++y) {
        for (int x = 0; x < target.Width(); ++x) {
            if (target.Pixel(x, y) != kBackground) {
                ASSERT_TRUE(x < 48 && y < 24) << x << "," << y;
            }
        }
    }
    for (int left : {0, 24}) {  // both glyphs drawn, a pitch apart
        int drawn = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = left; x < left + 24; ++x) drawn += target.Pixel(x, y) != kBackground;
        }
        EXPECT_GT(drawn, 100) << left;
    }
}

TEST_F(FontWriteTest, WriteFaceDrawsTheFaceWithItsCornerColourTransparent) {
    const Surface faces = LoadAssetPicture("faces.png");
    Surface target(100, 100, kBackground);
    font_->WriteFace(target, 2, 3, 30, 40);
    for (int j = 0; j < 45; ++j) {
        for (int i = 0; i < 45; ++i) {
            const Color face = faces.Pixel(3 * 46 + i, 2 * 46 + j);
            ASSERT_EQ(target.Pixel(30 + i, 40 + j), face == kBlack ? kBackground : face);
        }
    }
    EXPECT_EQ(target.Pixel(30 + 45, 40 + 10), kBackground);
}

// Arguments no caller of the game passes: positions and pitches at the ends of the int range,
// scales beyond any screen. Nothing may overflow (the sanitizer build checks), and what lands on
// the surface is what the rules give.
enum class Drawn { Nothing, FirstGlyphOnly, OneColour };

struct ExtremeCase {
    const char* name;
    int x;
    int y;
    float scale;
    int pitch;
    Drawn drawn;
};

class FontWriteExtremes : public FontWriteTest, public testing::WithParamInterface<ExtremeCase> {};

TEST_P(FontWriteExtremes, DrawOnlyWhatLandsOnTheSurface) {
    const ExtremeCase& c = GetParam();
    const Surface target = Write(u"AB", c.x, c.y, c.scale, c.pitch);
    switch (c.drawn) {
        case Drawn::Nothing:
            EXPECT_EQ(target, Surface(768, 528, kBackground));
            break;
        case Drawn::FirstGlyphOnly:
            EXPECT_EQ(target, Write(u"A", c.x, c.y, c.scale, c.pitch));
            EXPECT_NE(target, Surface(768, 528, kBackground));
            break;
        case Drawn::OneColour:
            // The whole surface lies inside the glyph's top-left source pixel.
            for (int y = 0; y < target.Height(); ++y)
                for (int x = 0; x < target.Width(); ++x)
                    ASSERT_EQ(target.Pixel(x, y), target.Pixel(0, 0)) << x << "," << y;
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontWriteExtremes,
    testing::Values(
        ExtremeCase{"LastIntX", INT_MAX, 0, 1.0f, 48, Drawn::Nothing},
        ExtremeCase{"LastIntY", 0, INT_MAX, 1.0f, 48, Drawn::Nothing},
        ExtremeCase{"FirstIntEverywhere", INT_MIN, INT_MIN, 1.0f, INT_MIN, Drawn::Nothing},
        ExtremeCase{"LastIntPitch", 0, 0, 1.0f, INT_MAX, Drawn::FirstGlyphOnly},
        ExtremeCase{"FirstIntPitch", 700, 0, 1.0f, INT_MIN, Drawn::FirstGlyphOnly},
        ExtremeCase{"HugeScale", 0, 0, 1e30f, 48, Drawn::OneColour},
        ExtremeCase{"HugeScaleFarAway", INT_MAX, INT_MAX, 1e30f, INT_MAX, Drawn::Nothing},
        ExtremeCase{"NegativeScale", 0, 0, -3.0f, 48, Drawn::Nothing},
        ExtremeCase{"NotANumberScale", 0, 0, std::nanf(""), 48, Drawn::Nothing}),
    [](const testing::TestParamInfo<ExtremeCase>& info) { return std::string(info.param.name); });

TEST_F(FontWriteTest, TextWidthStopsAtTheEndsOfTheIntRange) {
    EXPECT_EQ(font_->GetTextWidth(u"ΣAB", 48), 96);
    EXPECT_EQ(font_->GetTextWidth(u"AB", -48), -96);
    EXPECT_EQ(font_->GetTextWidth(u"AB", INT_MAX), INT_MAX);
    EXPECT_EQ(font_->GetTextWidth(u"AB", INT_MIN), INT_MIN);
    EXPECT_EQ(font_->GetTextWidth(u"A", INT_MIN), INT_MIN);
    EXPECT_EQ(font_->GetTextWidth(u"", INT_MAX), 0);
}

TEST_F(FontWriteTest, WriteFaceOfAFaceTheSheetDoesNotHoldDrawsNothing) {
    for (const auto& [chara, pattern] :
         {std::pair{INT_MAX, 0}, {0, INT_MAX}, {-1, 0}, {INT_MIN, INT_MIN}, {1000, 1000}}) {
        Surface target(100, 100, kBackground);
        font_->WriteFace(target, chara, pattern, 0, 0);
        EXPECT_EQ(target, Surface(100, 100, kBackground)) << chara << ", " << pattern;
    }
    Surface target(100, 100, kBackground);
    font_->WriteFace(target, 0, 0, INT_MAX, INT_MIN);
    EXPECT_EQ(target, Surface(100, 100, kBackground));
}

}  // namespace
}  // namespace bm
