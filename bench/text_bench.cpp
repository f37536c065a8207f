// FontWrite as the game calls it: a score-bar line at half size and the stuck stamp.
#include <benchmark/benchmark.h>

#include "text/uc_font.h"

namespace {

void WriteText(benchmark::State& state, std::u16string_view text, int x, int y, float scale,
               int pitch) {
    bm::UCFont font;
    font.Init();
    bm::Surface target(800, 528);
    for (auto _ : state) {
        font.FontWrite(target, text, x, y, scale, scale, pitch);
        benchmark::DoNotOptimize(target.Row(y));
    }
}

// 33 glyph cells of 24 pixels, the first score-bar line with its colour codes.
void BM_FontWriteScoreLine(benchmark::State& state) {
    WriteText(state, u"レベル:Ⅱ  1Σ　挑戦回数:Ⅴ 45Σ  クリア数:Ⅳ  6Σ　記録:Ⅲ789", 0, 0, 0.5f, 24);
}
BENCHMARK(BM_FontWriteScoreLine);

void BM_FontWriteStuckStamp(benchmark::State& state) {
    WriteText(state, u"Ⅱ手づまり", 208, 152, 2.0f, 96);
}
BENCHMARK(BM_FontWriteStuckStamp);

}  // namespace
