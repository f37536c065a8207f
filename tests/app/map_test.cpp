// The map of progress in play: L opens it over the main window; each cell shows its level's
// standing from the records file; a click, or the arrows and Return, play a level in the main
// window; the map follows the play as it happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/level.h"
#include "game/score_bar.h"
#include "game/solver.h"
#include "headless_game.h"
#include "platform/input.h"
#include "press_search.h"
#include "records/records_file.h"
#include "screens/frm_map.h"
#include "screens/frm_score.h"
#include "util/cp932.h"

namespace bm::testing_game {
namespace {

// The levels of 1 to 500 whose first position is lost, searched here with a solver of the test's
// own and a budget that leaves none undecided.
std::vector<int> LostLevels() {
    // One solver serves all 500 searches; the result lists the lost levels in ascending order,
    // which lets a caller compare it directly with another ordered list.
    Solver solver;
    std::vector<int> lost;
    for (int level = 1; level <= kRegularLevels; ++level) {
        GameSnapshot start;
        // BuildLevel takes the level from the progress, so the number has to be set before the
        // call.
        start.progress.CurrentLevel = level;
        BuildLevel(start.game, start.progress);
        const SolveResult result =
            solver.Solve(start.game.position.Board, start.game.size, 50'000'000);
        // An undecided level would otherwise be left out of the list as if it could be cleared, so
        // it fails the test instead.
        EXPECT_NE(result.verdict, SolveVerdict::Unknown) << "level " << level;
        if (result.verdict == SolveVerdict::Lost) lost.push_back(level);
    }
    return lost;
}

// Drives the map through the backend's keys and pointer, and compares what it shows with cells and
// boards drawn here. The tests that need a records file write it before StartGame.
class Map : public HeadlessGame {
  protected:
    void WriteRecords(const std::vector<std::u16string>& lines) {
        // Binary mode keeps the explicit CR LF as written on every platform; the text goes out as
        // CP932, one line for each record.
        std::ofstream out(RecordsFile(), std::ios::binary);
        for (const std::u16string& line : lines) out << ToCp932(line) << "\r\n";
    }
    // Usable only while the map is open, since MapScreen() is null once it has closed.
    frmMap& MapWindow() { return *Main().MapScreen(); }
    void OpenMap() {
        PressKey('L');
        ASSERT_NE(Main().MapScreen(), nullptr);
    }
    void PressMapKey(int keyCode) {
        backend.PressKey(MapWindow(), keyCode);
        // Press and release go in together, and the pump then lets the windows handle both before
        // the test looks at the result.
        backend.ReleaseKey(MapWindow(), keyCode);
        system.Pump();
    }
    // A pixel in the middle of a level's cell, in the map window's pixels.
    static Point CellPixel(int level) {
        // The cell's rectangle is relative to the grid, so the grid's corner is added to get
        // window pixels. The page that holds the level must be the one showing.
        const Rect cell = MapCellRect(level);
        return {frmMap::kGridLeft + cell.left + cell.width / 2,
                frmMap::kGridTop + cell.top + cell.height / 2};
    }
    void PointAtLevel(int level) {
        const Point at = CellPixel(level);
        backend.MovePointer(MapWindow(), at.x, at.y);
        system.Pump();
    }
    void ClickLevel(int level) {
        const Point at = CellPixel(level);
        backend.MovePointer(MapWindow(), at.x, at.y);
        backend.ClickAt(MapWindow(), at.x, at.y);
        system.Pump();
    }
    // Whether the map shows `level`'s cell with this look.
    ::testing::AssertionResult CellShows(int level, const MapCellLook& look) {
        // The expected cell comes from the same DrawMapCell the game offers, so this checks which
        // look was chosen, not how a look is painted. A look gives the standing, then whether the
        // cell is framed, then whether the cursor is on it.
        Surface expected(kMapCellWidth, kMapCellHeight);
        DrawMapCell(expected, {0, 0}, {0, 0, kMapCellWidth, kMapCellHeight}, look);
        const Rect cell = MapCellRect(level);
        return SameArea(MapWindow().Screen(), frmMap::kGridLeft + cell.left,
                        frmMap::kGridTop + cell.top, expected, 0, 0, kMapCellWidth, kMapCellHeight);
    }
    // The main window plays `level`: its board and its score bar.
    void ExpectPlaying(int level) {
        ASSERT_EQ(Player().CurrentLevel, level);
        GameSnapshot reference;
        // The player's progress is copied, so building the reference level works on the copy and
        // leaves the running game alone.
        reference.progress = Player();
        BuildLevel(reference.game, reference.progress);
        EXPECT_EQ(State().position.Board, reference.game.position.Board);
        Surface bar(800, 48);
        DrawScoreBar(bar, referenceFont, Player(), State().position, Language::Japanese);
        // The bar sits 24 pixels down the main window, below the strip with the menu buttons.
        EXPECT_TRUE(SameArea(Main().Screen(), 0, 24, bar, 0, 0, 800, 48))
            << "the score bar shows level " << level;
    }
};

// --- Standings: the records file's fields decide each cell

struct StandingCase {
    int level;
    const char16_t* line;  // the level's line in the records file, or null for none
    Standing standing;
};

// Level 1 is the level on the board, framed, with the cursor; the cases keep off it.
const StandingCase kStandings[] = {
    {3, u"3,0,0,0,0,,", Standing::NeverPlayed},
    {4, nullptr, Standing::NeverPlayed},
    {5, u"5,2,0,0,120,,2026/03/01(日) 10:00:00", Standing::PlayedNotCleared},
    {6, u"6,4,0,0,300,,", Standing::PlayedNotCleared},
    {7, u"7,3,1,1,900,2026/03/02(月) 11:00:00,2026/03/02(月) 11:00:00", Standing::ClearedOnce},
    {8, u"8,7,2,2,1500,2026/03/03(火) 12:00:00,2026/03/04(水) 09:30:00",
     Standing::ClearedTwiceOrMore},
    // The second clear-count field is the one that counts.
    {9, u"9,9,5,1,700,,", Standing::ClearedOnce},
    {10, u"10,1,0,3,40,,", Standing::ClearedTwiceOrMore},
    // Cleared with no attempt counted, and a count that is not positive: both cleared, as the
    // unlock rule reads them.
    {11, u"11,0,1,1,0,,", Standing::ClearedOnce},
    {12, u"12,2,-1,-1,10,,", Standing::ClearedOnce},
    {500, u"500,12,40,40,2000,2026/03/05(木) 08:00:00,2026/03/05(木) 08:00:00",
     Standing::ClearedTwiceOrMore},
    // Above 500 before the ending: locked, whatever its line says.
    {501, u"501,3,2,2,800,,", Standing::Locked},
    {777, nullptr, Standing::Locked},
    {999, u"999,1,0,0,5,,", Standing::Locked},
};

// The records file of the cases: their lines, in order.
std::vector<std::u16string> StandingLines() {
    std::vector<std::u16string> lines;
    for (const StandingCase& c : kStandings) {
        // A case with no line adds nothing to the file, which tests a level the file does not
        // mention.
        if (c.line) lines.emplace_back(c.line);
    }
    return lines;
}

TEST_F(Map, EachCellShowsItsStandingFromTheRecordsFile) {
    // The file has to be there before the game starts, as the standings under test come from it.
    WriteRecords(StandingLines());
    StartGame();
    OpenMap();

    EXPECT_TRUE(CellShows(1, {Standing::NeverPlayed, true, true}))
        << "the level on the board is framed, the cursor on it";
    for (const StandingCase& c : kStandings) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Levels above the first page have no cell yet; the second loop takes them after Page
        // Down.
        if (c.level > kLevelsPerPage) continue;
        EXPECT_TRUE(CellShows(c.level, {c.standing, false, false}));
    }
    PressMapKey(key::kPageDown);
    // Page Down carries the cursor from level 1 to 501. That cell is therefore expected locked but
    // with the cursor, and nothing on this page is framed.
    ASSERT_EQ(MapWindow().CursorLevel(), 501);
    for (const StandingCase& c : kStandings) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        if (c.level <= kLevelsPerPage) continue;
        EXPECT_TRUE(CellShows(c.level, {c.standing, false, c.level == 501}));
    }
}

