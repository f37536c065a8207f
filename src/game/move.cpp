#include "game/move.h"

#include "game/first_position.h"
#include "game/level.h"
#include "records/level_record.h"
#include "records/time_stamp.h"

namespace bm {

bool PressCounts(const BoardScreen& screen, const Board& board, Cell cell) {
    if (screen.BoardLocked) return false;
    if (cell.column < 0 || cell.column >= kBoardColumns || cell.row >= kBoardRows) return false;
    return board.At(cell.row, cell.column) >= 1;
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
    if (oldClearCount != 0 || progress.CurrentRecord().ClearCount <= 0) return false;
    // A level that cannot be cleared from its first position is not waited for.
    if (UnlockedBonusLevels(progress.RecordTable, SolverProvesUnclearable) == 0) return false;
    for (int level = kRegularLevels + 1; level <= kRegularLevels + kBonusLevels; ++level) {
        if (progress.RecordTable[level].ClearCount == 1) return false;
    }
    return true;
}

void Ending(Progress& progress) {
    progress.BonusLevelCount = kBonusLevels;
}

namespace {

// The position after the fall judged and shown.
Judgement JudgeAndShow(Game& game, GameView& view) {
    const Judgement judgement = JudgeAndLock(game);
    view.ShowBoard(judgement);
    return judgement;
}

void ClearSequence(Game& game, Progress& progress, GameView& view, PressOutcome& outcome) {
    JudgeAndShow(game, view);
    const int old = CountClear(progress.CurrentRecord());
    view.KeepRecords();
    view.ShowCheer(GameClear(game.services.Random, game.screen));
    view.Pause(0.5);
    outcome.cleared = true;
    outcome.ending = EndingDue(progress, old);
    if (outcome.ending) {
        view.ShowEnding();
        Ending(progress);
    }
    outcome.judgement = NextLevel(game, progress, view);
}

}  // namespace

PressOutcome Press(Game& game, Progress& progress, GameView& view, Cell cell) {
    PressOutcome outcome;
    if (!PressCounts(game.screen, game.position.Board, cell)) return outcome;
    view.ShowPressed(cell);
    const MoveResult move = ResolveMove(game.position, game.size, cell);
    if (!move.IsMove()) return outcome;
    // The leftmost block breaks first, and its first break frame is its hover look: a pressed
    // leftmost block would lose its pressed look before any screen could show it, and the player
    // would see nothing change until the second frame. It keeps the look one frame's time.
    if (move.broken.front().cell == cell) view.Pause(kBreakFrameSeconds);
    for (const BrokenBlock& block : move.broken) {
        view.ShowBreak(block.cell);
        BreakBlock(game.position, progress.CurrentRecord(), block.cell, block.points,
                   game.services.LocalNow());
        view.ShowEmptied(block.cell);
        WriteScore(progress, view);
        ++outcome.broken;
    }
    // The breaks left the position the move reached, but for the fall.
    game.position = move.after;
    if (move.cleared) {
        ClearSequence(game, progress, view, outcome);
        return outcome;
    }
    outcome.judgement = JudgeAndShow(game, view);
    game.history.Add(game.position, cell);
    return outcome;
}

PressOutcome ApplyPress(Game& game, Progress& progress, Cell cell) {
    NullView view;
    return Press(game, progress, view, cell);
}

}  // namespace bm
