// solve: builds a level, applies presses and decides whether the position can still be cleared.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "command.h"
#include "game/solver.h"
#include "level_presses.h"

namespace bm::tool {
namespace {

// Takes "--budget N" (positions, at least 1) out of the options before LEVEL; returns the
// one-line complaint about a bad N.
std::optional<std::string> TakeBudget(std::vector<std::string>& args, std::uint64_t& budget) {
    std::size_t i = 0;
    while (i < args.size() && args[i].starts_with("--")) {
        if (args[i] != "--budget") {
            i += 2;  // another option and its value, for the common reader
            continue;
        }
        if (i + 1 >= args.size()) return "--budget needs a value";
        const std::optional<std::uint64_t> n = ParseNumber<std::uint64_t>(args[i + 1]);
        if (!n || *n == 0)
            return "--budget takes a number of positions above 0, not " + args[i + 1];
        budget = *n;
        const auto at = args.begin() + static_cast<std::ptrdiff_t>(i);
        args.erase(at, at + 2);
    }
    return std::nullopt;
}

// "win" and a pixel inside each cell to press, the coordinates `board` takes; "lost"; "unknown".
std::string VerdictLine(const SolveResult& result, const BoardScreen& screen) {
    switch (result.verdict) {
        case SolveVerdict::Winnable: {
            std::string line = "win";
            for (const Cell& cell : result.moves) {
                line += ' ' + std::to_string(screen.CellX(cell.column) + kCellWidth / 2) + ',' +
                        std::to_string(BoardScreen::CellY(cell.row) + kCellHeight / 2);
            }
            return line;
        }
        case SolveVerdict::Lost:
            return "lost";
        case SolveVerdict::Unknown:
            break;
    }
    return "unknown";
}

int RunSolve(std::span<const std::string> given) {
    std::vector<std::string> args(given.begin(), given.end());
    std::uint64_t budget = kLongSearchBudget;
    if (const std::optional<std::string> complaint = TakeBudget(args, budget)) {
        return UsageError(*complaint);
    }
    LevelPresses parsed;
    if (const std::optional<std::string> complaint = ParseLevelPresses(args, "solve", parsed)) {
        return UsageError(*complaint);
    }
    if (parsed.records.out) return UsageError("solve writes no records file");
    Game game;
    Progress progress;
    PlayLevelPresses(parsed, game, progress);
    Solver solver;
    const auto start = std::chrono::steady_clock::now();
    const SolveResult result = solver.Solve(game.position.Board, game.size, budget);
    const auto taken = std::chrono::steady_clock::now() - start;
    std::printf("%s\npositions %llu\nms %lld\nbudget %llu\n",
                VerdictLine(result, game.screen).c_str(),
                static_cast<unsigned long long>(result.positionsVisited),
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(taken).count()),
                static_cast<unsigned long long>(budget));
    return 0;
}

const CommandRegistration kSolve{"solve", "solve [--records-in FILE] [--budget N] LEVEL [X,Y ...]",
                                 RunSolve};

}  // namespace
}  // namespace bm::tool
