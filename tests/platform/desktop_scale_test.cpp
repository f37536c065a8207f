#include "platform/sdl/desktop_scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace bm {
namespace {

// No value and an empty one both give no scale, which is not the same as 1: a set but unusable
// value such as "two" settles the scale at 1.
TEST(DesktopScale, GdkScale) {
    struct Case {
        std::optional<std::string> value;
        std::optional<int> scale;
    };
    const Case cases[] = {
        {.value = std::nullopt, .scale = std::nullopt},  // not set: the X resources decide
        {.value = "", .scale = std::nullopt},
        {.value = "1", .scale = 1},
        {.value = "2", .scale = 2},
        {.value = "3", .scale = 3},
        {.value = "2.5", .scale = 2},  // the leading whole number, as GTK reads it
        {.value = "0", .scale = 1},    // set, but no positive number: no scaling
        {.value = "-2", .scale = 1},
        {.value = "two", .scale = 1},
        {.value = "9", .scale = kMaxDesktopScale},
        {.value = "99999999999999999999", .scale = kMaxDesktopScale},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleOfGdkScale(c.value), c.scale) << (c.value ? '"' + *c.value + '"' : "unset");
}

TEST(DesktopScale, XftDpi) {
    struct Case {
        const char* resources;
        int percent;
    };
    const Case cases[] = {
        {.resources = "", .percent = 100},
        {.resources = "Xft.dpi:\t96\n", .percent = 100},
        {.resources = "Xft.dpi:\t143.9\n", .percent = 100},
        {.resources = "Xft.dpi:\t144\n", .percent = 150},
        {.resources = "Xft.dpi:\t191.9\n", .percent = 150},
        {.resources = "Xft.dpi:\t192\n", .percent = 200},
        {.resources = "Xft.antialias:\t1\nXft.dpi:\t288\nXft.hinting:\t1\n", .percent = 300},
        {.resources = "Xft.dpi:\t240", .percent = 250},  // the last line needs no line end
        {.resources = "Xft.dpi:\t1e308\n", .percent = kMaxDesktopPercent},
        {.resources = "Xft.dpi:\tnan\n", .percent = 100},
        // The resource manager's matching: a loose binding names Xft.dpi too, a tighter one
        // wins over it, and another program's dpi is not the game's.
        {.resources = "*dpi:\t144\n", .percent = 150},
        {.resources = "*dpi:\t192\nXft.dpi:\t144\n", .percent = 150},
        {.resources = "Xcursor.size:\t192\nEmacs.dpi:\t192\n", .percent = 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PercentOfXResources(c.resources), c.percent) << c.resources;
}

TEST(DesktopScale, FittingTheWorkArea) {
    struct Case {
        const char* name;
        int requested;
        Rect workArea;
        int percent;
    };
    // The main window: 800 x 600 game pixels.
    const Case cases[] = {
        {"FitsAsAsked", 200, {0, 0, 2048, 1536}, 200},
        {"ExactFit", 200, {0, 0, 1600, 1200}, 200},
        {"FullHdTakesOneAndAHalf", 200, {0, 0, 1920, 1080}, 150},
        {"OneRowShort", 200, {0, 0, 1600, 1199}, 150},
        {"OneAndAHalfOneColumnShort", 150, {0, 0, 1199, 900}, 100},
        {"APanelTakesTheHeight", 200, {0, 32, 1600, 1168}, 150},
        {"LoweredByThreeSteps", 400, {0, 0, 2560, 1900}, 300},
        {"FourOnA4kScreen", 400, {0, 0, 3840, 2400}, 400},
        {"NoRequest", 100, {0, 0, 3840, 2160}, 100},
        {"NeverBelowOne", 200, {0, 0, 640, 480}, 100},
        {"EmptyWorkArea", 300, {0, 0, 0, 0}, 100},
        {"RequestBelowOne", 0, {0, 0, 3840, 2160}, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittingPercent(c.requested, 800, 600, c.workArea), c.percent) << c.name;
}

}  // namespace
}  // namespace bm
