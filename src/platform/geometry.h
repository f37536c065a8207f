#pragma once

#include <algorithm>
#include <vector>

namespace bm {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// A pixel rectangle: left and top inclusive, width and height in pixels.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(int x, int y) const {
        return x >= left && y >= top && x < Right() && y < Bottom();
    }
    Rect Offset(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
    bool operator==(const Rect&) const = default;
};

inline Rect Intersect(const Rect& a, const Rect& b) {
    const int l = std::max(a.left, b.left);
    const int t = std::max(a.top, b.top);
    const int r = std::min(a.Right(), b.Right());
    const int btm = std::min(a.Bottom(), b.Bottom());
    return {l, t, std::max(0, r - l), std::max(0, btm - t)};
}

// The smallest rectangle holding both.
inline Rect Bounding(const Rect& a, const Rect& b) {
    const int l = std::min(a.left, b.left);
    const int t = std::min(a.top, b.top);
    return {l, t, std::max(a.Right(), b.Right()) - l, std::max(a.Bottom(), b.Bottom()) - t};
}

// The title strips of the borderless windows: a drag must always leave enough of one on the
// screen to grab it again.
inline constexpr int kTitleStripHeight = 24;
inline constexpr int kTitleStripGrip = 64;

// Where a window of `width` dragged to `wanted` may go: its title strip stays wholly within the
// screen's height and keeps at least kTitleStripGrip pixels of its width on the screen.
inline Point KeepTitleStripReachable(Point wanted, int width, const Rect& screen) {
    const int minX = screen.left + kTitleStripGrip - width;
    const int maxX = screen.Right() - kTitleStripGrip;
    const int maxY = screen.Bottom() - kTitleStripHeight;
    return {std::clamp(wanted.x, std::min(minX, maxX), maxX),
            std::clamp(wanted.y, screen.top, std::max(screen.top, maxY))};
}

// The same over several displays side by side: the strip stays reachable on one of them, the one
// that asks the least change of `wanted` (none, where it is reachable already). No displays at
// all leave `wanted` as it is.
inline Point KeepTitleStripReachable(Point wanted, int width, const std::vector<Rect>& displays) {
    Point best = wanted;
    long long bestDistance = -1;
    for (const Rect& display : displays) {
        const Point kept = KeepTitleStripReachable(wanted, width, display);
        const long long dx = kept.x - wanted.x;
        const long long dy = kept.y - wanted.y;
        if (bestDistance < 0 || dx * dx + dy * dy < bestDistance) {
            best = kept;
            bestDistance = dx * dx + dy * dy;
        }
    }
    return best;
}

}  // namespace bm
