// Drawing the lines, the frame and the bars, on the box font: a one-byte character is a 6 x 15
// box, a two-byte one 14 x 15, each on its cell of 8 pixels per byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "list_rig.h"
#include "platform/input.h"
#include "platform/raster/raster.h"

namespace bm {
namespace {

using testing::ListRig;

// The records screen's settings.
struct Drawing : ::testing::Test, ListRig {
    Drawing() {
        list.SetUSEEdit(false);
        list.SetUSESelect(true);
        list.iClear();
        list.SetBaseBackColor(kBlack);
        list.SetBaseForeColor(kWhite);
        list.SetVscVisible(true);
        list.SetCapSize(15);
        list.SetPitchH(17);
        list.SetPitchW(8);
        list.SetPitchX(8);
    }
    void Show(const std::vector<std::u16string>& lines) {
        Fill(lines);
        list.iRefresh();
    }
};

// One character box expected on the line surface: row, first cell, bytes, colour.
struct Box {
    int row, cell, bytes;
    Color color;
};

struct GoldenCase {
    const char* name;
    std::vector<std::u16string> lines;
    std::vector<Box> boxes;
    bool withPictures = false;
};

class Golden : public ::testing::WithParamInterface<GoldenCase>, public Drawing {};

// Picture rows for "{&" codes: row r is 17 high and grey 40 * (r + 1).
Surface PictureRows() {
    Surface rows(384, 17 * 3);
    for (int r = 0; r < 3; ++r)
        FillBox(rows, 0, r * 17, 384, 17, Rgb(40 * (r + 1), 40 * (r + 1), 40 * (r + 1)));
    return rows;
}

std::string FirstDifference(const Surface& actual, const Surface& expected) {
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (actual.Pixel(x, y) != expected.Pixel(x, y))
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) +
                       "): " + std::to_string(actual.Pixel(x, y)) + " instead of " +
                       std::to_string(expected.Pixel(x, y));
    return "size differs";
}

TEST_P(Golden, LinesDrawAsExpected) {
    const GoldenCase& c = GetParam();
    const Surface pictures = PictureRows();
    if (c.withPictures) list.SetPictureHdc(&pictures, 0, 0, 384, 17);
    Show(c.lines);
    // Row by row, the picture and then the text: a row's text reaches into the next row's band.
    Surface expected(384, 560, kBlack);
    for (int row = 0; row < static_cast<int>(c.lines.size()); ++row) {
        const bool second =
            c.lines[static_cast<std::size_t>(row)].find(u"{&") != std::u16string::npos;
        if (c.withPictures) BitBlt(expected, 0, row * 17, 384, 17, pictures, 0, second ? 17 : 0);
        for (const Box& b : c.boxes)
            if (b.row == row)
                FillBox(expected, 8 + b.cell * 8, 8 + b.row * 17, b.bytes * 15 / 2 - 1, 15,
                        b.color);
    }
    EXPECT_TRUE(list.PicList.Image() == expected)
        << FirstDifference(list.PicList.Image(), expected);
}

constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kCyan = Rgb(0, 255, 255);

INSTANTIATE_TEST_SUITE_P(
    List, Golden,
    ::testing::Values(
        GoldenCase{
            "PlainText", {u"ab", u" c"}, {{0, 0, 1, kWhite}, {0, 1, 1, kWhite}, {1, 1, 1, kWhite}}},
        GoldenCase{"ColourCodeFromCell0", {u"{%02}r{%05}c"}, {{0, 0, 1, kRed}, {0, 1, 1, kCyan}}},
        GoldenCase{"ColourOutsideThePaletteKeepsTheColour", {u"{%40}x"}, {{0, 0, 1, kWhite}}},
        GoldenCase{"HideCodeHidesTheRest", {u"ab{#xy}cd"}, {{0, 0, 1, kWhite}, {0, 1, 1, kWhite}}},
        GoldenCase{"FullWidthTakesTwoCells",
                   {u"あb", u"ｶb"},
                   {{0, 0, 2, kWhite}, {0, 2, 1, kWhite}, {1, 0, 1, kWhite}, {1, 1, 1, kWhite}}},
        GoldenCase{"SpacesTakeCells", {u"   1"}, {{0, 3, 1, kWhite}}},
        GoldenCase{"DeletedSlotIsAnEmptyRow",
                   {u"a", u"$Del", u"b"},
                   {{0, 0, 1, kWhite}, {2, 0, 1, kWhite}}},
        GoldenCase{"PictureRows", {u"a", u"{&.02b"}, {{0, 0, 1, kWhite}, {1, 0, 1, kWhite}}, true}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return info.param.name; });

TEST_F(Drawing, ADeletedSlotHoldsNothingAfterTheRedraw) {
    Show({u"a", u"$Del"});
    EXPECT_EQ(list.GetListALL(2), u"");
}

TEST_F(Drawing, ThirtyThreeRowsAreDrawnTheLastCutByTheEdge) {
    std::vector<std::u16string> lines(40, u"x");
    Show(lines);
    // Row 32's text starts at 8 + 17 * 32 = 552 and is cut at 560; row 33 is not drawn.
    EXPECT_EQ(list.PicList.Image().Pixel(8, 559), kWhite);
    EXPECT_EQ(list.PicList.Image().Pixel(8, 8 + 17 * 31 + 14), kWhite);
}

TEST_F(Drawing, TheFrameMovesWithItsLineAndHidesWhileItsLineIsOutOfView) {
    std::vector<std::u16string> lines(100, u"x");
    Show(lines);
    EXPECT_EQ(list.ShpWaku.Bounds(), (Rect{0, 8, 384, 17})) << "a new list selects line 1";
    list.SetlstIndex(5);
    EXPECT_EQ(list.ShpWaku.Top(), 5 * 17 + 8 - 17);
    list.VSc.SetValue(4);  // line 3 at the top
    EXPECT_EQ(list.StartLine(), 3);
    EXPECT_EQ(list.ShpWaku.Top(), 5 * 17 + 8 - 3 * 17);
    EXPECT_TRUE(list.ShpWaku.Visible());

    list.VSc.SetValue(20);  // line 5 out of view
    EXPECT_EQ(list.lstIndex, 5);
    EXPECT_FALSE(list.ShpWaku.Visible());
    // Where the frame stood, the left edge at mid height shows the background, not an outline.
    EXPECT_EQ(window.Screen().Pixel(8, 32 + 2 * 17 + 8 + 8), kBlack);

    list.VSc.SetValue(2);  // line 1 at the top: line 5 back in row 4
    EXPECT_TRUE(list.ShpWaku.Visible());
    EXPECT_EQ(list.ShpWaku.Top(), 4 * 17 + 8);
    EXPECT_EQ(window.Screen().Pixel(8, 32 + 4 * 17 + 8 + 8), kWhite);
}

// ShowLine scrolls the least that shows the whole frame: 100 lines, rows 0 to 31 whole on the
// 560 pixels (a frame spans 8 + 17k to 25 + 17k), row 32 cut by the edge.
struct ShowLineCase {
    const char* name;
    int startLine;
    int line;
    int expectedStart;
};

class ShowLine : public ::testing::WithParamInterface<ShowLineCase>, public Drawing {};

TEST_P(ShowLine, ScrollsTheLineIntoViewWithItsFrame) {
    const ShowLineCase& c = GetParam();
    Show(std::vector<std::u16string>(100, u"x"));
    list.VSc.SetValue(c.startLine + 1);
    ASSERT_EQ(list.StartLine(), c.startLine);
    list.SetlstIndex(c.line);
    list.ShowLine(c.line);
    EXPECT_EQ(list.StartLine(), c.expectedStart);
    EXPECT_EQ(list.VSc.Value(), c.expectedStart + 1) << "the bar follows";
    EXPECT_TRUE(list.ShpWaku.Visible());
    EXPECT_EQ(list.ShpWaku.Top(), (c.line - c.expectedStart) * 17 + 8);
    EXPECT_LE(list.ShpWaku.Top() + list.ShpWaku.Height(), 560);
}

INSTANTIATE_TEST_SUITE_P(Lines, ShowLine,
                         ::testing::Values(ShowLineCase{"AboveTheView", 20, 5, 5},
                                           ShowLineCase{"FarBelowTheView", 1, 50, 19},
                                           ShowLineCase{"InTheRowCutByTheEdge", 1, 33, 2},
                                           ShowLineCase{"InTheLastWholeRow", 1, 32, 1},
                                           ShowLineCase{"InTheFirstRow", 20, 20, 20},
                                           ShowLineCase{"TheLastLine", 10, 100, 69}),
                         [](const ::testing::TestParamInfo<ShowLineCase>& info) {
                             return info.param.name;
                         });

TEST_F(Drawing, TheFrameInvertsADottedRoundedOutline) {
    Show({u"ab", u"cd"});
    const Surface& screen = window.Screen();
    // The list stands at (8, 32); the frame on line 1 spans y 8 to 25 of the line surface.
    const int top = 32 + 8;
    EXPECT_EQ(screen.Pixel(8 + 100, top), kWhite) << "even pixel of the top edge inverted";
    EXPECT_EQ(screen.Pixel(8 + 101, top), kBlack) << "odd pixel left alone";
    EXPECT_EQ(screen.Pixel(8 + 0, top), kBlack) << "the corner is rounded off";
    EXPECT_EQ(screen.Pixel(8 + 0, top + 8), kWhite) << "left edge at mid height";
    EXPECT_EQ(screen.Pixel(8 + 8, top + 8), kWhite) << "the text inside stays as drawn";
}

TEST_F(Drawing, AListNeverClearedHidesTheFrameAnEmptyOneKeepsIt) {
    UCList fresh{window, {0, 0, 100, 100}};
    fresh.SetUSESelect(true);
    fresh.iRefresh();
    EXPECT_FALSE(fresh.ShpWaku.Visible());
    Show({u"a", u"b", u"c"});
    list.SetlstIndex(3);
    const Rect frame = list.ShpWaku.Bounds();
    list.iClear();
    EXPECT_TRUE(list.ShpWaku.Visible());
    EXPECT_EQ(list.ShpWaku.Bounds(), frame);
}

TEST_F(Drawing, AtTheEndTheViewIsPulledBackSoTheLastLineStandsInRowKeep) {
    std::vector<std::u16string> lines;
    for (int i = 1; i <= 100; ++i) lines.push_back(i == 70 ? u"x" : u"");
    Show(lines);
    list.SetStartLine(60);
    for (int i = 0; i < 30; ++i) list.iDelItem();
    list.iRefresh();
    // keep = 560 \ 17 - 2 = 30: lines 40 to 70 in rows 0 to 30.
    EXPECT_EQ(list.StartLine(), 40);
    EXPECT_EQ(list.PicList.Image().Pixel(8, 8 + 30 * 17), kWhite);
}

TEST_F(Drawing, BarPositionsOneAndTwoBothShowLine1) {
    std::vector<std::u16string> lines(100, u"x");
    Show(lines);
    for (int position : {3, 2, 1}) {
        list.VSc.SetValue(position);
        EXPECT_EQ(list.StartLine(), position == 3 ? 2 : 1) << "position " << position;
    }
}

TEST_F(Drawing, TheBarStandsOverTheRightEdgeOfTheLinesOnlyWhenNeeded) {
    Show({u"a"});
    EXPECT_FALSE(list.VSc.Visible()) << "everything fits";
    std::vector<std::u16string> lines(100, std::u16string(60, u'x'));
    Show(lines);
    ASSERT_TRUE(list.VSc.Visible());
    EXPECT_EQ(list.VSc.Bounds(), (Rect{384 - 18, 0, 18, 560}));
    // In front of the lines: the window shows the bar's face, not the text under it.
    const Color bar = window.Screen().Pixel(8 + 384 - 9, 32 + 1);
    EXPECT_NE(bar, kWhite);
    EXPECT_NE(bar, kBlack);
    EXPECT_EQ(list.VSc.Max(), 100 - 560 / 17 + 2);
    // The bar has a pointer image of its own.
    window.SetMousePointer(PointerShape::Hourglass);
    backend.MovePointer(window, 8 + 384 - 9, 32 + 100);
    system.Pump();
    EXPECT_EQ(backend.PointerOver(window), PointerShape::Arrow);
    backend.MovePointer(window, 8 + 100, 32 + 100);
    system.Pump();
    EXPECT_EQ(backend.PointerOver(window), PointerShape::Hourglass);
}

// 100 lines of different lengths, so that every scroll changes the pixels.
std::vector<std::u16string> UnevenLines() {
    std::vector<std::u16string> lines;
    for (int i = 1; i <= 100; ++i)
        lines.push_back(std::u16string(static_cast<std::size_t>(i % 7 + 1), u'x'));
    return lines;
}

TEST_F(Drawing, DownShowsWhatAFullRedrawShows) {
    Show(UnevenLines());
    for (int shift : {0, int{kShiftKey}, int{kCtrlKey}}) {
        list.UcKeyDown(key::kDown, shift);
        const Surface shown = window.Screen();
        list.iRefresh();
        EXPECT_TRUE(shown == window.Screen())
            << "shift " << shift << ": " << FirstDifference(shown, window.Screen());
    }
}

// Down's scroll handling has redrawn before KeyDown is raised; what a handler then changes must
// still reach the screen.
struct HandlerChange {
    const char* name;
    std::function<void(UCList&)> change;
};

class ChangeOnDown : public ::testing::WithParamInterface<HandlerChange>, public Drawing {};

TEST_P(ChangeOnDown, ReachesTheScreen) {
    Show(UnevenLines());
    Surface scrolled;
    list.KeyDown.Connect([&](std::int16_t&, std::int32_t&) {
        scrolled = window.Screen();
        GetParam().change(list);
    });
    list.UcKeyDown(key::kDown, 0);
    const Surface shown = window.Screen();
    EXPECT_FALSE(shown == scrolled) << "the change is not on the screen";
    list.iRefresh();
    EXPECT_TRUE(shown == window.Screen()) << FirstDifference(shown, window.Screen());
}

INSTANTIATE_TEST_SUITE_P(
    List, ChangeOnDown,
    ::testing::Values(
        HandlerChange{"InsertedLine",
                      [](UCList& l) { l.iAddItem(u"xxxxxxxxxxxx", l.StartLine() + 1); }},
        HandlerChange{"ReplacedLine",
                      [](UCList& l) {
                          l.iDelItem(l.StartLine());
                          l.iAddItem(u"xxxxxxxxxxxx", l.StartLine());
                      }},
        HandlerChange{"TextColour", [](UCList& l) { l.SetBaseForeColor(kRed); }},
        HandlerChange{"TextPlace", [](UCList& l) { l.SetPitchX(16); }},
        HandlerChange{"FontSize", [](UCList& l) { l.SetCapSize(20); }},
        HandlerChange{"StartLine", [](UCList& l) { l.SetStartLine(l.StartLine() + 5); }}),
    [](const ::testing::TestParamInfo<HandlerChange>& info) { return info.param.name; });

}  // namespace
}  // namespace bm
