// What the board shows before any block breaks: level 1 as built, the hover and a press that is
// not a move.
#include <gtest/gtest.h>

#include "assets/asset_store.h"
#include "game/board_drawing.h"
#include "game/score_bar.h"
#include "headless_game.h"
#include "platform/raster/raster.h"

namespace bm::testing_game {
namespace {

class BoardView : public HeadlessGame {
  protected:
    void SetUp() override { StartGame(); }

    ::testing::AssertionResult CellShows(Cell cell, const Surface& picture) {
        return SameArea(Main().PicMain.Image(), State().screen.CellX(cell.column),
                        BoardScreen::CellY(cell.row), picture, 0, 0, kCellWidth, kCellHeight);
    }
};

TEST_F(BoardView, Level1ShowsTheSheetCellsWithTheScoreBarOverTheTopRows) {
    ASSERT_EQ(Player().CurrentLevel, 1);
    ASSERT_EQ(State().position.BlockSet, 0);
    // The reference sheet is the asset itself, not the game's picture store.
    EXPECT_TRUE(SameArea(Sheet(), 0, 0, LoadAssetPicture("blocks0.png"), 0, 0, 1056, 144));
    EXPECT_EQ(State().screen.BoardLeft, 144) << "five columns centred on x = 384";

    const Surface expected = BoardPicture(State());
    EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, expected, 0, 0, 768, 528));
    // Spot checks that the picture is the level: the two 3s of the bottom row, an empty cell.
    EXPECT_TRUE(CellShows({1, 10}, SheetCell(3, kNormalRow)));
    EXPECT_TRUE(CellShows({2, 10}, SheetCell(3, kNormalRow)));
    EXPECT_TRUE(CellShows({3, 10}, SheetCell(2, kNormalRow)));
    EXPECT_TRUE(CellShows({0, 8}, SheetCell(0, kNormalRow)));

    const Surface& screen = Main().Screen();
    EXPECT_TRUE(SameArea(screen, kBoardX, kScoreBarBottom, expected, 0, kScoreBarBottom - kBoardY,
                         768, 576 - kScoreBarBottom));
    EXPECT_TRUE(SameArea(screen, 0, 24, Main().PicScore.Image(), 0, 0, 800, 48))
        << "the score bar lies above the board's top rows";
    Surface bar(800, 48);
    DrawScoreBar(bar, referenceFont, Player(), State().position, Language::Japanese);
    EXPECT_TRUE(SameArea(Main().PicScore.Image(), 0, 0, bar, 0, 0, 800, 48));
}

TEST_F(BoardView, HoverHighlightsABlockAndAnEmptyCellRestoresIt) {
    PointAtCell({1, 10});
    EXPECT_TRUE(CellShows({1, 10}, SheetCell(3, kHoverRow)));
    EXPECT_EQ(backend.PointerOver(Main()), PointerShape::Custom) << "the HAND pointer";
    EXPECT_EQ(Main().CurrentCell(), (Cell{1, 10}));
    EXPECT_TRUE(SameArea(Main().Screen(), kBoardX + State().screen.CellX(1),
                         kBoardY + BoardScreen::CellY(10), SheetCell(3, kHoverRow), 0, 0,
                         kCellWidth, kCellHeight))
        << "the highlight is refreshed onto the screen";

    // Moving inside the block keeps the highlight.
    const Point inside = WindowPixel({1, 10});
    MoveTo(inside.x + 20, inside.y + 10);
    EXPECT_TRUE(CellShows({1, 10}, SheetCell(3, kHoverRow)));

    PointAtCell({1, 5});  // above column 1's five blocks
    EXPECT_TRUE(CellShows({1, 10}, SheetCell(3, kNormalRow)));
    EXPECT_TRUE(CellShows({1, 5}, SheetCell(0, kNormalRow)));
    EXPECT_EQ(backend.PointerOver(Main()), PointerShape::Arrow);
    EXPECT_EQ(Main().CurrentCell(), (Cell{1, 5}));
    EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, BoardPicture(State()), 0, 0, 768, 528))
        << "no highlight is left anywhere";
    EXPECT_TRUE(SameArea(Main().Screen(), kBoardX + State().screen.CellX(1),
                         kBoardY + BoardScreen::CellY(10), SheetCell(3, kNormalRow), 0, 0,
                         kCellWidth, kCellHeight));
}

TEST_F(BoardView, HoverLeftOfColumn0HighlightsColumn0) {
    // Up to 95 pixels left of column 0 still counts as column 0 (truncation toward zero).
    MoveTo(kBoardX + State().screen.BoardLeft - 95, kBoardY + BoardScreen::CellY(10) + 5);
    EXPECT_TRUE(CellShows({0, 10}, SheetCell(4, kHoverRow)));
    EXPECT_EQ(backend.PointerOver(Main()), PointerShape::Custom);
}

TEST_F(BoardView, PressMoreThan95PixelsLeftOfColumn0DoesNothing) {
    const GameSnapshot before = Snapshot();
    const int column0 = kBoardX + State().screen.BoardLeft;
    ClickAt(column0 - 96, kBoardY + BoardScreen::CellY(10) + 5);
    EXPECT_EQ(State().position.Board, before.game.position.Board);
    EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, BoardPicture(State()), 0, 0, 768, 528));
    // One pixel nearer is column 0: its two 4s break. (Without the pause the second press
    // would be the second half of a double-click, which the board does not take.)
    Pause();
    ClickAt(column0 - 95, kBoardY + BoardScreen::CellY(10) + 5);
    EXPECT_EQ(State().position.Score, 3);
}

TEST_F(BoardView, PressOnALoneValueShowsThePressedPictureAndChangesNothingElse) {
    const GameSnapshot before = Snapshot();
    const Surface scoreBar = Main().PicScore.Image();
    PressCell({3, 10});  // the only 2 of the bottom row

    EXPECT_TRUE(CellShows({3, 10}, SheetCell(2, kPressedRow)));
    EXPECT_EQ(State().position.Board, before.game.position.Board);
    EXPECT_EQ(State().position.Score, 0);
    EXPECT_EQ(State().position.BlocksLeft, 20);
    EXPECT_EQ(Player().RecordTable, before.progress.RecordTable);
    EXPECT_FALSE(State().position.AttemptCounted);
    EXPECT_FALSE(State().screen.BoardLocked);
    EXPECT_TRUE(backend.PlayedWaves().empty());
    EXPECT_TRUE(SameArea(Main().PicScore.Image(), 0, 0, scoreBar, 0, 0, 800, 48));

    // Apart from the pressed cell the board is as built.
    Surface expected = BoardPicture(State());
    const Surface pressed = SheetCell(2, kPressedRow);
    BitBlt(expected, State().screen.CellX(3), BoardScreen::CellY(10), kCellWidth, kCellHeight,
           pressed, 0, 0);
    EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, expected, 0, 0, 768, 528));

    // The next move inside the block turns the pressed picture into the hover picture.
    const Point inside = WindowPixel({3, 10});
    MoveTo(inside.x + 1, inside.y);
    EXPECT_TRUE(CellShows({3, 10}, SheetCell(2, kHoverRow)));
}

}  // namespace
}  // namespace bm::testing_game
