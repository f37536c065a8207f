/*
 * Checks two comparisons that ignore case and character width: equality of whole texts, and
 * matching against a pattern in which a star stands for any run of characters.
 */
#include "util/text_compare.h"

#include <gtest/gtest.h>

namespace bm {
namespace {

TEST(TextEquals, IgnoresCaseAndWidthButNothingElse) {
    const struct {
        std::u16string_view a, b;
        bool equal;
    } cases[] = {
        {u"800×600ピクセル 16ビット", u"800×600ピクセル 16ビット", true},
        {u"８００×６００ピクセル　１６ビット", u"800×600ピクセル 16ビット", true},
        {u"ｶﾅ abc", u"カナ ＡＢＣ", true},
        {u"abc", u"ABC", true},
        {u"800×600", u"800x600", false},  // the multiplication sign is no letter x
        {u"800", u"8000", false},
        {u"", u"", true},
    };
    for (const auto& c : cases) {
        // The loop variable must be a reference for this to give the position in the table; a copy
        // would lie elsewhere.
        const auto index = &c - cases;
        EXPECT_EQ(TextEquals(c.a, c.b), c.equal) << "case " << index;
        // Swapping the sides must not change the answer.
        EXPECT_EQ(TextEquals(c.b, c.a), c.equal) << "case " << index;
    }
}

// A star may also take nothing, as in the first case. Text between the stars must match without
// gaps, so 7680 does not pass for 768. An empty pattern matches the empty text but not "x".
TEST(MatchesWildcard, StarsTakeAnyRunAndTheRestComparesAsTextEquals) {
    const struct {
        std::u16string_view text, pattern;
        bool match;
    } cases[] = {
        {u"1024×768ピクセル16ビット", u"*1024×768ピクセル16ビット*", true},
        {u"11024×768ピクセル16ビット", u"*1024×768ピクセル16ビット*", true},  // leading run
        {u"1024×768ピクセル16ビットx", u"*1024×768ピクセル16ビット*", true},
        {u"1024×7680ピクセル16ビット", u"*1024×768ピクセル16ビット*", false},
        {u"１０２４×768ピクセル16ビット", u"*1024×768ピクセル16ビット*", true},
        {u"aXbXc", u"a*c", true},
        {u"abcbd", u"*b*d", true},  // the first guess for the star is wrong
        {u"ab", u"a*b*c", false},
        {u"", u"*", true},
        {u"", u"", true},
        {u"x", u"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesWildcard(c.text, c.pattern), c.match) << "case " << (&c - cases);
}

}  // namespace
}  // namespace bm
