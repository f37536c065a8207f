// What the score bar and the board show, against stored pictures in golden/. After a deliberate
// change to the drawing, run the test with BM_UPDATE_GOLDEN=1 to rewrite the pictures, and look
// at every rewritten one before committing it.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board_drawing.h"
#include "game/level.h"
#include "game/score_bar.h"
#include "golden_picture.h"
#include "graphics/picture_stores.h"
#include "platform/raster/raster.h"
#include "text/uc_font.h"

namespace bm {
namespace {

// The real glyph sheet and block sheets, loaded once for all cases.
struct Painters {
    Painters() { font.Init(); }
    UCFont font;
    PictureStores pictures;
};

Painters& SharedPainters() {
    static Painters painters;
    return painters;
}

struct GoldenCase {
    const char* name;  // the picture is golden/<name>.png
    int width;
    int height;
    std::function<void(Surface&, Painters&)> draw;
};

void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.name;
}

// The score bar of a level, as the main window shows it (800 x 48).
GoldenCase ScoreBarCase(const char* name, const Progress& progress, const Position& position,
                        Language language) {
    return {name, 800, 48, [progress, position, language](Surface& bar, Painters& p) {
                DrawScoreBar(bar, p.font, progress, position, language);
            }};
}

// The shortest and the longest word of each language, each centred on its own line.
GoldenCase CheerWordsCase(const char* name, const CheerWordChoice& words, Language language) {
    return {name, 768, 528, [words, language](Surface& board, Painters& p) {
                WriteCheerWords(board, p.font, words, language);
            }};
}

// A hint's notice, on black.
GoldenCase NoticeCase(const char* name, TextId text, Language language) {
    return {name, 768, 528, [text, language](Surface& board, Painters& p) {
                WriteNotice(board, p.font, text, language);
            }};
}

struct Built {
    Game game;
    Progress progress;
};

Built LevelOneBuilt() {
    Built built;
    BuildLevel(built.game, built.progress);
    return built;
}

Progress WideRecords() {
    Progress progress;
    progress.BonusLevelCount = 499;
    progress.CurrentLevel = 999;
    LevelRecord& record = progress.RecordTable[999];
    record.PlayCount = 1234;
    record.ClearCount = 7;
    record.BestScore = 12345;
    return progress;
}

Position WidePosition() {
    Position position;
    position.BlocksLeft = 88;
    position.Score = 1005;
    return position;
}

// Columns 0 to 2 of the bottom row hold 4, 4 and 2; the lone 2 proves the position lost.
Game LostPosition() {
    Game game;
    game.screen.BoardLeft = 240;
    Board& board = game.position.Board;
    board.Set(10, 0, 4);
    board.Set(10, 1, 4);
    board.Set(10, 2, 2);
    board.Set(9, 1, 7);
    board.Set(9, 2, 7);
    return game;
}

// A lost position as the main window shows it: the proof marked, the stamp over it.
GoldenCase StuckCase(const char* name, Language language) {
    return {name, 768, 528, [language](Surface& board, Painters& p) {
                const Game game = LostPosition();
                const Board& cells = game.position.Board;
                p.pictures.myMakeFade(game.position.BlockSet);
                DrawBoard(board, cells, game.size, game.screen,
                          p.pictures.PicBlock(game.position.BlockSet));
                MarkDoomedCells(board, cells, game.screen, p.pictures, {{2, 10}});
                StampStuck(board, p.font, language);
            }};
}

const GoldenCase kCases[] = {
    ScoreBarCase("score_bar_level1", LevelOneBuilt().progress, LevelOneBuilt().game.position,
                 Language::Japanese),
    ScoreBarCase("score_bar_level1_en", LevelOneBuilt().progress, LevelOneBuilt().game.position,
                 Language::English),
    // Numbers wider than their fields are cut to their last three characters.
    ScoreBarCase("score_bar_wide_numbers", WideRecords(), WidePosition(), Language::Japanese),
    ScoreBarCase("score_bar_wide_numbers_en", WideRecords(), WidePosition(), Language::English),
    // おっ, 信じられません, 次の面へ!
    CheerWordsCase("cheer_words", {TextId::Cheer1_0, TextId::Cheer2_2, TextId::Cheer3_2},
                   Language::Japanese),
    // Oh!, Amazing, Onward!
    CheerWordsCase("cheer_words_en", {TextId::Cheer1_0, TextId::Cheer2_1, TextId::Cheer3_2},
                   Language::English),
    // One line of eight characters, the widest; in English three lines, broken at the spaces.
    NoticeCase("notice_cannot_be_cleared", TextId::CannotBeCleared, Language::Japanese),
    NoticeCase("notice_cannot_be_cleared_en", TextId::CannotBeCleared, Language::English),
    // Japanese broken where the katakana follow the hiragana; English in five lines.
    NoticeCase("notice_level_cannot_be_cleared", TextId::LevelCannotBeCleared, Language::Japanese),
    NoticeCase("notice_level_cannot_be_cleared_en", TextId::LevelCannotBeCleared,
               Language::English),
    NoticeCase("notice_no_hint", TextId::NoHint, Language::Japanese),
    NoticeCase("notice_no_hint_en", TextId::NoHint, Language::English),
    {"board_level1", 768, 528,
     [](Surface& board, Painters& p) {
         const Game game = LevelOneBuilt().game;
         DrawBoard(board, game.position.Board, game.size, game.screen,
                   p.pictures.PicBlock(game.position.BlockSet));
     }},
    StuckCase("board_stuck", Language::Japanese),
    StuckCase("board_stuck_en", Language::English),
    // The English menu: the sheet the main window's buttons and the close button are cut from.
    {"menu_buttons_en", 330, 54,
     [](Surface& sheet, Painters&) {
         const PictureStores english("menu_buttons_en.png");
         BitBlt(sheet, 0, 0, 330, 54, english.PicEnd(), 0, 0);
     }},
};

// "score_bar_level1" is ScoreBarLevel1.
std::string CamelCase(std::string_view name) {
    std::string camel;
    bool upper = true;
    for (const char c : name) {
        if (c == '_') {
            upper = true;
            continue;
        }
        camel += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return camel;
}

class GoldenPicture : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenPicture, MatchesTheStoredPicture) {
    const GoldenCase& c = GetParam();
    Surface actual(c.width, c.height);
    c.draw(actual, SharedPainters());

