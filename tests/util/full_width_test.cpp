/*
 * Checks the widening of single characters: ASCII and half-width kana get their full-width forms,
 * and everything else passes through.
 */
#include "util/full_width.h"

#include <gtest/gtest.h>

namespace bm {
namespace {

// '!' to '~' lie a fixed 0xFEE0 below their wide forms, but the space does not: it becomes U+3000.
// A half-width voicing mark becomes a mark of its own.
TEST(FullWidth, ConvertsOneCharacterAtATime) {
    const struct {
        char16_t narrow;
        char16_t wide;
    } cases[] = {
        {u' ', u'\u3000'}, {u'!', u'！'}, {u'0', u'０'},  {u'9', u'９'},      {u':', u'：'},
        {u'A', u'Ａ'},     {u'a', u'ａ'}, {u'~', u'～'},  {u'\x7F', u'\x7F'}, {u'ｶ', u'カ'},
        {u'ﾞ', u'゛'},     {u'ﾟ', u'゜'}, {u'ｰ', u'ー'},  {u'｡', u'。'},      {u'ｦ', u'ヲ'},
        {u'ﾝ', u'ン'},     {u'ｧ', u'ァ'}, {u'ｯ', u'ッ'},  {u'･', u'・'},      {u'カ', u'カ'},
        {u'手', u'手'},    {u'Ⅱ', u'Ⅱ'},  {u'\n', u'\n'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToFullWidth(c.narrow), c.wide) << static_cast<int>(c.narrow);
    }
}

}  // namespace
}  // namespace bm
