// The screens' texts fit their windows in every language, measured in the faces the game draws
// them with.
#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/ttf/ttf_font_engine.h"
#include "platform/window_system.h"
#include "screens/frm_version.h"
#include "util/cp932.h"

namespace bm {
namespace {

class TextFit : public testing::TestWithParam<Language> {
  protected:
    TtfFontEngine fonts;
    HeadlessBackend backend{fonts};
    WindowSystem system{backend};
    Window mainWindow{system, {0, 0, 800, 600}};
};

TEST_P(TextFit, EveryEndingLineStaysOnTheEndingScreen) {
    frmVersion screen(system, mainWindow, GetParam());
    for (int i = 0; i < screen.lbVersion.Count(); ++i) {
        const Label& line = screen.lbVersion[i];
        const int width =
            GetTextExtentPoint32A(fonts, screen.PicBgv.Font().Attributes(), ToCp932(line.Caption()))
                .x;
        EXPECT_LE(line.Left() + width, screen.Width() - 4) << "line " << i;
    }
    screen.Close();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, testing::Values(Language::Japanese, Language::English),
                         [](const testing::TestParamInfo<Language>& info) {
                             return info.param == Language::English ? "English" : "Japanese";
                         });

}  // namespace
}  // namespace bm
