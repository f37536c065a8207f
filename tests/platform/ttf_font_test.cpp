#include "platform/ttf/ttf_font_engine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/scratch_folder.h"
#include "util/cp932.h"

namespace bm {
namespace {

TEST(TtfFontEngine, TheGamesFaceNamesFindTheIpaFonts) {
    const TtfFontEngine engine;
    const struct {
        const char16_t* face;
        const char* file;
    } cases[] = {
        {u"MS UI Gothic", "ipagp.ttf"},
        {u"ＭＳ Ｐゴシック", "ipagp.ttf"},
        {u"ＭＳ ゴシック", "ipag.ttf"},
        {u"ＭＳ 明朝", "ipam.ttf"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(engine.HasFace(c.face)) << ToUtf8(c.face);
        // Debian may reach the same file through an alternatives link.
        const auto file = std::filesystem::canonical(engine.FileFor({c.face, 12}));
        EXPECT_EQ(file.filename(), c.file) << ToUtf8(c.face);
    }
    // A face that is neither installed nor aliased is refused, so a caller can try the next one.
    EXPECT_FALSE(engine.HasFace(u"HG創英角ｺﾞｼｯｸUB"));
}

TEST(TtfFontEngine, MeasuresFullWidthCharactersAtTheirPointSize) {
    const TtfFontEngine engine;
    // At 96 dots per inch 12 points are 16 pixels; a full-width character is about that wide.
    const Point wide = GetTextExtentPoint32A(engine, {u"ＭＳ ゴシック", 12}, ToCp932(u"あ"));
    EXPECT_EQ(wide.x, 16);
    EXPECT_GE(wide.y, 16);
    const Point narrow = GetTextExtentPoint32A(engine, {u"ＭＳ ゴシック", 12}, "ab");
    EXPECT_EQ(narrow.x, 16) << "two half-width characters of a fixed-pitch face";
    EXPECT_LT(GetTextExtentPoint32A(engine, {u"ＭＳ ゴシック", 9}, ToCp932(u"あ")).x, wide.x);
    // Fractional sizes land on whole pixels: 11.25 points are 15 pixels.
    EXPECT_EQ(GetTextExtentPoint32A(engine, {u"ＭＳ 明朝", 11.25}, ToCp932(u"あ")).x, 15);
}

TEST(TtfFontEngine, DrawsInTheColourOverAnUntouchedBackground) {
    const TtfFontEngine engine;
    Surface target(40, 24, 0x123456);
    TextOutA(target, engine, {u"MS UI Gothic", 12}, 0x0000FF, 2, 2, ToCp932(u"■"));
    int ink = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) ink += target.Pixel(x, y) == 0x0000FF;
    EXPECT_GT(ink, 50);
    EXPECT_EQ(target.Pixel(39, 23), 0x123456u);
    EXPECT_EQ(target.Pixel(0, 0), 0x123456u);
}

TEST(TtfFontEngine, ACharacterIsRasterisedOnceAndDrawnAlikeFromTheCache) {
    const TtfFontEngine engine;
    const FontAttributes mincho{u"ＭＳ 明朝", 11.25};
    Surface first(20, 20);
    Surface second(20, 20);
    engine.Draw(first, 2, 1, mincho, u"明", Rgb(255, 0, 0));
    engine.Draw(second, 2, 1, mincho, u"明", Rgb(255, 0, 0));
    EXPECT_EQ(engine.RasterisedGlyphs(), 1u);
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first == Surface(20, 20)) << "something was drawn";
    engine.Draw(first, 2, 1, {u"ＭＳ 明朝", 12}, u"明", kWhite);
    EXPECT_EQ(engine.RasterisedGlyphs(), 2u) << "another size is another glyph";
}

// Preparing moves the loading to another thread and nothing else: the faces found and the
// pixels drawn are the same however often it is called, and an engine prepared and dropped
// without any text frees what the thread loaded (the leak checker would name it).
TEST(TtfFontEngine, PreparingChangesNothingTheTextShows) {
    const FontAttributes gothic{u"ＭＳ ゴシック", 11.25};
    const TtfFontEngine plain;
    Surface expected(40, 20);
    plain.Draw(expected, 2, 1, gothic, u"記録", kWhite);
    for (const int prepares : {1, 3}) {
        const TtfFontEngine engine;
        for (int i = 0; i < prepares; ++i) engine.Prepare();
        EXPECT_EQ(engine.FileFor(gothic), plain.FileFor(gothic));
        Surface drawn(40, 20);
        engine.Draw(drawn, 2, 1, gothic, u"記録", kWhite);
        EXPECT_TRUE(drawn == expected) << prepares << " preparations";
        engine.Prepare();  // once the fonts are loaded, nothing is started
        EXPECT_EQ(engine.Measure(gothic, u"記録"), plain.Measure(gothic, u"記録"));
    }
    const TtfFontEngine dropped;
    dropped.Prepare();
}

// A desktop without the IPA faces: the list's serif face falls back to any face with Japanese
// characters; with none at all, stderr says once which packages bring them.
struct FontSetCase {
    const char* name;
    std::vector<const char*> fonts;  // the only font files fontconfig is given
    const char* fallback;            // the file of the face that stands in; null for none
};

constexpr const char* kLatinSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
constexpr const char* kGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

void PrintTo(const FontSetCase& c, std::ostream* out) {
    *out << c.name;
}

class FontSets : public testing::TestWithParam<FontSetCase> {};

TEST_P(FontSets, FallBackToAnyJapaneseFaceOrSayWhichPackagesBringOne) {
    namespace fs = std::filesystem;
    const FontSetCase& c = GetParam();
    const ScratchFolder scratch("bm-fonts");
    const fs::path folder = scratch.Path() / "fonts";
    fs::create_directory(folder);
    for (const char* font : c.fonts) {
        if (!fs::exists(font)) GTEST_SKIP() << "no " << font;
        fs::create_symlink(font, folder / fs::path(font).filename());
    }
    const fs::path config = scratch.Path() / "fonts.conf";
    // As a desktop's rules for the generic families do, the Latin serif face is offered after
    // whatever face is asked for.
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << folder.string()
                          << "</dir><cachedir>" << (scratch.Path() / "cache").string()
                          << "</cachedir><match target=\"pattern\"><edit name=\"family\" "
                             "mode=\"append\" binding=\"weak\"><string>DejaVu "
                             "Serif</string></edit></match></fontconfig>\n";
    const char* before = std::getenv("FONTCONFIG_FILE");
    const std::string kept = before ? before : "";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);

