/*
 * Turns a command's words into a level with presses, then plays them on a newly made map. Parsing
 * stops at the first bad word with a complaint, possibly leaving the result half filled, so play
 * it only when nothing was returned.
 */
#include "level_presses.h"

#include "game/first_position.h"
#include "game/level.h"
#include "game/move.h"
#include "platform/local_time.h"
#include "platform/posix_file_ops.h"
#include "records/records_file.h"

namespace bm::tool {

std::optional<std::string> ParseLevelPresses(std::span<const std::string> args,
                                             const std::string& command, LevelPresses& parsed) {
    std::size_t i = 0;
    // Leaves i at the first word without a leading "--"; as no language is passed, "--lang" is
    // refused as unknown.
    if (auto complaint = ParseRecordsOptions(args, i, parsed.records)) return complaint;
    if (i >= args.size()) return command + " needs a LEVEL";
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

Judgement PlayLevelPresses(const LevelPresses& parsed, Game& game, Progress& progress) {
    game.services.LocalNow = SystemLocalTime;
    PosixFileOps system;
    // Loaded before MakeMap, because the records can open further levels.
    if (parsed.records.in)
        progress.BonusLevelCount =
            LoadRecords(*parsed.records.in, progress.RecordTable, system, SolverProvesUnclearable);
    progress.CurrentLevel = parsed.level;
    Judgement judgement = MakeMap(game, progress);
    for (const PixelPoint& press : parsed.presses) {
        PressOutcome outcome =
            ApplyPress(game, progress, game.screen.CellAtPixel(press.x, press.y));
        // A press without a judgement keeps the earlier one; with no presses, MakeMap's is
        // returned.
        if (outcome.judgement) judgement = std::move(*outcome.judgement);
    }
    return judgement;
}

}  // namespace bm::tool
