// The SDL backend without a window manager: when a window closes, the keyboard goes to the window
// in front of those left, as the window system stacks them. Needs an X server (the test script
// starts one, with no window manager).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/sdl/sdl_backend.h"
#include "platform/ttf/ttf_font_engine.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace bm {
namespace {

// Where the window with the keyboard stands on the screen, once the X server has told SDL.
Point FocusedWindowAt(WindowSystem& system, Point expected) {
    Point at{-1, -1};
    for (int turn = 0; turn < 100; ++turn) {
        system.Pump();
        if (SDL_Window* focused = SDL_GetKeyboardFocus())
            SDL_GetWindowPosition(focused, &at.x, &at.y);
        if (at == expected) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return at;
}

TEST(SdlFocus, GoesToTheFrontMostWindowLeftWhenOneCloses) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X server";
    const TtfFontEngine fonts;
    SdlBackend backend(fonts, 800, 600);
    WindowSystem system(backend);
    std::array<std::unique_ptr<Window>, 3> windows;
    for (int i = 0; i < 3; ++i)
        windows[i] = std::make_unique<Window>(system, Rect{100 * i, 50, 80 + i, 60});
    // Whatever their addresses, the one in front after the close is the one lowest in memory,
    // the one below it the highest.
    std::sort(windows.begin(), windows.end());
    Window& lowest = *windows[0];
    Window& closing = *windows[1];
    Window& highest = *windows[2];
    highest.Show();
    lowest.Show();
    closing.Show();
    ASSERT_EQ(FocusedWindowAt(system, {closing.Left(), closing.Top()}),
              (Point{closing.Left(), closing.Top()}));
    closing.Close();
    EXPECT_EQ(FocusedWindowAt(system, {lowest.Left(), lowest.Top()}),
              (Point{lowest.Left(), lowest.Top()}));
}

}  // namespace
}  // namespace bm
