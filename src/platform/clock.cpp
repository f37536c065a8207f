#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace bm {

std::int64_t SystemClock::Counter() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SystemClock::Rest(std::int64_t counts) {
    // A sleep overruns by some tens of microseconds; the caller spins through the margin. A
    // wider one kept frames no closer to their time (bench/pacing_bench), and spinning through a
    // millisecond of every 10 ms frame was most of the processor time of a move.
    constexpr std::int64_t kMargin = 250'000;
    if (counts > kMargin) std::this_thread::sleep_for(std::chrono::nanoseconds(counts - kMargin));
}

}  // namespace bm
