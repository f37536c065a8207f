/*
 * Checks when a Timer ticks, on the fixture's virtual clock. Two tests let an event loop run by
 * itself, Run or ShowModal; the others advance the clock by hand and pump before counting ticks.
 */
#include "platform/timer.h"

#include "framework_fixture.h"

namespace bm {
namespace {

using Timers = FrameworkFixture;

TEST_F(Timers, FireOnTheVirtualClockFromTheEventLoop) {
    const std::int64_t start = system.Milliseconds();
    Timer timer{system, 100, true};
    std::vector<std::int64_t> ticks;
    timer.Tick.Connect([&] {
        ticks.push_back(system.Milliseconds() - start);
        timer.SetTag(u"x");
        // Closing the window is what lets Run return, so the loop ends with exactly three ticks.
        if (ticks.size() == 3) window.Close();
    });
    system.Run();
    ASSERT_EQ(ticks.size(), 3u);
    // Ticks are due 100, 200 and 300 ms after the start, each within 1 ms.
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_NEAR(static_cast<double>(ticks[i]), 100.0 * static_cast<double>(i + 1), 1.0);
    EXPECT_EQ(timer.Tag(), u"x");
}

TEST_F(Timers, ADisabledTimerOrOneWithoutIntervalNeverTicks) {
    Timer off{system, 100, false};
    Timer noInterval{system, 0, true};
    int ticks = 0;
    off.Tick.Connect([&] { ++ticks; });
    noInterval.Tick.Connect([&] { ++ticks; });
    backend.Virtual().AdvanceMilliseconds(1000);
    system.Pump();
    EXPECT_EQ(ticks, 0);
}

TEST_F(Timers, EnablingStartsThePeriodAfresh) {
    Timer timer{system, 100, false};
    int ticks = 0;
    timer.Tick.Connect([&] { ++ticks; });
    backend.Virtual().AdvanceMilliseconds(500);
    timer.SetEnabled(true);
    // The 500 ms spent disabled must not count: 90 ms after enabling is still short of the period,
    // and 110 ms passes it once.
    backend.Virtual().AdvanceMilliseconds(90);
    system.Pump();
    EXPECT_EQ(ticks, 0);
    backend.Virtual().AdvanceMilliseconds(20);
    system.Pump();
    EXPECT_EQ(ticks, 1);
}

TEST_F(Timers, AModalWindowWaitsForItsTimerWithoutInput) {
    // The ending screen's shape: a modal window animated by a timer that closes it at the end.
    Window screen{system, {0, 0, 80, 60}};
    Timer animation{system, 100, true};
    int ticks = 0;
    animation.Tick.Connect([&] {
        if (++ticks == 29) animation.SetEnabled(false);
    });
    // The key closes the screen, so going idle while the timer still runs would end the count
    // before 29.
    backend.onIdle = [&] { backend.PressKey(screen, key::kSpace); };
    screen.Events().KeyDown.Connect([&](KeyArgs&) { screen.Close(); });
    screen.ShowModal();
    EXPECT_EQ(ticks, 29);
    EXPECT_FALSE(screen.IsOpen());
}

}  // namespace
}  // namespace bm
