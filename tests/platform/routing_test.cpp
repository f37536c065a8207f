/*
 * Checks how input reaches windows and their elements. A test feeds presses, moves, wheel turns,
 * keys or characters to the backend, system.Pump() or a modal loop delivers them, and recorders
 * append what each element hears to one log that is compared with the expected text. Because order
 * is part of that text, the tests also fix the sequence of focus, press, click, key and drag
 * events. Logged positions are relative to the hearing element, not the window.
 */
#include <functional>

#include "framework_fixture.h"
#include "platform/image_box.h"

namespace bm {
namespace {

using Strings = std::vector<std::string>;

// Two surfaces side by side; `a` starts with the focus so focus changes show only where a test
// moves it.
struct RoutingWorld : Framework {
    PictureBox a{window, {10, 10, 50, 40}};
    PictureBox b{window, {100, 10, 50, 40}};

    // Focus is set before the recorders are attached, so the log starts without an entry for it.
    // The names given to Record become the prefixes in the log.
    RoutingWorld() {
        a.SetFocus();
        Record(a, "a");
        Record(b, "b");
    }
    // Time moves by request on the backend's virtual clock, so double-click and polling tests need
    // no real waiting.
    void Advance(int ms) { backend.Virtual().AdvanceMilliseconds(ms); }
};

struct Routing : testing::Test, RoutingWorld {};

// One row of the pointer table: the script acts on the world it is handed, and the expected
// strings are the complete log afterwards, so an extra event fails as surely as a missing one.
struct PointerCase {
    const char* name;
    std::function<void(RoutingWorld&)> script;
    Strings expected;
};

TEST_F(Routing, PointerSequences) {
    const PointerCase cases[] = {
        {"press and release inside give a click",
         [](RoutingWorld& t) { t.backend.ClickAt(t.window, 15, 20); },
         {"a:Down(1,5,10)", "a:Up(1,5,10)", "a:Click"}},
        {"the pressed element keeps the pointer outside it, with negative coordinates",
         [](RoutingWorld& t) {
             // Element a has its corner at (10, 10), so window position (2, 5) is (-8, -5) to it
             // and (120, 20) is (110, 10). The release outside brings an Up without a Click, and
             // the next move goes to b with button state 0.
             t.backend.PressButton(t.window, 15, 20);
             t.backend.MovePointer(t.window, 2, 5);
             t.backend.MovePointer(t.window, 120, 20);
             t.backend.ReleaseButton(t.window, 120, 20);
             t.backend.MovePointer(t.window, 121, 20);
         },
         {"a:Down(1,5,10)", "a:Move(1,-8,-5)", "a:Move(1,110,10)", "a:Up(1,110,10)",
          "b:Move(0,21,10)"}},
        {"an explicit capture lasts with no button held until released",
         [](RoutingWorld& t) {
             t.a.SetCapture();
             t.backend.MovePointer(t.window, 120, 20);
             t.backend.ClickAt(t.window, 120, 20);
             // The move and the click must be delivered while the capture still holds; without
             // this Pump they would still be waiting when ReleaseCapture runs.
             t.system.Pump();
             t.system.ReleaseCapture();
             t.backend.MovePointer(t.window, 121, 20);
         },
         {"a:Move(0,110,10)", "a:Down(1,110,10)", "a:Up(1,110,10)", "b:Move(0,21,10)"}},
        {"a double-click's second press is a press, then the double-click",
         [](RoutingWorld& t) {
             t.backend.ClickAt(t.window, 15, 20);
             // 200 ms and one pixel of movement still count as a double-click. DblClick takes the
             // place of the second Click, so the closing release logs Up alone.
             t.Advance(200);
             t.backend.PressButton(t.window, 16, 21);
             t.backend.ReleaseButton(t.window, 16, 21);
         },
         {"a:Down(1,5,10)", "a:Up(1,5,10)", "a:Click", "a:Down(1,6,11)", "a:DblClick",
          "a:Up(1,6,11)"}},
        {"a second press after 500 ms is a new click",
         [](RoutingWorld& t) {
             t.backend.ClickAt(t.window, 15, 20);
             // One millisecond past the limit named above.
             t.Advance(501);
             t.backend.ClickAt(t.window, 15, 20);
         },
         {"a:Down(1,5,10)", "a:Up(1,5,10)", "a:Click", "a:Down(1,5,10)", "a:Up(1,5,10)",
          "a:Click"}},
        {"a second press 3 pixels away is a new click",
         [](RoutingWorld& t) {
             t.backend.ClickAt(t.window, 15, 20);
             // No time passes between the clicks, so distance alone separates them.
             t.backend.ClickAt(t.window, 18, 20);
         },
         {"a:Down(1,5,10)", "a:Up(1,5,10)", "a:Click", "a:Down(1,8,10)", "a:Up(1,8,10)",
          "a:Click"}},
        {"a press with another button is not a double-click",
         [](RoutingWorld& t) {
             t.backend.ClickAt(t.window, 15, 20);
             // The right button logs as 2 and raises Click as well.
             t.backend.ClickAt(t.window, 15, 20, kRightButton);
         },
         {"a:Down(1,5,10)", "a:Up(1,5,10)", "a:Click", "a:Down(2,5,10)", "a:Up(2,5,10)",
          "a:Click"}},
        {"a third press after a double-click is a plain press",
         [](RoutingWorld& t) {
             // All three presses share one time and place. The second completes the double-click
             // and uses up the pair, so the third starts afresh and ends in an ordinary Click.
             for (int i = 0; i < 3; ++i) t.backend.ClickAt(t.window, 15, 20);
         },
         {"a:Down(1,5,10)", "a:Up(1,5,10)", "a:Click", "a:Down(1,5,10)", "a:DblClick",
          "a:Up(1,5,10)", "a:Down(1,5,10)", "a:Up(1,5,10)", "a:Click"}},
        {"pressing another surface moves the focus before its press",
         [](RoutingWorld& t) { t.backend.PressButton(t.window, 110, 20); },
         {"a:LostFocus", "b:GotFocus", "b:Down(1,10,10)"}},
        {"a disabled element gets nothing",
         [](RoutingWorld& t) {
             // Pressing a disabled element does not move the focus either: a would otherwise log
             // LostFocus.
             t.b.SetEnabled(false);
             t.backend.ClickAt(t.window, 110, 20);
             t.backend.MovePointer(t.window, 111, 20);
         },
         {}},
        {"a hidden element lets the pointer through to the window",
         [](RoutingWorld& t) {
             // The window has no recorder here, so what it receives leaves no entry.
             t.a.SetVisible(false);
             t.backend.ClickAt(t.window, 15, 20);
         },
         {}},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a fresh world, separate from the fixture's own, so that clicks, focus,
        // time and log do not carry over from the case before.
        RoutingWorld t;
        c.script(t);
        t.system.Pump();
        EXPECT_EQ(t.log, c.expected);
    }
}

TEST_F(Routing, ReleasingTheCaptureMidPressSendsTheReleaseToTheElementUnderThePointer) {
    // The owner-drawn button lets go of the capture when the pointer leaves it, so the release
    // outside no longer reaches it.
    a.Events().MouseMove.Connect([this](const MouseArgs& m) {
        if (m.x < 0 || m.x > a.Width()) system.ReleaseCapture();
    });
    backend.PressButton(window, 15, 20);
    backend.MovePointer(window, 120, 20);
    backend.ReleaseButton(window, 120, 20);
    system.Pump();
    EXPECT_EQ(log, (Strings{"a:Down(1,5,10)", "a:Move(1,110,10)", "b:Up(1,20,10)"}));
    EXPECT_EQ(system.GetCapture(), nullptr);
}

TEST_F(Routing, KeysGoThroughKeyPreviewFirstAndCanBeStoppedThere) {
    Record(window, "w");
    backend.PressKey(window, key::kEscape);
    system.Pump();
    EXPECT_EQ(log, (Strings{"a:KeyDown(27)"})) << "without key preview only the focus hears it";

    log.clear();
    window.SetKeyPreview(true);
    // Record was attached to the window earlier, so it logs code 46 before this handler sets it to
    // 0. The zero keeps that KeyDown from a; the later KeyUp is a separate event and still passes
    // through both.
    window.Events().KeyDown.Connect([](KeyArgs& k) {
        if (k.keyCode == key::kDelete) k.keyCode = 0;
    });
    backend.PressKey(window, key::kEscape);
    backend.PressKey(window, key::kDelete);
    backend.ReleaseKey(window, key::kDelete);
    system.Pump();
    EXPECT_EQ(log, (Strings{"w:KeyDown(27)", "a:KeyDown(27)", "w:KeyDown(46)", "w:KeyUp(46)",
                            "a:KeyUp(46)"}));
}

// A focus holder that is disabled takes no keys but must not swallow its window's either.
TEST_F(Routing, DisablingTheFocusedElementMovesTheFocusOnAndKeysStillReachTheWindow) {
    struct Focusable : PictureBox {
        using PictureBox::PictureBox;
        // Marks these elements as able to take the focus when it has to move on. With a and b
        // disabled below, second is the one left to receive it from first.
        bool CanFocus() const override { return true; }
    };
    Focusable first{window, {10, 60, 20, 20}};
    Focusable second{window, {40, 60, 20, 20}};
    a.SetEnabled(false);
    b.SetEnabled(false);
    Record(first, "first");
    Record(second, "second");
    window.SetKeyPreview(true);
    Record(window, "w");
    first.SetFocus();
    // Drops what setting the focus has just recorded, so the log holds only the consequences of
    // disabling.
    log.clear();

    first.SetEnabled(false);
    EXPECT_TRUE(second.HasFocus());
    // No candidate remains, so the focus becomes null. The Escape below must still reach the
    // window through key preview.
    second.SetEnabled(false);
    EXPECT_EQ(window.Focused(), nullptr) << "nothing else takes the focus";
    backend.PressKey(window, key::kEscape);
    system.Pump();
    EXPECT_EQ(log,
              (Strings{"first:LostFocus", "second:GotFocus", "second:LostFocus", "w:KeyDown(27)"}));
}

TEST_F(Routing, AKeyCharacterReplacedByZeroGoesNoFurther) {
    window.SetKeyPreview(true);
    Record(window, "w");
    // As with key codes, the recorder runs first and logs 13; the zero then ends the character's
    // route before it gets to a. The 'x', code 120, is unchanged and reaches both.
    window.Events().KeyPress.Connect([](CharArgs& c) {
        if (c.keyAscii == key::kReturn) c.keyAscii = 0;
    });
    backend.TypeCharacter(window, key::kReturn);
    backend.TypeCharacter(window, 'x');
    system.Pump();
    EXPECT_EQ(log, (Strings{"w:KeyPress(13)", "w:KeyPress(120)", "a:KeyPress(120)"}));
}

TEST_F(Routing, AModalWindowBlocksInputToTheOthers) {
    Window dialog{system, {150, 80, 100, 100}};
    PictureBox inside{dialog, {0, 0, 100, 100}};
    Record(inside, "dialog");
    // The space key queued last in the idle turn closes the dialog, which is what lets ShowModal
    // return.
    inside.Events().KeyDown.Connect([&](KeyArgs&) { dialog.Close(); });
    int idleTurns = 0;
    // The modal loop calls onIdle when its queue is empty, so input can be fed while ShowModal has
    // not yet returned. The entries for the blocked window come first, to show that they are
    // discarded and do not hold up the dialog's own.
    backend.onIdle = [&] {
        ++idleTurns;
        backend.ClickAt(window, 15, 20);
        backend.PressKey(window, key::kEscape);
        backend.ClickAt(dialog, 5, 5);
        backend.PressKey(dialog, key::kSpace);
    };
    dialog.ShowModal();
    EXPECT_EQ(idleTurns, 1);
    // There is no a:LostFocus here and no a:GotFocus after closing: an element in another window
    // gaining the focus does not take it from a.
    EXPECT_EQ(log, (Strings{"dialog:GotFocus", "dialog:Down(1,5,5)", "dialog:Up(1,5,5)",
                            "dialog:Click", "dialog:KeyDown(32)"}));
    // Once it has closed, the first window hears again.
    log.clear();
    backend.ClickAt(window, 15, 20);
    system.Pump();
    // The click and Escape sent during the dialog do not turn up now, so blocked input is dropped
    // rather than postponed.
    EXPECT_EQ(log, (Strings{"a:Down(1,5,10)", "a:Up(1,5,10)", "a:Click"}));
}

TEST_F(Routing, AModalWindowOpenedByAPressTakesTheNextClick) {
    // The press's release waits in the queue while the dialog runs and never reaches the window
    // below; the capture of that press must not keep the dialog's first click for itself.
    Window dialog{system, {150, 80, 100, 100}};
    PictureBox inside{dialog, {0, 0, 100, 100}};
    Record(inside, "dialog");
    inside.Events().MouseDown.Connect([&](const MouseArgs&) { dialog.Close(); });
    a.Events().MouseDown.Connect([&](const MouseArgs&) {
        // ShowModal runs inside the delivery of a's press, so a nested loop takes over the queue
        // before that delivery has finished.
        if (!dialog.IsOpen()) dialog.ShowModal();
    });
    int idleTurns = 0;
    backend.onIdle = [&] {
        // A second idle turn would mean the click did not close the dialog. Closing it here lets
        // the test fail on the count instead of looping on.
        if (++idleTurns > 1) return dialog.Close();
        backend.ClickAt(dialog, 5, 5);
    };
    backend.ClickAt(window, 15, 20);
    system.Pump();
    EXPECT_EQ(idleTurns, 1);
    // The dialog closes during its Down, so neither its own Up nor the first window's waiting
    // release is logged.
    EXPECT_EQ(log, (Strings{"a:Down(1,5,10)", "dialog:GotFocus", "dialog:Down(1,5,5)"}));
    EXPECT_EQ(system.GetCapture(), nullptr);
}

TEST_F(Routing, AModalLoopWithNothingLeftToDoFailsLoudlyAndUnblocksTheOthers) {
    Window dialog{system, {150, 80, 100, 100}};
    // With no onIdle set and an empty queue, nothing could ever close the dialog, so the loop
    // throws instead of waiting forever.
    EXPECT_THROW(dialog.ShowModal(), std::logic_error);
    dialog.Close();
    // Input to the first window must work again after the exception; a block left behind would
    // keep the log empty.
    backend.ClickAt(window, 15, 20);
    system.Pump();
    EXPECT_EQ(log, (Strings{"a:Down(1,5,10)", "a:Up(1,5,10)", "a:Click"}));
}

TEST_F(Routing, TheWheelGoesToTheNearestListenerUnderThePointer) {
    PictureBox inner{a, {5, 5, 20, 20}};
    std::vector<std::string> wheels;
    a.Events().MouseWheel.Connect([&](const WheelArgs& w) {
        wheels.push_back("a:" + std::to_string(w.notches) + "," + std::to_string(w.x) + "," +
                         std::to_string(w.y));
    });
    // inner starts at (15, 15) in the window, yet the listener a gets (7, 8), measured from its
    // own corner at (10, 10).
    backend.TurnWheel(window, 17, 18, -2);  // over `inner`, which does not listen
    backend.TurnWheel(window, 40, 40, 1);   // over `a` itself
    backend.TurnWheel(window, 120, 20, 1);  // over `b`: nobody listens
    system.Pump();
    EXPECT_EQ(wheels, (Strings{"a:-2,7,8", "a:1,30,30"}));
    EXPECT_TRUE(log.empty()) << "no pointer event besides";
}

TEST_F(Routing, QuestionsAreRecordedAndAnsweredInOrder) {
    // Answers are taken from the front, one for each question, and the third question finds none
    // left. Elements of a braced list are evaluated left to right, so the three calls below are
    // asked in the order written.
    backend.answers = {true, false};
    const bool answers[] = {
        system.AskYesNo(&window, {u"クリアデータの削除", u"消しますか?", MessageIcon::Information,
                                  u"はい", u"いいえ"}),
        system.AskYesNo(&window, {u"t", u"x", MessageIcon::Information, u"y", u"n"}),
        system.AskYesNo(&window, {u"t", u"x", MessageIcon::Information, u"y", u"n"})};
    EXPECT_TRUE(answers[0]);
    EXPECT_FALSE(answers[1]);
    EXPECT_FALSE(answers[2]) << "No when no answer is queued";
    ASSERT_EQ(backend.questions.size(), 3u);
    EXPECT_EQ(backend.questions[0].title, u"クリアデータの削除");
    EXPECT_EQ(backend.questions[0].icon, MessageIcon::Information);
}

TEST_F(Routing, TheManualDragReportsOverLeaveAndDrop) {
    ImageBox source{a, {0, 0, 1, 1}};
    // The drag starts from within the press handler. From then on moves arrive as DragOver and the
    // release as DragDrop, in place of Move and Up.
    a.Events().MouseDown.Connect([&](const MouseArgs&) { source.BeginDrag(); });
    backend.PressButton(window, 15, 20);
    backend.MovePointer(window, 20, 20);   // still over a
    backend.MovePointer(window, 110, 20);  // into b
    backend.MovePointer(window, 111, 21);
    backend.MovePointer(window, 30, 25);  // back to a
    backend.ReleaseButton(window, 31, 25);
    backend.MovePointer(window, 32, 25);  // after the drop: an ordinary move again
    system.Pump();
    // The element left hears of it first, at the pointer's new place in its own pixels.
    EXPECT_EQ(log, (Strings{"a:Down(1,5,10)", "a:DragOver(10,10,0)", "a:DragOver(100,10,1)",
                            "b:DragOver(10,10,0)", "b:DragOver(11,11,2)", "b:DragOver(-70,15,1)",
                            "a:DragOver(20,15,0)", "a:DragDrop(21,15)", "a:Move(0,22,15)"}));
    EXPECT_EQ(system.DragSource(), nullptr);
}

TEST_F(Routing, ADragEndedOnLeaveReportsNoMore) {
    ImageBox source{a, {0, 0, 1, 1}};
    a.Events().MouseDown.Connect([&](const MouseArgs&) { source.BeginDrag(); });
    a.Events().DragOver.Connect([&](const DragArgs& d) {
        // Ending the drag from the Leave report must also cancel the entering report to b that the
        // same move would bring next.
        if (d.state == DragState::Leave) source.EndDrag();
    });
    backend.PressButton(window, 15, 20);
    backend.MovePointer(window, 20, 20);
    backend.MovePointer(window, 110, 20);
    backend.ReleaseButton(window, 110, 20);
    system.Pump();
    // The press's capture still holds, so the release goes to the pressed element.
    EXPECT_EQ(log, (Strings{"a:Down(1,5,10)", "a:DragOver(10,10,0)", "a:DragOver(100,10,1)",
                            "a:Up(1,100,10)"}));
}

TEST_F(Routing, ADragWhoseFirstReportIsElsewhereLeavesWhereItBegan) {
    ImageBox source{a, {0, 0, 1, 1}};
    a.Events().MouseDown.Connect([&](const MouseArgs&) { source.BeginDrag(); });
    backend.PressButton(window, 15, 20);
    // The first move already lands on b, so a never got an entering report. It still hears the
    // leave, because the drag began with the press on it.
    backend.MovePointer(window, 110, 20);
    system.Pump();
    EXPECT_EQ(log, (Strings{"a:Down(1,5,10)", "a:DragOver(100,10,1)", "b:DragOver(10,10,0)"}));
}

TEST_F(Routing, AHandlerThatDestroysItsElementEndsTheRoutingSafely) {
    auto doomed = std::make_unique<PictureBox>(window, Rect{200, 10, 50, 40});
    int clicks = 0;
    // The element is destroyed while its own MouseUp is being raised. Click would come next, so
    // the router must notice that its target is gone and stop.
    doomed->Events().MouseUp.Connect([&](const MouseArgs&) { doomed.reset(); });
    doomed->Events().Click.Connect([&] { ++clicks; });
    backend.ClickAt(window, 210, 20);
    system.Pump();
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Routing, AnExceptionInAHandlerStaysOutOfTheLoop) {
    a.Events().MouseDown.Connect([](const MouseArgs&) { throw std::out_of_range("list index"); });
    backend.ClickAt(window, 15, 20);
    EXPECT_NO_THROW(system.Pump());
    // The failing press handler does not cut the click short: the Up and the Click are still
    // delivered afterwards.
    EXPECT_EQ(log.back(), "a:Click");
}

TEST_F(Routing, ASwallowedExceptionIsReportedOncePerKind) {
    a.Events().MouseDown.Connect([](const MouseArgs&) { throw std::out_of_range("list index"); });
    // An int is not a std::exception, so it carries no message and must be reported as of unknown
    // type.
    a.Events().Click.Connect([] { throw 7; });
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        // Steps of 20 pixels keep the clicks from pairing into double-clicks, so each round raises
        // both exceptions. The last one, at x = 55, is still inside a, which ends at 60.
        backend.ClickAt(window, 15 + 20 * i, 20);
        system.Pump();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              "brindlemoss: an event handler failed with std::out_of_range: list index (reported "
              "once)\n"
              "brindlemoss: an event handler failed with an exception of unknown type (reported "
              "once)\n");
}

TEST_F(Routing, PointerImagesFollowTheElementUnderThePointer) {
    auto hand = std::make_shared<PointerImage>();
    b.SetMouseIcon(hand);
    b.SetMousePointer(PointerShape::Custom);
    a.SetMousePointer(PointerShape::Cross);
    const struct {
        int x;
        PointerShape expected;
    } steps[] = {{15, PointerShape::Cross}, {110, PointerShape::Custom}, {70, PointerShape::Arrow}};
    for (const auto& step : steps) {
        backend.MovePointer(window, step.x, 20);
        system.Pump();
        EXPECT_EQ(backend.PointerOver(window), step.expected) << "at x " << step.x;
    }
    // A disabled element shows its container's pointer.
    window.SetMousePointer(PointerShape::Hourglass);
    backend.MovePointer(window, 110, 20);
    system.Pump();
    // No move follows the disabling: the pointer shown must change even though the mouse stays
    // where it is.
    b.SetEnabled(false);
    EXPECT_EQ(backend.PointerOver(window), PointerShape::Hourglass);
}

TEST_F(Routing, ButtonPollingFollowsTheScript) {
    // The hold begins 300 ms from now, so the same query is false before the clock advances and
    // true after it. Codes 2 and 5 stay false, as the left button answers to 1.
    backend.ScheduleHeldButtons(system.Milliseconds() + 300, kLeftButton);
    EXPECT_FALSE(system.GetAsyncKeyState(1));
    backend.Virtual().AdvanceMilliseconds(300);
    EXPECT_TRUE(system.GetAsyncKeyState(1));
    EXPECT_FALSE(system.GetAsyncKeyState(2));
    EXPECT_FALSE(system.GetAsyncKeyState(5));
}

TEST_F(Routing, ButtonPollingSeesAClickOnceAfterItsRelease) {
    // The click is over before anyone polls: the first query still sees the press, the next not.
    backend.ClickAt(window, 10, 10, kRightButton);
    system.Pump();
    EXPECT_FALSE(system.GetAsyncKeyState(1));
    // A press is remembered until a query for its own button reads it. Asking for button 1 first
    // does not use up the right button's press; the first query for 2 does.
    EXPECT_TRUE(system.GetAsyncKeyState(2));
    EXPECT_FALSE(system.GetAsyncKeyState(2));
}

}  // namespace
}  // namespace bm
