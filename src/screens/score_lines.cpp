#include "screens/score_lines.h"

#include <string_view>

#include "controls/list/line_codes.h"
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

// The date column: the last 20 characters of seven spaces followed by the stamp, so the game's
// own stamps show without their century digits and any other text the player wrote shows as it
// stands. The column is the last of the line, so a list code in it acts on the date alone. It
// never takes more cells than the game's own stamps (with their full-width weekday): a text of
// wider characters loses more from the left.
std::u16string DateColumn(std::u16string_view stamp) {
    constexpr std::size_t kCharacters = 20;
    constexpr std::size_t kCells = 21;
    std::u16string column = RightPart(u"       ", stamp, kCharacters);
    while (DrawnCells(column) > kCells) column.erase(0, 1);
    return column;
}

// `column` with each weekday of the game's stamps, "(土)", in `language`: the records file keeps
// the Japanese one whatever the player reads. Both take two cells, so the column keeps its width.
std::u16string WeekdaysIn(std::u16string column, Language language) {
    const auto bracketed = [](TextId day, Language in) {
        return u"(" + std::u16string(Text(day, in)) + u")";
    };
    for (int n = 0; n < 7; ++n) {
        const TextId day = Nth(TextId::Weekday0, n);
        const std::u16string stored = bracketed(day, Language::Japanese);
        const std::u16string shown = bracketed(day, language);
        for (std::size_t at = column.find(stored); at != std::u16string::npos;
             at = column.find(stored, at + shown.size())) {
            column.replace(at, stored.size(), shown);
        }
    }
    return column;
}

}  // namespace

std::u16string ScoreHeading(Language language) {
    return std::u16string(Text(TextId::RecordsHeading, language));
}

std::u16string ScoreLine(int level, const LevelRecord& record, Language language) {
    constexpr std::u16string_view kFive = u"     ";
    constexpr std::u16string_view kSeven = u"       ";
    return RightPart(kFive, Number(level), 4) + RightPart(kSeven, Number(record.PlayCount), 6) +
           u" " + RightPart(kSeven, Number(record.ClearCount), 5) + u" " +
           RightPart(kSeven, Number(record.BestScore), 5) + u" " +
           WeekdaysIn(DateColumn(record.BestScoreTime), language);
}

}  // namespace bm
