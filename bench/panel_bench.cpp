// The load of the hidden picture window's display-mode panel, which runs at every start: the
// framework part alone (headless, one mode), and the whole of it against the X server in
// $DISPLAY as the game does it at start (a connection of its own, RandR asked for the modes, the
// stored and the current one), beside the connection with one question as the baseline.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "graphics/frm_pic.h"
#include "platform/headless/box_font_engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/x11_display_modes.h"
#include "platform/window_system.h"

namespace {

using namespace bm;

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("needs an X server in DISPLAY");
    return false;
}

// The window with its controls, made.
void BM_MakeWindowHeadless(benchmark::State& state) {
    BoxFontEngine fonts;
    HeadlessBackend backend(fonts);
    WindowSystem system(backend);
    for (auto _ : state) {
        frmPic pic(system, PictureStores({}, {}));
        benchmark::DoNotOptimize(pic.Panel().lstCrt.ListCount());
    }
}
BENCHMARK(BM_MakeWindowHeadless)->Unit(benchmark::kMicrosecond);

// The window made, then loaded: the list filled and the labels set.
void BM_MakeAndLoadHeadless(benchmark::State& state) {
    BoxFontEngine fonts;
    HeadlessBackend backend(fonts);
    WindowSystem system(backend);
    for (auto _ : state) {
        frmPic pic(system, PictureStores({}, {}));
        pic.Form_Load();
        benchmark::DoNotOptimize(pic.Panel().lstCrt.ListCount());
    }
}
BENCHMARK(BM_MakeAndLoadHeadless)->Unit(benchmark::kMicrosecond);

// The connection and one question alone: what any use of RandR at start would cost.
void BM_ConnectAndReadCurrentMode(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    for (auto _ : state) {
        X11DisplayModes modes({});
        benchmark::DoNotOptimize(modes.Current());
    }
}
BENCHMARK(BM_ConnectAndReadCurrentMode)->Unit(benchmark::kMicrosecond);

void BM_FormLoadX11(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    BoxFontEngine fonts;
    HeadlessBackend backend(fonts);
    WindowSystem system(backend);
    for (auto _ : state) {
        X11DisplayModes modes({});
        Window window(system, frmPic::kBounds);
        DisplayModePanel panel(window, modes);
        panel.Load();
        benchmark::DoNotOptimize(panel.lstCrt.ListCount());
    }
}
BENCHMARK(BM_FormLoadX11)->Unit(benchmark::kMicrosecond);

}  // namespace
