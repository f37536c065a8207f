#include "controls/list/line_codes.h"

#include <limits>
#include <stdexcept>

#include "util/cp932.h"
#include "util/full_width.h"
#include "util/numbers.h"

namespace bm {
namespace {

// Upper case of the letters the list's texts use: ASCII, Latin-1 and the full-width forms.
char16_t Upper(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= 0xFF41 && c <= 0xFF5A)) return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    return c;
}

// Matches one "[...]" class at the start of `pattern` against c; `length` receives the class's
// length, 0 when it is not closed.
bool ClassMatches(std::u16string_view pattern, char16_t c, std::size_t& length) {
    const std::size_t close = pattern.find(u']', 1);
    if (close == std::u16string_view::npos) {
        length = 0;
        return false;
    }
    length = close + 1;
    std::u16string_view list = pattern.substr(1, close - 1);
    const bool negated = !list.empty() && list.front() == u'!';
    if (negated) list.remove_prefix(1);
    bool found = false;
    for (std::size_t i = 0; i < list.size() && !found; ++i) {
        if (i + 2 < list.size() && list[i + 1] == u'-') {
            found = c >= list[i] && c <= list[i + 2];
            i += 2;
        } else {
            found = c == list[i];
        }
    }
    return found != negated;
}

// The desktop's pattern match of a whole text, exact in case: "*" any run, "?" any character,
// "#" a digit, "[...]" a character of the list or range ("[!...]" one outside it). An unclosed
// "[" matches nothing. (util's MatchesWildcard knows only "*" and ignores case and width.)
bool MatchesLikePattern(std::u16string_view text, std::u16string_view pattern) {
    // Backtracking over the last "*": linear in practice for the list's short patterns.
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t starP = std::u16string_view::npos;
    std::size_t starT = 0;
    while (t < text.size()) {
        bool step = false;
        std::size_t length = 1;
        if (p < pattern.size()) {
            const char16_t c = pattern[p];
            if (c == u'*') {
                starP = p++;
                starT = t;
                continue;
            }
            if (c == u'?')
                step = true;
            else if (c == u'#')
                step = text[t] >= u'0' && text[t] <= u'9';
            else if (c == u'[')
                step = ClassMatches(pattern.substr(p), text[t], length);
            else
                step = c == text[t];
        }
        if (step) {
            ++t;
            p += length;
        } else if (starP != std::u16string_view::npos) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

}  // namespace

LineCode CodeAt(std::u16string_view line, std::size_t at) {
    if (at + 1 >= line.size() || line[at] != u'{') return LineCode::None;
    switch (line[at + 1]) {
        case u'%':
            return LineCode::Color;
        case u'&':
            return LineCode::Picture;
        case u'#':
            return LineCode::Hide;
        default:
            return LineCode::None;
    }
}

std::int64_t ColorNumber(std::u16string_view line, std::size_t at) {
    return LeadingNumber(line.substr(std::min(at + 2, line.size()), 2));
}

std::int64_t PictureRow(std::u16string_view line) {
    const std::size_t at = line.find(u"{&");
    if (at == std::u16string_view::npos) return 0;
    return std::max<std::int64_t>(LeadingNumber(line.substr(std::min(at + 3, line.size()), 2)) - 1,
                                  0);
}

std::u16string WithoutCodes(std::u16string_view line) {
    std::u16string text;
    for (std::size_t i = 0; i < line.size();) {
        if (CodeAt(line, i) != LineCode::None) {
            i += kCodeLength;
        } else {
            text += line[i++];
        }
    }
    return text;
}

std::size_t DrawnCells(std::u16string_view line) {
    std::size_t cells = 0;
    for (std::size_t i = 0; i < line.size();) {
        const LineCode code = CodeAt(line, i);
        if (code == LineCode::Hide) break;
        if (code != LineCode::None) {
            i += kCodeLength;
        } else {
            cells += static_cast<std::size_t>(Cp932Length(line[i++]));
        }
    }
    return cells;
}

std::int32_t NumberAfterKey(std::u16string_view text, std::u16string_view key, std::int32_t count) {
    if (count < 0) throw std::invalid_argument("list: negative character count");
    std::u16string narrow;
    for (char16_t c : text) narrow += Upper(ToHalfWidth(c));
    std::u16string upperKey;
    for (char16_t c : key) upperKey += Upper(c);
    if (!MatchesLikePattern(narrow, u"*" + upperKey + u"*")) return -1;
    // A key whose wildcards matched but which does not occur as written counts as found just
    // before the text, as the desktop's search that finds nothing gives place 0.
    const std::size_t found = narrow.find(upperKey);
    const std::size_t start = found == std::u16string::npos
                                  ? (upperKey.empty() ? 0 : upperKey.size() - 1)
                                  : found + upperKey.size();
    const std::int64_t value = LeadingNumber(std::u16string_view(narrow).substr(
        std::min(start, narrow.size()), static_cast<std::size_t>(count)));
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("list: number beyond 32 bits");
    return static_cast<std::int32_t>(value);
}

}  // namespace bm
