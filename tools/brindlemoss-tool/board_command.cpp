// board: builds a level, applies presses and prints the resulting state as JSON.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "command.h"
#include "game/level.h"
#include "game/move.h"
#include "platform/local_time.h"
#include "platform/posix_file_ops.h"
#include "records/records_file.h"

namespace bm::tool {
namespace {

struct BoardArguments {
    RecordsOptions records;
    int level = 0;
    std::vector<PixelPoint> presses;
};

// Fills `parsed`, or returns the one-line complaint.
std::optional<std::string> ParseArguments(std::span<const std::string> args,
                                          BoardArguments& parsed) {
    std::size_t i = 0;
    if (auto complaint = ParseRecordsOptions(args, i, parsed.records)) return complaint;
    if (i >= args.size()) return std::string("board needs a LEVEL");
    const std::optional<int> level = ParseNumber<int>(args[i]);
    if (!level) return "LEVEL is not a whole number: " + args[i];
    parsed.level = *level;
    for (++i; i < args.size(); ++i) {
        const auto press = ParsePoint(args[i]);
        if (!press) return "a press is X,Y in whole pixels, not " + args[i];
        parsed.presses.push_back(*press);
    }
    return std::nullopt;
}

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

int RunBoard(std::span<const std::string> args) {
    BoardArguments parsed;
    if (const std::optional<std::string> complaint = ParseArguments(args, parsed)) {
        return UsageError(*complaint);
    }
    Game game;
    game.services.LocalNow = SystemLocalTime;
    Progress progress;
    PosixFileOps system;
    if (parsed.records.in)
        progress.BonusLevelCount = LoadRecords(*parsed.records.in, progress.RecordTable, system);
    progress.CurrentLevel = parsed.level;
    Judgement judgement = MakeMap(game, progress);
    for (const PixelPoint& press : parsed.presses) {
        PressOutcome outcome = ApplyPress(game, progress, press.x, press.y);
        if (outcome.judgement) judgement = std::move(*outcome.judgement);
    }
    if (parsed.records.out &&
        !SaveRecords(*parsed.records.out, progress.RecordTable, progress.BonusLevelCount, system)) {
        std::fprintf(stderr, "brindlemoss-tool: cannot write %s\n", parsed.records.out->c_str());
        return 1;
    }
    std::printf("%s\n", ToJson(game, progress, judgement).c_str());
    return 0;
}

const CommandRegistration kBoard{
    "board", "board [--records-in FILE] [--records-out FILE] LEVEL [X,Y ...]", RunBoard};

}  // namespace
}  // namespace bm::tool
