/*
 * Checks writing and decoding against each other through a temporary file, and expects
 * std::runtime_error for foreign bytes, empty input and a path that cannot be written.
 */
#include "assets/png_codec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace bm {
namespace {

TEST(PngCodec, WrittenSurfaceDecodesToTheSamePixels) {
    Surface surface(5, 3);
    for (int y = 0; y < 3; ++y) {
        // No two pixels share a colour, and (4, 2) is Rgb(200, 200, 203), so swapped axes or
        // shifted rows show up.
        for (int x = 0; x < 5; ++x) surface.SetPixel(x, y, Rgb(x * 50, y * 100, 255 - x * 13));
    }
    const auto file = std::filesystem::path(testing::TempDir()) / "png_codec_round_trip.png";
    WritePng(surface, file);
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(DecodePng(bytes), surface);
    std::filesystem::remove(file);
}

TEST(PngCodec, RejectsBytesThatAreNotPng) {
    const std::vector<std::uint8_t> garbage = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_THROW(DecodePng(garbage), std::runtime_error);
    EXPECT_THROW(DecodePng({}), std::runtime_error);
}

TEST(PngCodec, UnwritablePathThrows) {
    EXPECT_THROW(WritePng(Surface(1, 1), "/nonexistent-folder/x.png"), std::runtime_error);
}

}  // namespace
}  // namespace bm
