// The pointer and the keys on the list, through the headless window system.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "list_rig.h"

namespace bm {
namespace {

using testing::ListRig;
using Lines = std::vector<std::u16string>;

// Five lines in rows of 17 pixels, with handlers that record what the list raises. They are
// connected before the lines are filled in and stay connected for the whole test, so an empty
// keyDowns means that nothing was raised since construction. In the expected pairs the first
// number is 1 or 2 for a mouse button and 3 for a key.
struct Input : ::testing::Test, ListRig {
    std::vector<std::pair<int, int>> keyDowns;  // (Button, LineIndex)
    std::vector<int> doubleClicks;

    Input() {
        list.SetPitchH(17);
        list.SetPitchW(8);
        list.SetPitchX(8);
        list.KeyDown.Connect([this](std::int16_t& b, std::int32_t& l) {
            keyDowns.push_back({b, l});
        });
        list.DoubleClick.Connect([this](std::int32_t& l) { doubleClicks.push_back(l); });
        Fill({u"A", u"B", u"C", u"D", u"E"});
        list.iRefresh();
    }

    // The window's y of a point `dy` pixels into row `row` of the line surface.
    static int RowY(int row, int dy = 5) { return 32 + row * 17 + dy; }
    // The list stands at (8, 32) in the window, so this is 40 pixels into it, and RowY adds the 32
    // for the vertical axis.
    static constexpr int kX = 8 + 40;

