/*
 * Turns a level number into a playable position, and steps between levels and through the history
 * of moves. BuildLevel sets the state without touching a view; MakeMap adds the showing and the
 * judging, and previous, restart and next all end in it. Undo and redo skip the build: they put a
 * stored position back, then show and judge it.
 */
#include "game/level.h"

#include <string>
#include <vector>

#include "game/catalogue.h"
#include "game/generator.h"
#include "records/level_record.h"

namespace bm {
namespace {

// Column j of the layout lists its blocks from the bottom row upward.
void LayOutCatalogueLevel(Game& game, const std::vector<std::u16string>& layout) {
    for (int column = 0; column < static_cast<int>(layout.size()); ++column) {
        const std::u16string& blocks = layout[column];
        for (int i = 0; i < static_cast<int>(blocks.size()); ++i) {
            // The first digit lands on the bottom row: with MaxRow 10, the third digit (i = 2)
            // goes to row 8.
            game.position.Board.Set(game.size.MaxRow - i, column, blocks[i] - u'0');
            ++game.position.BlocksLeft;
        }
    }
    // Centres the level's columns on x = 384 of the board surface.
    game.screen.BoardLeft = 336 - 48 * (static_cast<int>(layout.size()) - 1);
}

}  // namespace

// Stepping off one end comes round to the other: 0 gives the last level, one past the last gives
// 1.
int WrappedLevel(int level, int bonusLevelCount) {
    const int last = LastLevel(bonusLevelCount);
    if (level <= 0) return last;
    if (level > last) return 1;
    return level;
}

void CorrectLevelRange(Progress& progress) {
    progress.CurrentLevel = WrappedLevel(progress.CurrentLevel, progress.BonusLevelCount);
}

void BuildLevel(Game& game, Progress& progress) {
    game.position.Board.Clear();
    game.screen.BoardLocked = false;
    CorrectLevelRange(progress);
    game.services.Random.Restart();
    // Seeding comes after the range correction, so the seed is the number of the level really
    // built.
    game.services.Random.Seed(progress.CurrentLevel);
    game.position.AttemptCounted = false;
    // The catalogue layout counts its blocks up from this zero.
    game.position.BlocksLeft = 0;
    game.position.Score = 0;
    const std::vector<std::u16string> layout = LevelLayout(progress.CurrentLevel);
    game.position.BlockSet = BlockSetFor(progress.CurrentLevel);
    if (IsCatalogueLayout(layout)) {
        LayOutCatalogueLevel(game, layout);
    } else {
        MakeMapAuto(game, progress.CurrentLevel);
    }
    // Taken last, so that the history starts from the finished board and not an empty one.
    game.history.Start(game.position);
}

void WriteScore(Progress& progress, GameView& view) {
    CorrectLevelRange(progress);
    view.ShowScore();
}

Judgement MakeMap(Game& game, Progress& progress, GameView& view) {
    BuildLevel(game, progress);
    view.UseBlockSet(game.position.BlockSet);
    WriteScore(progress, view);
    // BuildLevel has unlocked the board, so a level lost from the start is locked only here,
    // before it is shown.
    const Judgement judgement = JudgeAndLock(game);
    view.ShowBoard(judgement);
    view.LevelBuilt(progress.CurrentLevel);
    return judgement;
}

Judgement MakeMap(Game& game, Progress& progress) {
    NullView view;
    return MakeMap(game, progress, view);
}

Judgement PreviousLevel(Game& game, Progress& progress, GameView& view) {
    // From level 1 this gives 0, which WriteScore wraps to the last level before the score is
    // shown.
    --progress.CurrentLevel;
    WriteScore(progress, view);
    return MakeMap(game, progress, view);
}

Judgement RestartLevel(Game& game, Progress& progress, GameView& view) {
    return MakeMap(game, progress, view);
}

Judgement NextLevel(Game& game, Progress& progress, GameView& view) {
    ++progress.CurrentLevel;
    WriteScore(progress, view);
    return MakeMap(game, progress, view);
}

Judgement NextLevel(Game& game, Progress& progress) {
    NullView view;
    return NextLevel(game, progress, view);
}

namespace {

// The history's position on the board, shown and judged as after a build.
void ShowHistoryPosition(Game& game, Progress& progress, GameView& view) {
    // The stored position carries the flag from when it was saved. Keeping the present one stops
    // an undo from forgetting that the attempt was counted.
    const bool counted = game.position.AttemptCounted;
    game.position = game.history.Now();
    game.position.AttemptCounted = counted;
    // Lifts the lock of a lost position that was just undone; JudgeAndLock sets it again if this
    // one is lost too.
    game.screen.BoardLocked = false;
    WriteScore(progress, view);
    view.ShowBoard(JudgeAndLock(game));
}

}  // namespace

bool UndoMove(Game& game, Progress& progress, GameView& view) {
    // When the history has no step to give, the position and the view stay as they are.
    if (!game.history.Undo()) return false;
    ShowHistoryPosition(game, progress, view);
    return true;
}

bool RedoMove(Game& game, Progress& progress, GameView& view) {
    if (!game.history.Redo()) return false;
    ShowHistoryPosition(game, progress, view);
    return true;
}

}  // namespace bm
