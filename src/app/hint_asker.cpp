/*
 * Runs the search for a hint in a background job, whose returned function then clears the pending
 * flag and delivers the answer.
 */
#include "app/hint_asker.h"

#include <utility>

namespace bm {

HintAsker::HintAsker(WindowSystem& system, Answer answer)
    : system_(system),
      solver_(std::make_shared<std::optional<Solver>>()),
      listener_(std::make_shared<Listener>(Listener{std::move(answer)})) {}

HintAsker::~HintAsker() = default;

bool HintAsker::Ask(const Board& board, const BoardSize& size) {
    if (listener_->asking) return false;
    listener_->asking = true;
    system_.RunInBackground(
        [solver = solver_, board, size, listener = std::weak_ptr(listener_)]() -> Arrival {
            if (!*solver) solver->emplace();
            const Hint hint = FindHint(**solver, board, size);
            return [listener, board, hint] {
                const std::shared_ptr<Listener> heard = listener.lock();
                if (!heard) return;
                // Cleared before the call, so the answer itself may ask the next question.
                heard->asking = false;
                heard->answer(board, hint);
            };
        });
    return true;
}

}  // namespace bm
