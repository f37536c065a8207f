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
    if (counts > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(counts));
}

}  // namespace bm
