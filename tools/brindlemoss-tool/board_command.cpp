// board: builds a level, applies presses and prints the resulting state as JSON.
#include <cstdio>
#include <optional>
#include <string>

#include "command.h"
#include "level_presses.h"
#include "platform/posix_file_ops.h"
#include "records/records_file.h"

namespace bm::tool {
namespace {

// Joins the text by hand without escaping, which holds because the values are all numbers or
// booleans. The keys and their order are the command's output format.
std::string ToJson(const Game& game, const Progress& progress, const Judgement& judgement) {
    std::string json = "{\"level\":" + std::to_string(progress.CurrentLevel) +
                       ",\"max_column\":" + std::to_string(game.size.MaxColumn) +
                       ",\"board_left\":" + std::to_string(game.screen.BoardLeft) +
                       ",\"block_set\":" + std::to_string(game.position.BlockSet) +
                       ",\"blocks_left\":" + std::to_string(game.position.BlocksLeft) +
                       ",\"score\":" + std::to_string(game.position.Score) +
                       ",\"locked\":" + (game.screen.BoardLocked ? "true" : "false") +
                       ",\"bonus_level_count\":" + std::to_string(progress.BonusLevelCount) +
                       ",\"doomed\":[";
    for (std::size_t i = 0; i < judgement.DoomedCells.size(); ++i) {
        // A doomed cell is written column first, while the board is a list of rows: the cell [2,5]
        // is found at board[5][2].
        const Cell cell = judgement.DoomedCells[i];
        json += i ? ",[" : "[";
        json += std::to_string(cell.column) + ',' + std::to_string(cell.row) + ']';
    }
    json += "],\"board\":[";
    for (int row = 0; row < kBoardRows; ++row) {
        json += row ? ",[" : "[";
        for (int column = 0; column < kBoardColumns; ++column) {
            if (column) json += ',';
            json += std::to_string(game.position.Board.At(row, column));
        }
        json += ']';
    }
    return json + "]}";
}

// Arguments are parsed completely before a game is created, so a usage error plays nothing and
// prints no JSON.
int RunBoard(std::span<const std::string> args) {
    LevelPresses parsed;
    if (const std::optional<std::string> complaint = ParseLevelPresses(args, "board", parsed)) {
        return UsageError(*complaint);
    }
    Game game;
    Progress progress;
    const Judgement judgement = PlayLevelPresses(parsed, game, progress);
    PosixFileOps system;
    // Records are saved only when an output file was named, and before the JSON is printed. A
    // failed save therefore leaves standard output empty and returns 1, so a script never takes
    // the state for a full success.
    if (parsed.records.out &&
        !SaveRecords(*parsed.records.out, progress.RecordTable, progress.BonusLevelCount, system)) {
        std::fprintf(stderr, "brindlemoss-tool: cannot write %s\n", parsed.records.out->c_str());
        return 1;
    }
    std::printf("%s\n", ToJson(game, progress, judgement).c_str());
    return 0;
}

// Constructed during static initialisation, before main runs.
const CommandRegistration kBoard{
    "board", "board [--records-in FILE] [--records-out FILE] LEVEL [X,Y ...]", RunBoard};

}  // namespace
}  // namespace bm::tool
