// libFuzzer target for the play state: whatever the bytes, reading them and resuming from what
// they hold must neither crash, nor hang, nor touch memory out of bounds, and a state refused
// must leave level 1 on the board.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/level.h"
#include "game/play_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > bm::kMaxPlayStateBytes) return 0;
    std::string why;
    const auto state =
        bm::ParsePlayState(std::string_view(reinterpret_cast<const char*>(data), size), why);
    if (!state) return 0;
    bm::Game game;
    bm::Progress progress;
    // Both ranges of open levels, chosen by the length of the input.
    progress.BonusLevelCount = size % 2 == 0 ? bm::kBonusLevels : 0;
    bm::MakeMap(game, progress);
    bm::NullView view;
    if (!bm::ResumePlay(game, progress, view, *state, why) && progress.CurrentLevel != 1)
        std::abort();
    return 0;
}
