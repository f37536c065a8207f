#include "platform/controls.h"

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

struct ListBoxes : FrameworkFixture {
    ListBoxes() { list.Font().SetSize(10); }  // 10-pixel lines with the test font
    ListBox sorted{window, {0, 0, 100, 100}, true};
    ListBox list{window, {100, 0, 100, 100}};
};

TEST_F(ListBoxes, ASortedListKeepsItsLinesInOrder) {
    for (const char16_t* text : {u"800×600", u"1024×768", u"640×480", u"1024×768"})
        sorted.AddItem(text);
    ASSERT_EQ(sorted.ListCount(), 4);
    EXPECT_EQ(sorted.List(0), u"1024×768");
    EXPECT_EQ(sorted.List(2), u"640×480");
    EXPECT_EQ(sorted.List(3), u"800×600");
}

TEST_F(ListBoxes, AnUnsortedListKeepsTheOrderOfAddingAndFollowsItsSelection) {
    list.AddItem(u"a");
    list.AddItem(u"c");
    list.AddItem(u"b", 1);
    int changes = 0;
    list.Change.Connect([&] { ++changes; });
    backend.ClickAt(window, 110, 25);  // the third line
    system.Pump();
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(list.List(2), u"c");
    list.AddItem(u"first", 0);
    EXPECT_EQ(list.ListIndex(), 3) << "the selection stays on its line";
    list.RemoveItem(3);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(list.List(3), std::out_of_range);
    EXPECT_THROW(list.RemoveItem(-1), std::out_of_range);
    EXPECT_THROW(list.SetListIndex(3), std::out_of_range);
    backend.ClickAt(window, 110, 95);  // below the last line: nothing
    system.Pump();
    EXPECT_EQ(list.ListIndex(), -1);
}

}  // namespace
}  // namespace bm
