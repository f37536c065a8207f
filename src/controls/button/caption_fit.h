#pragma once

#include <cstdint>
#include <functional>

namespace bm {

// The width in pixels the caption's full-width character should take: `CapSize`, or the whole
// part of 90 % of the surface height when `CapSize` is 0; never below 10.
int CaptionTargetWidth(std::int32_t capSize, int surfaceHeight);

// The first size tried for a target width: pixels turned into points at 96 dots per inch,
// truncated, never below 8.
int StartingPoints(int targetWidth);

// The fitting search gives up after this many sizes, and never tries a size below 1 point: a font
// system that refuses large or small sizes would otherwise keep it going for ever.
inline constexpr int kMaxFitPasses = 100;
inline constexpr int kMinFitPoints = 1;

// Steps the size one point at a time towards the one whose full-width character is exactly
// `targetWidth` pixels wide. `widthAt(points)` sets the font to that size and measures the
// character. Stops on an exact match, once the size has gone down three times and up three times
// (it oscillates around the target), or at the bounds above. Returns the size the font was left at.
int FitFontSize(int targetWidth, const std::function<int(int points)>& widthAt);

}  // namespace bm
