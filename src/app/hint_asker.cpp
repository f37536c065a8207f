/*
 * Runs a hint search as a background job that returns a closure, which carries the result back to
 * the event loop. Ask sets the asking flag before handing the job over, and the closure that
 * arrives clears it, after success and failure alike. The job works on its own copies of the board
 * and size, and only the closure touches the listener.
 */
#include "app/hint_asker.h"

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

namespace bm {
namespace {

void SayHintFailed(const char* why) {
    std::fprintf(stderr, "brindlemoss: the hint could not be worked out (%s); H asks again\n", why);
}

}  // namespace

HintAsker::HintAsker(WindowSystem& system, Answer answer, std::size_t tableBytes)
    : system_(system),
      tableBytes_(tableBytes),
      solver_(std::make_shared<std::optional<Solver>>()),
      listener_(std::make_shared<Listener>(Listener{std::move(answer)})) {}

HintAsker::~HintAsker() = default;

bool HintAsker::Ask(const Board& board, const BoardSize& size) {
    if (listener_->asking) return false;
    listener_->asking = true;
    BackgroundJob job = [solver = solver_, bytes = tableBytes_, board, size,
                         listener = std::weak_ptr(listener_)]() -> Arrival {
        try {
            if (!*solver) solver->emplace(bytes);
            const Hint hint = FindHint(**solver, board, size);
            return [listener, board, hint] {
                const std::shared_ptr<Listener> heard = listener.lock();
                if (!heard) return;
                // Cleared before the answer runs, so the answer may itself call Ask.
                heard->asking = false;
                heard->answer(board, hint);
            };
        } catch (const std::exception& failure) {
            // A search cut short may leave the solver half-way: the next hint starts a new one.
            solver->reset();
            // The reason is copied into a string because the exception is gone when the closure
            // runs.
            return [listener, why = std::string(failure.what())] {
                const std::shared_ptr<Listener> heard = listener.lock();
                if (!heard) return;
                heard->asking = false;
                SayHintFailed(why.c_str());
            };
        }
    };
    try {
        system_.RunInBackground(std::move(job));
    } catch (const std::exception& failure) {
        // No closure will come to clear the flag, and left set it would refuse every later hint.
        listener_->asking = false;
        SayHintFailed(failure.what());
        return false;
    }
    return true;
}

}  // namespace bm
