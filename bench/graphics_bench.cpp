// Building the twelve break strips of one block set, as a level of another set does.
#include <benchmark/benchmark.h>

#include "graphics/picture_stores.h"

namespace {

void BM_MyMakeFadeOneSet(benchmark::State& state) {
    bm::PictureStores pic;
    int set = 0;
    for (auto _ : state) {
        set = 1 - set;  // alternating sets, so every call rebuilds all twelve strips
        pic.myMakeFade(set);
        benchmark::DoNotOptimize(pic.PicFade(11).Row(0));
    }
}
BENCHMARK(BM_MyMakeFadeOneSet)->Unit(benchmark::kMillisecond);

}  // namespace
