#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/board.h"
#include "game/game_state.h"
#include "game/hint.h"
#include "game/solver.h"
#include "platform/window_system.h"

namespace bm {

// Hints worked out away from the window, by one solver that lives for the run: its table of
// proven losses and its last win serve every later hint. One question at a time; the answer
// comes from the event loop with the board it is about, which may have changed since. A question
// that fails (no worker could start, the solver's table could not be had) is said on stderr and
// forgotten, so the next one is asked anew.
class HintAsker {
  public:
    using Answer = std::function<void(const Board& askedAbout, const Hint& hint)>;

    // `tableBytes`: the solver's table of proven losses.
    HintAsker(WindowSystem& system, Answer answer, std::size_t tableBytes = kSolverTableBytes);
    // An answer still on its way is dropped.
    ~HintAsker();
    HintAsker(const HintAsker&) = delete;
    HintAsker& operator=(const HintAsker&) = delete;

    // False, asking nothing, while the last question is unanswered, or when it cannot be asked.
    bool Ask(const Board& board, const BoardSize& size);

  private:
    // What the answer reaches; the arrival holds it weakly, so an asker gone meanwhile hears
    // nothing.
    struct Listener {
        Answer answer;
        bool asking = false;
    };

    WindowSystem& system_;
    std::size_t tableBytes_;
    // Made by the first hint (its table is 4 MB) and used by the worker alone; the jobs share
    // it, so it outlives a job still running.
    std::shared_ptr<std::optional<Solver>> solver_;
    std::shared_ptr<Listener> listener_;
};

}  // namespace bm
