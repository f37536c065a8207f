/*
 * Checks the paced wait on a virtual clock, so no real time passes. A wait of 0 sets a mark, and
 * the next wait counts from that mark, so time spent in between is taken off. The mark serves one
 * wait, after which waits count from their own call again.
 */
#include "util/wait.h"

#include <gtest/gtest.h>

#include "util/virtual_clock.h"

namespace bm {
namespace {

constexpr std::int64_t kMs = 1000;  // counts per millisecond of a 1 MHz virtual clock

// Counts that pass during one wait, read just before and just after it.
std::int64_t Measure(VirtualClock& clock, PacedWait& wait, double seconds) {
    const std::int64_t before = clock.Now();
    wait.WaitSeconds(seconds);
    return clock.Now() - before;
}

// The result may exceed the 10 ms by less than a tenth of a millisecond.
TEST(WaitSeconds, WithoutMarkWaitsFromTheCall) {
    VirtualClock clock;
    PacedWait wait(clock);
    const std::int64_t waited = Measure(clock, wait, 0.01);
    EXPECT_GE(waited, 10 * kMs);
    EXPECT_LT(waited, 10 * kMs + kMs / 10);
}

TEST(WaitSeconds, ZeroSetsAMarkThatPacesTheNextWait) {
    VirtualClock clock;
    PacedWait wait(clock);
    EXPECT_LT(Measure(clock, wait, 0), 10) << "a wait of 0 returns at once";
    clock.Advance(4 * kMs);  // drawing took 4 ms
    const std::int64_t waited = Measure(clock, wait, 0.01);
    // The mark was set up to 10 counts before the first measurement ended, so the remaining wait
    // may be that much shorter than 6 ms.
    EXPECT_GE(waited, 6 * kMs - 10);
    EXPECT_LT(waited, 6 * kMs + kMs / 10);
}

TEST(WaitSeconds, TheMarkIsClearedAfterAWait) {
    VirtualClock clock;
    PacedWait wait(clock);
    wait.WaitSeconds(0);
    clock.Advance(4 * kMs);
    wait.WaitSeconds(0.01);
    clock.Advance(4 * kMs);
    const std::int64_t waited = Measure(clock, wait, 0.01);
    EXPECT_GE(waited, 10 * kMs) << "the second wait counts from its own call";
}

// 50 ms have passed since the mark and 10 are asked for, so nothing is left to wait.
TEST(WaitSeconds, AMarkOlderThanTheWaitReturnsAtOnce) {
    VirtualClock clock;
    PacedWait wait(clock);
    wait.WaitSeconds(0);
    clock.Advance(50 * kMs);
    EXPECT_LT(Measure(clock, wait, 0.01), 10);
}

// The clock must still show the full two seconds, or 2,000,000 counts.
TEST(WaitSeconds, LongWaitsFinishAtOnceOnTheVirtualClock) {
    VirtualClock clock;
    PacedWait wait(clock);
    const std::int64_t waited = Measure(clock, wait, 2);
    EXPECT_GE(waited, 2000 * kMs);
    EXPECT_LT(waited, 2000 * kMs + kMs / 10);
}

}  // namespace
}  // namespace bm
