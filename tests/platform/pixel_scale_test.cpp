// The sizes the pictures are shown at: whole sizes are exact squares, 150 % is sharp (edges of
// even pixels exact, every pixel as wide as the others), and positions map back to the pixel
// drawn under them.
#include "platform/pixel_scale.h"

#include <gtest/gtest.h>

#include <vector>

namespace bm {
namespace {

std::vector<std::uint32_t> Drawn(const PixelScale& scale, const Surface& picture) {
    const Rect screen = scale.ScreenArea({0, 0, picture.Width(), picture.Height()});
    std::vector<std::uint32_t> out(static_cast<std::size_t>(screen.width * screen.height));
    scale.Draw(picture, screen, out.data());
    return out;
}

TEST(PixelScale, WholeSizesShowEachPixelAsASquare) {
    Surface picture(3, 2, 0);
    picture.SetPixel(1, 0, Rgb(255, 0, 0));
    for (const int percent : {100, 200, 300}) {
        const PixelScale scale(percent);
        const int f = percent / 100;
        const std::vector<std::uint32_t> out = Drawn(scale, picture);
        ASSERT_EQ(out.size(), static_cast<std::size_t>(6 * f * f));
        for (int y = 0; y < 2 * f; ++y) {
            for (int x = 0; x < 3 * f; ++x) {
                EXPECT_EQ(out[static_cast<std::size_t>(y * 3 * f + x)],
                          x / f == 1 && y / f == 0 ? 0xFF0000u : 0u)
                    << percent << " " << x << "," << y;
            }
        }
    }
}

TEST(PixelScale, AtOneAndAHalfEveryPixelKeepsTheSameWidthAndEvenEdgesStaySharp) {
    const PixelScale scale(150);
    for (int lit = 0; lit < 8; ++lit) {
        Surface picture(8, 1, 0);
        picture.SetPixel(lit, 0, Rgb(255, 255, 255));
        const std::vector<std::uint32_t> out = Drawn(scale, picture);
        ASSERT_EQ(out.size(), 24u) << "12 x 2: one pixel's height, 1.5, rounded up";
        int total = 0;
        for (int x = 0; x < 12; ++x)
            total += static_cast<int>(out[static_cast<std::size_t>(x)] >> 16);
        EXPECT_NEAR(total, 255 * 1.5, 1) << "pixel " << lit << " is one and a half wide";
        // An even pixel starts on a screen pixel's edge: that one is fully lit.
        if (lit % 2 == 0) {
            EXPECT_EQ(out[static_cast<std::size_t>(lit * 3 / 2)], 0xFFFFFFu);
        }
    }
    // A flat colour stays exactly that colour.
    const std::vector<std::uint32_t> flat = Drawn(scale, Surface(5, 3, Rgb(10, 200, 30)));
    for (const std::uint32_t word : flat) EXPECT_EQ(word, 0x0AC81Eu);
}

TEST(PixelScale, APositionMapsBackToThePixelDrawnUnderIt) {
    for (const int percent : {100, 150, 200, 300}) {
        const PixelScale scale(percent);
        for (int game = -5; game < 900; ++game) {
            // Every screen pixel of the game pixel's own span maps back to it.
            const int first = scale.ToScreen(game), next = scale.ToScreen(game + 1);
            for (int screen = first; screen < next; ++screen)
                ASSERT_EQ(scale.ToGame(screen), game) << percent << " " << screen;
        }
    }
    // The board's cells are 96 pixels wide from x = 16: at 150 % the screen pixel just left of a
    // cell's edge belongs to the cell on the left, the one at the edge to the cell on the right.
    const PixelScale scale(150);
    for (int edge = 16 + 96; edge < 784; edge += 96) {
        EXPECT_EQ(scale.ToGame(scale.ToScreen(edge) - 1), edge - 1);
        EXPECT_EQ(scale.ToGame(scale.ToScreen(edge)), edge);
    }
}

}  // namespace
}  // namespace bm
