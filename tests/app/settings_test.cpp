// The player's settings in the running game: what the file says is what the game does, M turns
// the sound off and on with a notice, and every change is in the file for the next start.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "assets/asset_store.h"
#include "game/board_drawing.h"
#include "headless_game.h"
#include "platform/input.h"
#include "screens/frm_help.h"
#include "screens/frm_score.h"
#include "screens/frm_settings.h"
#include "text/texts.h"

namespace bm::testing_game {
namespace {

// Runs the game headless, changes its settings by file, by the M key and through the settings
// window, and compares what the game then draws, plays and stores. SettingsInPlay reads and writes
// the settings file and leaves StartGame to the test, so that a file can be in place before the
// start. SettingsWindow builds on it: it starts the game in SetUp and clicks in the window as a
// player would. The expected board pictures are made from State(), so they hold only for the board
// of that moment.
class SettingsInPlay : public HeadlessGame {
  protected:
    void WriteSettings(const std::string& bytes) {
        std::ofstream(SettingsFile(), std::ios::binary) << bytes;
    }
    std::string SettingsBytes() {
        std::ifstream in(SettingsFile(), std::ios::binary);
        // A file that cannot be opened gives an empty string, so a later search for a setting
        // finds nothing and the expectation fails.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The board with `text`'s notice over it, as the hint's notices show.
    Surface WithNotice(TextId text) {
        Surface expected = BoardPicture(State());
        WriteNotice(expected, referenceFont, text, Language::Japanese);
        return expected;
    }
};

TEST_F(SettingsInPlay, WithTheSoundOffABreakPlaysNothing) {
    WriteSettings("sound=off\n");
    StartGame();
    PressCell({1, 10});
    // The score proves that the press took effect; an ignored press would leave the wave list
    // empty as well.
    EXPECT_EQ(State().position.Score, 3) << "the press broke its blocks";
    EXPECT_TRUE(backend.PlayedWaves().empty());
}

TEST_F(SettingsInPlay, MTurnsTheSoundOffAndOnWithANoticeAndSavesIt) {
    StartGame();
    PressKey('M');
    EXPECT_FALSE(PlayerSettings().Current().sound);
    EXPECT_TRUE(
        SameArea(Main().PicMain.Image(), 0, 0, WithNotice(TextId::SoundOff), 0, 0, 768, 528));
    EXPECT_NE(SettingsBytes().find("sound=off\n"), std::string::npos);
    Pause(1600);
    system.Pump();
    EXPECT_TRUE(SameArea(Main().PicMain.Image(), 0, 0, BoardPicture(State()), 0, 0, 768, 528))
        << "the notice goes as the hint's do";
    PressCell({1, 10});
    EXPECT_TRUE(backend.PlayedWaves().empty());

    Pause();
    PressKey('M');
    EXPECT_TRUE(PlayerSettings().Current().sound);
    EXPECT_TRUE(
        SameArea(Main().PicMain.Image(), 0, 0, WithNotice(TextId::SoundOn), 0, 0, 768, 528));
    EXPECT_NE(SettingsBytes().find("sound=on\n"), std::string::npos);
    PressCell({0, 10});
    // The test never empties the list between the presses, so one wave in total means that the
    // muted press added none and this one added one.
    EXPECT_EQ(backend.PlayedWaves().size(), 1u);
}

TEST_F(SettingsInPlay, TheyOutlastARestartAndKeepWhatThePlayerWrote) {
    WriteSettings("# my game\ncolour=green\n");
    StartGame();
    PressKey('M');
    StartGame();
    EXPECT_FALSE(PlayerSettings().Current().sound);
    const std::string bytes = SettingsBytes();
    // With position 0, rfind can match only at the very start, so this is a prefix test: the
    // player's two lines stay first and in order, with sound=off after them. Further text behind
    // these lines is allowed.
    EXPECT_EQ(bytes.rfind("# my game\ncolour=green\nsound=off\n", 0), 0u) << bytes;
}

TEST_F(SettingsInPlay, AChosenLanguageOverridesTheDesktops) {
    const Surface english = LoadAssetPicture("menu_buttons_en.png");
    WriteSettings("language=en\n");
    // In the first two starts the file asks for the other language than the desktop's, so the
    // desktop cannot be the source of the result. With auto the desktop decides again.
    StartGame(Language::Japanese);
    EXPECT_TRUE(SameArea(Main().Screen(), 522, 3, english, 0, 0, 275, 18));
    WriteSettings("language=ja\n");
    StartGame(Language::English);
    EXPECT_TRUE(
        SameArea(Main().Screen(), 522, 3, LoadAssetPicture("menu_buttons.png"), 0, 0, 275, 18));
    WriteSettings("language=auto\n");
    StartGame(Language::English);
    EXPECT_TRUE(SameArea(Main().Screen(), 522, 3, english, 0, 0, 275, 18));
}

}  // namespace
}  // namespace bm::testing_game

namespace bm::testing_game {
namespace {

// The settings window as the player reaches it: the menu's first entry, by the mouse.
class SettingsWindow : public SettingsInPlay {
  protected:
    // No settings file is written first, so these tests begin from the defaults. A test that needs
    // a file or other displays before the start has to use SettingsInPlay.
    void SetUp() override { StartGame(); }
    frmSettings& OpenByMouse() {
        PressMenuButton(frmMain::kMenu);
        // Into the menu's first row, the pointer leaving the button on its way.
        ClickAt(467 + 40, 22 + 1 + 12 + 10);
        ClickAt(467 + 40, 22 + 1 + 12);
        frmSettings* window = Main().SettingsScreen();
        if (!window) ADD_FAILURE() << "the menu opened no settings window";
        return *window;
    }
    // Clicks the middle of the choice and pumps, so that the change has been handled before the
    // caller checks it.
    void Choose(frmSettings& window, int row, int choice) {
        const Rect area = window.ChoiceArea(row, choice);
        const int x = area.left + area.width / 2, y = area.top + area.height / 2;
        backend.MovePointer(window, x, y);
        backend.ClickAt(window, x, y);
        system.Pump();
    }
    // Whether every cell of the board but the current one shows `sheet`'s normal look of its
    // block.
    bool BoardShows(const Surface& sheet) {
        const Board& board = State().position.Board;
        for (int column = 0; column <= State().size.MaxColumn; ++column) {
            for (int row = 0; row <= State().size.MaxRow; ++row) {
                // At takes the row first, while Cell holds the column first.
                const int value = board.At(row, column);
                // The current cell can show another look than the normal one, so it is left out,
                // as are cells without a block (value 0). A block of value 3 is compared with the
                // sheet's top row from x = 3 * kCellWidth.
                if (Main().CurrentCell() == Cell{column, row}) continue;
                if (value > 0 && !SameArea(Main().PicMain.Image(), State().screen.CellX(column),
                                           BoardScreen::CellY(row), sheet, kCellWidth * value, 0,
                                           kCellWidth, kCellHeight))
                    return false;
            }
        }
        return true;
    }
};

TEST_F(SettingsWindow, TheMenuOpensItAndCtrlCommaBringsTheSameOneToTheFront) {
    frmSettings& window = OpenByMouse();
    EXPECT_NE(window.Caption().find(Text(TextId::SettingsTitle, Language::Japanese)),
              std::u16string::npos);
    EXPECT_EQ(window.Current(), Settings{});
    PressKey(key::kComma, kCtrlKey);
    EXPECT_EQ(Main().SettingsScreen(), &window);
    // Escape goes to the settings window itself and must close that window alone. Do not use
    // `window` after this.
    backend.PressKey(window, key::kEscape);
    backend.ReleaseKey(window, key::kEscape);
    system.Pump();
    EXPECT_EQ(Main().SettingsScreen(), nullptr);
    EXPECT_TRUE(Main().IsOpen());
    PressKey(key::kComma, kCtrlKey);
    EXPECT_NE(Main().SettingsScreen(), nullptr);
}

TEST_F(SettingsWindow, EachChangeIsInForceAtOnceAndSaved) {
    frmSettings& window = OpenByMouse();
    Choose(window, frmSettings::kSound, 1);
    EXPECT_FALSE(PlayerSettings().Current().sound);
    EXPECT_NE(SettingsBytes().find("sound=off\n"), std::string::npos);
    Choose(window, frmSettings::kStart, 1);
    EXPECT_NE(SettingsBytes().find("start=level1\n"), std::string::npos);
    PressCell({1, 10});
    EXPECT_TRUE(backend.PlayedWaves().empty());
}

TEST_F(SettingsWindow, MarksOnMarkEveryLookAndOffGiveTodaysPictures) {
    // A copy taken before the marks go on, so it still has the plain look for the comparison that
    // must fail and for the last one, which must succeed.
    const Surface plain = Sheet();
    frmSettings& window = OpenByMouse();
    Choose(window, frmSettings::kMarks, 1);
    // The reference pictures have their own switch, which has to follow the game's setting before
    // Sheet() is read again.
    referencePictures.SetMarks(true);
    const Surface& marked = Sheet();
    EXPECT_TRUE(BoardShows(marked)) << "the board is drawn anew with the marks";
    EXPECT_FALSE(BoardShows(plain));
    // The break strips are the marked sheet's too: a press shows the marked pressed look and
    // breaks through the marked frames, leaving the rest of the board marked.
    PressCell({1, 10});
    EXPECT_TRUE(BoardShows(marked));
    EXPECT_TRUE(
        SameArea(Strip(3), 0, 0, marked, kCellWidth * 3, kCellHeight, kCellWidth, kCellHeight));
    Choose(window, frmSettings::kMarks, 0);
    referencePictures.SetMarks(false);
    EXPECT_TRUE(BoardShows(plain));
}

TEST_F(SettingsWindow, ALanguageChosenThereSpeaksAtOnce) {
    frmSettings& window = OpenByMouse();
    PressKey('S');  // a records screen loaded in Japanese
    Choose(window, frmSettings::kLanguage, 2);
    const Surface english = LoadAssetPicture("menu_buttons_en.png");
    EXPECT_TRUE(SameArea(Main().Screen(), 467, 3, english, 6 * 55, 0, 55, 18));
    EXPECT_TRUE(SameArea(Main().Screen(), 522, 3, english, 0, 0, 275, 18));
    EXPECT_NE(window.Caption().find(Text(TextId::SettingsTitle, Language::English)),
              std::u16string::npos);
    EXPECT_EQ(Main().ScoreScreen(), nullptr) << "the Japanese records screen went";
    PressKey(key::kF1);
    ASSERT_NE(Main().HelpScreen(), nullptr);
    EXPECT_NE(Main().HelpScreen()->Caption().find(Text(TextId::HelpTitle, Language::English)),
              std::u16string::npos);
}

TEST_F(SettingsInPlay, ASizeChosenThereIsInForceAtOnceAndAtTheNextStartWhenItFits) {
    backend.SetDisplays({{0, 0, 1920, 1200}});
    // The displays must be set before the start, so this test cannot use SettingsWindow, whose
    // SetUp already starts the game.
    StartGame();
    PressKey(key::kComma, kCtrlKey);
    frmSettings& window = *Main().SettingsScreen();
    const Rect area = window.ChoiceArea(frmSettings::kSize, 2);  // 150 %
    backend.MovePointer(window, area.left + 5, area.top + 5);
    backend.ClickAt(window, area.left + 5, area.top + 5);
    system.Pump();
    EXPECT_EQ(backend.SizePercent(), 150);
    EXPECT_NE(SettingsBytes().find("size=150\n"), std::string::npos);
    // Takes the backend off 150, so that the 150 after the restart has to come from the saved
    // setting.
    backend.SetSizePercent(kAutomaticSizePercent);
    StartGame();
    EXPECT_EQ(backend.SizePercent(), 150) << "the next start takes it";
    // On a smaller screen the saved size does not fit: the desktop's size it is.
    backend.SetDisplays({{0, 0, 1024, 768}});
    // At 150 % the board's 768 by 528 pixels alone need 1152 by 792, which is more than 1024 by
    // 768 but fits in 1920 by 1200.
    StartGame();
    EXPECT_EQ(backend.SizePercent(), 100);
}

TEST_F(SettingsWindow, ASizeTheScreenCannotHoldCannotBeChosen) {
    frmSettings& window = OpenByMouse();
    Choose(window, frmSettings::kSize, 3);
    // The click must change nothing, not pick the nearest size that fits: the window and the
    // stored settings both keep the automatic size.
    EXPECT_EQ(window.Current().size, kAutomaticSize);
    EXPECT_EQ(PlayerSettings().Current().size, kAutomaticSize);
}

}  // namespace
}  // namespace bm::testing_game
