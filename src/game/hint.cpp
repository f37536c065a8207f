/*
 * Turns what the solver finds into what the player is shown. A winning line shrinks to its first
 * press and a proven loss becomes a notice; whatever gives neither leaves the hint at its default,
 * NoHint.
 */
#include "game/hint.h"

namespace bm {

Hint FindHint(Solver& solver, const Board& board, const BoardSize& size, std::uint64_t budget) {
    const SolveResult result = solver.Solve(board, size, budget);
    Hint hint;
    hint.positionsVisited = result.positionsVisited;
    switch (result.verdict) {
        case SolveVerdict::Winnable:
            // An empty board is won with no press left to show.
            if (!result.moves.empty()) {
                hint.kind = HintKind::Press;
                hint.press = result.moves.front();
            }
            // An empty board also leaves here as NoHint.
            break;
        case SolveVerdict::Lost:
            hint.kind = HintKind::CannotBeCleared;
            break;
        case SolveVerdict::Unknown:
            break;
    }
    return hint;
}

TextId NoticeText(HintKind kind) {
    return kind == HintKind::CannotBeCleared ? TextId::CannotBeCleared : TextId::NoHint;
}

}  // namespace bm
