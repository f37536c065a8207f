#include "util/field.h"

#include <gtest/gtest.h>

namespace bm {
namespace {

struct FieldCase {
    std::u16string text;
    int n;
    std::u16string separator;
    std::u16string expected;
};

TEST(FieldOf, PicksTheNthField) {
    const FieldCase cases[] = {
        {u"03:5", 1, u":", u"03"},    {u"03:5", 2, u":", u"5"},
        {u"03:5", 3, u":", u""},    // fewer separators than fields asked for
        {u"03:5", 0, u":", u"03"},  // n of 1 or less gives the first field
        {u"03:5", -7, u":", u"03"},   {u"", 1, u":", u""},
        {u"", 2, u":", u""},          {u"abc", 1, u":", u"abc"},  // no separator at all
        {u"abc", 2, u":", u""},       {u"a,b,c", 3, u",", u"c"},
        {u"a,,c", 2, u",", u""},       // an empty field in the middle
        {u"a,b,", 3, u",", u""},       // an empty last field
        {u"a<>b<>c", 2, u"<>", u"b"},  // a separator longer than one character
    };
    for (const FieldCase& c : cases) {
        EXPECT_EQ(FieldOf(c.text, c.n, c.separator), c.expected)
            << "field " << c.n << " of a " << c.text.size() << "-character text";
    }
}

}  // namespace
}  // namespace bm
