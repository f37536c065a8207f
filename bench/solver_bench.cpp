// The solver as the hint uses it: positions reached by random play from random levels, each
// decided with a budget of 20,000 positions by one solver that lives across the hints, as the
// game's does; then every level from its first position with no budget. Prints the times, the
// positions visited and the memory, and how many winnable positions had their hint in time.
// Those the hint left undecided are searched again with a 1 GB table and up to MILLIONS million
// positions each (not timed as hints), and listed column by column, bottom block first.
//   solver_bench [POSITIONS [SEED [MILLIONS]]]     default 2000 positions, seed 1, 50 million
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <vector>

#include "game/column_stacks.h"
#include "game/level.h"
#include "game/move.h"
#include "game/solver.h"

namespace bm {
namespace {

constexpr std::uint64_t kHintBudget = 20000;
constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();
// The most a hint may take for a winnable position, 99 times in 100.
constexpr double kHintMs = 50;
// The far longer search that tells what the positions the hint could not decide are, with a
// table large enough that it seldom has to prove a loss twice.
std::uint64_t deciderBudget = kLongSearchBudget;
constexpr std::size_t kDeciderTableBytes = std::size_t{1} << 30;

struct Sample {
    Board board;
    BoardSize size;
};

// A game on `level` with every level open.
void BuildOpenLevel(Game& game, Progress& progress, int level) {
    Ending(progress);
    progress.CurrentLevel = level;
    MakeMap(game, progress);
}

// Random legal presses on a random level; nothing when the level was cleared or the four rules
// lost it on the way.
std::optional<Sample> RandomPlay(RandomGenerator& random) {
    Game game;
    Progress progress;
    BuildOpenLevel(game, progress, RandomUpTo(random, LastLevel(kBonusLevels)));
    const int presses = RandomIndex(random, game.position.BlocksLeft / 2);
    for (int i = 0; i < presses && !game.screen.BoardLocked; ++i) {
        const MoveList list = ColumnStacks::FromBoard(game.position.Board, game.size)->Moves();
        if (list.count == 0) break;
        const StackMove& move = list.moves[RandomIndex(random, list.count - 1)];
        const Cell cell{move.FirstColumn(), RowOfLevel(game.size, move.level)};
        if (ApplyPress(game, progress, cell).cleared) return std::nullopt;
    }
    if (game.screen.BoardLocked) return std::nullopt;
    return Sample{game.position.Board, game.size};
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

template <typename T>
T Percentile(std::vector<T> values, double p) {
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p / 100.0 * static_cast<double>(values.size() - 1));
    return values[at];
}

// The wall-clock time of each hint, and the processor time of the thread, which a loaded
// machine inflates less.
struct Figures {
    std::vector<double> ms;
    std::vector<double> processorMs;
    std::vector<std::uint64_t> positions;

    static void PrintTimes(const char* what, const std::vector<double>& times) {
        std::printf("  %s ms: median %.3f, 95th %.3f, 99th %.3f, slowest %.3f\n", what,
                    Percentile(times, 50), Percentile(times, 95), Percentile(times, 99),
                    Percentile(times, 100));
    }

