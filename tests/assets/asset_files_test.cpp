// The embedded assets: sizes, the black pixels that drawing relies on, the swatch colours,
// the sound's format and the cursor's hot spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "assets/asset_store.h"
#include "text/glyph_catalogue.h"

namespace bm {
namespace {

// Loads the embedded pictures and the sound by name and checks their pixels and bytes against
// fixed expectations. The grid of each sheet is written here as plain numbers (block cells 96 by
// 48, glyph cells 48 square, faces 46 square, buttons 55 by 18), so a new sheet layout has to be
// followed in these tests. The sizes come from a table that feeds one parameterised test. The
// other tests load what they need themselves and do not depend on each other's order.
struct PictureSize {
    const char* name;
    int width;
    int height;
};
// GoogleTest finds this function through the parameter's type, so it must stay in the namespace of
// PictureSize. A failure then shows the file name instead of raw bytes.
void PrintTo(const PictureSize& size, std::ostream* out) {
    *out << size.name;
}

class PictureSizeTest : public testing::TestWithParam<PictureSize> {};

TEST_P(PictureSizeTest, HasItsSize) {
    const Surface picture = LoadAssetPicture(GetParam().name);
    EXPECT_EQ(picture.Width(), GetParam().width);
    EXPECT_EQ(picture.Height(), GetParam().height);
}

// The sizes follow from the cells: 1056 by 144 is 11 block columns of 96 and 3 rows of 48, 184 is
// 4 faces of 46, and 385 by 54 is 7 buttons of 55 in 3 rows of 18.
INSTANTIATE_TEST_SUITE_P(
    Assets, PictureSizeTest,
    testing::Values(PictureSize{"blocks0.png", 1056, 144}, PictureSize{"blocks1.png", 1056, 144},
                    PictureSize{"blocks2.png", 1056, 144}, PictureSize{"glyphs.png", 1248, 1296},
                    PictureSize{"swatches.png", 480, 48}, PictureSize{"faces.png", 184, 184},
                    PictureSize{"menu_buttons.png", 385, 54},
                    PictureSize{"title_main.png", 800, 24}, PictureSize{"title_score.png", 400, 24},
                    PictureSize{"font_emblem.png", 28, 28}, PictureSize{"hand_cursor.png", 32, 32},
                    PictureSize{"brindlemoss-64.png", 64, 64}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, and each name must be
        // unique. So the extension is cut and hyphens are replaced: an ending "-64.png" becomes
        // "_64".
        std::string name = info.param.name;
        name = name.substr(0, name.find('.'));
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// Only exact kBlack counts, so a single pixel that is nearly black makes the area count as drawn.
// An area without width or height counts as black.
bool IsBlack(const Surface& s, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            if (s.Pixel(i, j) != kBlack) return false;
        }
    }
    return true;
}

TEST(BlockSheets, EmptyColumnIsBlackAndEveryBlockIsDrawnInEveryRow) {
    for (const char* name : {"blocks0.png", "blocks1.png", "blocks2.png"}) {
        SCOPED_TRACE(name);
        const Surface sheet = LoadAssetPicture(name);
        EXPECT_TRUE(IsBlack(sheet, 0, 0, 96, 144));
        for (int value = 1; value <= 10; ++value) {
            for (int row = 0; row < 3; ++row) {
                EXPECT_FALSE(IsBlack(sheet, 96 * value, 48 * row, 96, 48)) << value << "," << row;
            }
        }
    }
}

TEST(BlockSheets, HoverIsBrighterAndPressedDarkerThanNormal) {
    for (const char* name : {"blocks0.png", "blocks1.png", "blocks2.png"}) {
        const Surface sheet = LoadAssetPicture(name);
        for (int value = 1; value <= 10; ++value) {
            long sum[3] = {0, 0, 0};
            // One brightness total for each look: normal, hover, pressed. Only the totals are
            // compared, so single pixels may go the other way. A total is at most 96 * 48 * 765 =
            // 3525120, which fits a 32-bit long.
            for (int row = 0; row < 3; ++row) {
                for (int y = 0; y < 48; ++y) {
                    for (int x = 0; x < 96; ++x) {
                        const Color c = sheet.Pixel(96 * value + x, 48 * row + y);
                        sum[row] += RedOf(c) + GreenOf(c) + BlueOf(c);
                    }
                }
            }
            EXPECT_GT(sum[1], sum[0]) << name << " value " << value;
            EXPECT_LT(sum[2], sum[0]) << name << " value " << value;
        }
    }
}

// Drawing treats a cell's top-left pixel as the transparent colour.
TEST(GlyphSheet, EveryCellStartsBlack) {
    const Surface sheet = LoadAssetPicture("glyphs.png");
    for (int row = 0; row < text::kGlyphRows; ++row) {
        for (int column = 0; column < text::kGlyphColumns; ++column) {
            EXPECT_EQ(sheet.Pixel(48 * column, 48 * row), kBlack) << row << "," << column;
        }
    }
}

TEST(GlyphSheet, OnlyTheBlankCellsAreEmpty) {
    const Surface sheet = LoadAssetPicture("glyphs.png");
    const std::u16string_view blanks = u"　┘└├┬┤┴┼━┃┏┓┛┗";
    for (int row = 0; row < text::kGlyphRows; ++row) {
        for (int column = 0; column < text::kGlyphColumns; ++column) {
            const char16_t key = text::kGlyphCatalogueRows[row][column];
            const bool blank = blanks.find(key) != std::u16string_view::npos;
            // The equality works both ways: a key in `blanks` must have nothing drawn, and any
            // other key must have something. The last row and column of the 48-pixel cell are not
            // looked at.
            EXPECT_EQ(IsBlack(sheet, 48 * column, 48 * row, 47, 47), blank) << row << "," << column;
        }
    }
}

TEST(GlyphSheet, GlyphsAreWhiteWithTheGreyOutline) {
    const Surface sheet = LoadAssetPicture("glyphs.png");
    int white = 0;
    int grey = 0;
    for (int y = 0; y < 47; ++y) {  // the cell of "０"
        for (int x = 48; x < 48 + 47; ++x) {
            white += sheet.Pixel(x, y) == kWhite;
            grey += sheet.Pixel(x, y) == Rgb(102, 102, 102);
        }
    }
    EXPECT_GT(white, 50);
    EXPECT_GT(grey, 50);
}

TEST(FaceSheet, TopLeftPixelIsBlackAndEveryFaceIsDrawn) {
    const Surface sheet = LoadAssetPicture("faces.png");
    EXPECT_EQ(sheet.Pixel(0, 0), kBlack);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_FALSE(IsBlack(sheet, 46 * column, 46 * row, 45, 45)) << row << "," << column;
        }
    }
}

