/*
 * Checks the conversions between UTF-16 and the two byte encodings, CP932 and UTF-8. Text that
 * CP932 can hold must survive the way there and back, while unknown characters and broken bytes
 * are replaced without losing their neighbours.
 */
#include "util/cp932.h"

#include <gtest/gtest.h>

namespace bm {
namespace {

TEST(Cp932, RoundTripsAndMeasuresBytes) {
    const std::u16string text = u"Level 1 手づまり ｶﾞ";
    const std::string bytes = ToCp932(text);
    EXPECT_EQ(bytes.size(),
              6u + 2u + 8u + 1u + 2u);  // ASCII 1 byte, kanji/kana 2, half-width kana 1
    EXPECT_EQ(FromCp932(bytes), text);
    EXPECT_EQ(Cp932Length(u'A'), 1);
    EXPECT_EQ(Cp932Length(u'ｶ'), 1);
    EXPECT_EQ(Cp932Length(u'手'), 2);
    EXPECT_EQ(Cp932Length(u'土'), 2);
}

TEST(Cp932, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(ToCp932(u"a\u00E9b"), "a?b");
}

// The newline must not be swallowed as the second half of the broken character, so "\nc" has to
// survive next to a U+FFFD replacement.
TEST(Cp932, InvalidBytesDoNotStopTheRest) {
    // 0x81 starts a two-byte character; followed by a newline it is invalid.
    const std::u16string text = FromCp932(std::string_view("ab\x81\nc\xFF", 6));
    EXPECT_EQ(text.substr(0, 2), u"ab");
    EXPECT_NE(text.find(u"\nc"), std::u16string::npos);
    EXPECT_NE(text.find(u'\uFFFD'), std::u16string::npos);
}

TEST(Utf8, RoundTrips) {
    EXPECT_EQ(FromUtf8("Ⅱ手づまり"), u"Ⅱ手づまり");
    EXPECT_EQ(ToUtf8(u"Ⅱ手づまり"), "Ⅱ手づまり");
}

}  // namespace
}  // namespace bm
