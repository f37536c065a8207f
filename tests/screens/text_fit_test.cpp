// The screens' texts fit their windows in every language, measured in the faces the game draws
// them with; the help window against its pictures in golden/ (BM_UPDATE_GOLDEN=1 rewrites them;
// look at each rewritten one before committing it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/asset_store.h"
#include "assets/png_codec.h"
#include "platform/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/ttf/ttf_font_engine.h"
#include "platform/window_system.h"
#include "screens/frm_help.h"
#include "screens/frm_map.h"
#include "screens/frm_version.h"
#include "util/cp932.h"

namespace bm {
namespace {

// Builds each screen on a headless window system with the TrueType font engine, once for each
// language, and checks its captions in pixels. The fixture supplies the fonts, the system and an
// 800 x 600 main window; a test opens its screen over that window, measures captions with the same
// engine and compares them with the label or window sizes. The last test compares the help
// window's pixels with a stored PNG instead, or rewrites that PNG when the environment asks for
// it.
class TextFit : public testing::TestWithParam<Language> {
  protected:
    // Each member is built from the one above it, so the order matters: destruction runs backwards
    // and the fonts go last.
    TtfFontEngine fonts;
    HeadlessBackend backend{fonts};
    WindowSystem system{backend};
    Window mainWindow{system, {0, 0, 800, 600}};
};

TEST_P(TextFit, EveryEndingLineStaysOnTheEndingScreen) {
    frmVersion screen(system, mainWindow, GetParam());
    for (int i = 0; i < screen.lbVersion.Count(); ++i) {
        const Label& line = screen.lbVersion[i];
        // Measured as code page 932 bytes in PicBgv's font, not the label's own; the line must end
        // at least 4 pixels before the screen's right edge.
        const int width =
            GetTextExtentPoint32A(fonts, screen.PicBgv.Font().Attributes(), ToCp932(line.Caption()))
                .x;
        EXPECT_LE(line.Left() + width, screen.Width() - 4) << "line " << i;
    }
    screen.Close();
}

// The help window as the player's language shows it, with that language's close picture.
struct HelpOnScreen {
    HelpOnScreen(WindowSystem& system, const Window& over, Language language)
        : sheet(LoadAssetPicture(language == Language::English ? "menu_buttons_en.png"
                                                               : "menu_buttons.png")),
          help(system, sheet, over, language) {
        help.Show();
        system.Pump();
    }
    // Runs before the members are destroyed, and on each way out of a test, including a failed
    // ASSERT or a skip.
    ~HelpOnScreen() { help.Close(); }

    Surface sheet;  // before the window, which keeps it
    frmHelp help;
};

TEST_P(TextFit, EveryHelpLineStaysWithinItsPlace) {
    HelpOnScreen shown(system, mainWindow, GetParam());
    frmHelp& help = shown.help;
    for (ControlArray<Label>* lines :
         {&help.lbHeadings, &help.lbRules, &help.lbKeys, &help.lbDoes}) {
        for (int i = 0; i < lines->Count(); ++i) {
            Label& line = (*lines)[i];
            const Point size = fonts.Measure(line.Font().Attributes(), line.Caption());
            EXPECT_LE(size.x, line.Width()) << ToUtf8(line.Caption());
            EXPECT_LE(size.y, line.Height()) << ToUtf8(line.Caption());
            // Text inside its label proves little if the label itself runs off the window, so the
            // label's edges are held 16 pixels from the right and 8 from the bottom.
            EXPECT_LE(line.Left() + line.Width(), help.Width() - 16) << ToUtf8(line.Caption());
            EXPECT_LE(line.Top() + line.Height(), help.Height() - 8) << ToUtf8(line.Caption());
        }
    }
    // The keys' column ends where the column of what they do begins.
    EXPECT_EQ(help.lbKeys[0].Left() + help.lbKeys[0].Width(), help.lbDoes[0].Left());
}

// The map's lines at their longest: five-digit figures with both dates, totals over 999 open
// levels of such figures.
TEST_P(TextFit, TheMapsLinesStayOnTheMap) {
    Progress progress;
    progress.BonusLevelCount = kBonusLevels;
    progress.CurrentLevel = 999;
    for (int level = 1; level <= kAllLevels; ++level) {
        LevelRecord& record = progress.RecordTable[level];
        // Over 999 levels such figures add up to 999 x 99999 = 99899001, eight digits.
        record.PlayCount = record.ClearCount = record.BestScore = 99999;
        record.BestScoreTime = record.LastPlayTime = u"2026/12/31(木) 23:59:59";
    }
    const Surface sheet = LoadAssetPicture("menu_buttons.png");
    frmMap map(system, progress, sheet, mainWindow, GetParam(), [](int) {});
    map.OpenAnew();
    system.Pump();
    for (const Label* line : {&map.lbFigures, &map.lbTotals, &map.lbRowNumbers[kMapRows - 1]}) {
        const Point size =
            fonts.Measure(const_cast<Label*>(line)->Font().Attributes(), line->Caption());
        EXPECT_LE(size.x, line->Width()) << ToUtf8(line->Caption());
        EXPECT_LE(size.y, line->Height()) << ToUtf8(line->Caption());
        EXPECT_LE(line->Left() + line->Width(), map.Width()) << ToUtf8(line->Caption());
    }
    map.Close();
}

TEST_P(TextFit, TheHelpWindowLooksAsItsGoldenPicture) {
    namespace fs = std::filesystem;
    HelpOnScreen shown(system, mainWindow, GetParam());
    const Surface& actual = shown.help.Screen();
    const std::string name = GetParam() == Language::English ? "help_en" : "help_ja";
    const fs::path golden = fs::path(BM_GOLDEN_PICTURES) / (name + ".png");
    const fs::path beside = fs::path(BM_GOLDEN_PICTURES) / (name + ".actual.png");
    // Being set is enough: even an empty value or 0 rewrites the picture. The skip returns, so a
    // rewriting run compares nothing.
    if (std::getenv("BM_UPDATE_GOLDEN")) {
        WritePng(actual, golden);
        GTEST_SKIP() << "wrote " << golden;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden << " is missing; BM_UPDATE_GOLDEN=1 makes it";
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // Pixels are compared after decoding, so a PNG compressed differently still matches. A match
    // also clears the picture left by an earlier failure; remove does not mind a missing file.
    if (DecodePng(bytes) == actual) {
        fs::remove(beside);
        return;
    }
    WritePng(actual, beside);
    ADD_FAILURE() << "the help window differs from " << golden << "; it is drawn in " << beside;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, testing::Values(Language::Japanese, Language::English),
                         [](const testing::TestParamInfo<Language>& info) {
                             // Test names must differ, so a third language needs a name of its own
                             // here.
                             return info.param == Language::English ? "English" : "Japanese";
                         });

}  // namespace
}  // namespace bm
