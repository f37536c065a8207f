// solve: builds a level, applies presses and decides whether the position can still be cleared.
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "command.h"
#include "game/solver.h"
#include "level_presses.h"

namespace bm::tool {
namespace {

// Enough for any level from its first position with the default table.
constexpr std::uint64_t kBudget = std::numeric_limits<std::uint64_t>::max();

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

int RunSolve(std::span<const std::string> args) {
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
    const SolveResult result = solver.Solve(game.position.Board, game.size, kBudget);
    const auto taken = std::chrono::steady_clock::now() - start;
    std::printf("%s\npositions %llu\nms %lld\n", VerdictLine(result, game.screen).c_str(),
                static_cast<unsigned long long>(result.positionsVisited),
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(taken).count()));
    return 0;
}

const CommandRegistration kSolve{"solve", "solve [--records-in FILE] LEVEL [X,Y ...]", RunSolve};

}  // namespace
}  // namespace bm::tool
