#include "screens/score_lines.h"

#include <string_view>

#include "util/cp932.h"

namespace bm {
namespace {

// The last `width` characters of `padding` followed by `text`.
std::u16string RightPart(std::u16string_view padding, std::u16string_view text, size_t width) {
    std::u16string padded(padding);
    padded += text;
    return padded.substr(padded.size() > width ? padded.size() - width : 0);
}

std::u16string Number(std::int64_t value) {
    return FromUtf8(std::to_string(value));
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsWeekday(char16_t c) {
    return std::u16string_view(u"日月火水木金土").find(c) != std::u16string_view::npos;
}

// Whether the stamp has the shape the game writes: "yyyy/mm/dd(a) hh:mm:ss". Anything else came
// from an edited file; shown as it stands it could carry the list's colour or hide codes.
bool WellFormedStamp(std::u16string_view stamp) {
    static constexpr std::u16string_view kShape = u"0000/00/00(a) 00:00:00";
    if (stamp.size() != kShape.size()) return false;
    for (size_t i = 0; i < kShape.size(); ++i) {
        const char16_t want = kShape[i];
        const char16_t got = stamp[i];
        const bool fits = want == u'0' ? IsDigit(got) : want == u'a' ? IsWeekday(got) : got == want;
        if (!fits) return false;
    }
    return true;
}

}  // namespace

std::u16string ScoreHeading() {
    return u"ﾚﾍﾞﾙ [回数][ｸﾘｱ][ﾊｲｽｺｱ][ﾊｲｽｺｱ日付]";
}

std::u16string ScoreLine(int level, const LevelRecord& record) {
    constexpr std::u16string_view kFive = u"     ";
    constexpr std::u16string_view kSeven = u"       ";
    const std::u16string_view stamp = WellFormedStamp(record.BestScoreTime)
                                          ? std::u16string_view(record.BestScoreTime)
                                          : std::u16string_view();
    return RightPart(kFive, Number(level), 4) + RightPart(kSeven, Number(record.PlayCount), 6) +
           u" " + RightPart(kSeven, Number(record.ClearCount), 5) + u" " +
           RightPart(kSeven, Number(record.BestScore), 5) + u" " + RightPart(kSeven, stamp, 20);
}

}  // namespace bm
