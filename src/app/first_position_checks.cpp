#include "app/first_position_checks.h"

#include <exception>
#include <utility>

#include "game/first_position.h"
#include "records/standings.h"

namespace bm {

FirstPositionChecks::FirstPositionChecks(WindowSystem& system, Lost lost)
    : system_(system),
      solver_(std::make_shared<std::optional<Solver>>()),
      listener_(std::make_shared<Listener>(Listener{std::move(lost)})) {}

FirstPositionChecks::~FirstPositionChecks() = default;

void FirstPositionChecks::Start() {
    listener_->running = true;
    if (!listener_->asking) AskNext(system_, solver_, listener_);
}

void FirstPositionChecks::Stop() {
    listener_->running = false;
}

void FirstPositionChecks::AskNext(WindowSystem& system,
                                  const std::shared_ptr<std::optional<Solver>>& solver,
                                  const std::shared_ptr<Listener>& listener) {
    if (!listener->running || listener->next > kAllLevels) return;
    const int level = listener->next;
    BackgroundJob job = [&system, solver, level, heard = std::weak_ptr(listener)]() -> Arrival {
        bool lost = false;
        bool failed = false;
        try {
            if (!*solver) solver->emplace(kFirstPositionTableBytes);
            lost = CannotBeClearedFromTheStart(**solver, level);
        } catch (const std::exception&) {
            // No memory for the search: a new solver tries again when the map next opens.
            solver->reset();
            failed = true;
        }
        return [&system, solver, heard, level, lost, failed] {
            const std::shared_ptr<Listener> listener = heard.lock();
            if (!listener) return;
            listener->asking = false;
            // On a failure the levels left show what the records say until the next opening.
            if (failed) {
                listener->running = false;
                return;
            }
            listener->next = level + 1;
            if (lost) listener->lost(level);
            AskNext(system, solver, listener);
        };
    };
    try {
        system.RunInBackground(std::move(job));
        listener->asking = true;
    } catch (const std::exception&) {
        // No worker thread: the map goes without the solver's answers until it next opens.
        listener->running = false;
    }
}

}  // namespace bm
