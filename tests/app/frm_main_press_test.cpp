// Moves through the real main window: the break animation, the fall, the score bar, the records,
// a lost position and a cleared level. Press sequences come from the pure rules.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <vector>

#include "assets/asset_store.h"
#include "game/board_drawing.h"
#include "game/score_bar.h"
#include "headless_game.h"
#include "platform/raster/raster.h"
#include "press_search.h"
#include "records/time_stamp.h"

namespace bm::testing_game {
namespace {

// Every time the main window shows something anew: when, and what two cells show then.
struct CellSnapshot {
    std::int64_t counter;
    Surface first;
    Surface second;
};

class Moves : public HeadlessGame {
  protected:
    void SetUp() override { StartGame(); }

    // Records what the two cells show at each present of the main window.
    std::vector<CellSnapshot>& WatchCells(Cell first, Cell second) {
        backend.onPresent = [this, first, second](Window& window, std::span<const Rect>) {
            if (&window != &Main()) return;
            snapshots_.push_back({backend.Virtual().Now(), ScreenCell(first), ScreenCell(second)});
        };
        return snapshots_;
    }

    Surface ScreenCell(Cell cell) {
        return Crop(Main().Screen(), kBoardX + State().screen.CellX(cell.column),
                    kBoardY + BoardScreen::CellY(cell.row), kCellWidth, kCellHeight);
    }

    // The eleven frames of a strip in order in consecutive presents; returns where they start.
    std::optional<std::size_t> FindFrames(const std::vector<CellSnapshot>& shots,
                                          Surface CellSnapshot::*cell, const Surface& strip,
                                          std::size_t from) {
        for (std::size_t start = from; start + 11 <= shots.size(); ++start) {
            bool all = true;
            for (int f = 0; f <= 10 && all; ++f) {
                all = SameArea(shots[start + f].*cell, 0, 0, strip, kCellWidth * f, 0, kCellWidth,
                               kCellHeight);
            }
            if (all) return start;
        }
        return std::nullopt;
    }

  private:
    std::vector<CellSnapshot> snapshots_;
};

TEST_F(Moves, TheTwo3sOfLevel1BreakInElevenPacedFramesAndTheColumnsFall) {
    GameSnapshot expected = Snapshot();
    ASSERT_EQ(
        ApplyPress(expected.game, expected.progress, expected.game.screen.CellAtPixel(240, 504))
            .broken,
        2)
        << "board pixel (240, 504) is a 3";
    const Surface scoreBarBefore = Main().PicScore.Image();
    const auto& shots = WatchCells({1, 10}, {2, 10});

    ClickAt(256, 552);

    EXPECT_EQ(State().position.Board, expected.game.position.Board);
    EXPECT_EQ(State().position.Board.At(6, 1), 0) << "column 1 fell by one row";
    EXPECT_EQ(State().position.Board.At(6, 2), 0) << "column 2 fell by one row";
    EXPECT_EQ(State().position.Board.At(10, 1), 3);
    EXPECT_EQ(State().position.Board.At(10, 2), 2);
    EXPECT_EQ(State().position.Score, 3);
    EXPECT_EQ(State().position.BlocksLeft, 18);
    EXPECT_FALSE(State().screen.BoardLocked);

    // The frames of each break reach the screen one after another, the left 3 first, 10 ms apart.
    const Surface& strip = Strip(3);
    const auto left = FindFrames(shots, &CellSnapshot::first, strip, 0);
    ASSERT_TRUE(left) << "the frames of the left 3 were not shown in order";
    const auto right = FindFrames(shots, &CellSnapshot::second, strip, *left + 11);
    ASSERT_TRUE(right) << "the frames of the right 3 were not shown after the left ones";
    const std::int64_t tenMs = backend.Virtual().Frequency() / 100;
    for (const std::size_t start : {*left, *right}) {
        for (std::size_t f = 1; f <= 10; ++f) {
            EXPECT_GE(shots[start + f].counter - shots[start + f - 1].counter, tenMs) << f;
        }
    }
    // The right 3 still stood while the left one broke.
    EXPECT_TRUE(SameArea(shots[*left + 5].second, 0, 0, SheetCell(3, kNormalRow), 0, 0, kCellWidth,
                         kCellHeight));

    // The board after the fall, on the surface and below the score bar on the screen.
    const Surface board = BoardPicture(State());
    EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, board, 0, 0, 768, 528));
    EXPECT_TRUE(SameArea(Main().Screen(), kBoardX, kScoreBarBottom, board, 0, 24, 768, 504));

