// The records list's lines, field by field: widths, cut numbers and the date column.
#include "screens/score_lines.h"

#include <gtest/gtest.h>

#include <climits>

#include "util/cp932.h"

namespace bm {
namespace {

constexpr char16_t kStamp[] = u"2026/03/14(土) 06:09:26";

LevelRecord Record(std::int32_t plays, std::int32_t clears, std::int32_t best,
                   std::u16string stamp = {}) {
    LevelRecord record;
    record.PlayCount = plays;
    record.ClearCount = clears;
    record.BestScore = best;
    record.BestScoreTime = std::move(stamp);
    record.LastPlayTime = kStamp;  // never shown
    return record;
}

struct LineCase {
    const char* name;
    int level;
    LevelRecord record;
    std::u16string expected;
};

class ScoreLines : public testing::TestWithParam<LineCase> {};

TEST_P(ScoreLines, FieldsStandInTheirColumns) {
    const LineCase& c = GetParam();
    EXPECT_EQ(ToUtf8(ScoreLine(c.level, c.record)), ToUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreLines,
    testing::Values(
        LineCase{"NeverPlayed", 1, Record(0, 0, 0), u"   1     0     0     0        "},
        LineCase{"Played", 7, Record(12, 3, 845, kStamp),
                 u"   7    12     3   845 26/03/14(土) 06:09:26"},
        LineCase{"LastBonusLevel", 999, Record(99999, 99999, 99999, kStamp),
                 u" 999 99999 99999 99999 26/03/14(土) 06:09:26"},
        // A number wider than its field loses its leading digits.
        LineCase{"SevenDigitPlays", 12, Record(1234567, 0, 0), u"  12234567     0     0        "},
        LineCase{"HugeCounts", 3, Record(INT32_MAX, 1000000, 1234567890),
                 u"   3483647 00000 67890        "},
        LineCase{"LevelAboveFourDigits", 12345, Record(0, 0, 0), u"2345     0     0     0        "},
        LineCase{"Negative", 5, Record(-1, -20, 0), u"   5    -1   -20     0        "},
        // A stamp the game did not write shows blanks: its text could carry the list's codes.
        LineCase{"StampWithHideCode", 4, Record(1, 1, 9, u"{#xx}2026/03/14(土) 06:09"),
                 u"   4     1     1     9        "},
        LineCase{"ShortStamp", 4, Record(1, 1, 9, u"2026/03/14"),
                 u"   4     1     1     9        "},
        LineCase{"StampWithLatinWeekday", 4, Record(1, 1, 9, u"2026/03/14(S) 06:09:26"),
                 u"   4     1     1     9        "}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(ScoreLines, EveryLevelLineTakesTheSameCellsOnTheGrid) {
    // Cells are bytes of code page 932: the full-width weekday takes two.
    const std::string played = ToCp932(ScoreLine(7, Record(12, 3, 845, kStamp)));
    const std::string unplayed = ToCp932(ScoreLine(7, Record(0, 0, 0)));
    EXPECT_EQ(played.size(), 44u);
    EXPECT_EQ(unplayed.size(), 30u) << "seven spaces stand for the missing date";
    EXPECT_EQ(ToCp932(ScoreHeading()).size(), 34u);
}

}  // namespace
}  // namespace bm
