// The title strip's menu in play: its button, F10, the arrows and Return, a click on an entry,
// Escape and a click outside; and the About window it opens.
#include <gtest/gtest.h>

#include <string>

#include "assets/asset_store.h"
#include "headless_game.h"
#include "platform/input.h"
#include "screens/frm_about.h"
#include "screens/frm_help.h"
#include "screens/frm_map.h"
#include "text/texts.h"
#include "util/cp932.h"

namespace bm::testing_game {
namespace {

// The menu's button is 55 pixels wide and stands directly left of the five buttons, which begin at
// x = 522, so the menu's left edge is x = 467.
constexpr int kMenuLeft = 522 - 55;
// The menu opens under its button; its rows are TitleMenu::kRowHeight tall.
constexpr int kMenuTop = 3 + 18 + 1;

// Runs with the game started afresh in the language of the parameter, since the button pictures
// come from a sheet chosen by language.
class TitleStripMenu : public HeadlessGame, public testing::WithParamInterface<Language> {
  protected:
    void SetUp() override { StartGame(GetParam()); }
    bool MenuOpen() { return Main().Menu().IsOpen(); }
    // A window pixel inside the menu's row `row`.
    Point RowPixel(int row) {
        // Rows count from 0. Row 0 gives the pixel (507, 35): 467 + 40 across and 22 + 1 + 12
        // down.
        return {kMenuLeft + 40, kMenuTop + 1 + TitleMenu::kRowHeight * row + 12};
    }
};

TEST_P(TitleStripMenu, TheButtonShowsTheMenuPictureLeftOfTheFiveAndOpensTheMenuUnderItself) {
    const Surface sheet = LoadAssetPicture(MenuButtonSheet(GetParam()));
    // Stops the test on a narrower sheet, because the next comparison reads the seventh picture,
    // at x = 330 to 384.
    ASSERT_EQ(sheet.Width(), 7 * 55) << "the sheet's seventh picture is the menu's";
    EXPECT_TRUE(SameArea(Main().Screen(), kMenuLeft, 3, sheet, 6 * 55, 0, 55, 18));
    EXPECT_TRUE(SameArea(Main().Screen(), 522, 3, sheet, 0, 0, 275, 18))
        << "the five buttons keep their places and pictures";
    PressMenuButton(frmMain::kMenu);
    ASSERT_TRUE(MenuOpen());
    EXPECT_EQ(Main().Menu().Left(), kMenuLeft);
    EXPECT_EQ(Main().Menu().Top(), kMenuTop);
    PressMenuButton(frmMain::kMenu);
    EXPECT_FALSE(MenuOpen()) << "the button closes its open menu";
}

TEST_P(TitleStripMenu, F10TheArrowsAndReturnChooseAnEntry) {
    PressKey(key::kF10);
    ASSERT_TRUE(MenuOpen());
    EXPECT_EQ(Main().Menu().Lit(), 0);
    // Up from entry 0 lands on 3, so the menu has four entries, and Down from 3 comes back to 0.
    PressKey(key::kUp);
    EXPECT_EQ(Main().Menu().Lit(), 3) << "the light wraps";
    PressKey(key::kDown);
    EXPECT_EQ(Main().Menu().Lit(), 0);
    // Two steps down from entry 0 light entry 2, the third one, which Return then runs.
    PressKey(key::kDown);
    PressKey(key::kDown);
    PressKey(key::kReturn);
    EXPECT_FALSE(MenuOpen());
    ASSERT_NE(Main().HelpScreen(), nullptr) << "the third entry is the help";
}

TEST_P(TitleStripMenu, AClickOnAnEntryRunsIt) {
    PressMenuButton(frmMain::kMenu);
    const Point about = RowPixel(3);
    // The pointer leaves the button, whose hover look holds the pointer till then, on its way.
    MoveTo(about.x, about.y - 30);
    MoveTo(about.x, about.y);
    EXPECT_EQ(Main().Menu().Lit(), 3) << "the pointer lights the entry under it";
    ClickAt(about.x, about.y);
    EXPECT_FALSE(MenuOpen());
    ASSERT_NE(Main().AboutScreen(), nullptr);

    // Nothing closes the About window first, so the main window must still take F10 after opening
    // it.
    PressKey(key::kF10);
    ASSERT_TRUE(MenuOpen());
    const Point map = RowPixel(1);
    // No MoveTo comes before this click, so the click itself has to choose the entry at its own
    // position.
    ClickAt(map.x, map.y);
    EXPECT_NE(Main().MapScreen(), nullptr) << "the second entry is the map of progress";
}

TEST_P(TitleStripMenu, EscapeOrAClickOutsideClosesItAndDoesNothingElse) {
    PressKey(key::kF10);
    PressKey(key::kEscape);
    EXPECT_FALSE(MenuOpen());
    EXPECT_TRUE(Main().IsOpen()) << "Escape closed the menu, not the game";

    PressKey(key::kF10);
    // Taken with the menu already open, so the comparison below covers the click alone.
    const GameSnapshot before = Snapshot();
    // On level 1 this cell is a move (one of two 3s in the bottom row). Were the click passed on
    // to the board, the board would change and the comparison would fail.
    PressCell({1, 10});
    EXPECT_FALSE(MenuOpen());
    EXPECT_EQ(State().position.Board, before.game.position.Board)
        << "the click that closed the menu pressed nothing";
    EXPECT_EQ(Main().HelpScreen(), nullptr);

    PressKey(key::kF10);
    PressKey('H');
    EXPECT_TRUE(MenuOpen()) << "the open menu takes the keys";
}

TEST_P(TitleStripMenu, AboutGivesTheNameVersionAndLicenceAndItsButtonClosesIt) {
    PressKey(key::kF10);
    // F10 lights entry 0 and Up wraps to entry 3, the About entry.
    PressKey(key::kUp);
    PressKey(key::kReturn);
    frmAbout* about = Main().AboutScreen();
    ASSERT_NE(about, nullptr);
    // The lines are indexed 0 to 3 below, so a different count must end the test here.
    ASSERT_EQ(about->lbLines.Count(), 4);
    EXPECT_EQ(about->lbLines[0].Caption(), u"Brindlemoss");
    EXPECT_NE(about->lbLines[1].Caption().find(FromUtf8(BM_VERSION)), std::u16string::npos);
    EXPECT_EQ(about->lbLines[2].Caption(), u"MIT License");
    // Searching backwards from position 0 can match only at the very start, so this tests a prefix
    // and leaves the rest of the line free.
    EXPECT_EQ(about->lbLines[3].Caption().rfind(u"Copyright (c) ", 0), 0u);
    EXPECT_TRUE(SameArea(about->Screen(), frmAbout::kWidth - 3 - 55, 3,
                         LoadAssetPicture(MenuButtonSheet(GetParam())), 5 * 55, 0, 55, 18));
    // The close button covers x from kWidth - 58 to kWidth - 4 and y from 3 to 20, so this point
    // is inside it. The pointer and click go to the About window itself, not to the main window.
    backend.MovePointer(*about, frmAbout::kWidth - 30, 12);
    backend.ClickAt(*about, frmAbout::kWidth - 30, 12);
    system.Pump();
    EXPECT_EQ(Main().AboutScreen(), nullptr);
    EXPECT_TRUE(Main().IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Languages, TitleStripMenu,
                         testing::Values(Language::Japanese, Language::English),
                         [](const testing::TestParamInfo<Language>& info) {
                             return info.param == Language::English ? "English" : "Japanese";
                         });

}  // namespace
}  // namespace bm::testing_game
