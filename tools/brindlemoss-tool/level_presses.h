#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "arguments.h"
#include "game/game_state.h"
#include "game/judgement.h"
#include "records/progress.h"

namespace bm::tool {

// "[--records-in FILE] [--records-out FILE] LEVEL [X,Y ...]": a level and presses on it.
struct LevelPresses {
    RecordsOptions records;
    int level = 0;
    std::vector<PixelPoint> presses;
};

// Fills `parsed`, or returns the one-line complaint; `command` names the command in it.
std::optional<std::string> ParseLevelPresses(std::span<const std::string> args,
                                             const std::string& command, LevelPresses& parsed);

// Builds the level with the records read from --records-in (which may open the levels above
// 500), applies the presses, and returns the last judgement made.
Judgement PlayLevelPresses(const LevelPresses& parsed, Game& game, Progress& progress);

}  // namespace bm::tool
