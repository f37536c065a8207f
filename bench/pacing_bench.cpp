// The break animation's pacing on the real clock: eleven frames, each a mark, a 96 x 48 copy and
// a wait of 10 ms from the mark. Reports how far apart the frames start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/clock.h"
#include "platform/raster/raster.h"
#include "util/wait.h"

namespace bm {
namespace {

void BM_BreakAnimationPacing(benchmark::State& state) {
    SystemClock clock;
    PacedWait wait(clock);
    const Surface strip(1152, 48, 0x3355FF);
    Surface screen(800, 600);
    std::vector<double> gapsMs;
    for (auto _ : state) {
        std::int64_t previous = 0;
        for (int frame = 0; frame <= 10; ++frame) {
            wait.WaitSeconds(0);
            const std::int64_t start = clock.Counter();
            if (frame > 0) gapsMs.push_back(static_cast<double>(start - previous) / 1e6);
            previous = start;
            BitBlt(screen, 240, 480, 96, 48, strip, 96 * frame, 0);
            wait.WaitSeconds(0.01);
        }
    }
    double sum = 0;
    for (double gap : gapsMs) sum += gap;
    state.counters["mean_gap_ms"] = sum / static_cast<double>(gapsMs.size());
    state.counters["max_gap_ms"] = *std::max_element(gapsMs.begin(), gapsMs.end());
    state.counters["min_gap_ms"] = *std::min_element(gapsMs.begin(), gapsMs.end());
}
BENCHMARK(BM_BreakAnimationPacing)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace bm
