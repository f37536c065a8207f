// What a high-density desktop costs the player: one frame of the break animation on the real SDL
// window, unscaled and at 2x and 3x side by side. Needs an X display that holds the 3x window
// (run it under an Xvfb of 2400 x 1800 or more): on a smaller one the scale is lowered, as the
// "scale" counter shows.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "platform/picture_box.h"
#include "platform/raster/raster.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ttf/ttf_font_engine.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace {

using namespace bm;

// The backend reads the desktop's scale when it starts, so each run starts its own.
struct ScaledWindow {
    explicit ScaledWindow(int scale) { setenv("GDK_SCALE", std::to_string(scale).c_str(), 1); }
    TtfFontEngine fonts;
    SdlBackend backend{fonts, 800, 600};
    WindowSystem system{backend};
    Window window{system, {0, 0, 800, 600}};
    PictureBox board{window, {16, 48, 768, 528}, kBlack};
};

void BM_BreakFrameOnScaledScreen(benchmark::State& state) {
    ScaledWindow main(static_cast<int>(state.range(0)));
    main.window.Show();
    const Surface strip(1056, 48, 0x00FF00);
    int frame = 0;
    for (auto _ : state) {
        main.board.DrawOnScreen({96 * 3, 48 * 5, 96, 48}, [&](Surface& cell) {
            BitBlt(cell, 0, 0, 96, 48, strip, 96 * (frame++ % 11), 0);
        });
    }
    state.counters["scale"] = main.backend.SizePercent() / 100.0;
}
BENCHMARK(BM_BreakFrameOnScaledScreen)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The whole board shown again, as after every move.
void BM_BoardOnScaledScreen(benchmark::State& state) {
    ScaledWindow main(static_cast<int>(state.range(0)));
    main.window.Show();
    for (auto _ : state) main.board.Refresh();
    state.counters["scale"] = main.backend.SizePercent() / 100.0;
}
BENCHMARK(BM_BoardOnScaledScreen)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
