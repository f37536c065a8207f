#include "app/first_position_checks.h"

#include <utility>

#include "game/game_state.h"
#include "game/level.h"
#include "records/standings.h"

namespace bm {
namespace {

// Far more than any level's first position takes: a level left undecided shows as it stands.
constexpr std::uint64_t kFirstPositionBudget = 5'000'000;
// The table of proven losses: a small one, the map's memory is counted.
constexpr std::size_t kTableBytes = 64u << 10;

bool LostFromFirstPosition(Solver& solver, int level) {
    Game game;
    Progress progress;
    progress.BonusLevelCount = kBonusLevels;
    progress.CurrentLevel = level;
    BuildLevel(game, progress);
    return solver.Solve(game.position.Board, game.size, kFirstPositionBudget).verdict ==
           SolveVerdict::Lost;
}

}  // namespace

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

bool FirstPositionChecks::Done() const {
    return listener_->next > kAllLevels;
}

void FirstPositionChecks::AskNext(WindowSystem& system,
                                  const std::shared_ptr<std::optional<Solver>>& solver,
                                  const std::shared_ptr<Listener>& listener) {
    if (!listener->running || listener->next > kAllLevels) return;
    listener->asking = true;
    const int level = listener->next;
    system.RunInBackground([&system, solver, level, heard = std::weak_ptr(listener)]() -> Arrival {
        if (!*solver) solver->emplace(kTableBytes);
        const bool lost = LostFromFirstPosition(**solver, level);
        return [&system, solver, heard, level, lost] {
            const std::shared_ptr<Listener> listener = heard.lock();
            if (!listener) return;
            listener->asking = false;
            listener->next = level + 1;
            if (lost) listener->lost(level);
            AskNext(system, solver, listener);
        };
    });
}

}  // namespace bm
