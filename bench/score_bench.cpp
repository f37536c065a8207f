// The records screen as the player meets it, with the game's own faces: rebuilding the list from
// the records up to the window's pixels, one line of scrolling, and the list's redraw of its 33
// rows. The baseline is the window's own recomposition, the floor of any change shown.
#include <benchmark/benchmark.h>

#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/ttf/ttf_font_engine.h"
#include "platform/window.h"
#include "platform/window_system.h"
#include "screens/frm_score.h"

namespace bm {
namespace {

struct Rig {
    TtfFontEngine fonts;
    HeadlessBackend backend{fonts};
    WindowSystem system{backend};
    Window main{system, {112, 84, 800, 600}};
    Surface buttons{330, 54, 0x404040};
    Progress progress;
    frmScore screen;

    explicit Rig(int bonusLevels)
        : screen(
              system, progress, buttons, main, Language::Japanese, [] {}, [] {}) {
        progress.BonusLevelCount = bonusLevels;
        // Every level played, so every line carries its date.
        for (int level = 1; level <= LastLevel(bonusLevels); ++level) {
            LevelRecord& record = progress.RecordTable[level];
            record.PlayCount = level * 7;
            record.ClearCount = level % 5;
            record.BestScore = level * 13;
            record.BestScoreTime = u"2026/03/14(土) 06:09:26";
        }
        main.Show();
        screen.Show();
        screen.ReWriteScore();
    }
};

void BM_ComposeRecordsWindow(benchmark::State& state) {
    Rig rig(kBonusLevels);
    for (auto _ : state) rig.screen.Recompose({0, 0, 400, 600});
}
BENCHMARK(BM_ComposeRecordsWindow)->Unit(benchmark::kMicrosecond);

// Arg: BonusLevelCount, so 501 or 1000 lines.
void BM_ReWriteScore(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)));
    for (auto _ : state) rig.screen.ReWriteScore();
    state.counters["lines"] = rig.screen.UCList1.lstCount;
}
BENCHMARK(BM_ReWriteScore)->Arg(0)->Arg(kBonusLevels)->Unit(benchmark::kMicrosecond);

// Down with the view moving along; at the end of the list the view goes back to the top.
void BM_ScrollOneLineDown(benchmark::State& state) {
    Rig rig(kBonusLevels);
    UCList& list = rig.screen.UCList1;
    for (auto _ : state) {
        if (list.VSc.Value() >= list.VSc.Max()) {
            state.PauseTiming();
            list.VSc.SetValue(1);
            state.ResumeTiming();
        }
        list.UcKeyDown(key::kDown, 0);
    }
}
BENCHMARK(BM_ScrollOneLineDown)->Unit(benchmark::kMicrosecond);

void BM_ListRedraw33Rows(benchmark::State& state) {
    Rig rig(kBonusLevels);
    rig.screen.UCList1.VSc.SetValue(200);
    for (auto _ : state) rig.screen.UCList1.iRefresh();
}
BENCHMARK(BM_ListRedraw33Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bm
