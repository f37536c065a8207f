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
    // A sleep may overrun by a fraction of a millisecond; the caller spins through the margin.
    constexpr std::int64_t kMargin = 1'000'000;
    if (counts > kMargin) std::this_thread::sleep_for(std::chrono::nanoseconds(counts - kMargin));
}

}  // namespace bm
