/*
 * Checks rounding to the nearest whole number with halves going to even, and the reading of a
 * number from the start of a text. LeadingValue keeps the fraction, while LeadingNumber gives the
 * value rounded by the same rule.
 */
#include "util/numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace bm {
namespace {

// 1.5 and 2.5 both give 2, so halves do not drift upwards. A value too large for 64 bits gives the
// largest one instead of overflowing.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},
                 {3.5, 4},   {-0.5, 0},   {-1.5, -2},
                 {-2.5, -2}, {2.4999, 2}, {2.5001, 3},
                 {23.5, 24}, {94.0, 94},  {1e300, std::numeric_limits<std::int64_t>::max()}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

// A sign counts only directly before the number, so "- 5" gives 0. A comma ends the number:
// "-13,5" is -13.
TEST(LeadingNumber, ReadsTheNumberAtTheStartOfAText) {
    const struct {
        std::u16string text;
        double value;
        std::int64_t whole;
    } cases[] = {
        {u"42", 42, 42},  {u"  42abc", 42, 42},  // leading blanks skipped, the rest ignored
        {u"\t7", 7, 7},   {u"-13,5", -13, -13}, {u"+8", 8, 8},
        {u"2.5", 2.5, 2},  // halves to even
        {u"3.5", 3.5, 4}, {u"-2.5x", -2.5, -2}, {u"0012", 12, 12},
        {u"7.", 7, 7},                  // a point without digits ends the number
        {u".5", 0.5, 0},  {u"", 0, 0},  // no digits give 0
        {u"abc", 0, 0},   {u"-", 0, 0},         {u"- 5", 0, 0},
        {u"1 2", 1, 1},   {u"\uFF11", 0, 0},  // full-width digits are not digits here
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(LeadingValue(c.text), c.value);
        EXPECT_EQ(LeadingNumber(c.text), c.whole);
    }
}

// 99999999999 does not fit in 32 bits, so the result must be carried in 64.
TEST(LeadingNumber, ByteTextReadsTheSame) {
    EXPECT_EQ(LeadingNumber(std::string_view(" 17,3")), 17);
    EXPECT_EQ(LeadingNumber(std::string_view("99999999999")), 99999999999);
}

}  // namespace
}  // namespace bm