    // The score bar shows the new score and blocks left.
    Surface bar(800, 48);
    DrawScoreBar(bar, referenceFont, Player(), State().position, Language::Japanese);
    EXPECT_FALSE(SameArea(scoreBarBefore, 0, 0, bar, 0, 0, 800, 48));
    EXPECT_TRUE(SameArea(Main().PicScore.Image(), 0, 0, bar, 0, 0, 800, 48));
    EXPECT_TRUE(SameArea(Main().Screen(), 0, 24, bar, 0, 0, 800, 48));
    // The second line, spelt out: 18 blocks left, score 3.
    Surface line2(800, 48);
    referenceFont.FontWrite(line2, u"　　　　　　　　　　　　　　　　 Σブロック数:Ⅵ 18 Σ得点:Ⅵ  3",
                            0, 24, 0.5f, 0.5f, 24);
    EXPECT_TRUE(SameArea(Main().PicScore.Image(), 0, 24, line2, 0, 24, 800, 24));

    // One sound per block, but the second request comes 110 ms into the first sound, which lasts
    // about a third of a second, so the player drops it.
    ASSERT_EQ(backend.PlayedWaves().size(), 1u);
    const auto chuo = AssetBytes("chuo.wav");
    EXPECT_TRUE(std::equal(chuo.begin(), chuo.end(), backend.PlayedWaves()[0]->begin(),
                           backend.PlayedWaves()[0]->end()));

    const LevelRecord& record = Player().RecordTable[1];
    EXPECT_EQ(record.PlayCount, 1);
    EXPECT_EQ(record.ClearCount, 0);
    EXPECT_EQ(record.BestScore, 3);
    EXPECT_EQ(record.BestScoreTime, TimeStamp(kNow));
    EXPECT_EQ(record.LastPlayTime, TimeStamp(kNow));
}

TEST_F(Moves, EachMoveAfterAPauseSoundsAgain) {
    PressCell({1, 10});
    Pause();
    PressCell({0, 10});  // the two 4s of the bottom row
    EXPECT_EQ(State().position.Score, 6);
    EXPECT_EQ(backend.PlayedWaves().size(), 2u);
    EXPECT_EQ(Player().RecordTable[1].PlayCount, 1) << "one attempt";
}

