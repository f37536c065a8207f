// The game in English: the same windows with the English menu pictures and texts.
#include <gtest/gtest.h>

#include "assets/asset_store.h"
#include "game/score_bar.h"
#include "headless_game.h"
#include "platform/input.h"
#include "screens/frm_score.h"
#include "text/texts.h"
#include "util/cp932.h"

namespace bm::testing_game {
namespace {

// Five buttons of 55 pixels make the 275-pixel strip, and the language pictures are cut at the
// same offsets.
constexpr int kButtonWidth = 55;
constexpr int kButtonHeight = 18;

class EnglishGame : public HeadlessGame {
  protected:
    void SetUp() override { StartGame(Language::English); }
};

TEST_F(EnglishGame, TheMenuAndTheScoreBarSpeakEnglish) {
    const Surface english = LoadAssetPicture("menu_buttons_en.png");
    const Surface japanese = LoadAssetPicture("menu_buttons.png");
    for (int i = 0; i < 5; ++i) {
        // The strip ends 3 pixels short of the 800-pixel window, so the buttons start at 522, 577,
        // 632, 687 and 742.
        const int left = 800 - 3 - 275 + kButtonWidth * i;
        EXPECT_TRUE(SameArea(Main().Screen(), left, 3, english, kButtonWidth * i, 0, kButtonWidth,
                             kButtonHeight))
            << "button " << i;
        // Without this check, a button drawn alike in both languages would pass whichever picture
        // the window used.
        EXPECT_FALSE(SameArea(Main().Screen(), left, 3, japanese, kButtonWidth * i, 0, kButtonWidth,
                              kButtonHeight))
            << "button " << i;
    }
    Surface bar(800, 48);
    DrawScoreBar(bar, referenceFont, Player(), State().position, Language::English);
    EXPECT_TRUE(SameArea(Main().PicScore.Image(), 0, 0, bar, 0, 0, 800, 48));
}

TEST_F(EnglishGame, TheRecordsScreenAndItsQuestionSpeakEnglish) {
    PressMenuButton(frmMain::kRecords);
    ASSERT_NE(Main().ScoreScreen(), nullptr);
    frmScore& score = *Main().ScoreScreen();
    // Offset 275 is the sixth button in the picture, just past the five that the main window
    // shows.
    EXPECT_TRUE(SameArea(score.Screen(), 342, 3, LoadAssetPicture("menu_buttons_en.png"), 275, 0,
                         kButtonWidth, kButtonHeight))
        << "the close button";
    EXPECT_EQ(score.UCList1.GetListALL(1), Text(TextId::RecordsHeading, Language::English));

    // The refusal is queued before the key goes in, so that it is waiting when the question is
    // asked.
    backend.answers.push_back(false);
    backend.PressKey(score, key::kDelete);
    backend.ReleaseKey(score, key::kDelete);
    system.Pump();
    ASSERT_EQ(backend.questions.size(), 1u);
    EXPECT_EQ(backend.questions[0].title, Text(TextId::DeleteTitle, Language::English));
    EXPECT_EQ(backend.questions[0].text, Text(TextId::DeleteQuestion, Language::English));
}

TEST_F(EnglishGame, TheRecordsListShowsTheWeekdayInEnglishAndTheRecordsKeepTheJapanese) {
    PressCell({1, 10});  // a best score, stamped at kNow, a Saturday
    PressMenuButton(frmMain::kRecords);
    ASSERT_NE(Main().ScoreScreen(), nullptr);
    const std::u16string line = Main().ScoreScreen()->UCList1.GetListALL(2);
    EXPECT_NE(line.find(u"26/03/14(Sa) 09:26:53"), std::u16string::npos) << ToUtf8(line);
    // Only the list shortens the year and translates the weekday; the stored time keeps its
    // Japanese form whatever the player's language.
    EXPECT_EQ(Player().RecordTable[1].BestScoreTime, u"2026/03/14(土) 09:26:53");
}

}  // namespace
}  // namespace bm::testing_game
