/*
 * Converts positions and areas between game pixels and screen pixels, and paints part of a picture
 * at the chosen percentage. The two conversions round in opposite directions so that they agree on
 * which screen pixels belong to a game pixel. Draw copies rows directly at whole sizes; otherwise
 * it asks Taps for weights on each axis and blends. Nothing is kept between calls but the
 * percentage, which must be positive because it is a divisor.
 */
#include "platform/pixel_scale.h"

#include <algorithm>
#include <cmath>

namespace bm {
namespace {

std::uint32_t Word(Color c) {
    return static_cast<std::uint32_t>(RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c));
}

}  // namespace

// Integer division drops the fraction toward zero, which already rounds a negative value up, so
// only the other branch adds 99. At 150 %, game 1 gives 150 and lands on 2, while -1 lands on -1.
int PixelScale::ToScreen(int game) const {
    const long long scaled = static_cast<long long>(game) * percent_;
    // Rounded up: the first screen pixel that ToGame gives back as this one.
    return static_cast<int>(scaled >= 0 ? (scaled + 99) / 100 : -(-scaled / 100));
}

int PixelScale::ToGame(int screen) const {
    const long long scaled = static_cast<long long>(screen) * 100;
    return static_cast<int>(scaled >= 0 ? scaled / percent_
                                        : -((-scaled + percent_ - 1) / percent_));
}

// Both edges are converted and subtracted, so neighbouring areas meet without gap or overlap. At
// 150 % game pixel 0 is 2 wide and pixel 1 is 1 wide.
Rect PixelScale::ScreenArea(const Rect& game) const {
    const int left = ToScreen(game.left), top = ToScreen(game.top);
    return {left, top, ToScreen(game.left + game.width) - left,
            ToScreen(game.top + game.height) - top};
}

std::vector<std::vector<PixelScale::Tap>> PixelScale::Taps(int first, int count,
                                                           int gameSize) const {
    // In the picture scaled up by the next whole factor, screen pixel s covers
    // [s * up / size, (s + 1) * up / size), where up is that factor and size the scale.
    const int up = (percent_ + 99) / 100;
    const double span = up * 100.0 / percent_;
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double start = (first + i) * span, end = start + span;
        std::vector<Tap>& pixel = taps[static_cast<std::size_t>(i)];
        for (int u = static_cast<int>(std::floor(start)); u < end; ++u) {
            const double overlap = std::min(end, u + 1.0) - std::max(start, double(u));
            const int game = std::clamp(u / up, 0, gameSize - 1);
            // Enlarged pixels from the same game pixel merge into one tap. At 150 % screen pixel 0
            // gets a single tap of weight 1, and pixel 1 takes half each from game pixels 0 and 1.
            if (!pixel.empty() && pixel.back().game == game)
                pixel.back().weight += static_cast<float>(overlap / span);
            else
                pixel.push_back({game, static_cast<float>(overlap / span)});
        }
    }
    return taps;
}

void PixelScale::Draw(const Surface& picture, const Rect& screen, std::uint32_t* out,
                      int stride) const {
    if (stride == 0) stride = screen.width;
    // This branch does not clamp, so the area must lie inside the scaled picture.
    if (Whole()) {
        const int factor = Factor();
        for (int y = 0; y < screen.height; ++y, out += stride) {
            // The other rows of a pixel's square repeat the one above.
            if (y > 0 && (screen.top + y) % factor != 0) {
                std::copy_n(out - stride, screen.width, out);
                continue;
            }
            const std::uint32_t* row = picture.Row((screen.top + y) / factor);
            if (factor == 1) {  // the usual size: the row as it stands, no division a pixel
                std::transform(row + screen.left, row + screen.left + screen.width, out, Word);
                continue;
            }
            for (int x = 0; x < screen.width; ++x) out[x] = Word(row[(screen.left + x) / factor]);
        }
        return;
    }
    // The axes are independent, so each column's weights are computed once and reused for every
    // row.
    const auto columns = Taps(screen.left, screen.width, picture.Width());
    const auto rows = Taps(screen.top, screen.height, picture.Height());
    for (const std::vector<Tap>& row : rows) {
        std::uint32_t* to = out;
        out += stride;
        for (const std::vector<Tap>& column : columns) {
            float red = 0, green = 0, blue = 0;
            for (const Tap& y : row) {
                const std::uint32_t* line = picture.Row(y.game);
                for (const Tap& x : column) {
                    const Color c = line[x.game];
                    const float w = x.weight * y.weight;
                    red += w * RedOf(c);
                    green += w * GreenOf(c);
                    blue += w * BlueOf(c);
                }
            }
            const auto channel = [](float v) {
                // Clamping keeps a rounding excess from spilling into the neighbouring channel's
                // bits.
                return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
            };
            *to++ = channel(red) << 16 | channel(green) << 8 | channel(blue);
        }
    }
}

}  // namespace bm
