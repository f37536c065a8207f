#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace bm {

// A high-density desktop asks for its programs to be drawn larger: GDK_SCALE (a whole number,
// as GTK reads it) or, when that is not set, an Xft.dpi of 192 or more among the X resources
// (every 96 dots per inch a step). The game then shows each of its pixels as a square of
// `scale` x `scale` screen pixels. 1 means no request; at most kMaxDesktopScale.
inline constexpr int kMaxDesktopScale = 4;

// The scale GDK_SCALE asks for; nothing when it is unset or empty.
std::optional<int> ScaleOfGdkScale(const std::optional<std::string>& gdkScale);
// The scale the Xft.dpi resource asks for, from the resource text ("Xft.dpi:\t192\n...").
int ScaleOfXResources(std::string_view resources);
// The largest whole scale, at most `requested` and never below 1, at which a window of
// `width` x `height` game pixels fits the work area (screen pixels).
int FittingScale(int requested, int width, int height, const Rect& workArea);

}  // namespace bm
