/*
 * Carries out a press from the check of the cell to the new position. The matching columns are
 * gathered once, then the blocks break one at a time, each updating score and records and being
 * shown before the next. If blocks remain, they fall, the board is judged and the position joins
 * the history. If none remain, the clear is counted and the next level is built, which starts a
 * history of its own.
 */
#include "game/move.h"

#include "game/level.h"
#include "records/level_record.h"
#include "records/time_stamp.h"

namespace bm {

bool PressCounts(const BoardScreen& screen, const Board& board, Cell cell) {
    if (screen.BoardLocked) return false;
    if (cell.column < 0 || cell.column >= kBoardColumns || cell.row >= kBoardRows) return false;
    return board.At(cell.row, cell.column) >= 1;
}

std::vector<int> EqualBlocksInRow(const Board& board, const BoardSize& size, Cell cell) {
    // The cell must hold a block: an empty one would match the other empty cells of its row.
    const int value = board.At(cell.row, cell.column);
    std::vector<int> columns;
    for (int column = 0; column <= size.MaxColumn; ++column) {
        if (board.At(cell.row, column) == value) columns.push_back(column);
    }
    return columns;
}

void BreakBlock(Position& position, LevelRecord& record, Cell cell, int k,
                const LocalDateTime& now) {
    if (!position.AttemptCounted) {
        record.PlayCount = SaturatingIncrement(record.PlayCount);
        position.AttemptCounted = true;
    }
    position.Board.Set(cell.row, cell.column, 0);
    --position.BlocksLeft;
    // Since k grows with each break, a move of three blocks scores 1 + 2 + 3 = 6.
    position.Score += k;
    const std::u16string stamp = TimeStamp(now);
    // An equal score leaves the best score and its time as they are, while the last play time
    // below is stamped at every break.
    if (position.Score > record.BestScore) {
        record.BestScore = position.Score;
        record.BestScoreTime = stamp;
    }
    record.LastPlayTime = stamp;
}

bool BoardCleared(const Position& position) {
    return position.BlocksLeft <= 0;
}

void MapRefresh(Board& board, const BoardSize& size) {
    for (int row = size.MaxRow; row >= 1; --row) {
        for (int column = 0; column <= size.MaxColumn; ++column) {
            // An empty cell takes the block above and passes the gap upward, so one gap at the
            // bottom lowers the whole column by one row. With two gaps stacked, the blocks above
            // would still drop only one row, so the board must be settled between moves.
            if (board.At(row, column) != 0) continue;
            board.Set(row, column, board.At(row - 1, column));
            board.Set(row - 1, column, 0);
        }
    }
}

int CountClear(LevelRecord& record) {
    const int old = record.ClearCount;
    record.ClearCount = SaturatingIncrement(record.ClearCount);
    return old;
}

CheerWordChoice GameClear(RandomGenerator& random, BoardScreen& screen) {
    const CheerWordChoice words = PickCheerWords(random);
    screen.BoardLocked = true;
    return words;
}

bool EndingDue(const Progress& progress, int oldClearCount) {
    // The clear has already been counted here, so a first clear shows as an old count of 0 with
    // the record now above 0.
    if (oldClearCount != 0 || progress.CurrentRecord().ClearCount <= 0) return false;
    for (int level = 1; level <= kRegularLevels; ++level) {
        if (progress.RecordTable[level].ClearCount == 0) return false;
    }
    for (int level = kRegularLevels + 1; level <= kRegularLevels + kBonusLevels; ++level) {
        if (progress.RecordTable[level].ClearCount == 1) return false;
    }
    return true;
}

void Ending(Progress& progress) {
    progress.BonusLevelCount = kBonusLevels;
}

namespace {

// The fall, then the judgement of the new position, shown.
Judgement FallAndJudge(Game& game, GameView& view) {
    MapRefresh(game.position.Board, game.size);
    const Judgement judgement = JudgeAndLock(game);
    view.ShowBoard(judgement);
    return judgement;
}

void ClearSequence(Game& game, Progress& progress, GameView& view, PressOutcome& outcome) {
    FallAndJudge(game, view);
    // Counted before the records are kept, so that they include this clear, and before NextLevel
    // changes which record is the current one.
    const int old = CountClear(progress.CurrentRecord());
    view.KeepRecords();
    view.ShowCheer(GameClear(game.services.Random, game.screen));
    view.Pause(0.5);
    outcome.cleared = true;
    outcome.ending = EndingDue(progress, old);
    if (outcome.ending) {
        view.ShowEnding();
        // Opens the bonus levels before NextLevel runs, so that the step to the next level wraps
        // within the wider range.
        Ending(progress);
    }
    outcome.judgement = NextLevel(game, progress, view);
}

}  // namespace

PressOutcome Press(Game& game, Progress& progress, GameView& view, Cell cell) {
    PressOutcome outcome;
    if (!PressCounts(game.screen, game.position.Board, cell)) return outcome;
    view.ShowPressed(cell);
    const std::vector<int> columns = EqualBlocksInRow(game.position.Board, game.size, cell);
    // A single block leaves the board, score and records untouched, though its pressed look has
    // been shown.
    if (columns.size() < 2) return outcome;
    // The leftmost block breaks first, and its first break frame is its hover look: a pressed
    // leftmost block would lose its pressed look before any screen could show it, and the player
    // would see nothing change until the second frame. It keeps the look one frame's time.
    if (columns.front() == cell.column) view.Pause(kBreakFrameSeconds);
    for (const int column : columns) {
        const Cell broken{column, cell.row};
        view.ShowBreak(broken);
        // The count is raised first, so the first block gets k = 1.
        BreakBlock(game.position, progress.CurrentRecord(), broken, ++outcome.broken,
                   game.services.LocalNow());
        view.ShowEmptied(broken);
        WriteScore(progress, view);
        // Returns without adding to the history, because the clear sequence has already replaced
        // the position with the next level's.
        if (BoardCleared(game.position)) {
            ClearSequence(game, progress, view, outcome);
            return outcome;
        }
    }
    outcome.judgement = FallAndJudge(game, view);
    // Added after the fall, so undo and redo always bring back a settled board.
    game.history.Add(game.position);
    return outcome;
}

PressOutcome ApplyPress(Game& game, Progress& progress, Cell cell) {
    NullView view;
    return Press(game, progress, view, cell);
}

}  // namespace bm
