#pragma once

#include <string_view>

namespace bm {

// Text comparison that ignores case and character width: "８００x" equals "800X", and a
// half-width katakana equals its full-width form. Letters outside the Latin alphabet keep their
// case.
bool TextEquals(std::u16string_view a, std::u16string_view b);

// Whether the text matches the pattern, compared as TextEquals does, where each "*" of the
// pattern stands for any run of characters, none included.
bool MatchesWildcard(std::u16string_view text, std::u16string_view pattern);

}  // namespace bm
