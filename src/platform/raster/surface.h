#pragma once

#include <cstdint>
#include <vector>

namespace bm {

// A 24-bit colour packed as 0x00BBGGRR: red in the low byte, so the game's colour constants
// are used as they stand. SDL's XBGR8888 format has the same memory layout.
using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

// An in-memory 32-bit image. Reads outside it give black; writes outside it are dropped.
class Surface {
  public:
    Surface() = default;
    Surface(int width, int height, Color fill = kBlack);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Color Pixel(int x, int y) const { return Contains(x, y) ? pixels_[Index(x, y)] : kBlack; }
    void SetPixel(int x, int y, Color color) {
        if (Contains(x, y)) pixels_[Index(x, y)] = color;
    }

    std::uint32_t* Row(int y) { return pixels_.data() + Index(0, y); }
    const std::uint32_t* Row(int y) const { return pixels_.data() + Index(0, y); }

    // Changes the size, keeping the image at the top left; new pixels are black.
    void Resize(int width, int height);
    void Fill(Color color);

    bool operator==(const Surface&) const = default;

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// The part of a rectangle that lies inside [0, limit) on one axis, and the shift applied to its
// start.
struct Span {
    int start = 0;    // first coordinate inside the limit
    int length = 0;   // 0 when nothing is left
    int skipped = 0;  // how many leading coordinates were cut off
};
Span ClipSpan(int start, int length, int limit);

}  // namespace bm