    bool rewrote = false;
    const std::string difference = MatchGolden(actual, BM_GOLDEN_PICTURES, c.name, rewrote);
    if (rewrote) GTEST_SKIP() << "rewrote the picture of " << c.name;
    EXPECT_TRUE(difference.empty()) << c.name << ": " << difference;
}

INSTANTIATE_TEST_SUITE_P(Drawing, GoldenPicture, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             return CamelCase(info.param.name);
                         });

// A board drawn over an earlier picture equals one drawn on a fresh surface, and the area it
// returns holds every pixel it changed: the screen is sent that area alone.
struct EarlierPicture {
    const char* name;
    std::function<void(Surface&, Painters&)> draw;
};

void PrintTo(const EarlierPicture& c, std::ostream* out) {
    *out << c.name;
}

class RedrawnBoard : public testing::TestWithParam<EarlierPicture> {};

TEST_P(RedrawnBoard, EqualsAFreshDrawingAndSaysWhereItChanged) {
    Painters& p = SharedPainters();
    const Game game = LostPosition();
    const Surface& sheet = p.pictures.PicBlock(game.position.BlockSet);
    Surface fresh(768, 528);
    DrawBoard(fresh, game.position.Board, game.size, game.screen, sheet);

    Surface target(768, 528);
    GetParam().draw(target, p);
    const Surface before = target;
    const RedrawnArea changed =
        RedrawBoard(target, game.position.Board, game.size, game.screen, sheet);
    for (int y = 0; y < target.Height(); ++y) {
        for (int x = 0; x < target.Width(); ++x) {
            ASSERT_EQ(target.Pixel(x, y), fresh.Pixel(x, y)) << "at " << x << ", " << y;
            if (before.Pixel(x, y) != target.Pixel(x, y)) {
                ASSERT_TRUE(x >= changed.left && x < changed.right && y >= changed.top &&
                            y < changed.bottom)
                    << "changed outside at " << x << ", " << y;
            }
        }
    }
    EXPECT_TRUE(RedrawBoard(target, game.position.Board, game.size, game.screen, sheet).Empty())
        << "a board drawn already changes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, RedrawnBoard,
    testing::Values(EarlierPicture{"Black", [](Surface&, Painters&) {}},
                    EarlierPicture{"Noise",
                                   [](Surface& s, Painters&) {
                                       for (int y = 0; y < s.Height(); ++y)
                                           for (int x = 0; x < s.Width(); ++x)
                                               s.SetPixel(x, y,
                                                          static_cast<Color>(
                                                              (x * 7919 + y * 104729) & 0xFFFFFF));
                                   }},
                    EarlierPicture{"LevelOne",
                                   [](Surface& s, Painters& p) {
                                       const Game game = LevelOneBuilt().game;
                                       DrawBoard(s, game.position.Board, game.size, game.screen,
                                                 p.pictures.PicBlock(game.position.BlockSet));
                                   }},
                    // The same position stuck: the proof and the stamp come off.
                    EarlierPicture{"TheStuckPicture",
                                   [](Surface& s, Painters& p) {
                                       StuckCase("", Language::Japanese).draw(s, p);
                                   }},
                    // One pixel off in a margin and one in the last cell's corner.
                    EarlierPicture{"TwoPixels",
                                   [](Surface& s, Painters& p) {
                                       const Game game = LostPosition();
                                       DrawBoard(s, game.position.Board, game.size, game.screen,
                                                 p.pictures.PicBlock(game.position.BlockSet));
                                       s.SetPixel(3, 500, kWhite);
                                       s.SetPixel(767, 527, kWhite);
                                   }}),
    [](const testing::TestParamInfo<EarlierPicture>& info) { return info.param.name; });

