// The score bar's text: numbers in fields of three characters and the two lines built of them.
#include "game/score_bar.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "util/cp932.h"

namespace bm {
namespace {

// The number is 64 bits wide, so both ends of the 32-bit range go in without conversion trouble.
struct FieldCase {
    std::int64_t number;
    std::u16string_view shown;
};

// The number is written out in full, sign included, and then padded or cut from the left. So -42
// just fits, -123 loses its sign and shows as 123, and 1000 shows as three zeros.
TEST(NumberField, RightAlignsInThreeCharactersAndKeepsTheLastThree) {
    const FieldCase cases[] = {
        {.number = 0, .shown = u"  0"},
        {.number = 7, .shown = u"  7"},
        {.number = 42, .shown = u" 42"},
        {.number = 999, .shown = u"999"},
        // Wider than the field: the leading digits are cut.
        {.number = 1000, .shown = u"000"},
        {.number = 1234, .shown = u"234"},
        {.number = std::numeric_limits<std::int32_t>::max(), .shown = u"647"},
        // A records file may hold negative counts; the sign goes first.
        {.number = -5, .shown = u" -5"},
        {.number = -42, .shown = u"-42"},
        {.number = -123, .shown = u"123"},
        {.number = std::numeric_limits<std::int32_t>::min(), .shown = u"648"},
    };
    for (const FieldCase& c : cases) {
        // Both sides are converted to UTF-8, so a mismatch prints as text.
        EXPECT_EQ(ToUtf8(NumberField(c.number)), ToUtf8(c.shown)) << c.number;
    }
}

// Fields of the record not named here keep their defaults.
LevelRecord Counts(int plays, int clears, int best) {
    LevelRecord record;
    record.PlayCount = plays;
    record.ClearCount = clears;
    record.BestScore = best;
    return record;
}

// The line is given with its colour codes, so a wrong colour fails the comparison just as a wrong
// digit does.
struct Line1Case {
    Language language;
    int level;
    int plays;
    int clears;
    int best;
    std::u16string_view line;
};

// Each number is cut to its field separately: 100000 clears show as 000 and a best of 2047 as 047,
// while the labels around them stay in place.
TEST(ScoreLine1, ShowsLevelPlaysClearsAndBestOfTheCurrentLevel) {
    const Line1Case cases[] = {
        {.language = Language::Japanese,
         .level = 1,
         .plays = 0,
         .clears = 0,
         .best = 0,
         .line = u"レベル:Ⅱ  1Σ　挑戦回数:Ⅴ  0Σ  クリア数:Ⅳ  0Σ　記録:Ⅲ  0"},
        {.language = Language::Japanese,
         .level = 57,
         .plays = 12,
         .clears = 3,
         .best = 45,
         .line = u"レベル:Ⅱ 57Σ　挑戦回数:Ⅴ 12Σ  クリア数:Ⅳ  3Σ　記録:Ⅲ 45"},
        {.language = Language::Japanese,
         .level = 999,
         .plays = 1234,
         .clears = 100000,
         .best = 2047,
         .line = u"レベル:Ⅱ999Σ　挑戦回数:Ⅴ234Σ  クリア数:Ⅳ000Σ　記録:Ⅲ047"},
        {.language = Language::Japanese,
         .level = 500,
         .plays = -7,
         .clears = 0,
         .best = -1234,
         .line = u"レベル:Ⅱ500Σ　挑戦回数:Ⅴ -7Σ  クリア数:Ⅳ  0Σ　記録:Ⅲ234"},
        {.language = Language::English,
         .level = 57,
         .plays = 12,
         .clears = 3,
         .best = 45,
         .line = u"Lvl:Ⅱ 57Σ Play:Ⅴ 12Σ Clear:Ⅳ  3Σ Hi:Ⅲ 45"},
        {.language = Language::English,
         .level = 999,
         .plays = 1234,
         .clears = 100000,
         .best = 2047,
         .line = u"Lvl:Ⅱ999Σ Play:Ⅴ234Σ Clear:Ⅳ000Σ Hi:Ⅲ047"},
    };
    for (const Line1Case& c : cases) {
        Progress progress;
        // Opens the levels up to 999, the highest one among the cases.
        progress.BonusLevelCount = 499;
        progress.CurrentLevel = c.level;
        progress.RecordTable[c.level] = Counts(c.plays, c.clears, c.best);
        // The neighbours' records must not leak into the line.
        progress.RecordTable[c.level - 1] = Counts(888, 8, 88);
        // Together the two neighbours reach from index 0, for level 1, to index 1000, for level
        // 999, so the record table needs an entry beyond the levels at both ends.
        progress.RecordTable[c.level + 1] = Counts(999, 9, 99);
        EXPECT_EQ(ToUtf8(ScoreLine1(progress, c.language)), ToUtf8(c.line)) << "level " << c.level;
    }
}

struct Line2Case {
    Language language;
    int blocksLeft;
    int score;
    std::u16string_view line;
};

TEST(ScoreLine2, ShowsBlocksLeftAndScoreUnderTheClearsAndTheBest) {
    const Line2Case cases[] = {
        {.language = Language::Japanese,
         .blocksLeft = 20,
         .score = 0,
         .line = u"　　　　　　　　　　　　　　　　 Σブロック数:Ⅵ 20 Σ得点:Ⅵ  0"},
        {.language = Language::Japanese,
         .blocksLeft = 0,
         .score = 3,
         .line = u"　　　　　　　　　　　　　　　　 Σブロック数:Ⅵ  0 Σ得点:Ⅵ  3"},
        {.language = Language::Japanese,
         .blocksLeft = 88,
         .score = 1005,
         .line = u"　　　　　　　　　　　　　　　　 Σブロック数:Ⅵ 88 Σ得点:Ⅵ005"},
        {.language = Language::English,
         .blocksLeft = 9,
         .score = 45,
         .line = u"　　　　　　　　　　 ΣBlocks left:Ⅵ  9 ΣPt:Ⅵ 45"},
    };
    for (const Line2Case& c : cases) {
        Position position;
        position.BlocksLeft = c.blocksLeft;
        position.Score = c.score;
        EXPECT_EQ(ToUtf8(ScoreLine2(position, c.language)), ToUtf8(c.line))
            << c.blocksLeft << ", " << c.score;
    }
}

// A drawn line as the font lays it out: one cell per character, each with the colour code in
// force (the codes take no room).
struct Cell {
    char16_t character;
    // Holds the code character itself, for example u'Ⅱ', not a colour value.
    char16_t colour;
    // Compares character and colour together, so the right digit in the wrong colour counts as
    // different.
    bool operator==(const Cell&) const = default;
};

// A code adds no cell and changes the colour of what follows until the next code; text before the
// first code counts as Σ. From "Lvl:Ⅱ 57Σ" come seven cells: four of the label in Σ, then a blank,
// 5 and 7 in Ⅱ. Full-width and ASCII characters alike take one cell.
std::vector<Cell> Cells(std::u16string_view line) {
    constexpr std::u16string_view kCodes = u"ΣⅠⅡⅢⅣⅤⅥⅦ";
    std::vector<Cell> cells;
    char16_t colour = u'Σ';
    for (const char16_t c : line) {
        if (kCodes.find(c) != std::u16string_view::npos) {
            colour = c;
        } else {
            cells.push_back({c, colour});
        }
    }
    return cells;
}

// The number fields, by cell: level, plays, clears and best on line 1; blocks left and score on
// line 2, under the clears and the best.
struct FieldCells {
    // Counted from 0, as is the first cell; the failure messages add 1 to the line. A field covers
    // three cells from its first.
    int line;
    int first;
};

TEST(ScoreBarLanguages, PutEveryNumberInTheSameCellsAndColour) {
    // The six numbers all differ, so two fields swapped in one language would show.
    Progress progress;
    progress.CurrentLevel = 123;
    progress.RecordTable[123] = Counts(4, 56, 789);
    Position position;
    position.BlocksLeft = 7;
    position.Score = 654;
    // Both languages are drawn from the same progress and position, so any difference between the
    // results comes from the language.
    const auto lines = [&](Language language) {
        return std::array{Cells(ScoreLine1(progress, language)),
                          Cells(ScoreLine2(position, language))};
    };
    const auto japanese = lines(Language::Japanese);
    const auto english = lines(Language::English);
    for (int line = 0; line < 2; ++line) {
        // The last field starts at cell 30 and is three wide, which makes 33 cells.
        EXPECT_EQ(japanese[line].size(), 33u) << "line " << line + 1;
        EXPECT_EQ(english[line].size(), 33u) << "line " << line + 1;
    }
    const FieldCells fields[] = {{0, 4}, {0, 13}, {0, 23}, {0, 30}, {1, 23}, {1, 30}};
    for (const FieldCells& field : fields) {
        for (int cell = field.first; cell < field.first + 3; ++cell) {
            // The size check above reports a failure but lets the test go on, so the index is
            // checked again before use.
            ASSERT_LT(static_cast<std::size_t>(cell), english[field.line].size());
            EXPECT_EQ(english[field.line][cell], japanese[field.line][cell])
                << "line " << field.line + 1 << ", cell " << cell;
        }
    }
    // A label after a number starts with a blank, or the two run together ("7PTS:").
    const auto blank = [](char16_t c) { return c == u' ' || c == u'　'; };
    // The fields starting at cell 30 are left out because they end their lines and no label
    // follows them.
    const FieldCells followed[] = {{0, 4}, {0, 13}, {0, 23}, {1, 23}};
    for (const FieldCells& field : followed) {
        // For the level field this is cell 7. The colour code between the number and the label is
        // already gone from the cells, so the label's first character is found here directly.
        const std::size_t after = static_cast<std::size_t>(field.first + 3);
        ASSERT_LT(after, english[field.line].size());
        EXPECT_TRUE(blank(japanese[field.line][after].character))
            << "Japanese line " << field.line + 1 << ", cell " << after;
        EXPECT_TRUE(blank(english[field.line][after].character))
            << "English line " << field.line + 1 << ", cell " << after;
    }
}

}  // namespace
}  // namespace bm
