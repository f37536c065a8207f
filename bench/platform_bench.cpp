// The framework's hot paths: refreshing the board, one frame of the break animation drawn
// straight to the screen, and measuring and drawing a caption with the real fonts.
#include <benchmark/benchmark.h>

#include "platform/headless/box_font_engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/picture_box.h"
#include "platform/raster/raster.h"
#include "platform/ttf/ttf_font_engine.h"
#include "platform/window.h"
#include "platform/window_system.h"
#include "util/cp932.h"

namespace {

using namespace bm;

// The main window's surfaces in their places.
struct MainLayout {
    BoxFontEngine fonts;
    HeadlessBackend backend{fonts};
    WindowSystem system{backend};
    Window window{system, {112, 84, 800, 600}};
    PictureBox board{window, {16, 48, 768, 528}, kBlack};
    PictureBox scoreBar{window, {0, 24, 800, 48}, kBlack};
    PictureBox strip{window, {0, 0, 800, 24}, 0x404040};
    MainLayout() { window.Show(); }
};

void BM_RefreshBoard(benchmark::State& state) {
    MainLayout main;
    for (auto _ : state) {
        main.board.Refresh();
        benchmark::DoNotOptimize(main.window.Screen().Pixel(100, 100));
    }
}
BENCHMARK(BM_RefreshBoard);

void BM_BreakFrameOnScreen(benchmark::State& state) {
    MainLayout main;
    const Surface strip(1056, 48, 0x00FF00);
    int frame = 0;
    for (auto _ : state) {
        main.board.DrawOnScreen({96 * 3, 48 * 5, 96, 48}, [&](Surface& cell) {
            BitBlt(cell, 0, 0, 96, 48, strip, 96 * (frame++ % 11), 0);
        });
    }
}
BENCHMARK(BM_BreakFrameOnScreen);

void BM_CaptionWithRealFonts(benchmark::State& state) {
    const TtfFontEngine fonts;
    Surface face(55, 18);
    const std::string caption = ToCp932(u"閉じる");
    for (auto _ : state) {
        DrawTextExA(face, fonts, {u"ＭＳ ゴシック", 9}, kWhite, {0, 2, 55, 16}, caption, 37);
        benchmark::DoNotOptimize(face.Pixel(20, 9));
    }
}
BENCHMARK(BM_CaptionWithRealFonts);

}  // namespace
