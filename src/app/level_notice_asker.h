#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/solver.h"
#include "platform/window_system.h"

namespace bm {

// Asks, away from the window, whether a level just built can be cleared from its first position,
// so that building a level never waits for the solver. Each answer comes from the event loop with
// the build it is about; only a proven loss is told. A question that cannot be asked is said on
// stderr and dropped.
class LevelNoticeAsker {
  public:
    // `build` counts the builds of the run, so that an answer about an older one is known.
    using Lost = std::function<void(int build)>;

    LevelNoticeAsker(WindowSystem& system, Lost lost);
    // An answer still on its way is dropped.
    ~LevelNoticeAsker();
    LevelNoticeAsker(const LevelNoticeAsker&) = delete;
    LevelNoticeAsker& operator=(const LevelNoticeAsker&) = delete;

    void Ask(int level, int build);

  private:
    WindowSystem& system_;
    // Made by the first question and used by the worker alone.
    std::shared_ptr<std::optional<Solver>> solver_;
    // What the answers reach; they hold it weakly, so an asker gone meanwhile hears nothing.
    std::shared_ptr<Lost> lost_;
};

}  // namespace bm