TEST_F(Map, TheLevelsTheSolverProvesLostShowAsOnesThatCannotBeCleared) {
    const std::vector<int> lost = LostLevels();
    if (lost.empty()) GTEST_SKIP() << "every level of 1 to 500 can be cleared";
    // With no records file, each cell is either never played or cannot be cleared. The loop starts
    // at level 2 because level 1 also carries the frame and the cursor.
    StartGame();
    OpenMap();
    // The solver's jobs have all come back by the time the loop is idle.
    for (int level = 2; level <= kRegularLevels; ++level) {
        const bool hopeless = std::find(lost.begin(), lost.end(), level) != lost.end();
        ASSERT_TRUE(CellShows(
            level, {hopeless ? Standing::CannotBeCleared : Standing::NeverPlayed, false, false}))
            << "level " << level;
    }
}

TEST_F(Map, WithoutAWorkerThreadTheMapShowsTheRecordsAndTheNextOpeningAsksAgain) {
    StartGame();
    // Set after the game has started and good for one failure, so it meets the search begun by the
    // first opening and leaves the second to succeed.
    backend.failingJobStarts = 1;
    OpenMap();
    // With no search run, no level may be marked: a missing answer is not taken for a lost level.
    EXPECT_EQ(MapWindow().CannotBeCleared().count(), 0u);
    ClickLevel(40);
    ExpectPlaying(40);
    // Closing and opening again is what asks for the search a second time; the map that stayed
    // open is not expected to retry.
    PressMapKey(key::kEscape);
    OpenMap();
    std::vector<int> marked;
    for (int level = 1; level <= kRegularLevels; ++level) {
        // The bits are indexed by the level number itself, so bit 0 is not read.
        if (MapWindow().CannotBeCleared().test(static_cast<std::size_t>(level)))
            marked.push_back(level);
    }
    EXPECT_EQ(marked, LostLevels()) << "every level's search ran at the second opening";
}

