// The button's redraw as the menu buttons use it, the hover round trip through the window
// system, and building and showing large shapes.
#include <benchmark/benchmark.h>

#include "controls/button/region_data.h"
#include "controls/button/uc_button.h"
#include "platform/headless/box_font_engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace bm {
namespace {

struct Rig {
    BoxFontEngine fonts;
    HeadlessBackend backend{fonts};
    WindowSystem system{backend};
    Window window{system, {0, 0, 800, 100}};
    Surface sheet{330, 54, 0x404040};
    UcButton button{window};

    Rig() {
        window.Show();
        PropertyStore stored;
        stored.Set("buttonmaru", 0);
        button.LoadSettings(stored);
        button.SetButton(&sheet, u"", 0, 0, 55, 18, 6, 1, 0, std::int32_t{-1}, false, 522, 3, 55,
                         18);
    }
};

void BM_MenuButtonRedraw(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) rig.button.iRefresh();
}
BENCHMARK(BM_MenuButtonRedraw);

// Pointer in and out again: two redraws, capture taken and released, the events raised.
void BM_HoverInAndOut(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        rig.backend.MovePointer(rig.window, 540, 10);
        rig.backend.MovePointer(rig.window, 540, 60);
        rig.system.Pump();
    }
}
BENCHMARK(BM_HoverInAndOut);

std::vector<std::uint8_t> RowSpans(int rects) {
    std::vector<std::uint8_t> block;
    auto put = [&block](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) block.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    for (std::uint32_t v : {32u, 1u, static_cast<std::uint32_t>(rects),
                            static_cast<std::uint32_t>(rects * 16), 0u, 0u, 55u, 18u})
        put(v);
    for (int i = 0; i < rects; ++i) {
        const int y = i % 18;
        const int x = (i / 18) % 55;
        for (int v : {x, y, x + 1, y + 1}) put(static_cast<std::uint32_t>(v));
    }
    return block;
}

void BM_BuildRegionFromData(benchmark::State& state) {
    const auto block = RowSpans(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(BuildRegionFromData(block));
}
BENCHMARK(BM_BuildRegionFromData)->Arg(1024)->Arg(3000);

// Showing a button whose shape is 990 one-pixel rectangles: the window recomposes it clipped.
void BM_ShapedButtonRedraw(benchmark::State& state) {
    Rig rig;
    rig.button.SetRGN(RowSpans(990));
    for (auto _ : state) rig.button.iRefresh();
}
BENCHMARK(BM_ShapedButtonRedraw);

}  // namespace
}  // namespace bm
