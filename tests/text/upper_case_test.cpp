/*
 * Checks the mapping of single UTF-16 characters to upper case, and that characters without an
 * upper-case form come back unchanged.
 */
#include "text/upper_case.h"

#include <gtest/gtest.h>

namespace bm {
namespace {

// Both σ and ς give Σ, so the mapping cannot be reversed.
TEST(UpperCase, MapsLowerCaseLettersOfEveryScriptTheTextCanHold) {
    const std::pair<char16_t, char16_t> table[] = {
        {u'a', u'A'}, {u'z', u'Z'}, {u'ａ', u'Ａ'}, {u'ｚ', u'Ｚ'}, {u'é', u'É'},
        {u'ÿ', u'Ÿ'}, {u'σ', u'Σ'}, {u'ς', u'Σ'},   {u'ω', u'Ω'},   {u'я', u'Я'},
        {u'ё', u'Ё'}, {u'ⅱ', u'Ⅱ'}, {u'ⓐ', u'Ⓐ'},
    };
    for (auto [lower, upper] : table) EXPECT_EQ(ToUpperCase(lower), upper) << int(lower);
}

// × and ÷ lie among the accented letters and 0x20 apart, like a letter pair, so a plain offset
// would confuse them.
TEST(UpperCase, LeavesEverythingElse) {
    for (char16_t c : std::u16string_view(u"AZ09!÷×Σあア手ーＡ{`"))
        EXPECT_EQ(ToUpperCase(c), c) << int(c);
}

}  // namespace
}  // namespace bm
