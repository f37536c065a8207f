/*
 * Plays pointer, key and disable steps to a button and checks three results: the events raised and
 * their order, the look shown, and who holds the pointer capture. Most cases are rows of one
 * table, which InputTest runs one by one on a fresh rig and button. The separate tests at the end
 * cover typed characters, loss of focus and letting go of the capture by hand. Steps enter through
 * the backend and are pumped, except for calls made on the button directly.
 */
#include <gtest/gtest.h>

#include "button_rig.h"

namespace bm {
namespace {

using button_test::EventLog;
using button_test::FrameColor;
using button_test::Rig;
using button_test::SolidFrames;

// One thing that happens to the button. Pointer steps are in window pixels; the button lies at
// (10, 10), so the window's (20, 15) is the button's (10, 5).
struct Step {
    // Key steps carry their key code in the `button` field and leave the position at 0; Disable
    // uses none of the other fields.
    enum Kind { Move, Press, Release, KeyDown, KeyUp, Disable } kind;
    int x = 0;
    int y = 0;
    int button = kLeftButton;  // for moves: the buttons held
};

Step MoveTo(int x, int y, int held = kNoButton) {
    return {Step::Move, x, y, held};
}
Step PressAt(int x, int y, int button = kLeftButton) {
    return {Step::Press, x, y, button};
}
Step ReleaseAt(int x, int y, int button = kLeftButton) {
    return {Step::Release, x, y, button};
}
Step Key(Step::Kind kind, int code) {
    return {kind, 0, 0, code};
}

// The order matters: InputTest uses the value as an index into its table of frames.
enum class Shown { Up, Hover, Pressed, Disabled };

// One script with its expected outcome. The rows fill the fields by position, so a row that sets
// keyBordUse must also spell out the response before it, even when that is the default 7.
struct Sequence {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> events;
    Shown look;     // after the last step
    bool captured;  // whether the button holds the pointer capture at the end
    // Decides which mouse buttons get the full treatment. With 1 the right button still raises
    // MouseDown and MouseUp, but no MouseMove, Click or ClickBtn and no pressed look; with 2 the
    // same holds for a left press made by the space key.
    std::int32_t response = 7;
    // When set, space and Enter act as a left press at the button's (10, 10), and letting go of
    // the key completes the click.
    bool keyBordUse = false;
    // A width of 8 puts the keyboard's fixed point (10, 10) outside the button: MouseLostFocus
    // then comes in place of MouseMove, yet the click still goes through.
    int width = 40;
};

void PrintTo(const Sequence& s, std::ostream* os) {
    *os << s.name;
}

class InputTest : public ::testing::TestWithParam<Sequence> {};

TEST_P(InputTest, RaisesTheEventsInOrder) {
    const Sequence& s = GetParam();
    Rig rig;
    UcButton button(rig.window);
    button_test::LoadLikeTheGame(button, {10, 10, s.width, 20});
    const Surface sheet = SolidFrames(4, s.width, 20);
    button.SetButton(&sheet, u"", 0, 0, s.width, 20, 3, 1);  // frames: up, pressed, hover, disabled
    button.SetResponse(s.response);
    button.SetKeyBordUse(s.keyBordUse);
    // Key steps need the focus. It is given before the log is attached, so whatever the setup
    // raises stays out of the expected events.
    button.SetFocus();
    EventLog log;
    log.Watch(button);

    for (const Step& step : s.steps) {
        switch (step.kind) {
            case Step::Move:
                rig.backend.MovePointer(rig.window, step.x, step.y);
                break;
            case Step::Press:
                rig.backend.PressButton(rig.window, step.x, step.y, step.button);
                break;
            case Step::Release:
                rig.backend.ReleaseButton(rig.window, step.x, step.y, step.button);
                break;
            case Step::KeyDown:
                rig.backend.PressKey(rig.window, step.button);
                break;
            case Step::KeyUp:
                rig.backend.ReleaseKey(rig.window, step.button);
                break;
            case Step::Disable:
                button.SetEnabled(false);
                break;
        }
        // Pumped after every step, so a step is dealt with before the next one. Disable acts at
        // once on the button and must find the earlier move already handled.
        rig.system.Pump();
    }

    EXPECT_EQ(log.events, s.events);
    // Turns a look into a sheet frame for the kazu value 3 set above: Hover is index 1 and gives
    // frame 2, Pressed is index 2 and gives frame 1.
    const int frame[] = {0, 2, 1, 3};
    EXPECT_EQ(button.Image().Pixel(1, 1), FrameColor(frame[static_cast<int>(s.look)]));
    EXPECT_EQ(rig.system.GetCapture() == &button, s.captured);
}

// Event positions are the window's minus 10. The far edge still counts as inside: on the 40 x 20
// button (50, 30) gives MouseMove(0,40,20), and only (51, 30) leaves it. Dragging out raises
// MouseLostFocus, and a release out there gives neither MouseUp nor Click, while coming back
// before the release gives both. A quick second press counts as a full click of its own, and a
// held key repeats MouseMove and MouseDown without clicking.
const Sequence kSequences[] = {
    {"EnterMoveLeave",
     {MoveTo(20, 15), MoveTo(25, 18), MoveTo(50, 30), MoveTo(51, 30)},
     {"MouseMove(0,10,5)", "MouseMove(0,15,8)", "MouseMove(0,40,20)", "MouseLostFocus"},
     Shown::Up,
     false},
    {"HoverHoldsTheCapture", {MoveTo(20, 15)}, {"MouseMove(0,10,5)"}, Shown::Hover, true},
    {"PressDragOutReleaseOutside",
     {MoveTo(20, 15), PressAt(20, 15), MoveTo(80, 15, kLeftButton), ReleaseAt(80, 15)},
     {"MouseMove(0,10,5)", "MouseMove(1,10,5)", "MouseDown(1)", "MouseLostFocus"},
     Shown::Up,
     false},
    {"PressDragOutAndBackIn",
     {PressAt(20, 15), MoveTo(80, 15, kLeftButton), MoveTo(22, 16, kLeftButton), ReleaseAt(22, 16)},
     {"MouseMove(1,10,5)", "MouseDown(1)", "MouseLostFocus", "MouseMove(1,12,6)", "MouseUp(1)",
      "Click", "ClickBtn(1)"},
     Shown::Up,
     true},
    {"RightButtonWithResponse7",
     {PressAt(20, 15, kRightButton), ReleaseAt(20, 15, kRightButton)},
     {"MouseMove(2,10,5)", "MouseDown(2)", "MouseUp(2)", "Click", "ClickBtn(2)"},
     Shown::Up,
     false},
    {"RightButtonWithResponse1",
     {PressAt(20, 15, kRightButton), ReleaseAt(20, 15, kRightButton)},
     {"MouseDown(2)", "MouseUp(2)"},
     Shown::Up,
     false,
     1},
    {"PressedLookWhileHeld",
     {MoveTo(20, 15), PressAt(20, 15), MoveTo(21, 15, kLeftButton)},
     {"MouseMove(0,10,5)", "MouseMove(1,10,5)", "MouseDown(1)", "MouseMove(1,11,5)"},
     Shown::Pressed,
     true},
    {"DoubleClickGivesTwoClicks",
     {PressAt(20, 15), ReleaseAt(20, 15), PressAt(20, 15), ReleaseAt(20, 15)},
     {"MouseMove(1,10,5)", "MouseDown(1)", "MouseUp(1)", "Click", "ClickBtn(1)",
      "MouseMove(1,10,5)", "MouseDown(1)", "MouseUp(1)", "Click", "ClickBtn(1)"},
     Shown::Up,
     false},
    {"SpaceWithKeyBordUse",
     {Key(Step::KeyDown, key::kSpace), Key(Step::KeyUp, key::kSpace)},
     {"MouseMove(1,10,10)", "MouseDown(1)", "MouseUp(1)", "Click", "ClickBtn(1)"},
     Shown::Up,
     true,
     7,
     true},
    {"EnterWithKeyBordUse",
     {Key(Step::KeyDown, key::kReturn), Key(Step::KeyUp, key::kReturn)},
     {"MouseMove(1,10,10)", "MouseDown(1)", "MouseUp(1)", "Click", "ClickBtn(1)"},
     Shown::Up,
     true,
     7,
     true},
    {"SpaceHeldDownRepeats",
     {Key(Step::KeyDown, key::kSpace), Key(Step::KeyDown, key::kSpace)},
     {"MouseMove(1,10,10)", "MouseDown(1)", "MouseMove(1,10,10)", "MouseDown(1)"},
     Shown::Pressed,
     true,
     7,
     true},
    {"SpaceWithoutKeyBordUse",
     {Key(Step::KeyDown, key::kSpace), Key(Step::KeyUp, key::kSpace)},
     {},
     Shown::Up,
     false},
    {"SpaceWithoutTheLeftButtonInResponse",
     {Key(Step::KeyDown, key::kSpace), Key(Step::KeyUp, key::kSpace)},
     {"MouseDown(1)", "MouseUp(1)"},
     Shown::Up,
     false,
     2,
     true},
    {"SpaceOnAButtonNarrowerThan10",
     {Key(Step::KeyDown, key::kSpace), Key(Step::KeyUp, key::kSpace)},
     {"MouseLostFocus", "MouseDown(1)", "MouseUp(1)", "Click", "ClickBtn(1)"},
     Shown::Up,
     false,
     7,
     true,
     8},
    {"DisabledUnderThePointer",
     {MoveTo(20, 15), {Step::Disable}},
     {"MouseMove(0,10,5)", "MouseLostFocus"},
     Shown::Disabled,
     false},
    {"DisabledGetsNoInput",
     {{Step::Disable},
      MoveTo(20, 15),
      PressAt(20, 15),
      ReleaseAt(20, 15),
      Key(Step::KeyDown, key::kSpace)},
     {"MouseLostFocus"},
     Shown::Disabled,
     false,
     7,
     true},
};

// The names go to GoogleTest unchanged, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, InputTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonInput, EnterIsNeverTypedWhateverKeyBordUse) {
    for (const bool keyBordUse : {false, true}) {
        Rig rig;
        UcButton button(rig.window);
        button_test::LoadLikeTheGame(button, {10, 10, 40, 20});
        button.SetKeyBordUse(keyBordUse);
        button.SetFocus();
        std::vector<int> typed;
        // The handler does run for Enter, but finds the code 13 replaced by 0; other characters
        // such as 'a' arrive as typed.
        button.Events().KeyPress.Connect([&](CharArgs& c) { typed.push_back(c.keyAscii); });
        rig.backend.TypeCharacter(rig.window, 13);
        rig.backend.TypeCharacter(rig.window, 'a');
        rig.system.Pump();
        EXPECT_EQ(typed, (std::vector<int>{0, 'a'})) << keyBordUse;
    }
}

TEST(ButtonInput, LosingFocusShowsTheUpLookOnlyWithFocusLostUse) {
    for (const bool focusLostUse : {false, true}) {
        Rig rig;
        UcButton button(rig.window);
        button_test::LoadLikeTheGame(button, {10, 10, 40, 20});
        // A second button on the same window, there to take the focus away.
        UcButton other(rig.window);
        button_test::LoadLikeTheGame(other, {100, 10, 40, 20});
        const Surface sheet = SolidFrames(4, 40, 20);
        button.SetButton(&sheet, u"", 0, 0, 40, 20, 3, 1);
        button.SetFocusLostUse(focusLostUse);
        EventLog log;
        log.Watch(button);
        button.SetFocus();
        rig.backend.MovePointer(rig.window, 20, 15);
        rig.system.Pump();
        // The pointer stays where it was, over the first button, so any change of look or capture
        // comes from the lost focus alone.
        other.SetFocus();
        const std::vector<std::string> hover = {"MouseMove(0,10,5)"};
        auto expected = hover;
        if (focusLostUse) expected.push_back("MouseLostFocus");
        EXPECT_EQ(log.events, expected);
        // With kazu 3, frame 0 is the up look and frame 2 the hover look, which stays when the
        // setting is off. The capture follows the same split: it is given up together with the
        // hover look.
        EXPECT_EQ(button.Image().Pixel(1, 1), FrameColor(focusLostUse ? 0 : 2));
        EXPECT_EQ(rig.system.GetCapture() == &button, !focusLostUse);
    }
}

TEST(ButtonInput, ReleaseMouseLetsGoOfTheCapture) {
    Rig rig;
    UcButton button(rig.window);
    button_test::LoadLikeTheGame(button, {10, 10, 40, 20});
    rig.backend.MovePointer(rig.window, 20, 15);
    rig.system.Pump();
    // Hovering alone takes the capture. The test stops here if it did not, since the release below
    // would then prove nothing.
    ASSERT_EQ(rig.system.GetCapture(), &button);
    button.ReleaseMouse();
    // Read without a pump in between: the capture must be gone as soon as ReleaseMouse returns.
    EXPECT_EQ(rig.system.GetCapture(), nullptr);
}

}  // namespace
}  // namespace bm