    testing::internal::CaptureStderr();
    {
        const TtfFontEngine engine;
        const FontAttributes serif{u"ＭＳ 明朝", 11.25};
        if (c.fallback) {
            EXPECT_EQ(fs::path(engine.FileFor(serif)).filename(), c.fallback);
        }
        Surface target(20, 20);
        engine.Draw(target, 2, 1, serif, u"明", kWhite);
        engine.FileFor({u"MS UI Gothic", 9});
    }
    const std::string said = testing::internal::GetCapturedStderr();
    if (before)
        setenv("FONTCONFIG_FILE", kept.c_str(), 1);
    else
        unsetenv("FONTCONFIG_FILE");

    const std::string packages = "fonts-ipafont-mincho and fonts-ipafont-gothic";
    const auto at = said.find(packages);
    EXPECT_EQ(at == std::string::npos, c.fallback != nullptr) << said;
    if (at != std::string::npos) {
        EXPECT_EQ(said.find(packages, at + 1), std::string::npos) << "said twice: " << said;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, FontSets,
    testing::Values(FontSetCase{"LatinAndGothic", {kLatinSerif, kGothic}, "ipag.ttf"},
                    FontSetCase{"LatinOnly", {kLatinSerif}, nullptr},
                    FontSetCase{"NoFontsAtAll", {}, nullptr}),
    [](const testing::TestParamInfo<FontSetCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bm