    // Presses on a row and keeps the button held until the press has been handled.
    void LongPress(int row) {
        // The events are pumped before any release is sent, so the list handles the press while
        // the button is still down. That is what turns it into a drag when editing is on.
        backend.PressButton(window, kX, RowY(row));
        system.Pump();
    }
};

TEST_F(Input, AQuickClickSelectsTheLineAndReportsItAfterTheRelease) {
    backend.ClickAt(window, kX, RowY(4));
    system.Pump();
    EXPECT_EQ(list.lstIndex, 5);
    EXPECT_EQ(list.SelLine(), 5);
    EXPECT_EQ(list.ShpWaku.Top(), 5 * 17 + 8 - 17);
    EXPECT_EQ(keyDowns, (std::vector<std::pair<int, int>>{{1, 5}}));
    EXPECT_EQ(system.DragSource(), nullptr);
}

TEST_F(Input, TheRightButtonReportsButton2) {
    backend.ClickAt(window, kX, RowY(1), kRightButton);
    system.Pump();
    EXPECT_EQ(keyDowns, (std::vector<std::pair<int, int>>{{2, 2}}));
}

TEST_F(Input, AClickBelowTheLastLineDoesNothing) {
    backend.ClickAt(window, kX, RowY(5));
    system.Pump();
    EXPECT_EQ(list.lstIndex, 1);
    EXPECT_TRUE(keyDowns.empty());
}

TEST_F(Input, WithoutEditingALongPressStillSelectsAndReportsButNeverDrags) {
    list.SetUSEEdit(false);
    // Set up before the press because LongPress pumps the events itself: the held state changes to
    // no button 1000 ms from now, while the press is being handled.
    backend.ScheduleHeldButtons(system.Milliseconds() + 1000, kNoButton);
    LongPress(2);
    EXPECT_EQ(keyDowns, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(system.DragSource(), nullptr);
    EXPECT_FALSE(list.PicDrag.Visible());
}

struct DropCase {
    int dropRow;
    Lines expected;
};

// Input already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base and make the fixture ambiguous.
class Drop : public ::testing::WithParamInterface<DropCase>, public Input {};

TEST_P(Drop, ALongPressDragsLine2Onto) {
    LongPress(1);
    EXPECT_TRUE(keyDowns.empty()) << "a drag raises no KeyDown";
    EXPECT_EQ(system.DragSource(), &list.imgDrag);
    EXPECT_TRUE(list.PicDrag.Visible());
    EXPECT_EQ(list.imgDrag.Tag(), u"2");
    // The drop is counted 6 pixels higher.
    backend.MovePointer(window, kX, RowY(GetParam().dropRow, 6 + 5));
    // Released 11 pixels into the row; less the 6 pixels this counts as 5 pixels into the same
    // row, so dropRow is the row that is meant.
    backend.ReleaseButton(window, kX, RowY(GetParam().dropRow, 6 + 5));
    system.Pump();
    EXPECT_EQ(Stored(), GetParam().expected);
    EXPECT_FALSE(list.PicDrag.Visible());
    EXPECT_EQ(list.imgDrag.Tag(), u"-1");
    EXPECT_EQ(system.DragSource(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(List, Drop,
                         ::testing::Values(DropCase{3, {u"A", u"C", u"D", u"B", u"E"}},
                                           DropCase{4, {u"A", u"C", u"D", u"E", u"B"}},
                                           DropCase{9, {u"A", u"C", u"D", u"E", u"B"}}),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                             return "OnRow" + std::to_string(info.param.dropRow);
                         });

TEST_F(Input, LeavingTheLineSurfaceCancelsTheDrag) {
    LongPress(1);
    // (2, 2) is outside the list. Coming back and releasing over a row does not resume the drag,
    // so the order stays as it was.
    backend.MovePointer(window, 2, 2);  // off the list
    backend.MovePointer(window, kX, RowY(3));
    backend.ReleaseButton(window, kX, RowY(3));
    system.Pump();
    EXPECT_EQ(Stored(), (Lines{u"A", u"B", u"C", u"D", u"E"}));
    EXPECT_FALSE(list.PicDrag.Visible());
    EXPECT_EQ(list.imgDrag.Tag(), u"-1");
}

TEST_F(Input, HoldingADragNearTheTopScrollsOneLinePerReport) {
    Fill(Lines(100, u"x"));
    list.iRefresh();
    list.VSc.SetValue(11);
    ASSERT_EQ(list.StartLine(), 10);
    LongPress(1);
    // Two reports near the top edge, at 3 and 2 pixels, scroll one line each: 10 to 9 to 8. The
    // picture's top follows the last one: 2 - 8 + 2 = -4, partly above the surface.
    backend.MovePointer(window, kX, 32 + 3);
    backend.MovePointer(window, kX, 32 + 2);
    system.Pump();
    EXPECT_EQ(list.StartLine(), 8);
    EXPECT_EQ(list.PicDrag.Top(), 2 - 17 / 2 + 2) << "the line's picture follows the pointer";
}

TEST_F(Input, ADoubleClickReportsTheLineItsFirstPressSelected) {
    // The fixture's handler was connected earlier and records 3 before this one writes 4. The
    // argument is a reference to the selection, so the write changes lstIndex.
    list.DoubleClick.Connect([](std::int32_t& line) { line = 4; });
    backend.ClickAt(window, kX, RowY(2));
    backend.ClickAt(window, kX, RowY(2));
    system.Pump();
    EXPECT_EQ(doubleClicks, std::vector<int>{3});
    EXPECT_EQ(list.lstIndex, 4) << "LineIndex is lstIndex itself";
}

// Two presses of a double click, each `dy` pixels into the line surface: the second may land on
// another row, 1 pixel away.
struct DoubleClickCase {
    const char* name;
    int firstY, secondY;
    int line;  // the line the first press selects
};

class DoubleClicks : public ::testing::WithParamInterface<DoubleClickCase>, public Input {};

TEST_P(DoubleClicks, ReportTheFirstPressesLineOnce) {
    const DoubleClickCase& c = GetParam();
    backend.ClickAt(window, kX, 32 + c.firstY);
    backend.ClickAt(window, kX, 32 + c.secondY);
    system.Pump();
    EXPECT_EQ(doubleClicks, std::vector<int>{c.line});
    EXPECT_EQ(keyDowns, (std::vector<std::pair<int, int>>{{1, c.line}}));
    EXPECT_EQ(list.lstIndex, c.line);
    EXPECT_EQ(list.ShpWaku.Top(), (c.line - 1) * 17 + 8);
}

INSTANTIATE_TEST_SUITE_P(
    List, DoubleClicks,
    ::testing::Values(DoubleClickCase{"WithinARow", 2 * 17 + 5, 2 * 17 + 6, 3},
                      DoubleClickCase{"DownOverABoundary", 3 * 17 - 1, 3 * 17, 3},
                      DoubleClickCase{"UpOverABoundary", 3 * 17, 3 * 17 - 1, 4}),
    [](const ::testing::TestParamInfo<DoubleClickCase>& info) { return info.param.name; });

struct KeyCase {
    const char* name;
    int startPosition;  // of the bar
    int selected;
    int key, shift;
    int selLine, startLine;
    std::vector<std::pair<int, int>> raised;
};

class Keys : public ::testing::WithParamInterface<KeyCase>, public Input {};

TEST_P(Keys, MoveTheSelection) {
    const KeyCase& c = GetParam();
    Fill(Lines(100, u"x"));
    list.iRefresh();
    list.VSc.SetValue(c.startPosition);
    list.SetlstIndex(c.selected);
    list.UcKeyDown(c.key, c.shift);
    EXPECT_EQ(list.SelLine(), c.selLine);
    EXPECT_EQ(list.StartLine(), c.startLine);
    EXPECT_EQ(keyDowns, c.raised);
}

// 100 lines of which 32 fit: the bar runs from 1 to 70.
INSTANTIATE_TEST_SUITE_P(
    List, Keys,
    ::testing::Values(
        KeyCase{"Down", 1, 1, key::kDown, 0, 2, 1, {{3, 2}}},
        KeyCase{"DownShift", 5, 6, key::kDown, kShiftKey, 8, 6, {{3, 8}}},
        KeyCase{"DownCtrl", 5, 6, key::kDown, kCtrlKey, 9, 7, {{3, 9}}},
        KeyCase{"DownAtTheBarsEnd", 70, 80, key::kDown, 0, 81, 69, {{3, 81}}},
        KeyCase{"DownOnTheLastLine", 70, 100, key::kDown, 0, 100, 69, {{3, 100}}},
        KeyCase{"UpScrolls", 5, 6, key::kUp, 0, 5, 3, {{3, 5}}},
        KeyCase{"UpAtTheTop", 1, 3, key::kUp, 0, 2, 1, {{3, 2}}},
        KeyCase{"UpOnLine1AtTheTop", 1, 1, key::kUp, 0, 1, 1, {}},
        // A page is 31 lines: one line of the last view stays in the next.
        KeyCase{"PageDown", 1, 1, key::kPageDown, 0, 32, 32, {{3, 32}}},
        KeyCase{"PageDownNearTheEnd", 60, 70, key::kPageDown, 0, 100, 69, {{3, 100}}},
        KeyCase{"PageDownWithTheSelectionOutOfView", 1, 80, key::kPageDown, 0, 100, 69, {{3, 100}}},
        KeyCase{
            "PageDownWithTheSelectionAboveTheView", 41, 10, key::kPageDown, 0, 41, 41, {{3, 41}}},
        KeyCase{"PageUp", 41, 50, key::kPageUp, 0, 19, 9, {{3, 19}}},
        KeyCase{"PageUpNearTheTop", 1, 10, key::kPageUp, 0, 1, 1, {{3, 1}}},
        KeyCase{"Home", 41, 50, key::kHome, 0, 1, 1, {{3, 1}}},
        KeyCase{"End", 1, 5, key::kEnd, 0, 100, 69, {{3, 100}}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// The wheel over the list scrolls 3 lines a notch and leaves the selection; 100 lines, the view's
// top from 1 to 69.
struct WheelCase {
    const char* name;
    int startLine;
    int notches;  // away from the user (up) positive
    int expectedStart;
};

class Wheel : public ::testing::WithParamInterface<WheelCase>, public Input {};

// The expected top is startLine - 3 * notches, held between 1 and 69: from 10, two notches down
// give 16; from 68, one notch down would give 71 and stops at 69.
TEST_P(Wheel, ScrollsThreeLinesANotch) {
    const WheelCase& c = GetParam();
    Fill(Lines(100, u"x"));
    list.iRefresh();
    list.VSc.SetValue(c.startLine + 1);
    list.SetlstIndex(c.startLine + 2);
    backend.TurnWheel(window, kX, RowY(5), c.notches);
    system.Pump();
    EXPECT_EQ(list.StartLine(), c.expectedStart);
    EXPECT_EQ(std::max(list.VSc.Value() - 1, 1), c.expectedStart) << "the bar follows";
    EXPECT_EQ(list.lstIndex, c.startLine + 2);
    EXPECT_TRUE(keyDowns.empty());
}

INSTANTIATE_TEST_SUITE_P(
    List, Wheel,
    ::testing::Values(WheelCase{"DownOneNotch", 1, -1, 4}, WheelCase{"DownTwoNotches", 10, -2, 16},
                      WheelCase{"UpOneNotch", 10, 1, 7}, WheelCase{"UpPastTheTop", 2, 1, 1},
                      WheelCase{"DownPastTheEnd", 68, -1, 69}),
    [](const ::testing::TestParamInfo<WheelCase>& info) { return info.param.name; });

TEST_F(Input, KeysReachTheListThroughTheWindow) {
    backend.ClickAt(window, kX, RowY(2));
    backend.PressKey(window, key::kDown);
    system.Pump();
    EXPECT_EQ(keyDowns, (std::vector<std::pair<int, int>>{{1, 3}, {3, 4}}));
}

TEST_F(Input, InsertAndDeleteEditTheSelectedLine) {
    list.SetlstIndex(3);
    list.UcKeyDown(key::kInsert, 0);
    EXPECT_EQ(Stored(), (Lines{u"A", u"B", u"", u"C", u"D", u"E"}));
    list.UcKeyDown(key::kDelete, 0);
    list.UcKeyDown(key::kDelete, 0);
    EXPECT_EQ(Stored(), (Lines{u"A", u"B", u"D", u"E"}));
    list.SetUSEEdit(false);
    list.UcKeyDown(key::kDelete, 0);
    list.UcKeyDown(key::kInsert, 0);
    EXPECT_EQ(Stored(), (Lines{u"A", u"B", u"D", u"E"}));
    EXPECT_TRUE(keyDowns.empty());
}

TEST_F(Input, AnIndexOutsideTheStoreGoesToTheCallerButNeverIntoTheEventLoop) {
    // Written straight into the field, past SetlstIndex, to get an index that no line has. A
    // direct call passes the exception on to its caller, while the same key sent through the
    // window must not let it escape from Pump, which would end the program's event loop.
    list.lstIndex = -5;
    EXPECT_THROW(list.UcKeyDown(key::kDelete, 0), std::out_of_range);
    list.SetFocus();
    backend.PressKey(window, key::kDelete);
    EXPECT_NO_THROW(system.Pump());
    EXPECT_EQ(Stored(), (Lines{u"A", u"B", u"C", u"D", u"E"}));
}

}  // namespace
}  // namespace bm
