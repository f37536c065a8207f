/*
 * Maps single characters between widths, by a fixed offset for ASCII and by one table, used in
 * both directions, for katakana.
 */
#include "util/full_width.h"

#include <cstddef>
#include <iterator>

namespace bm {
namespace {

// Full-width forms of the half-width katakana block U+FF61 to U+FF9F, in order.
constexpr char16_t kHalfWidthKana[] =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
    u"マミムメモヤユヨラリルレロワン゛゜";

}  // namespace

char16_t ToFullWidth(char16_t c) {
    if (c == u' ') return u'\u3000';
    // A, U+0041, becomes U+FF21.
    if (c >= 0x21 && c <= 0x7E) return static_cast<char16_t>(c + 0xFEE0);
    if (c >= 0xFF61 && c <= 0xFF9F) return kHalfWidthKana[c - 0xFF61];
    return c;
}

char16_t ToHalfWidth(char16_t c) {
    if (c == u'\u3000') return u' ';
    if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<char16_t>(c - 0xFEE0);
    // The bound leaves out the literal's closing null, which would otherwise turn U+0000 into
    // U+FFA0.
    for (std::size_t i = 0; i + 1 < std::size(kHalfWidthKana); ++i)
        if (kHalfWidthKana[i] == c) return static_cast<char16_t>(0xFF61 + i);
    return c;
}

}  // namespace bm
