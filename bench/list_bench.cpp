// The list as the records screen uses it, drawn in the real serif face: a redraw of its 33 rows,
// one line of scrolling by the Down key, and filling it with 1000 lines. Baseline: the same 33
// rows drawn as whole lines by the font engine, which rasterises every line afresh.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "controls/list/uclist.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/ttf/ttf_font_engine.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace bm {
namespace {

// Lines in the records screen's layout: level, plays, clears, best score, date.
std::vector<std::u16string> RecordLines(int count) {
    std::vector<std::u16string> lines{u"ﾚﾍﾞﾙ [回数][ｸﾘｱ][ﾊｲｽｺｱ][ﾊｲｽｺｱ日付]"};
    for (int level = 1; level < count; ++level) {
        const std::u16string n(u"   " +
                               std::u16string(1, static_cast<char16_t>(u'0' + level % 10)));
        lines.push_back(n + u"    12     3   845 26/12/13(日) 21:" +
                        std::u16string(1, static_cast<char16_t>(u'0' + level % 6)) + u"0:00");
    }
    return lines;
}

struct Rig {
    TtfFontEngine fonts;
    HeadlessBackend backend{fonts};
    WindowSystem system{backend};
    Window window{system, {0, 0, 400, 600}, Rgb(192, 255, 255)};
    UCList list{window, {8, 32, 384, 560}};
    std::vector<std::u16string> lines = RecordLines(1000);

    Rig() {
        window.Show();
        list.PlaceFresh();
        list.SetUSEEdit(false);
        list.SetUSESelect(true);
        list.iClear();
        list.SetBaseBackColor(kBlack);
        list.SetBaseForeColor(kWhite);
        list.SetVscVisible(true);
        list.SetCapSize(15);
        list.SetPitchH(17);
        list.SetPitchW(8);
        list.SetPitchX(8);
        Fill();
    }
    void Fill() {
        list.iClear();
        for (const auto& line : lines) list.iAddItem(line);
        list.iRefresh();
    }
};

void BM_ListDraw33Rows(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) rig.list.iRefresh();
    state.counters["rasterised"] = static_cast<double>(rig.fonts.RasterisedGlyphs());
}
BENCHMARK(BM_ListDraw33Rows)->Unit(benchmark::kMicrosecond);

void BM_Baseline_33WholeLinesUncached(benchmark::State& state) {
    Rig rig;
    Surface target(384, 560);
    const FontAttributes& font = rig.list.PicList.Font().Attributes();
    for (auto _ : state) {
        target.Fill(kBlack);
        for (int row = 0; row < 33; ++row)
            rig.fonts.Draw(target, 8, 8 + row * 17, font, rig.lines[static_cast<std::size_t>(row)],
                           kWhite);
    }
}
BENCHMARK(BM_Baseline_33WholeLinesUncached)->Unit(benchmark::kMicrosecond);

// One Down key in the middle of the list: the bar moves one line, the rows are redrawn.
void BM_ListScrollOneLineDown(benchmark::State& state) {
    Rig rig;
    rig.list.SetlstIndex(2);
    for (auto _ : state) {
        if (rig.list.VSc.Value() >= rig.list.VSc.Max()) {
            state.PauseTiming();
            rig.list.VSc.SetValue(1);
            rig.list.SetlstIndex(2);
            state.ResumeTiming();
        }
        rig.list.UcKeyDown(key::kDown, 0);
    }
}
BENCHMARK(BM_ListScrollOneLineDown)->Unit(benchmark::kMicrosecond);

// The list's share of rebuilding the records screen: clear, 1000 appends, one redraw.
void BM_ListFill1000Lines(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) rig.Fill();
}
BENCHMARK(BM_ListFill1000Lines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bm
