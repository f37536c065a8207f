// The ending screen on the headless backend: its layout over the main window, the colours after
// the 29 ticks, and closing it.
#include "screens/frm_version.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>

#include "platform/headless/box_font_engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/picture_box.h"
#include "platform/window_system.h"
#include "screens/ending_palette.h"

namespace bm {
namespace {

// The main window stands away from the origin, so a screen that failed to take over its position
// would show in the tests.
class EndingScreen : public testing::Test {
  protected:
    EndingScreen() { mainWindow.Show(); }

    std::int64_t Ms() { return system.Milliseconds(); }

    // The order of these members matters: each one is built on a reference to the one before it,
    // and they are destroyed in reverse.
    BoxFontEngine fonts;
    HeadlessBackend backend{fonts};
    WindowSystem system{backend};
    Window mainWindow{system, {112, 84, 800, 600}};
};

TEST_F(EndingScreen, LoadLaysItOverTheMainWindowAndStartsTheTimer) {
    frmVersion screen(system, mainWindow, Language::Japanese);
    EXPECT_EQ(screen.Left(), 112);
    EXPECT_EQ(screen.Top(), 84);
    EXPECT_EQ(screen.Width(), 800);
    EXPECT_EQ(screen.Height(), 600);
    EXPECT_FALSE(screen.PicBgv.Visible()) << "a back buffer only";
    EXPECT_EQ(screen.PicBgv.Width(), 800);
    EXPECT_EQ(screen.PicBgv.Height(), 600);
    EXPECT_EQ(screen.TimColor.Interval(), 100);
    EXPECT_TRUE(screen.TimColor.Enabled());
    EXPECT_TRUE(screen.TimColor.Tag().empty());

    const auto texts = EndingLines(Language::Japanese);
    ASSERT_EQ(screen.lbVersion.Count(), 14);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(screen.lbVersion[i].Caption(), texts[i]) << i;
        EXPECT_EQ(screen.lbVersion[i].Left(), 10) << i;
        EXPECT_EQ(screen.lbVersion[i].Top(), 10 + 40 * i) << i;
        EXPECT_FALSE(screen.lbVersion[i].Visible()) << i;
    }

    // Until the first tick the window shows its black background.
    screen.Show();
    EXPECT_EQ(screen.Screen().Pixel(400, 300), kBlack);
    EXPECT_EQ(screen.Screen().Pixel(20, 60), kBlack);
    screen.Close();
}

// The desktop is 1024 x 768: the main window may stand partly off any edge, and the ending covers
// it exactly all the same.
TEST_F(EndingScreen, LiesExactlyOverTheMainWindowWhereverItStands) {
    const Point places[] = {{112, 84}, {-138, 84}, {0, 0}, {600, 400}, {-700, -20}};
    for (const Point at : places) {
        Window over{system, {at.x, at.y, 800, 600}};
        over.Show();
        frmVersion screen(system, over, Language::Japanese);
        EXPECT_EQ(screen.Left(), at.x) << at.x << "," << at.y;
        EXPECT_EQ(screen.Top(), at.y) << at.x << "," << at.y;
        EXPECT_EQ(screen.Width(), 800);
        EXPECT_EQ(screen.Height(), 600);
        screen.Close();
    }
}

TEST_F(EndingScreen, SpeaksTheLanguageItIsGiven) {
    frmVersion screen(system, mainWindow, Language::English);
    const auto texts = EndingLines(Language::English);
    ASSERT_EQ(screen.lbVersion.Count(), 14);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(screen.lbVersion[i].Caption(), texts[i]) << i;
    // Makes sure the two languages really differ, or the loop above could pass with the wrong one.
    EXPECT_NE(texts[13], EndingLines(Language::Japanese)[13]);
}

TEST_F(EndingScreen, AfterTwentyNineTicksEachLineStandsInItsColour) {
    frmVersion screen(system, mainWindow, Language::Japanese);
    // Read right after construction, which has already enabled the timer, so the first tick is due
    // 100 ms from here.
    const std::int64_t shownAt = Ms();
    std::optional<std::int64_t> stoppedAt;
    std::optional<Surface> picture;
    // Runs once the timer has stopped and nothing is left to wait for. The time and a copy of the
    // picture must be taken before the key press, because that press closes the screen and lets
    // ShowModal return.
    backend.onIdle = [&] {
        stoppedAt = Ms();
        picture = screen.Screen();
        backend.PressKey(screen, 'A');
    };
    screen.ShowModal();

    ASSERT_TRUE(stoppedAt) << "the timer never stopped";
    EXPECT_EQ(*stoppedAt - shownAt, 2900) << "29 ticks of 100 ms";
    EXPECT_FALSE(screen.TimColor.Enabled());
    EXPECT_EQ(screen.TimColor.Tag(), u"29");
    const auto palette = EndingPalette();
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(screen.lbVersion[i].ForeColor(), palette[(29 + i) % 33]) << "line " << i;
    }
    EXPECT_EQ(screen.lbVersion[0].ForeColor(), Rgb(0, 175, 255));
    EXPECT_EQ(screen.lbVersion[4].ForeColor(), Rgb(0, 255, 255));
    EXPECT_EQ(screen.lbVersion[13].ForeColor(), Rgb(0, 255, 30));

