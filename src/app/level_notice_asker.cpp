/*
 * Checks a level's first position in a background job and calls back only when the solver proves
 * it lost, handing the build number through unchanged. Unlike hints, questions may pile up: each
 * Ask queues its own job on the one shared solver, which has no lock, so jobs must not overlap.
 */
#include "app/level_notice_asker.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "game/first_position.h"

namespace bm {

LevelNoticeAsker::LevelNoticeAsker(WindowSystem& system, Lost lost)
    : system_(system),
      solver_(std::make_shared<std::optional<Solver>>()),
      lost_(std::make_shared<Lost>(std::move(lost))) {}

LevelNoticeAsker::~LevelNoticeAsker() = default;

void LevelNoticeAsker::Ask(int level, int build) {
    try {
        system_.RunInBackground(
            [solver = solver_, level, build, heard = std::weak_ptr(lost_)]() -> Arrival {
                if (!*solver) solver->emplace(kFirstPositionTableBytes);
                // The job has to return an Arrival, so no news is an empty closure.
                if (!CannotBeClearedFromTheStart(**solver, level)) return [] {};
                return [heard, build] {
                    if (const std::shared_ptr<Lost> lost = heard.lock()) (*lost)(build);
                };
            });
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "brindlemoss: whether the level can be cleared is not known (%s)\n",
                     failure.what());
    }
}

}  // namespace bm
