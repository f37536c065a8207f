// The SDL backend's worker: a job runs on a thread of its own, and its result wakes a loop that
// waits for input without a time limit. Needs an X server (the test script starts one).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/sdl/sdl_backend.h"
#include "platform/ttf/ttf_font_engine.h"

namespace bm {
namespace {

struct Arrivals final : EventSink {
    void Deliver(const InputEvent&) override {}
    void Arrive(const Arrival& arrival) override { arrival(); }
};

TEST(SdlBackgroundWork, AnArrivalWakesAWaitWithoutTimeLimit) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X server";
    const TtfFontEngine fonts;
    SdlBackend backend(fonts, 800, 600);
    std::thread::id ranOn;
    bool arrived = false;
    backend.RunInBackground([&] {
        ranOn = std::this_thread::get_id();
        // The loop is waiting by now, most likely: the wake must reach it there.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return [&] { arrived = true; };
    });
    Arrivals sink;
    // Other events (the display's own) may end a wait first; only the arrival ends the loop.
    for (int waits = 0; waits < 100 && !arrived; ++waits) backend.WaitEvents(-1, sink);
    EXPECT_TRUE(arrived);
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace bm