struct SwatchEnds {
    int swatch;
    Color top;
    Color bottom;
};

TEST(Swatches, GradientsRunBetweenTheirTableColours) {
    const SwatchEnds table[] = {
        {1, Rgb(0, 51, 255), Rgb(0, 50, 132)},      {2, Rgb(255, 128, 128), Rgb(128, 50, 50)},
        {3, Rgb(255, 128, 255), Rgb(132, 52, 132)}, {4, Rgb(128, 255, 128), Rgb(52, 132, 52)},
        {5, Rgb(0, 128, 255), Rgb(0, 50, 132)},     {6, Rgb(255, 255, 128), Rgb(132, 132, 52)},
        {7, Rgb(204, 204, 204), Rgb(51, 51, 51)},   {8, Rgb(0, 153, 204), Rgb(0, 51, 153)},
        {9, Rgb(0, 102, 204), Rgb(0, 0, 0)},
    };
    const Surface swatches = LoadAssetPicture("swatches.png");
    EXPECT_TRUE(IsBlack(swatches, 0, 0, 48, 48));
    for (const SwatchEnds& s : table) {
        SCOPED_TRACE(s.swatch);
        // The end colours must hold across the full width, while the fall between them is followed
        // only down the left edge. A fifth of 48 is 9.6 rows, so row 8 still lies in the flat top.
        for (int x = 48 * s.swatch; x < 48 * s.swatch + 48; ++x) {
            EXPECT_EQ(swatches.Pixel(x, 0), s.top);
            EXPECT_EQ(swatches.Pixel(x, 8), s.top);  // the top fifth holds the top colour
            EXPECT_EQ(swatches.Pixel(x, 47), s.bottom);
        }
        for (int y = 1; y < 48; ++y) {  // and it never brightens on the way down
            const Color above = swatches.Pixel(48 * s.swatch, y - 1);
            const Color here = swatches.Pixel(48 * s.swatch, y);
            // Equal sums have to pass because of the flat top. Swatch 1 falls from 0 + 51 + 255 =
            // 306 to 0 + 50 + 132 = 182.
            EXPECT_LE(RedOf(here) + GreenOf(here) + BlueOf(here),
                      RedOf(above) + GreenOf(above) + BlueOf(above));
        }
    }
}

