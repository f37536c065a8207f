// The glyph catalogue and the metric operations that work on it without drawing.
#include <gtest/gtest.h>

#include <memory>

#include "text/uc_font.h"

namespace bm {
namespace {

// The tests share one initialised font, so a test here must leave it unchanged: a later test would
// see any difference. A test that needs a font in another state builds its own, as the one below
// does.
class CatalogueTest : public testing::Test {
  protected:
    // Runs before the first test of the suite. Until then font_ is null, and a test written with
    // TEST instead of TEST_F may not rely on it.
    static void SetUpTestSuite() {
        font_ = std::make_unique<UCFont>();
        font_->Init();
    }
    // Built once for the suite and released with the program.
    static inline std::unique_ptr<UCFont> font_;
};

// Without Init the queries must still work: the lookup finds nothing, the check returns the whole
// text as missing, and drawing leaves the surface equal to a fresh one.
TEST(CatalogueBeforeInit, NothingHasAGlyph) {
    UCFont font;
    EXPECT_FALSE(font.GlyphIndex(u'０'));
    EXPECT_EQ(font.UcFontCheck(u"０Ａ手"), u"０Ａ手");
    Surface target(100, 60);
    font.FontWrite(target, u"０Ａ手", 0, 0);
    EXPECT_EQ(target, Surface(100, 60));
}

// Both lists have the same length because an index found by character is used directly in Cells().
// 702 is 27 rows of 26 cells.
TEST_F(CatalogueTest, HoldsSevenHundredAndTwoCharacters) {
    EXPECT_EQ(font_->Catalogue().size(), 702u);
    EXPECT_EQ(font_->Cells().size(), 702u);
}

struct Lookup {
    char16_t c;
    int index;
    int left;
    int top;
};

// The cells run row by row, 26 to a row and 48 pixels apart. Index 433 is 16 * 26 + 17, so its
// left edge is 17 * 48 = 816 and its top 16 * 48 = 768.
TEST_F(CatalogueTest, CharactersFindTheCellOfTheirFirstOccurrence) {
    const Lookup table[] = {
        {u'０', 1, 48, 0},       {u'Ａ', 26, 0, 48},
        {u'手', 433, 816, 768},  {u'（', 17, 816, 0},  // not row 11
        {u'琵', 668, 864, 1200},                       // not the repeats after it
        {u'腎', 466, 1152, 816},                       // not row 27
        {u'－', 20, 960, 0},                           // not row 7
        {u'毛', 282, 1056, 480},                       // the squeezed word 決定
    };
    for (const Lookup& l : table) {
        SCOPED_TRACE(static_cast<int>(l.c));
        const auto index = font_->GlyphIndex(l.c);
        // Stops the test here on a miss, because the next lines dereference the result.
        ASSERT_TRUE(index);
        EXPECT_EQ(*index, l.index);
        const GlyphRect& cell = font_->Cells()[*index];
        EXPECT_EQ(cell.left, l.left);
        EXPECT_EQ(cell.top, l.top);
        EXPECT_EQ(cell.right, l.left + 48);
        EXPECT_EQ(cell.bottom, l.top + 48);
    }
}

// The lookup does not convert: 'A' is not found although 'Ａ' is.
TEST_F(CatalogueTest, CodesAndNarrowCharactersHaveNoGlyph) {
    for (char16_t c : std::u16string_view(u"ΣⅠⅡⅢⅣⅤⅥⅦ凸A1 [ーｶ")) {
        EXPECT_FALSE(font_->GlyphIndex(c)) << static_cast<int>(c);
    }
}

TEST_F(CatalogueTest, TextWidthCountsEverythingButColourCodes) {
    // Six characters less the two codes Σ and Ⅲ leave four, 4 * 24 = 96. Without a size each
    // counts 48, giving 192.
    EXPECT_EQ(font_->GetTextWidth(u"Σ　記録:Ⅲ", 24), 96);
    EXPECT_EQ(font_->GetTextWidth(u"Σ　記録:Ⅲ"), 192);
    EXPECT_EQ(font_->GetTextWidth(u"ΣⅠⅡⅢⅣⅤⅥⅦ"), 0);
    EXPECT_EQ(font_->GetTextWidth(u"凸[x"), 144);  // no glyph, still counted
    EXPECT_EQ(font_->GetTextWidth(u""), 0);
}

TEST_F(CatalogueTest, NaturalTextDropsOnlyColourCodes) {
    EXPECT_EQ(font_->GetTextNatural(u"ΣⅠⅡⅢⅣⅤⅥⅦ"), u"");
    EXPECT_EQ(font_->GetTextNatural(u"Ⅱ手づまり"), u"手づまり");
    EXPECT_EQ(font_->GetTextNatural(u"aⅢ凸ーⅦb"), u"a凸ーb");
}

TEST_F(CatalogueTest, CheckReportsMissingCharactersWithoutConverting) {
    EXPECT_EQ(font_->UcFontCheck(u"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ"), u"");
    EXPECT_EQ(font_->UcFontCheck(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(font_->UcFontCheck(u"ラーメン"), u"ー");
    EXPECT_EQ(font_->UcFontCheck(u"a手b手a"), u"aba");  // order and repeats kept
}

// Every text the game writes, as FontWrite sees it after its conversions.
TEST_F(CatalogueTest, EveryCharacterTheGameDrawsHasAGlyph) {
    const std::u16string_view texts[] = {
        u"Ⅱ手づまり",
        u"レベル:Ⅱ    1Σ　挑戦回数:Ⅴ  123Σ  クリア数:Ⅳ    0Σ　記録:Ⅲ  999",
        u"　　　　　　　　　　　　　　　　 Σブロック数:Ⅵ   45 Σ得点:Ⅵ 4567890",
        u"おっわぉすごいげっビックリ!ぐふなかなかところでおぉっ!うーんおー!まじ!?ほぉー",
        u"えらい!日本一!おっとうわぁいいねぇやるねぇやるぅ",
        u"みごとすばらしい信じられませんやりましたなんとおめでとう",
        u"クリアですクリアだ!次の面へ!",
    };
    for (std::u16string_view text : texts) {
        for (char16_t c : font_->GetTextNatural(std::u16string(text))) {
            // DrawnForm has to come first, since a narrow space or 1 in these texts has no glyph
            // of its own.
            EXPECT_TRUE(font_->GlyphIndex(UCFont::DrawnForm(c)))
                << "no glyph for U+" << std::hex << int(c);
        }
    }
}

}  // namespace
}  // namespace bm
