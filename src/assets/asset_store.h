#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "assets/png_codec.h"
#include "platform/raster/surface.h"

namespace bm {

// The bytes of an embedded asset by its file name ("blocks0.png"); empty when there is none.
std::span<const std::uint8_t> AssetBytes(std::string_view fileName);

// The names of all embedded files, sorted.
std::vector<std::string_view> AssetNames();

// Decodes an embedded PNG picture. A missing or broken picture is a build fault: it throws
// std::runtime_error rather than showing the player an empty board.
Surface LoadAssetPicture(std::string_view fileName);

// An embedded PNG picture with its transparency (the window icon); throws as above.
RgbaPicture LoadAssetRgba(std::string_view fileName);

// The "HAND" pointer: RGBA bytes, row by row, and the pixel that points.
struct CursorPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    int hotSpotX = 0;
    int hotSpotY = 0;
};
CursorPicture LoadHandCursor();

}  // namespace bm
