#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "platform/raster/surface.h"

namespace bm {

// The size the game's pictures are shown at on the screen, in percent of their pixels. A whole
// size (100, 200, 300 %) shows each pixel as a square of screen pixels. A fractional one (150 %)
// is drawn sharp: the picture is scaled up to the next whole factor by nearest neighbour, then
// down to the size with an area filter, so that edges stay crisp and every pixel keeps the same
// width. A screen pixel belongs to the game pixel its left (top) edge lies in, and a game
// position goes to the first screen pixel that belongs to it, so that a click lands on the cell
// drawn under it: the board's cell edges fall on screen pixel edges.
class PixelScale {
  public:
    explicit PixelScale(int percent = 100) : percent_(percent) {}

    int Percent() const { return percent_; }
    bool Whole() const { return percent_ % 100 == 0; }
    // Screen pixels per game pixel of a whole size.
    int Factor() const { return percent_ / 100; }

    // A game position on the screen (its first screen pixel), and back (rounding down, also left
    // of and above the origin).
    int ToScreen(int game) const;
    int ToGame(int screen) const;
    // The screen pixels that show a game area: from the first of its first pixel to the last of
    // its last.
    Rect ScreenArea(const Rect& game) const;

    // The screen pixels `screen` of `picture` as 0x00RRGGBB words, row by row, each row `stride`
    // words after the one above (the area's width unless given).
    void Draw(const Surface& picture, const Rect& screen, std::uint32_t* out, int stride = 0) const;

  private:
    // One screen pixel's share of the game pixels under it, on one axis.
    struct Tap {
        int game;
        float weight;
    };
    std::vector<std::vector<Tap>> Taps(int first, int count, int gameSize) const;

    int percent_;
};

}  // namespace bm
