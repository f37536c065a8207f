// The player's settings in the running game: what the file says is what the game does, M turns
// the sound off and on with a notice, and every change is in the file for the next start.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "assets/asset_store.h"
#include "game/board_drawing.h"
#include "headless_game.h"
#include "platform/input.h"
#include "text/texts.h"

namespace bm::testing_game {
namespace {

class SettingsInPlay : public HeadlessGame {
  protected:
    void WriteSettings(const std::string& bytes) {
        std::ofstream(SettingsFile(), std::ios::binary) << bytes;
    }
    std::string SettingsBytes() {
        std::ifstream in(SettingsFile(), std::ios::binary);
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
    EXPECT_EQ(backend.PlayedWaves().size(), 1u);
}

TEST_F(SettingsInPlay, TheyOutlastARestartAndKeepWhatThePlayerWrote) {
    WriteSettings("# my game\ncolour=green\n");
    StartGame();
    PressKey('M');
    StartGame();
    EXPECT_FALSE(PlayerSettings().Current().sound);
    const std::string bytes = SettingsBytes();
    EXPECT_EQ(bytes.rfind("# my game\ncolour=green\nsound=off\n", 0), 0u) << bytes;
}

TEST_F(SettingsInPlay, AChosenLanguageOverridesTheDesktops) {
    const Surface english = LoadAssetPicture("menu_buttons_en.png");
    WriteSettings("language=en\n");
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
