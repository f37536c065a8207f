// The help window in play: F1 opens it over the main window in the player's language, F1 again
// brings it to the front, Escape or its close button closes it, its title strip drags it.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/program.h"
#include "assets/asset_store.h"
#include "headless_game.h"
#include "platform/input.h"
#include "screens/frm_help.h"
#include "screens/frm_score.h"
#include "screens/main_keys.h"
#include "text/texts.h"

namespace bm::testing_game {
namespace {

// The close button on the help's title strip, in window pixels.
constexpr int kCloseX = frmHelp::kWidth - 3 - 55 + 27;
// The button picture starts at row 3 and is 18 high, so row 12 is its middle; likewise 27 is about
// half its width of 55.
constexpr int kCloseY = 12;

// Each test runs once per language, with the parameter passed on as the desktop's language.
// HelpScreen() is null while no help is open, which is how the tests tell that it has closed.
class HelpWindow : public HeadlessGame, public testing::WithParamInterface<Language> {
  protected:
    void SetUp() override { StartGame(GetParam()); }
    // Dereferences without a check, so call it only while the help is open; after a close, compare
    // HelpScreen() with null instead.
    frmHelp& Help() { return *Main().HelpScreen(); }
    void OpenHelp() {
        PressKey(key::kF1);
        ASSERT_NE(Main().HelpScreen(), nullptr);
    }
    // The coordinates are the help window's own pixels; the fixture's ClickAt aims at the main
    // window.
    void ClickHelp(int x, int y) {
        backend.MovePointer(Help(), x, y);
        backend.ClickAt(Help(), x, y);
        system.Pump();
    }
    // The list of open windows runs from back to front, so its last entry is the front one.
    Window* Front() { return system.OpenWindows().back(); }
};

// Label i must show the text i places after `first`. The loop runs over the labels present, so
// callers assert the count beforehand; otherwise an empty array would pass.
void ExpectLinesOf(ControlArray<Label>& lines, TextId first, Language language) {
    for (int i = 0; i < lines.Count(); ++i) {
        EXPECT_EQ(lines[i].Caption(), Text(Nth(first, i), language)) << TextName(Nth(first, i));
    }
}

TEST_P(HelpWindow, F1OpensItOverTheMainWindowInThePlayersLanguage) {
    OpenHelp();
    const Language language = GetParam();
    // The cast gives both sides the same pointer type for the comparison.
    EXPECT_EQ(Front(), static_cast<Window*>(&Help()));
    EXPECT_EQ(Help().Caption(),
              language == Language::English ? u"Brindlemoss – Help" : u"Brindlemoss – ヘルプ");
    EXPECT_EQ(Help().Owner(), &Main()) << "a dialog of the main window";
    // Centred over the main window, inside it.
    EXPECT_EQ(Help().Left() - Main().Left(), (Main().Width() - Help().Width()) / 2);
    EXPECT_EQ(Help().Top() - Main().Top(), (Main().Height() - Help().Height()) / 2);

    ASSERT_EQ(Help().lbHeadings.Count(), 2);
    EXPECT_EQ(Help().lbHeadings[0].Caption(), Text(TextId::HelpRulesHeading, language));
    EXPECT_EQ(Help().lbHeadings[1].Caption(), Text(TextId::HelpControlsHeading, language));
    ASSERT_EQ(Help().lbRules.Count(), kHelpRules);
    ExpectLinesOf(Help().lbRules, TextId::HelpRule1, language);
    // The controls are the main window's table of keys, row by row.
    const std::vector<ControlRow> rows = ControlRows(language);
    // The counts are asserted before the loop because it indexes `rows` by label number.
    ASSERT_EQ(Help().lbKeys.Count(), static_cast<int>(rows.size()));
    ASSERT_EQ(Help().lbDoes.Count(), static_cast<int>(rows.size()));
    for (int i = 0; i < Help().lbKeys.Count(); ++i) {
        EXPECT_EQ(Help().lbKeys[i].Caption(), rows[i].keys);
        EXPECT_EQ(Help().lbDoes[i].Caption(), Text(rows[i].does, language));
    }

    // The close picture is the sixth of the sheet's 55-pixel pictures, hence source x 275 = 5 *
    // 55. It is compared at the place where kCloseX and kCloseY click.
    EXPECT_TRUE(SameArea(Help().Screen(), frmHelp::kWidth - 3 - 55, 3,
                         LoadAssetPicture(MenuButtonSheet(language)), 275, 0, 55, 18))
        << "the close button shows the language's close picture";
}

TEST_P(HelpWindow, F1AgainBringsTheOneHelpWindowToTheFront) {
    OpenHelp();
    frmHelp* first = &Help();
    // The records window now covers the help, so the second F1 has something to bring it in front
    // of.
    PressMenuButton(frmMain::kRecords);
    ASSERT_EQ(Front(), static_cast<Window*>(Main().ScoreScreen()));
    // PressKey sends to the main window, so F1 is handled there although another window is in
    // front.
    PressKey(key::kF1);
    EXPECT_EQ(Main().HelpScreen(), first) << "the open window is kept, not loaded again";
    EXPECT_EQ(Front(), static_cast<Window*>(first));
    const auto& open = system.OpenWindows();
    // dynamic_cast gives null for windows of other types, so only help windows count.
    EXPECT_EQ(std::count_if(open.begin(), open.end(),
                            [](const Window* w) { return dynamic_cast<const frmHelp*>(w); }),
              1);
}

TEST_P(HelpWindow, EscapeClosesItAndLeavesTheGameRunning) {
    OpenHelp();
    // The key goes to the help directly, because PressKey would send it to the main window, where
    // Escape ends the game.
    backend.PressKey(Help(), key::kEscape);
    backend.ReleaseKey(Help(), key::kEscape);
    system.Pump();
    EXPECT_EQ(Main().HelpScreen(), nullptr);
    EXPECT_TRUE(Main().IsOpen()) << "Escape in the help closes the help only";
    OpenHelp();  // and it opens again
}

TEST_P(HelpWindow, TheCloseButtonClosesIt) {
    OpenHelp();
    ClickHelp(kCloseX, kCloseY);
    EXPECT_EQ(Main().HelpScreen(), nullptr);
    EXPECT_TRUE(Main().IsOpen());
}

TEST_P(HelpWindow, TheWindowManagersCloseRequestClosesItOnly) {
    OpenHelp();
    // The request comes from the backend rather than from a key or click, and takes effect when
    // pumped.
    backend.RequestClose(Help());
    system.Pump();
    EXPECT_EQ(Main().HelpScreen(), nullptr);
    EXPECT_TRUE(Main().IsOpen());
}

TEST_P(HelpWindow, TheTitleStripDragsIt) {
    OpenHelp();
    // The position is copied first, since the drag changes what Left() and Top() return.
    const Point start{Help().Left(), Help().Top()};
    backend.MovePointer(Help(), 200, 12);
    backend.PressButton(Help(), 200, 12);
    // From (200, 12) to (170, 52) is 30 pixels left and 40 down, the shift expected of the window
    // below.
    backend.MovePointer(Help(), 170, 52);
    backend.ReleaseButton(Help(), 170, 52);
    system.Pump();
    // The window is moved by one call to the backend's window drag, not by a call for each pointer
    // move.
    EXPECT_EQ(backend.DragWindowCalls(), 1);
    EXPECT_EQ(Help().Left(), start.x - 30);
    EXPECT_EQ(Help().Top(), start.y + 40);
}

TEST_P(HelpWindow, LeavingTheGameClosesItToo) {
    OpenHelp();
    PressKey(key::kEscape);  // on the main window
    // The form object can still be asked after its window has closed, because the fixture's
    // program owns it until the next start or the end of the test.
    EXPECT_FALSE(Main().IsOpen());
    EXPECT_TRUE(system.OpenWindows().empty()) << "the program ends with its last window";
}

// The name function ends each test's name in the language, as in
// Languages/HelpWindow.TheTitleStripDragsIt/English, instead of an index.
INSTANTIATE_TEST_SUITE_P(Languages, HelpWindow,
                         testing::Values(Language::Japanese, Language::English),
                         [](const testing::TestParamInfo<Language>& info) {
                             return info.param == Language::English ? "English" : "Japanese";
                         });

}  // namespace
}  // namespace bm::testing_game