TEST_F(Moves, ALostPositionMarksExactlyTheDoomedCellsAndStampsStuck) {
    const auto presses = SearchPresses(Snapshot(), LeavesLostPosition, 8);
    ASSERT_TRUE(presses) << "level 1 has no lost position within 8 presses";
    const GameSnapshot lost = AfterPresses(Snapshot(), *presses);
    const Judgement judgement = JudgeBoard(lost.game.position, lost.game.size);
    ASSERT_TRUE(judgement.Lost());

    for (const Cell cell : *presses) {
        Pause();
        PressCell(cell);
    }
    ASSERT_EQ(State().position.Board, lost.game.position.Board);
    EXPECT_TRUE(State().screen.BoardLocked);

    Surface expected = BoardPicture(State());
    for (const Cell cell : judgement.DoomedCells) {
        const int value = State().position.Board.At(cell.row, cell.column);
        // Otherwise the mark could not be told from the normal look.
        ASSERT_FALSE(SameArea(Strip(value), 0, 0, SheetCell(value, kNormalRow), 0, 0, kCellWidth,
                              kCellHeight));
        BitBlt(expected, State().screen.CellX(cell.column), BoardScreen::CellY(cell.row),
               kCellWidth, kCellHeight, Strip(value), 0, 0);
    }
    referenceFont.FontWrite(expected, u"Ⅱ手づまり", 208, 152, 2.0f, 2.0f, 96);
    EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, expected, 0, 0, 768, 528));
    EXPECT_TRUE(SameArea(Main().Screen(), kBoardX, kScoreBarBottom, expected, 0, 24, 768, 504));

    // The locked board takes neither presses nor hover.
    const GameSnapshot locked = Snapshot();
    const Cell move = judgement.DoomedCells.front();
    PressCell(move);
    PointAtCell(move);
    EXPECT_EQ(State().position.Board, locked.game.position.Board);
    EXPECT_EQ(State().position.Score, locked.game.position.Score);
    EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, expected, 0, 0, 768, 528));

    // Restarting is the way out: the same level, unlocked, with no score.
    PressMenuButton(frmMain::kRestart);
    EXPECT_FALSE(State().screen.BoardLocked);
    EXPECT_EQ(State().position.Score, 0);
    EXPECT_EQ(State().position.BlocksLeft, 20);
    EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, BoardPicture(State()), 0, 0, 768, 528));
}

TEST_F(Moves, AClearedLevelShowsTheThreeWordsAndTheNextLevelFollows) {
    const auto presses = SearchPresses(Snapshot(), ClearsBoard, 12);
    ASSERT_TRUE(presses) << "no clearing sequence for level 1 within 12 presses";
    // Nothing draws from the generator during play, so the words follow from the level's seed.
    RandomGenerator random = State().services.Random;
    const CheerWordChoice words = PickCheerWords(random);

    // The celebration is on the screen during the two-second wait, before the next level.
    std::optional<Surface> celebration;
    std::int64_t celebratedAt = 0;
    std::optional<std::int64_t> nextLevelAt;
    backend.onPresent = [&](Window& window, std::span<const Rect>) {
        if (&window != &Main()) return;
        if (Player().CurrentLevel == 1 && State().position.BlocksLeft == 0 &&
            State().screen.BoardLocked) {
            celebration = Main().Screen();
            celebratedAt = backend.Virtual().Now();
        } else if (Player().CurrentLevel == 2 && !nextLevelAt) {
            nextLevelAt = backend.Virtual().Now();
        }
    };
    for (const Cell cell : *presses) {
        Pause();
        PressCell(cell);
    }

    ASSERT_TRUE(celebration);
    // Level 1 emptied: its sheet and its columns' place.
    Game cleared = State();
    cleared.position.BlockSet = 0;
    cleared.screen.BoardLeft = 144;
    cleared.position.Board.Clear();
    Surface expected = BoardPicture(cleared);
    WriteCheerWords(expected, referenceFont, words, Language::Japanese);
    EXPECT_TRUE(SameArea(*celebration, kBoardX, kScoreBarBottom, expected, 0, 24, 768, 504));
    // The words are really there: the picture differs from an empty board.
    EXPECT_FALSE(
        SameArea(*celebration, kBoardX, kScoreBarBottom, BoardPicture(cleared), 0, 24, 768, 504));
    ASSERT_TRUE(nextLevelAt);
    EXPECT_GE(*nextLevelAt - celebratedAt, backend.Virtual().Frequency() * 5 / 2)
        << "two seconds of praise and half a second more";

    EXPECT_EQ(Player().CurrentLevel, 2);
    EXPECT_FALSE(State().screen.BoardLocked);
    EXPECT_EQ(State().position.Score, 0);
    EXPECT_EQ(Player().RecordTable[1].ClearCount, 1);
    EXPECT_EQ(Player().RecordTable[1].PlayCount, 1);
    EXPECT_EQ(Player().BonusLevelCount, 0) << "no ending with 499 levels still uncleared";
    EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, BoardPicture(State()), 0, 0, 768, 528));
}

}  // namespace
}  // namespace bm::testing_game
