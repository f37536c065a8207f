#pragma once

#include <cstddef>
#include <cstdint>

#include "game/solver.h"

namespace bm {

// Far more than any level's first position takes; a level still undecided then counts as one
// that can be cleared: only a proof sets a level aside.
inline constexpr std::uint64_t kFirstPositionBudget = 5'000'000;
// A small table of proven losses is enough for a first position.
inline constexpr std::size_t kFirstPositionTableBytes = 64u << 10;

// Whether the solver proves that `level` (1 to 999) cannot be cleared from its first position.
bool CannotBeClearedFromTheStart(Solver& solver, int level);
// The same with a solver made for the question: the test the unlock rule and the ending take.
bool SolverProvesUnclearable(int level);

}  // namespace bm