// --- The totals line, worked out here from the file itself

TEST_F(Map, TheTotalsLineCountsTheFile) {
    const std::vector<std::u16string> lines = StandingLines();
    WriteRecords(lines);
    StartGame();
    OpenMap();

    // Fields: level, plays, clears, clears (counts), best score. Only levels 1 to 500 are open.
    // The levels still to clear leave out those the test's own solver proves lost.
    std::vector<int> hopelessLeft = LostLevels();
    // The ten lines up to level 500 give 7 cleared levels, 40 attempts, 47 clears and a best-score
    // sum of 5570. Level 12's count of -1 makes it a cleared level yet takes one off the clears.
    int cleared = 0;
    long long attempts = 0, clears = 0, best = 0;
    for (const std::u16string& line : lines) {
        std::vector<long long> fields;
        std::stringstream in(ToUtf8(line));
        // Reading stops after the five numbers, so the time fields, which may be empty, do not
        // reach stoll, which throws on empty text.
        for (std::string field; std::getline(in, field, ',') && fields.size() < 5;)
            fields.push_back(std::stoll(field));
        // Locked levels stay out of the totals even when the file has figures for them, as it does
        // for 501 and 999.
        if (fields[0] > kRegularLevels) continue;
        if (fields[3] != 0) {
            ++cleared;
            // A level the file calls cleared counts as cleared even if the solver finds it lost;
            // left in this list it would be subtracted from the 500 twice.
            std::erase(hopelessLeft, static_cast<int>(fields[0]));
        }
        attempts += fields[1];
        clears += fields[3];
        best += fields[4];
    }
    const int hopeless = static_cast<int>(hopelessLeft.size());
    const auto n = [](long long v) { return FromUtf8(std::to_string(v)); };
    // Both sides are compared as UTF-8 so that a failure prints readable text.
    EXPECT_EQ(ToUtf8(MapWindow().lbTotals.Caption()),
              ToUtf8(TextWith(
                  TextId::MapTotals, Language::Japanese,
                  {TextWith(TextId::MapCleared, Language::Japanese, n(cleared)),
                   n(kRegularLevels - cleared - hopeless), n(attempts), n(clears), n(best)})));
}

TEST_F(Map, PointingAtACellShowsItsFiguresOrItsLock) {
    // Index 5 is the case for level 8, with 7 attempts, 2 clears and a best score of 1500.
    WriteRecords({kStandings[5].line});
    StartGame();
    OpenMap();
    PointAtLevel(8);
    // The times lose their weekday and clock here; only the day is shown.
    EXPECT_EQ(ToUtf8(MapWindow().lbFigures.Caption()),
              ToUtf8(TextWith(TextId::MapFigures, Language::Japanese,
                              {u"8", u"7", u"2", u"1500", u"2026/03/03", u"2026/03/04"})));
    // Level 4 has no line in the file, so its counts read as zero and its dates as dashes.
    PointAtLevel(4);
    EXPECT_EQ(ToUtf8(MapWindow().lbFigures.Caption()),
              ToUtf8(TextWith(TextId::MapFigures, Language::Japanese,
                              {u"4", u"0", u"0", u"0", u"-", u"-"})));
    PressMapKey(key::kPageDown);
    // The figures now follow the cursor, not the cell last pointed at: level 1 plus 500 gives 501,
    // where level 4 would have given 504.
    EXPECT_EQ(ToUtf8(MapWindow().lbFigures.Caption()),
              ToUtf8(TextWith(TextId::MapLocked, Language::Japanese, u"501")));
}

