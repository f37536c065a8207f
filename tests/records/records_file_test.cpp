/*
 * Checks the text form of the records in both directions, without touching the disk. ParseRecords
 * is tried on single lines, each looked up in a fresh table, and FormatRecords on tables whose
 * lines are counted and searched. Two tests then join the directions: a formatted table must read
 * back equal, and a file fed to RecordsReader in pieces must give the same table and the same
 * number of lines set aside as in one go. Time stamps are UTF-16 in memory and code page 932 in
 * the file, so expected bytes go through Stamp.
 */
#include "records/records_file.h"

#include <gtest/gtest.h>

#include <string>

#include "util/cp932.h"

namespace bm {
namespace {

// A time stamp as the file holds it: code page 932.
std::string Stamp(std::u16string_view text) {
    return ToCp932(text);
}

// The weekday is one character in memory but two bytes in code page 932, so a stamp copied byte by
// byte would not compare equal.
const std::u16string kBestTime = u"2026/12/13(日) 18:44:31";
const std::u16string kLastTime = u"2026/12/14(月) 09:00:00";

// A piece of a records file and the one entry to compare after reading it. For a line that must be
// ignored, `level` names the entry it would have reached, or the nearest one the table has: 1000
// for level 1001.
struct LineCase {
    const char* name;
    std::string file;
    int level;  // the entry to look at afterwards
    LevelRecord expected;
};

// Listed by name in test output.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class ParseRecordsTest : public testing::TestWithParam<LineCase> {};

// The cases fix these rules: a line has exactly seven fields. A number is read from the start of
// its field and rounded half to even, so "8abc" gives 8, "3.5" gives 4 and "12.5" gives 12; text
// without a number gives 0. A count beyond 32 bits drops the whole line, even in field two, whose
// value is not kept. Of two good lines for a level the later one wins.
TEST_P(ParseRecordsTest, ReadsTheEntry) {
    // Starts empty, so an expected {} means that the line left no trace in this entry.
    RecordTable table;
    ParseRecords(GetParam().file, table);
    EXPECT_EQ(table[GetParam().level], GetParam().expected);
}

// LevelRecord fields in order: ClearCount, BestScore, BestScoreTime, LastPlayTime, PlayCount.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseRecordsTest,
    testing::Values(
        LineCase{"FullLine",
                 "12,3,1,1,57," + Stamp(kBestTime) + "," + Stamp(kLastTime) + "\r\n",
                 12,
                 {1, 57, kBestTime, kLastTime, 3}},
        LineCase{"ClearCountComesFromFieldThree", "7,2,1,5,9,,\r\n", 7, {5, 9, u"", u"", 2}},
        LineCase{"NeverPlayedLine", "3,0,0,0,0,,\r\n", 3, {}},
        LineCase{"SixFieldsIgnored", "12,3,1,1,57,x\r\n", 12, {}},
        LineCase{"EightFieldsIgnored", "12,3,1,1,57,x,y,z\r\n", 12, {}},
        LineCase{"EmptyLinesIgnored", "\r\n\r\n4,1,0,0,2,,\r\n\r\n", 4, {0, 2, u"", u"", 1}},
        LineCase{"LevelZeroIsKept", "0,1,0,0,0,,\r\n", 0, {0, 0, u"", u"", 1}},
        LineCase{"Level1000IsKept", "1000,1,0,0,0,,\r\n", 1000, {0, 0, u"", u"", 1}},
        LineCase{"Level1001Ignored", "1001,1,0,0,0,,\r\n", 1000, {}},
        LineCase{"NegativeLevelIgnored", "-1,1,0,0,0,,\r\n", 0, {}},
        LineCase{"LevelWithoutNumberIsZero", "abc,4,0,0,0,,\r\n", 0, {0, 0, u"", u"", 4}},
        LineCase{"LevelRoundsHalfToEven", "12.5,4,0,0,0,,\r\n", 12, {0, 0, u"", u"", 4}},
        LineCase{"LevelLeadingBlanks", "  9x,4,0,0,0,,\r\n", 9, {0, 0, u"", u"", 4}},
        LineCase{"CountWithoutNumberIsZero", "5,x,2,2,y,,\r\n", 5, {2, 0, u"", u"", 0}},
        LineCase{"CountLeadingNumber", "5,8abc,2,2,3.5,,\r\n", 5, {2, 4, u"", u"", 8}},
        LineCase{"NegativeCountsKept",
                 "5,-1,-2,-2,-2147483648,,\r\n",
                 5,
                 {-2, -2147483648, u"", u"", -1}},
        LineCase{"CountBeyond32BitsSkipsLine", "5,2147483648,2,2,3,,\r\n", 5, {}},
        LineCase{"DamagedFieldTwoSkipsLine", "5,1,99999999999,2,3,,\r\n", 5, {}},
        LineCase{"HugeNumberSkipsLine", "5,1,1,1," + std::string(400, '9') + ",,\r\n", 5, {}},
        LineCase{"LaterLineWins", "6,1,1,1,1,,\r\n6,2,2,2,2,,\r\n", 6, {2, 2, u"", u"", 2}},
        LineCase{
            "DamagedLaterLineKeepsEarlier", "6,1,1,1,1,,\r\n6,x,y\r\n", 6, {1, 1, u"", u"", 1}},
        LineCase{"CarriageReturnOnly", "8,1,0,0,0,,\r9,2,0,0,0,,\r", 9, {0, 0, u"", u"", 2}},
        LineCase{"LineFeedOnly", "8,1,0,0,0,,\n9,2,0,0,0,,\n", 9, {0, 0, u"", u"", 2}},
        LineCase{"NoFinalLineEnd", "8,1,0,0,0,,\r\n9,2,0,0,0,a,b", 9, {0, 0, u"a", u"b", 2}},
        LineCase{"InvalidBytesBecomeReplacement",
                 "10,1,0,0,0,\x81\x20x,\xFF\r\n",
                 10,
                 {0, 0, u"\uFFFD x", u"\uFFFD", 1}},
        LineCase{"InvalidBytesDoNotStopLaterLines",
                 "10,1,0,0,0,\x81,\x82\r\n11,3,1,1,4,,\r\n",
                 11,
                 {1, 4, u"", u"", 3}},
        LineCase{"NulBytesStayInText",
                 std::string("2,1,0,0,0,a\0b,\r\n", 16),
                 2,
                 {0, 0, std::u16string(u"a\0b", 3), u"", 1}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// Every open level, and beyond them every level up to the last one that has a record: a save
// never drops a record, whatever the unlock rule says.
TEST(FormatRecords, WritesEveryOpenLevelAndEveryRecord) {
    // The number of lines is the larger of 500 + bonus and the last recorded level: 700 with no
    // bonus levels gives 700 lines, 300 gives 500, and 700 with all bonus levels gives 999.
    const struct {
        int recordedLevel;  // 0: none
        int bonus;
        int lines;
    } cases[] = {
        {.recordedLevel = 0, .bonus = 0, .lines = 500},
        {.recordedLevel = 0, .bonus = kBonusLevels, .lines = 999},
        {.recordedLevel = 700, .bonus = 0, .lines = 700},
        {.recordedLevel = 700, .bonus = kBonusLevels, .lines = 999},
        {.recordedLevel = 999, .bonus = 0, .lines = 999},
        {.recordedLevel = 300, .bonus = 0, .lines = 500},
    };
    for (const auto& c : cases) {
        RecordTable table;
        if (c.recordedLevel > 0) table[c.recordedLevel].PlayCount = 5;
        const std::string bytes = FormatRecords(table, c.bonus);
        // Every line ends in CR LF, the last one too, so the pairs found are the lines. The search
        // goes on 2 bytes further, behind the pair just counted.
        std::size_t count = 0;
        for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
             at = bytes.find("\r\n", at + 2)) {
            ++count;
        }
        EXPECT_EQ(count, static_cast<std::size_t>(c.lines)) << c.recordedLevel << " " << c.bonus;
        // A level without a record still gets its line of zeros, so line n stays level n.
        EXPECT_TRUE(bytes.starts_with("1,0,0,0,0,,\r\n"));
        if (c.recordedLevel > 0) {
            EXPECT_NE(bytes.find(std::to_string(c.recordedLevel) + ",5,"), std::string::npos);
        }
    }
}

TEST(FormatRecords, WritesFieldsInFileOrder) {
    RecordTable table;
    // The struct and the line have different orders: {4, 57, ..., 9} is written as level 2, plays
    // 9, clears 4 twice, score 57 and then the two times.
    table[2] = {4, 57, kBestTime, kLastTime, 9};
    table[3] = {-1, 0, u"", u"", 0};
    const std::string bytes = FormatRecords(table, 0);
    // The leading CR LF ties the match to the start of a line; "2,9," alone could also be found
    // inside the line of level 12.
    EXPECT_NE(bytes.find("\r\n2,9,4,4,57," + Stamp(kBestTime) + "," + Stamp(kLastTime) + "\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("\r\n3,0,-1,-1,0,,\r\n"), std::string::npos);
}

TEST(FormatRecords, ReadsBackUnchanged) {
    RecordTable table;
    table[1] = {1, 3, kBestTime, kLastTime, 2};
    table[2] = {};  // never played: two empty trailing fields
    // The largest 32-bit counts and a negative score must survive. The empty best time before a
    // filled last time shows that an empty field does not move the next one forward.
    table[500] = {2147483647, -7, u"", kLastTime, 2147483647};
    RecordTable reread;
    ParseRecords(FormatRecords(table, 0), reread);
    EXPECT_EQ(reread, table);
}

}  // namespace
}  // namespace bm

namespace bm {
namespace {

// The game reads the file a piece at a time: wherever the pieces split it (a CR LF pair, the
// byte-order mark, an overlong line), the result is that of reading it whole.
TEST(RecordsReader, PiecesReadAsTheWhole) {
    const std::string file =
        "\xEF\xBB\xBF"
        "1,5,1,1,30,,\r\n2,1,0,0,3,,\n\r\n" +
        std::string(kMaxRecordsLine + 10, '9') + "\r\n3,2,1,1,8,,\r4,1,1,1,1,x,y";
    RecordTable whole;
    const int setAsideWhole = ParseRecords(file, whole);
    // Pieces of 1 byte split every CR LF pair and the mark at each place; 2 and 7 shift the cuts
    // to other places.
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{4096}}) {
        RecordTable table;
        RecordsReader reader(table);
        for (std::size_t at = 0; at < file.size(); at += piece)
            reader.Feed(std::string_view(file).substr(at, piece));
        // The last line has no line end, so it is complete only once the reader is told that
        // nothing more follows. The table and the count are compared after that.
        reader.Finish();
        EXPECT_EQ(table, whole) << "pieces of " << piece;
        EXPECT_EQ(reader.LinesSetAside(), setAsideWhole) << "pieces of " << piece;
    }
    // Fixed values for the whole reading: without them, two readings that both lost everything
    // would still agree.
    EXPECT_EQ(whole[1].PlayCount, 5);
    EXPECT_EQ(whole[4].LastPlayTime, u"y");
    EXPECT_EQ(setAsideWhole, 1) << "the overlong line";
}

}  // namespace
}  // namespace bm
