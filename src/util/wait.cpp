#include "util/wait.h"

namespace bm {
namespace {

// Short enough that the end of a wait is never overslept.
constexpr double kSpinSeconds = 0.002;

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
        // Sleep through most of the interval and spin only at its end: exact, yet idle.
        const double remaining = seconds - elapsed;
        if (remaining > kSpinSeconds) {
            clock_.Rest(static_cast<std::int64_t>((remaining - kSpinSeconds / 2) *
                                                  static_cast<double>(frequency)));
        } else {
            Spin();
        }
    }
    mark_.reset();
}

}  // namespace bm