// --- Choosing

TEST_F(Map, AClickPlaysTheLevelSavesAndKeepsTheMapOpenWithTheNewLevelFramed) {
    StartGame();
    OpenMap();
    // No file may exist yet, or finding one after the click would not prove that the click saved
    // it.
    ASSERT_FALSE(std::filesystem::exists(RecordsFile()));
    ClickLevel(137);
    ExpectPlaying(137);
    EXPECT_TRUE(std::filesystem::exists(RecordsFile())) << "a change of level saves";
    ASSERT_NE(Main().MapScreen(), nullptr) << "the map stays open";
    // A click moves both the frame and the cursor, so level 1 loses both.
    EXPECT_TRUE(CellShows(137, {Standing::NeverPlayed, true, true}));
    EXPECT_TRUE(CellShows(1, {Standing::NeverPlayed, false, false}));
}

TEST_F(Map, TheArrowsMoveTheCursorFromTheLevelOnTheBoardAndReturnPlaysIt) {
    StartGame();
    // Set before the map opens, because the cursor takes its starting place from the current level
    // at that moment.
    Player().CurrentLevel = 30;
    OpenMap();
    EXPECT_EQ(MapWindow().CursorLevel(), 30);
    for (const int code : {key::kRight, key::kRight, key::kDown, key::kDown, key::kLeft, key::kUp})
        PressMapKey(code);
    // A row holds 25 levels, so the cursor goes 30, 31, 32, 57, 82, 81, 56.
    EXPECT_EQ(MapWindow().CursorLevel(), 30 + 2 + 50 - 1 - 25);
    EXPECT_EQ(Player().CurrentLevel, 30) << "moving the cursor plays nothing";
    PressMapKey(key::kReturn);
    ExpectPlaying(56);
    EXPECT_TRUE(std::filesystem::exists(RecordsFile()));
}

TEST_F(Map, ALockedLevelCannotBeChosen) {
    StartGame();
    OpenMap();
    const Board before = State().position.Board;
    PressMapKey(key::kPageDown);
    ClickLevel(640);
    // Return tries the cursor's level after the click has tried 640, so both ways of choosing are
    // refused.
    PressMapKey(key::kReturn);
    EXPECT_EQ(Player().CurrentLevel, 1);
    EXPECT_EQ(State().position.Board, before);
    EXPECT_FALSE(std::filesystem::exists(RecordsFile())) << "nothing changed, nothing saved";
}

TEST_F(Map, OnceTheExtraLevelsAreOpenTheyArePlayed) {
    StartGame();
    // Opens the extra levels directly, without playing to the ending; level 640 is then chosen
    // just as in the locked case.
    Player().BonusLevelCount = kBonusLevels;
    OpenMap();
    PressMapKey(key::kPageDown);
    ClickLevel(640);
    ExpectPlaying(640);
}

// --- Live

TEST_F(Map, AClearWhileTheMapIsOpenTurnsItsCellToCleared) {
    StartGame();
    // The search works on a snapshot, so the live board is still at its first position when the
    // presses are replayed on it.
    const auto presses = SearchPresses(Snapshot(), ClearsBoard, 12);
    ASSERT_TRUE(presses) << "no clearing sequence for level 1 within 12 presses";
    OpenMap();
    PressCell((*presses)[0]);
    EXPECT_TRUE(CellShows(1, {Standing::PlayedNotCleared, true, true}))
        << "the first break counts the attempt, and the map shows it at once";
    for (std::size_t i = 1; i < presses->size(); ++i) {
        Pause();
        PressCell((*presses)[i]);
    }
    ASSERT_EQ(Player().RecordTable[1].ClearCount, 1);
    // Clearing moves play on to level 2 and the frame with it, while the cursor stays on level 1
    // because no one moved it.
    EXPECT_TRUE(CellShows(1, {Standing::ClearedOnce, false, true}));
    EXPECT_TRUE(CellShows(2, {Standing::NeverPlayed, true, false}))
        << "the next level is the one framed";
}

