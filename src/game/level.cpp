#include "game/level.h"

#include <string>
#include <vector>

#include "game/catalogue.h"
#include "game/generator.h"
#include "records/level_record.h"

namespace bm {
namespace {

// Column j of the layout lists its blocks from the bottom row upward.
void LayOutCatalogueLevel(GameState& state, const std::vector<std::u16string>& layout) {
    for (int column = 0; column < static_cast<int>(layout.size()); ++column) {
        const std::u16string& blocks = layout[column];
        for (int i = 0; i < static_cast<int>(blocks.size()); ++i) {
            state.Board.Set(state.MaxRow - i, column, blocks[i] - u'0');
            ++state.BlocksLeft;
        }
    }
    // Centres the level's columns on x = 384 of the board surface.
    state.BoardLeft = 336 - 48 * (static_cast<int>(layout.size()) - 1);
}

}  // namespace

void CorrectLevelRange(GameState& state) {
    const int last = LastLevel(state.BonusLevelCount);
    if (state.CurrentLevel <= 0) state.CurrentLevel = last;
    if (state.CurrentLevel > last) state.CurrentLevel = 1;
}

void BuildLevel(GameState& state) {
    state.Board.Clear();
    state.BoardLocked = false;
    CorrectLevelRange(state);
    state.Random.Restart();
    state.Random.Seed(state.CurrentLevel);
    state.AttemptCounted = false;
    state.BlocksLeft = 0;
    state.Score = 0;
    const std::vector<std::u16string> layout = LevelLayout(state.CurrentLevel);
    state.BlockSet = BlockSetFor(state.CurrentLevel);
    if (IsCatalogueLayout(layout)) {
        LayOutCatalogueLevel(state, layout);
    } else {
        MakeMapAuto(state);
    }
}

void WriteScore(GameState& state, GameView& view) {
    CorrectLevelRange(state);
    view.ShowScore();
}

Judgement MakeMap(GameState& state, GameView& view) {
    BuildLevel(state);
    view.UseBlockSet(state.BlockSet);
    WriteScore(state, view);
    const Judgement judgement = JudgeAndLock(state);
    view.ShowBoard(judgement);
    return judgement;
}

Judgement MakeMap(GameState& state) {
    NullView view;
    return MakeMap(state, view);
}

Judgement PreviousLevel(GameState& state, GameView& view) {
    --state.CurrentLevel;
    WriteScore(state, view);
    return MakeMap(state, view);
}

Judgement RestartLevel(GameState& state, GameView& view) {
    return MakeMap(state, view);
}

Judgement NextLevel(GameState& state, GameView& view) {
    ++state.CurrentLevel;
    WriteScore(state, view);
    return MakeMap(state, view);
}

Judgement NextLevel(GameState& state) {
    NullView view;
    return NextLevel(state, view);
}

}  // namespace bm