// The score bar drawn step by step over what it showed, one line or both or neither changing:
// after every step it equals a fresh drawing, the rows returned hold every pixel that changed, and
// a step that changes nothing draws nothing.
TEST(RedrawnScoreBar, EqualsAFreshDrawingAtEveryStepAndSaysWhereItChanged) {
    struct Step {
        const char* name;
        Progress progress;
        Position position;
        Language language;
    };
    const Built level = LevelOneBuilt();
    Position undone = level.game.position;
    undone.BlocksLeft -= 2;
    undone.Score += 4;
    Progress played = level.progress;
    played.RecordTable[1].PlayCount += 1;
    const std::vector<Step> steps = {
        {"level one", level.progress, level.game.position, Language::Japanese},
        {"the same again", level.progress, level.game.position, Language::Japanese},
        {"a break: the second line", level.progress, undone, Language::Japanese},
        {"a play counted: the first line", played, undone, Language::Japanese},
        {"wide numbers: both lines", WideRecords(), WidePosition(), Language::Japanese},
        {"in English", WideRecords(), WidePosition(), Language::English},
        {"back to level one", level.progress, level.game.position, Language::English},
    };
    Painters& p = SharedPainters();
    Surface bar(800, 48);
    ScoreBarLines shown;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const Surface before = bar;
        const ScoreBarLines lines = ScoreBarText(step.progress, step.position, step.language);
        const bool same = lines == shown;
        const RedrawnArea drawn = RedrawScoreBar(bar, p.font, lines, shown);
        EXPECT_EQ(shown, lines);
        EXPECT_EQ(drawn.Empty(), same);
        Surface fresh(800, 48);
        DrawScoreBar(fresh, p.font, step.progress, step.position, step.language);
        ASSERT_EQ(bar, fresh);
        for (int y = 0; y < bar.Height(); ++y) {
            for (int x = 0; x < bar.Width(); ++x) {
                if (before.Pixel(x, y) == bar.Pixel(x, y)) continue;
                ASSERT_TRUE(x >= drawn.left && x < drawn.right && y >= drawn.top &&
                            y < drawn.bottom)
                    << "changed outside at " << x << ", " << y;
            }
        }
    }
}

// Words go together while the line keeps to its length; a longer word stands alone, and so
// would be cut at the board's edges: no notice of either language has one.
TEST(NoticeLines, BreaksAtSpacesAndEveryNoticeFits) {
    using Lines = std::vector<std::u16string>;
    EXPECT_EQ(NoticeLines(u"NO HINT"), (Lines{u"NO HINT"}));
    EXPECT_EQ(NoticeLines(u"CANNOT BE CLEARED"), (Lines{u"CANNOT", u"BE", u"CLEARED"}));
    EXPECT_EQ(NoticeLines(u"AB CD EF GHIJKLMNO"), (Lines{u"AB CD EF", u"GHIJKLMNO"}));
    // Japanese has no blanks: a line may break where katakana or kanji follow hiragana.
    EXPECT_EQ(NoticeLines(u"このレベルはクリアできません"),
              (Lines{u"このレベルは", u"クリアできません"}));
    EXPECT_EQ(NoticeLines(u"クリアできません"), (Lines{u"クリアできません"}));
    EXPECT_EQ(NoticeLines(u"あいうえおかきくけこ漢字"), (Lines{u"あいうえおかきくけこ", u"漢字"}));
    EXPECT_EQ(NoticeLines(u"サウンド オフ"), (Lines{u"サウンド オフ"}));
    for (const TextId text :
         {TextId::CannotBeCleared, TextId::LevelCannotBeCleared, TextId::NoHint}) {
        for (const Language language : {Language::Japanese, Language::English}) {
            for (const std::u16string& line : NoticeLines(Text(text, language))) {
                EXPECT_LE(line.size(), static_cast<std::size_t>(kNoticeLineLength))
                    << TextName(text) << ", language " << static_cast<int>(language);
            }
        }
    }
}

}  // namespace
}  // namespace bm
