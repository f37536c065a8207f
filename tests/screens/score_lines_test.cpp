// The records list's lines, field by field: widths, cut numbers and the date column.
#include "screens/score_lines.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "controls/list/uclist.h"
#include "platform/headless/box_font_engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/raster/raster.h"
#include "platform/window.h"
#include "platform/window_system.h"

#include "controls/list/line_codes.h"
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
    Language language = Language::Japanese;
};

class ScoreLines : public testing::TestWithParam<LineCase> {};

TEST_P(ScoreLines, FieldsStandInTheirColumns) {
    const LineCase& c = GetParam();
    EXPECT_EQ(ToUtf8(ScoreLine(c.level, c.record, c.language)), ToUtf8(c.expected));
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
        // A stamp the game did not write shows as DateColumn cuts any text: the last 20
        // characters of seven spaces and the stamp.
        LineCase{"StampWithLatinWeekday", 4, Record(1, 1, 9, u"2004/05/06(Thu) 12:34:56"),
                 u"   4     1     1     9 /05/06(Thu) 12:34:56"},
        LineCase{"StampWithoutTheCentury", 4, Record(1, 1, 9, u"04/05/06(木) 12:34:56"),
                 u"   4     1     1     9 04/05/06(木) 12:34:56"},
        LineCase{"ShortStamp", 4, Record(1, 1, 9, u"2026/03/14"),
                 u"   4     1     1     9        2026/03/14"},
        LineCase{"StampWithAColourCode", 4, Record(1, 1, 9, u"{%02}3/14(土) 06:09"),
                 u"   4     1     1     9   {%02}3/14(土) 06:09"},
        // Wider characters than the game writes lose more from the left: the column keeps to
        // the 21 cells of the game's own stamps.
        LineCase{"FullWidthStamp", 4,
                 Record(1, 1, 9, u"２００４／０５／０６（木）１２：３４：５６"),
                 u"   4     1     1     9 木）１２：３４：５６"},
        // The English list reads the game's weekday in English, in the same two cells; any
        // other text stands as it is.
        LineCase{"EnglishWeekday", 7, Record(12, 3, 845, kStamp),
                 u"   7    12     3   845 26/03/14(Sa) 06:09:26", Language::English},
        LineCase{"EnglishSunday", 4, Record(1, 1, 9, u"04/05/02(日) 12:34:56"),
                 u"   4     1     1     9 04/05/02(Su) 12:34:56", Language::English},
        LineCase{"EnglishLatinWeekday", 4, Record(1, 1, 9, u"2004/05/06(Thu) 12:34:56"),
                 u"   4     1     1     9 /05/06(Thu) 12:34:56", Language::English},
        LineCase{"EnglishFullWidthStamp", 4,
                 Record(1, 1, 9, u"２００４／０５／０６（木）１２：３４：５６"),
                 u"   4     1     1     9 木）１２：３４：５６", Language::English}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(ScoreLines, NoStampWidensTheLineBeyondTheGameOwnStamps) {
    const std::size_t widest =
        DrawnCells(ScoreLine(999, Record(1, 1, 1, kStamp), Language::Japanese));
    for (const std::u16string& stamp : std::vector<std::u16string>{
             u"{#hide}" + std::u16string(kStamp), u"あいうえおかきくけこさしすせそたちつてと",
             u"{%02}ａｂｃ{%03}ｄｅｆｇｈｉｊ{&.02}ｋｌ",
             u"ｶﾀｶﾅ{%0１２３４５６７８９０１２３４５６７８", std::u16string(300, u'x'),
             std::u16string(u"{%")}) {
        EXPECT_LE(DrawnCells(ScoreLine(999, Record(1, 1, 1, stamp), Language::Japanese)), widest)
            << ToUtf8(stamp);
    }
}

TEST(ScoreLines, EveryLevelLineTakesTheSameCellsOnTheGrid) {
    // Cells are bytes of code page 932: the full-width weekday takes two.
    const std::string played =
        ToCp932(ScoreLine(7, Record(12, 3, 845, kStamp), Language::Japanese));
    const std::string unplayed = ToCp932(ScoreLine(7, Record(0, 0, 0), Language::Japanese));
    EXPECT_EQ(played.size(), 44u);
    for (int day = 0; day < 7; ++day) {
        const std::u16string stamp =
            u"2026/03/14(" + std::u16string(Text(Nth(TextId::Weekday0, day), Language::Japanese)) +
            u") 06:09:26";
        EXPECT_EQ(ToCp932(ScoreLine(7, Record(12, 3, 845, stamp), Language::English)).size(), 44u)
            << "weekday " << day;
    }
    EXPECT_EQ(unplayed.size(), 30u) << "seven spaces stand for the missing date";
    // The heading's columns stand over the same cells in both languages.
    EXPECT_EQ(ToCp932(ScoreHeading(Language::Japanese)).size(), 34u);
    EXPECT_EQ(ToCp932(ScoreHeading(Language::English)).size(), 34u);
}

// The records list drawn on the box font, as the records screen sets it up.
Surface DrawnList(const std::vector<std::u16string>& lines) {
    BoxFontEngine fonts;
    HeadlessBackend backend{fonts};
    WindowSystem system{backend};
    Window window{system, {0, 0, 400, 600}};
    UCList list{window, {8, 32, 384, 560}};
    window.Show();
    list.PlaceFresh();
    list.SetUSESelect(false);
    list.iClear();
    list.SetBaseBackColor(kBlack);
    list.SetBaseForeColor(kWhite);
    list.SetPitchH(17);
    list.SetPitchW(8);
    list.SetPitchX(8);
    for (const auto& line : lines) list.iAddItem(line);
    list.iRefresh();
    return list.PicList.Image();
}

bool SameArea(const Surface& a, const Surface& b, int left, int top, int width, int height) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

TEST(ScoreLines, ACodeInAStampActsOnItsOwnDateAlone) {
    const std::u16string below = ScoreLine(5, Record(2, 1, 30, kStamp), Language::Japanese);
    for (const std::u16string& stamp : std::vector<std::u16string>{
             u"{%02}3/14(土) 06:09", u"2026/03/14{#xx}06:09", u"{&.03}/03/14 06:09:26"}) {
        const std::u16string line = ScoreLine(4, Record(1, 1, 9, stamp), Language::Japanese);
        const Surface coded = DrawnList({line, below});
        const Surface plain = DrawnList({ScoreLine(4, Record(1, 1, 9), Language::Japanese), below});
        // Row k's text stands from y = 8 + 17k; the columns before the date, cells 0 to 22,
        // end at x 192.
        EXPECT_TRUE(SameArea(coded, plain, 0, 8 + 17, 384, 17)) << ToUtf8(stamp);
        EXPECT_TRUE(SameArea(coded, plain, 0, 8, 8 + 23 * 8, 17)) << ToUtf8(stamp);
        EXPECT_FALSE(SameArea(coded, plain, 0, 8, 384, 17)) << "the date itself is drawn";
    }
}

}  // namespace
}  // namespace bm
