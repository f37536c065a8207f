// Pixel operations the board and the text draw with, at the sizes the game uses.
#include <benchmark/benchmark.h>

#include "platform/raster/mask_blit.h"
#include "platform/raster/raster.h"

namespace bm {
namespace {

// In each row one pixel in five is black, since the step of 7 runs through every remainder of 5.
// At (0, 0) the sum is 0, so black; at (1, 0) it is 7, remainder 2, so Rgb(1, 0, 1).
Surface Patterned(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.SetPixel(x, y, (x * 7 + y * 13) % 5 == 0 ? kBlack : Rgb(x, y, x ^ y));
    return s;
}

void BM_BlockCopy96x48(benchmark::State& state) {
    const Surface sheet = Patterned(1056, 144);
    Surface board(768, 528);
    for (auto _ : state) {
        // The source block starts at (288, 48) and the target ends at row 528, the board's last
        // edge, so both lie wholly inside their surfaces.
        BitBlt(board, 144, 480, 96, 48, sheet, 96 * 3, 48);
        benchmark::DoNotOptimize(board.Row(480));
    }
}
BENCHMARK(BM_BlockCopy96x48);

void BM_MaskBlit47To94(benchmark::State& state) {
    const Surface glyph = Patterned(47, 47);
    Surface board(768, 528);
    for (auto _ : state) {
        // Scale 2 turns 47 pixels into 94.
        MaskBlit(board, glyph, 0, 0, 47, 47, 208, 152, kCornerColor, 2.0f, 2.0f);
        benchmark::DoNotOptimize(board.Row(152));
    }
}
BENCHMARK(BM_MaskBlit47To94);

void BM_FullCopy800x600(benchmark::State& state) {
    const Surface image = Patterned(800, 600);
    Surface screen(800, 600);
    for (auto _ : state) {
        BitBlt(screen, 0, 0, 800, 600, image, 0, 0);
        benchmark::DoNotOptimize(screen.Row(0));
    }
}
BENCHMARK(BM_FullCopy800x600);

}  // namespace
}  // namespace bm
