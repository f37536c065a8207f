// A close signal reaches the event loop at once, also while it waits for input without a time
// limit. Needs an X server (the test script starts one).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/sdl/sdl_backend.h"
#include "platform/ttf/ttf_font_engine.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace bm {
namespace {

struct QuitCounter final : EventSink {
    void Deliver(const InputEvent& event) override {
        if (event.kind == InputEvent::Kind::Quit) ++quits;
    }
    void Arrive(const Arrival&) override {}
    int quits = 0;
};

TEST(SdlQuitSignals, EachCloseSignalWakesAWaitWithoutTimeLimit) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X server";
    const TtfFontEngine fonts;
    SdlBackend backend(fonts, 800, 600);
    // SDL blocks in its wait only while a window is shown (it polls otherwise).
    WindowSystem system(backend);
    Window window(system);
    window.Show();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGTERM}) {
        SCOPED_TRACE(signal);
        QuitCounter sink;
        std::atomic<bool> woken{false};
        std::atomic<bool> nudged{false};
        // The signal comes while the loop waits, most likely, and to another thread, as the
        // kernel may choose any thread of the game (its wait is then not interrupted). When the
        // loop has not woken two seconds later, something else wakes it, so that the test ends.
        std::thread sender([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            pthread_kill(pthread_self(), signal);
            for (int i = 0; i < 200 && !woken; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (woken) return;
            nudged = true;
            SDL_Event other{};
            other.type = SDL_USEREVENT;
            SDL_PushEvent(&other);
        });
        // The display's own events may end a wait first.
        while (sink.quits == 0 && !nudged) backend.WaitEvents(-1, sink);
        const bool quitBeforeNudge = sink.quits == 1 && !nudged;
        woken = true;
        sender.join();
        EXPECT_TRUE(quitBeforeNudge) << "the signal did not wake the wait";
    }
}

}  // namespace
}  // namespace bm