    // The back buffer reached the window: dark green, each line's text in its colour (the box
    // font fills every character), the empty line 0 showing nothing.
    EXPECT_EQ(picture->Pixel(799, 599), frmVersion::kBackground);
    EXPECT_EQ(picture->Pixel(12, 15), frmVersion::kBackground);
    for (int i = 1; i < 14; ++i) {
        EXPECT_EQ(picture->Pixel(12, 10 + 40 * i + 5), palette[(29 + i) % 33]) << "line " << i;
    }
    EXPECT_EQ(picture->Pixel(12, 10 + 40 * 14 + 5), frmVersion::kBackground) << "no line 14";
}

// How the player closes the screen, and at which tick (0: once the colours stand still).
struct CloseCase {
    const char* name;
    bool key;
    // Compared with the timer's Tag, which holds the tick count as text.
    const char16_t* atTick;
};

class ClosingTheEnding : public EndingScreen, public testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingTheEnding, AClickOrAnyKeyClosesItAtOnce) {
    const CloseCase& c = GetParam();
    frmVersion screen(system, mainWindow, Language::Japanese);
    std::u16string tagAtClose = u"open";
    screen.Unload.Connect([&] { tagAtClose = screen.TimColor.Tag(); });
    bool closing = false;
    auto close = [&] {
        closing = true;
        if (c.key) {
            backend.PressKey(screen, key::kSpace);
        } else {
            backend.ClickAt(screen, 700, 550);
        }
    };
    // Each tick presents the screen: the player acts on the wanted one.
    backend.onPresent = [&](Window& window, std::span<const Rect>) {
        if (&window == &screen && !closing && screen.TimColor.Tag() == c.atTick) close();
    };
    backend.onIdle = [&] {
        EXPECT_TRUE(closing || screen.TimColor.Tag() == c.atTick)
            << "the colours stopped before the wanted tick";
        if (!closing) close();
    };
    screen.ShowModal();

    EXPECT_FALSE(screen.IsOpen());
    EXPECT_EQ(tagAtClose, c.atTick);
    EXPECT_TRUE(mainWindow.IsOpen()) << "only the ending closes";
    // The timer stopped with the screen.
    backend.Virtual().AdvanceMilliseconds(1000);
    system.Pump();
    EXPECT_EQ(screen.TimColor.Tag(), c.atTick);
}

// Both ways of closing, each while the colours still move and after they have stopped.
INSTANTIATE_TEST_SUITE_P(Closers, ClosingTheEnding,
                         testing::Values(CloseCase{"KeyAtTick3", true, u"3"},
                                         CloseCase{"ClickAtTick3", false, u"3"},
                                         CloseCase{"KeyOnceStopped", true, u"29"},
                                         CloseCase{"ClickOnceStopped", false, u"29"}),
                         [](const testing::TestParamInfo<CloseCase>& info) {
                             return std::string(info.param.name);
                         });

// A click on the ending, press and release as the pointer's buttons go: each release reaches the
// open window in front under the pointer, the ending while it stands there, else the main
// window. `steps`: 'L'/'R' press the left/right button, 'l'/'r' release it.
struct ClickCase {
    const char* name;
    const char* steps;
    bool openAfter;  // the ending, once every step is delivered
};

class ClickingTheEnding : public EndingScreen, public testing::WithParamInterface<ClickCase> {};

TEST_P(ClickingTheEnding, TakesTheWholeClickAndClosesOnItsLastRelease) {
    const ClickCase& c = GetParam();
    // A button of the main window beneath the place clicked, e.g. its exit.
    PictureBox beneath(mainWindow, {600, 500, 200, 100});
    int reached = 0;
    beneath.Events().MouseDown.Connect([&](const MouseArgs&) { ++reached; });
    beneath.Events().MouseUp.Connect([&](const MouseArgs&) { ++reached; });
    beneath.Events().Click.Connect([&] { ++reached; });
    frmVersion screen(system, mainWindow, Language::Japanese);
    screen.Show();
    for (const char* step = c.steps; *step; ++step) {
        Window& front = screen.IsOpen() ? static_cast<Window&>(screen) : mainWindow;
        const int button = (*step == 'L' || *step == 'l') ? kLeftButton : kRightButton;
        if (*step == 'L' || *step == 'R')
            backend.PressButton(front, 700, 550, button);
        else
            backend.ReleaseButton(front, 700, 550, button);
        system.Pump();
    }
    EXPECT_EQ(screen.IsOpen(), c.openAfter);
    EXPECT_EQ(reached, 0) << "the click reached the main window";
    if (screen.IsOpen()) screen.Close();
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickingTheEnding,
    testing::Values(ClickCase{"PressAlone", "L", true}, ClickCase{"PressAndRelease", "Ll", false},
                    // The release of the press that cleared the last level, made before the
                    // ending opened.
                    ClickCase{"ReleaseWithoutItsPress", "l", true},
                    ClickCase{"TwoButtonsFirstReleased", "LRl", true},
                    ClickCase{"TwoButtons", "LRlr", false}, ClickCase{"RightButton", "Rr", false}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bm
