#include "text/upper_case.h"

namespace bm {
namespace {

struct CaseRange {
    char16_t first;  // first lower-case character
    char16_t last;
    int shift;  // added to reach the capital
};

constexpr CaseRange kRanges[] = {
    {u'a', u'z', -0x20},     {0x00E0, 0x00F6, -0x20},  // à to ö
    {0x00F8, 0x00FE, -0x20},                           // ø to þ (÷ between them has no case)
    {0x03B1, 0x03C1, -0x20},                           // α to ρ
    {0x03C3, 0x03CB, -0x20},                           // σ to ϋ
    {0x0430, 0x044F, -0x20},                           // а to я
    {0x0450, 0x045F, -0x50},                           // ѐ to џ
    {0x2170, 0x217F, -0x10},                           // small Roman numerals
    {0x24D0, 0x24E9, -0x1A},                           // circled small letters
    {0xFF41, 0xFF5A, -0x20},                           // full-width ａ to ｚ
};

}  // namespace

char16_t ToUpperCase(char16_t c) {
    if (c == 0x00FF) return 0x0178;  // ÿ
    if (c == 0x03C2) return 0x03A3;  // final sigma
    for (const CaseRange& range : kRanges) {
        if (c >= range.first && c <= range.last) return static_cast<char16_t>(c + range.shift);
    }
    return c;
}

}  // namespace bm
