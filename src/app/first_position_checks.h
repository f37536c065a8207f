#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/solver.h"
#include "platform/window_system.h"

namespace bm {

// Works out, level by level and away from the window, which levels cannot be cleared from their
// first position, for the map of progress. One level is one job, so a hint asked meanwhile waits
// for one level's search at most; each answer comes back from the event loop. The levels asked
// about are remembered for the run: a first position never changes.
class FirstPositionChecks {
  public:
    // Told of every level proven lost from its first position.
    using Lost = std::function<void(int level)>;

    FirstPositionChecks(WindowSystem& system, Lost lost);
    // A level's search still running is finished by the worker and its answer dropped.
    ~FirstPositionChecks();
    FirstPositionChecks(const FirstPositionChecks&) = delete;
    FirstPositionChecks& operator=(const FirstPositionChecks&) = delete;

    // Goes on with the next level not yet checked, until all are or Stop. Without a worker
    // thread, or memory for the search, the checks stop where they are, as Stop does: the map
    // shows the records alone until the next Start.
    void Start();
    void Stop();

  private:
    // What the answers reach; they hold it weakly, so checks gone meanwhile hear nothing.
    struct Listener {
        Lost lost;
        int next = 1;  // the next level to check
        bool running = false;
        bool asking = false;
    };
    static void AskNext(WindowSystem& system, const std::shared_ptr<std::optional<Solver>>& solver,
                        const std::shared_ptr<Listener>& listener);

    WindowSystem& system_;
    // Made by the first job and used by the worker alone.
    std::shared_ptr<std::optional<Solver>> solver_;
    std::shared_ptr<Listener> listener_;
};

}  // namespace bm
