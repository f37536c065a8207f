#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/raster/surface.h"

namespace bm {

// A decoded PNG as RGBA bytes, row by row.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Both throw std::runtime_error on bytes that are not a PNG.
RgbaPicture DecodePngRgba(std::span<const std::uint8_t> png);
// Transparency is dropped: the game's pictures are opaque.
Surface DecodePng(std::span<const std::uint8_t> png);

// Writes a surface as an 8-bit RGB PNG; throws std::runtime_error when the file cannot be written.
void WritePng(const Surface& surface, const std::filesystem::path& file);

}  // namespace bm
