#include "platform/scroll_bar.h"

#include "framework_fixture.h"

namespace bm {
namespace {

// A vertical bar 16 wide and 116 high: arrows of 16 at both ends, a thumb of 16 on a track of 84,
// so the thumb travels 68 pixels over the range 0 to 68.
struct ScrollBars : FrameworkFixture {
    ScrollBar bar{window, ScrollBar::Orientation::Vertical, {10, 10, 16, 116}};
    int changes = 0;
    ScrollBars() {
        bar.SetMax(68);
        bar.SetSmallChange(1);
        bar.SetLargeChange(10);
        bar.Change.Connect([this] { ++changes; });
    }
    void PressAt(int y) {
        backend.ClickAt(window, 18, 10 + y);
        system.Pump();
    }
};

TEST_F(ScrollBars, ArrowsAndTrackStepTheValueWithinItsRange) {
    const struct {
        int y;
        int value;
    } steps[] = {
        {110, 1},            // lower arrow
        {110, 2}, {90, 12},  // track below the thumb
        {20, 2},             // track above it
        {5, 1},              // upper arrow
        {5, 0},   {5, 0},    // already at the minimum: no change
    };
    for (const auto& step : steps) {
        PressAt(step.y);
        EXPECT_EQ(bar.Value(), step.value) << "press at " << step.y;
    }
    EXPECT_EQ(changes, 6);
}

TEST_F(ScrollBars, SettingTheValueClampsItAndRangesMayRunBackwards) {
    bar.SetValue(500);
    EXPECT_EQ(bar.Value(), 68);
    bar.SetMax(20);
    EXPECT_EQ(bar.Value(), 20) << "a smaller maximum pulls the value in";
    bar.SetMin(30);
    bar.SetMax(10);
    bar.SetValue(0);
    EXPECT_EQ(bar.Value(), 10);
    EXPECT_EQ(changes, 3);
}

TEST_F(ScrollBars, DraggingTheThumbFollowsThePointer) {
    backend.PressButton(window, 18, 10 + 20);  // on the thumb, 4 pixels into it
    backend.MovePointer(window, 18, 10 + 54);
    system.Pump();
    EXPECT_EQ(bar.Value(), 34);
    backend.MovePointer(window, 18, 500);  // far below: the end
    backend.ReleaseButton(window, 18, 500);
    backend.MovePointer(window, 18, 30);  // released: no longer dragging
    system.Pump();
    EXPECT_EQ(bar.Value(), 68);
}

}  // namespace
}  // namespace bm
