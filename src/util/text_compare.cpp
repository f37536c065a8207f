#include "util/text_compare.h"

#include "util/full_width.h"

namespace bm {
namespace {

// One character folded to a single form: full width, Latin letters in upper case.
char16_t Fold(char16_t c) {
    const char16_t wide = ToFullWidth(c);
    if (wide >= u'ａ' && wide <= u'ｚ') return static_cast<char16_t>(wide - (u'ａ' - u'Ａ'));
    return wide;
}

}  // namespace

bool TextEquals(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i])) return false;
    return true;
}

bool MatchesWildcard(std::u16string_view text, std::u16string_view pattern) {
    // Greedy with one step back: on a mismatch, the last "*" takes one more character.
    std::size_t t = 0, p = 0;
    std::size_t starAt = std::u16string_view::npos, resumeAt = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = t;
        } else if (p < pattern.size() && Fold(pattern[p]) == Fold(text[t])) {
            ++p;
            ++t;
        } else if (starAt != std::u16string_view::npos) {
            p = starAt + 1;
            t = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

}  // namespace bm
