#include "game/move.h"

#include <cstdint>

#include "game/level.h"
#include "records/level_record.h"
#include "records/time_stamp.h"

namespace bm {

Cell CellAtPixel(const GameState& state, int x, int y) {
    // In 64 bits: a pixel far left of the board must not overflow the subtraction.
    const std::int64_t column = (std::int64_t{x} - state.BoardLeft) / kCellWidth;
    return {static_cast<int>(column), y / kCellHeight};
}

std::optional<Cell> PressedCell(const GameState& state, int x, int y) {
    if (state.BoardLocked) return std::nullopt;
    const Cell cell = CellAtPixel(state, x, y);
    if (cell.column < 0 || cell.column >= kBoardColumns || cell.row >= kBoardRows) {
        return std::nullopt;
    }
    if (state.Board.At(cell.row, cell.column) < 1) return std::nullopt;
    return cell;
}

std::vector<int> EqualBlocksInRow(const GameState& state, Cell cell) {
    const int value = state.Board.At(cell.row, cell.column);
    std::vector<int> columns;
    for (int column = 0; column <= state.MaxColumn; ++column) {
        if (state.Board.At(cell.row, column) == value) columns.push_back(column);
    }
    return columns;
}

void BreakBlock(GameState& state, Cell cell, int k) {
    LevelRecord& record = state.CurrentRecord();
    if (!state.AttemptCounted) {
        record.PlayCount = SaturatingIncrement(record.PlayCount);
        state.AttemptCounted = true;
    }
    state.Board.Set(cell.row, cell.column, 0);
    --state.BlocksLeft;
    state.Score += k;
    const std::u16string now = TimeStamp(state.LocalNow());
    if (state.Score > record.BestScore) {
        record.BestScore = state.Score;
        record.BestScoreTime = now;
    }
    record.LastPlayTime = now;
}

bool BoardCleared(const GameState& state) {
    return state.BlocksLeft <= 0;
}

void MapRefresh(GameState& state) {
    for (int row = state.MaxRow; row >= 1; --row) {
        for (int column = 0; column <= state.MaxColumn; ++column) {
            if (state.Board.At(row, column) != 0) continue;
            state.Board.Set(row, column, state.Board.At(row - 1, column));
            state.Board.Set(row - 1, column, 0);
        }
    }
}

int CountClear(GameState& state) {
    LevelRecord& record = state.CurrentRecord();
    const int old = record.ClearCount;
    record.ClearCount = SaturatingIncrement(record.ClearCount);
    return old;
}

CheerWordChoice GameClear(GameState& state) {
    const CheerWordChoice words = PickCheerWords(state.Random);
    state.BoardLocked = true;
    return words;
}

bool EndingDue(const GameState& state, int oldClearCount) {
    if (oldClearCount != 0 || state.RecordTable[state.CurrentLevel].ClearCount <= 0) return false;
    for (int level = 1; level <= kRegularLevels; ++level) {
        if (state.RecordTable[level].ClearCount == 0) return false;
    }
    for (int level = kRegularLevels + 1; level <= kRegularLevels + kBonusLevels; ++level) {
        if (state.RecordTable[level].ClearCount == 1) return false;
    }
    return true;
}

void Ending(GameState& state) {
    state.BonusLevelCount = kBonusLevels;
}

namespace {

// The fall, then the judgement of the new position, shown.
Judgement FallAndJudge(GameState& state, GameView& view) {
    MapRefresh(state);
    const Judgement judgement = JudgeAndLock(state);
    view.ShowBoard(judgement);
    return judgement;
}

void ClearSequence(GameState& state, GameView& view, PressOutcome& outcome) {
    FallAndJudge(state, view);
    const int old = CountClear(state);
    view.ShowCheer(GameClear(state));
    view.Pause(0.5);
    outcome.cleared = true;
    outcome.ending = EndingDue(state, old);
    if (outcome.ending) {
        view.ShowEnding();
        Ending(state);
    }
    outcome.judgement = NextLevel(state, view);
}

}  // namespace

PressOutcome Press(GameState& state, GameView& view, int x, int y) {
    PressOutcome outcome;
    const std::optional<Cell> cell = PressedCell(state, x, y);
    if (!cell) return outcome;
    view.ShowPressed(*cell);
    const std::vector<int> columns = EqualBlocksInRow(state, *cell);
    if (columns.size() < 2) return outcome;
    for (const int column : columns) {
        const Cell broken{column, cell->row};
        view.ShowBreak(broken);
        BreakBlock(state, broken, ++outcome.broken);
        view.ShowEmptied(broken);
        WriteScore(state, view);
        if (BoardCleared(state)) {
            ClearSequence(state, view, outcome);
            return outcome;
        }
    }
    outcome.judgement = FallAndJudge(state, view);
    return outcome;
}

PressOutcome ApplyPress(GameState& state, int x, int y) {
    NullView view;
    return Press(state, view, x, y);
}

}  // namespace bm