TEST_F(Map, DeleteOnTheRecordsScreenShowsOnTheMap) {
    WriteRecords({u"1,3,2,2,500,,"});
    StartGame();
    OpenMap();
    ASSERT_TRUE(CellShows(1, {Standing::ClearedTwiceOrMore, true, true}));
    PressMenuButton(frmMain::kRecords);
    frmScore& score = *Main().ScoreScreen();
    score.UCList1.SetlstIndex(2);
    score.UCList1.lstIndex = 2;
    // The question is answered yes this time, so the deletion goes through.
    backend.answers.push_back(true);
    backend.PressKey(score, key::kDelete);
    backend.ReleaseKey(score, key::kDelete);
    system.Pump();
    ASSERT_EQ(Player().RecordTable[1].ClearCount, 0);
    // The clears are gone but the cell falls back only to played, not to never played.
    EXPECT_TRUE(CellShows(1, {Standing::PlayedNotCleared, true, true}));
}

TEST_F(Map, ALevelChangeInTheMainWindowMovesTheFrame) {
    StartGame();
    OpenMap();
    PressMenuButton(frmMain::kNext);
    // Unlike a click on the map, a change made in the main window moves the frame alone and leaves
    // the cursor on level 1.
    EXPECT_TRUE(CellShows(2, {Standing::NeverPlayed, true, false}));
    EXPECT_TRUE(CellShows(1, {Standing::NeverPlayed, false, true}));
}

// --- The records screen frames the level chosen on the map

TEST_F(Map, TheRecordsScreenFramesTheLevelChosenOnTheMapWhenItNextOpens) {
    StartGame();
    OpenMap();
    ClickLevel(321);
    PressMenuButton(frmMain::kRecords);
    frmScore& score = *Main().ScoreScreen();
    EXPECT_EQ(score.UCList1.lstIndex, 322) << "line 1 is the heading";
    EXPECT_EQ(score.UCList1.SelLine(), 322);
    score.Close();
    PressMenuButton(frmMain::kRecords);
    // The choice is used up by the first opening, so the second starts on the heading line again.
    EXPECT_EQ(Main().ScoreScreen()->UCList1.lstIndex, 1) << "only the next opening";
}

// --- Opening and closing

TEST_F(Map, SpeaksThePlayersLanguage) {
    WriteRecords({kStandings[5].line});
    StartGame(Language::English);
    OpenMap();
    EXPECT_EQ(MapWindow().Caption(), u"Brindlemoss – Progress");
    PointAtLevel(8);
    // The sentence is written out here, so this checks the English wording itself and not only
    // that the right text was picked.
    EXPECT_EQ(ToUtf8(MapWindow().lbFigures.Caption()),
              "Level 8  Attempts 7  Clears 2  Best 1500 (2026/03/03)  Last played 2026/03/04");
    // Only the first 15 characters are compared, since the levels still to clear depend on what
    // the solver finds.
    EXPECT_EQ(ToUtf8(MapWindow().lbTotals.Caption()).substr(0, 15), "Cleared 1/500  ");
}

TEST_F(Map, LOpensItCentredOverTheMainWindowAndEscapeOrItsCloseButtonClosesIt) {
    StartGame();
    OpenMap();
    EXPECT_EQ(system.OpenWindows().back(), static_cast<Window*>(&MapWindow()));
    EXPECT_EQ(MapWindow().Caption(), u"Brindlemoss – 進み具合");
    EXPECT_EQ(MapWindow().Owner(), &Main()) << "a dialog of the main window";
    // Centring is measured from the main window's corner, so it holds wherever that window stands
    // on the screen.
    EXPECT_EQ(MapWindow().Left() - Main().Left(), (Main().Width() - frmMap::kWidth) / 2);
    EXPECT_EQ(MapWindow().Top() - Main().Top(), (Main().Height() - frmMap::kHeight) / 2);
    PressMapKey(key::kEscape);
    EXPECT_EQ(Main().MapScreen(), nullptr);

    OpenMap();
    frmMap& map = MapWindow();
    // The close button is 55 wide and ends 3 pixels from the right edge; adding 27 to its left
    // side reaches the middle, and y 12 is the middle of its height of 18.
    const int x = frmMap::kWidth - 3 - 55 + 27;
    backend.MovePointer(map, x, 12);
    backend.ClickAt(map, x, 12);
    system.Pump();
    EXPECT_EQ(Main().MapScreen(), nullptr);
    EXPECT_TRUE(Main().IsOpen()) << "the main window stays";
}

}  // namespace
}  // namespace bm::testing_game