    void Print(const char* name) const {
        std::printf("%s %zu: positions visited median %llu, 99th %llu\n", name, ms.size(),
                    static_cast<unsigned long long>(Percentile(positions, 50)),
                    static_cast<unsigned long long>(Percentile(positions, 99)));
        PrintTimes("wall     ", ms);
        PrintTimes("processor", processorMs);
    }
};

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double ProcessorSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A board as its columns, bottom block first, "A" for a 10: enough to set it up again.
void PrintColumns(const Sample& sample) {
    std::printf("   ");
    for (int column = 0; column <= sample.size.MaxColumn; ++column) {
        std::printf(" ");
        for (int row = sample.size.MaxRow; row >= 0 && sample.board.At(row, column) != 0; --row) {
            const int value = sample.board.At(row, column);
            std::printf("%c", value == 10 ? 'A' : static_cast<char>('0' + value));
        }
    }
    std::printf("\n");
}

// What the positions the hint could not decide really are, by a far larger search with a far
// larger table: a winnable one among them is a winnable position whose hint failed. Those that
// outlast even this search are listed and counted both ways.
void Decide(const std::vector<const Sample*>& undecided, int winnableByHint, int winnableInTime) {
    Solver decider(kDeciderTableBytes);
    int later[3] = {};
    for (const Sample* sample : undecided) {
        const double start = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
        const SolveResult result = decider.Solve(sample->board, sample->size, deciderBudget);
        ++later[static_cast<int>(result.verdict)];
        std::printf("  %-8s after %11llu positions, %6.2f s of processor time:",
                    result.verdict == SolveVerdict::Winnable ? "winnable"
                    : result.verdict == SolveVerdict::Lost   ? "lost"
                                                             : "unknown",
                    static_cast<unsigned long long>(result.positionsVisited),
                    ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - start);
        PrintColumns(*sample);
        std::fflush(stdout);
    }
    std::printf(
        "the %zu undecided, searched again with up to %llu positions and a %.0f MB table: %d "
        "winnable, %d lost, %d still unknown\n",
        undecided.size(), static_cast<unsigned long long>(deciderBudget),
        static_cast<double>(decider.TableBytes()) / (1 << 20), later[0], later[1], later[2]);
    const int atLeast = winnableByHint + later[0];
    const int atMost = atLeast + later[2];
    if (atLeast == atMost) {
        std::printf(
            "of the %d winnable positions, %d had their hint within %.0f ms of wall-clock time: "
            "%.2f %%\n",
            atLeast, winnableInTime, kHintMs, 100.0 * winnableInTime / atLeast);
    } else {
        std::printf(
            "of the %d to %d winnable positions, %d had their hint within %.0f ms of wall-clock "
            "time: %.2f %% to %.2f %%\n",
            atLeast, atMost, winnableInTime, kHintMs, 100.0 * winnableInTime / atMost,
            100.0 * winnableInTime / atLeast);
    }
}

void Hints(int count, int seed) {
    RandomGenerator random;
    random.Seed(seed);
    std::vector<Sample> samples;
    while (static_cast<int>(samples.size()) < count) {
        if (std::optional<Sample> sample = RandomPlay(random)) samples.push_back(*sample);
    }
    const long before = PeakKilobytes();
    Solver solver;
    Figures winnable, lost, unknown;
    std::vector<const Sample*> undecided;
    int winnableInTime = 0;
    for (const Sample& sample : samples) {
        const auto start = std::chrono::steady_clock::now();
        const double processorStart = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
        const SolveResult result = solver.Solve(sample.board, sample.size, kHintBudget);
        const double processorMs =
            (ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - processorStart) * 1e3;
        const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
        Figures& figures = result.verdict == SolveVerdict::Winnable ? winnable
                           : result.verdict == SolveVerdict::Lost   ? lost
                                                                    : unknown;
        figures.ms.push_back(ms);
        figures.processorMs.push_back(processorMs);
        figures.positions.push_back(result.positionsVisited);
        if (result.verdict == SolveVerdict::Unknown) undecided.push_back(&sample);
        winnableInTime += result.verdict == SolveVerdict::Winnable && ms <= kHintMs;
    }
    std::printf(
        "Hints, budget %llu positions, %d positions reached by random play (seed %d),\n"
        "none lost by the four rules:\n",
        static_cast<unsigned long long>(kHintBudget), count, seed);
    winnable.Print("winnable");
    lost.Print("lost");
    unknown.Print("unknown");
    std::printf("table of proven losses %.1f MB; peak memory grew %.1f MB while solving\n",
                static_cast<double>(solver.TableBytes()) / (1 << 20),
                static_cast<double>(PeakKilobytes() - before) / 1024);
    Decide(undecided, static_cast<int>(winnable.ms.size()), winnableInTime);
}

void AllLevels() {
    const double start = ProcessorSeconds();
    Solver solver;
    std::uint64_t positions = 0;
    int counts[3] = {};
    for (int level = 1; level <= LastLevel(kBonusLevels); ++level) {
        Game game;
        Progress progress;
        BuildOpenLevel(game, progress, level);
        const SolveResult result = solver.Solve(game.position.Board, game.size, kNoLimit);
        positions += result.positionsVisited;
        ++counts[static_cast<int>(result.verdict)];
    }
    std::printf(
        "All %d levels from their first position: %.2f s of processor time (building "
        "included), %llu positions; %d winnable, %d lost, %d unknown\n",
        LastLevel(kBonusLevels), ProcessorSeconds() - start,
        static_cast<unsigned long long>(positions), counts[0], counts[1], counts[2]);
}

}  // namespace
}  // namespace bm

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int seed = argc > 2 ? std::atoi(argv[2]) : 1;
    if (argc > 3) bm::deciderBudget = std::strtoull(argv[3], nullptr, 10) * 1'000'000;
    bm::Hints(count, seed);
    bm::AllLevels();
    return 0;
}
