/*
 * Checks that the control keeps a 28 x 28 size and the font's emblem whatever size a move asks
 * for, while the new position is taken over.
 */
#include "text/uc_font_control.h"

#include <gtest/gtest.h>

#include "platform/headless/box_font_engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace bm {
namespace {

TEST(UCFontControl, ShowsItsEmblemAndKeepsItsSize) {
    BoxFontEngine fonts;
    HeadlessBackend backend(fonts);
    WindowSystem system(backend);
    Window window(system, {0, 0, 200, 200});
    UCFontControl control(window, {10, 20});
    EXPECT_EQ(control.Image(), UCFont::Emblem());

    // Covers a larger size, one with only the width right, a tiny one and an empty one.
    const struct { int width, height; } sizes[] = {{50, 60}, {28, 100}, {1, 1}, {0, 0}};
    for (const auto& size : sizes) {
        control.Move(12, 24, size.width, size.height);
        EXPECT_EQ(control.Bounds(), (Rect{12, 24, 28, 28})) << size.width << "x" << size.height;
        EXPECT_EQ(control.Image(), UCFont::Emblem());
    }
}

}  // namespace
}  // namespace bm