TEST(MenuButtons, RowsAreNormalHoverPressed) {
    const Surface sheet = LoadAssetPicture("menu_buttons.png");
    for (int button = 0; button < 6; ++button) {
        // the frame's edge: bright rim on hover only
        const Color up = sheet.Pixel(55 * button + 27, 0);
        const Color hover = sheet.Pixel(55 * button + 27, 18);
        EXPECT_GT(GreenOf(hover), GreenOf(up) + 100) << button;
        EXPECT_LT(GreenOf(sheet.Pixel(55 * button + 2, 36 + 4)),
                  GreenOf(sheet.Pixel(55 * button + 2, 4)));
    }
}

// Works from the last byte back to the first, so the first ends up lowest: the bytes 11 2B 00 00
// (hex) give 0x2B11 = 11025. `count` may be at most 4, and the caller must keep at + count within
// the span.
std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
    return value;
}

TEST(BreakSound, IsEightBitMonoAtElevenKilohertzForAThirdOfASecond) {
    auto wav = AssetBytes("chuo.wav");
    // The reads below go to fixed offsets up to byte 43, so a shorter file has to stop the test
    // here.
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(LittleEndian(wav, 20, 2), 1u);      // PCM
    EXPECT_EQ(LittleEndian(wav, 22, 2), 1u);      // mono
    EXPECT_EQ(LittleEndian(wav, 24, 4), 11025u);  // samples per second
    EXPECT_EQ(LittleEndian(wav, 34, 2), 8u);      // bits per sample
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    const std::uint32_t samples = LittleEndian(wav, 40, 4);
    // The sound data must run to the end of the file, with no chunk after it. At one byte a sample
    // this is also the sample count, and the range below allows 3418 to 3858 samples.
    EXPECT_EQ(samples, wav.size() - 44);
    EXPECT_NEAR(samples / 11025.0, 0.33, 0.02);
}

TEST(HandCursor, HotSpotLiesOnTheDrawnPointer) {
    const CursorPicture cursor = LoadHandCursor();
    // These checks are ASSERTs because the index below relies on them. A pixel takes 4 bytes with
    // alpha last, hence the + 3.
    ASSERT_EQ(cursor.rgba.size(), 32u * 32u * 4u);
    ASSERT_GE(cursor.hotSpotX, 0);
    ASSERT_LT(cursor.hotSpotX, 32);
    ASSERT_GE(cursor.hotSpotY, 0);
    ASSERT_LT(cursor.hotSpotY, 32);
    EXPECT_GT(cursor.rgba[(cursor.hotSpotY * 32 + cursor.hotSpotX) * 4 + 3], 0)
        << "transparent hot spot";
    EXPECT_EQ(cursor.rgba[3], 0) << "the corner should be transparent";
}

TEST(AssetStore, UnknownNamesHaveNoBytesAndNoPicture) {
    EXPECT_TRUE(AssetBytes("missing.png").empty());
    EXPECT_THROW(LoadAssetPicture("missing.png"), std::runtime_error);
    EXPECT_THROW(LoadAssetPicture("chuo.wav"), std::runtime_error);  // not a PNG
}

TEST(AssetStore, ListsEveryFile) {
    const auto names = AssetNames();
    // Looks for five names of different kinds; further names in the list do not fail the test.
    for (const char* name :
         {"blocks0.png", "glyphs.png", "chuo.wav", "hand_cursor.hotspot", "title_score.png"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

}  // namespace
}  // namespace bm
