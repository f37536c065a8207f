/*
 * Checks how three kinds of desktop hint become a whole-number scale: the text of a GDK scale
 * value, the text of the X resources, and the room in a work area. The first two read text from
 * outside, so their tables mix plain numbers with empty, malformed and huge input. The third takes
 * a scale already asked for and lowers it until the window fits.
 */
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

// The scale is the dpi divided by 96, rounded down and held between 1 and kMaxDesktopScale: 288
// gives 3, 240 gives 2 and 191.9 gives 1.
TEST(DesktopScale, XftDpi) {
    struct Case {
        const char* resources;
        int scale;
    };
    const Case cases[] = {
        {.resources = "", .scale = 1},
        {.resources = "Xft.dpi:\t96\n", .scale = 1},
        {.resources = "Xft.dpi:\t144\n", .scale = 1},  // below 192: no request
        {.resources = "Xft.dpi:\t191.9\n", .scale = 1},
        {.resources = "Xft.dpi:\t192\n", .scale = 2},
        {.resources = "Xft.antialias:\t1\nXft.dpi:\t288\nXft.hinting:\t1\n", .scale = 3},
        {.resources = "Xft.dpi:\t240", .scale = 2},  // the last line needs no line end
        {.resources = "Xft.dpi:\t1e308\n", .scale = kMaxDesktopScale},
        {.resources = "Xft.dpi:\tnan\n", .scale = 1},
        {.resources = "*dpi:\t192\nXcursor.size:\t192\n", .scale = 1},  // only Xft.dpi counts
    };
    for (const Case& c : cases) EXPECT_EQ(ScaleOfXResources(c.resources), c.scale) << c.resources;
}

// The result is the largest scale up to the request at which 800 x 600 times the scale fits both
// ways, but at least 1. With 4 asked on 2560 x 1900, 4 needs 3200 x 2400 and 3 needs 2400 x 1800,
// so 3 is taken.
TEST(DesktopScale, FittingTheWorkArea) {
    struct Case {
        const char* name;
        int requested;
        Rect workArea;
        int scale;
    };
    // The main window: 800 x 600 game pixels.
    const Case cases[] = {
        {"FitsAsAsked", 2, {0, 0, 2048, 1536}, 2},
        {"ExactFit", 2, {0, 0, 1600, 1200}, 2},
        {"FullHdIsTooLowForTwo", 2, {0, 0, 1920, 1080}, 1},
        {"OneRowShort", 2, {0, 0, 1600, 1199}, 1},
        {"OneColumnShort", 3, {0, 0, 2399, 1800}, 2},
        {"APanelTakesTheHeight", 2, {0, 32, 1600, 1168}, 1},
        {"LoweredByTwoSteps", 4, {0, 0, 2560, 1900}, 3},
        {"FourOnA4kScreen", 4, {0, 0, 3840, 2400}, 4},
        {"NoRequest", 1, {0, 0, 3840, 2160}, 1},
        {"NeverBelowOne", 2, {0, 0, 640, 480}, 1},
        {"EmptyWorkArea", 3, {0, 0, 0, 0}, 1},
        {"RequestBelowOne", 0, {0, 0, 3840, 2160}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittingScale(c.requested, 800, 600, c.workArea), c.scale) << c.name;
}

}  // namespace
}  // namespace bm
