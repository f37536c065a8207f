#pragma once

#include "platform/geometry.h"
#include "platform/raster/surface.h"

namespace bm {

// The grey look shared by the framework's standard controls (frame, check box, text box,
// command button).
inline constexpr Color kFaceColor = 0xC0C0C0;
inline constexpr Color kShadowColor = 0x808080;
inline constexpr Color kHighlightColor = 0xFFFFFF;
inline constexpr Color kDarkShadowColor = 0x000000;
inline constexpr Color kWindowColor = 0xFFFFFF;  // the inside of a text box or a check box
inline constexpr Color kTextColor = 0x000000;

// A two-pixel border inside `box`: raised (a button), sunken (a text box, a check box's square,
// a pressed button) or etched (a frame's groove).
enum class Edge { Raised, Sunken, Etched };
void DrawEdge(Surface& look, const Rect& box, Edge edge);

// Puts a control's look, drawn at the control's own size, at `origin` of the screen, inside
// `clip` only.
void PutLook(Surface& screen, Point origin, const Rect& clip, const Surface& look);

}  // namespace bm
