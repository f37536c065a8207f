#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace bm {

// A high-density desktop asks for its programs to be drawn larger: GDK_SCALE (a whole number,
// as GTK reads it) or, when that is not set, the Xft.dpi of the X resources, as the resource
// manager finds it (so "*dpi" counts too): 144 dots per inch is 150 %, 192 is 200 %, in steps of
// 50 %. The game then shows its pixels that much larger (pixel_scale.h). 100 means no request;
// at most kMaxDesktopPercent.
inline constexpr int kMaxDesktopScale = 4;
inline constexpr int kMaxDesktopPercent = 100 * kMaxDesktopScale;

// The scale GDK_SCALE asks for; nothing when it is unset or empty.
std::optional<int> ScaleOfGdkScale(const std::optional<std::string>& gdkScale);
// The size in percent the Xft.dpi resource asks for, from the resource text
// ("Xft.dpi:\t144\n...").
int PercentOfXResources(const std::string& resources);
// The largest size, at most `requested` percent and never below 100, lowered in steps of 50 %,
// at which a window of `width` x `height` game pixels fits the work area (screen pixels).
int FittingPercent(int requested, int width, int height, const Rect& workArea);

}  // namespace bm
