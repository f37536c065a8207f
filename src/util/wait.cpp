#include "util/wait.h"

namespace bm {
namespace {

void Spin() {
    volatile int sum = 0;
    for (int i = 0; i < 10000; ++i) sum = sum + i;
}

}  // namespace

void PacedWait::WaitSeconds(double seconds) {
    const std::int64_t frequency = clock_.Frequency();
    const std::int64_t first = clock_.Counter();
    const std::int64_t readingCost = clock_.Counter() - first;
    std::int64_t start = clock_.Counter();
    if (seconds == 0) {
        mark_ = start;
        return;
    }
    if (mark_) start = *mark_;
    for (;;) {
        const std::int64_t reading = clock_.Counter();
        const double elapsed =
            static_cast<double>(reading - start - readingCost) / static_cast<double>(frequency);
        if (elapsed >= seconds) break;
        // The clock sleeps through most of what is left and the loop spins only at its end:
        // exact, yet idle.
        clock_.Rest(
            static_cast<std::int64_t>((seconds - elapsed) * static_cast<double>(frequency)));
        Spin();
    }
    mark_.reset();
}

}  // namespace bm
