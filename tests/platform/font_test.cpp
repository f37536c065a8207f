/*
 * Draws text through the box font onto small surfaces and compares the rectangle of ink it leaves,
 * so the expected places can be worked out by hand. InkBox turns a surface into that rectangle,
 * and the drawing tests rest on it. Text reaches the drawing and measuring calls as code page 932
 * bytes. The last test stands apart and follows a Font object's change signal.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

#include "platform/headless/box_font_engine.h"
#include "util/cp932.h"

namespace bm {
namespace {

constexpr Color kInk = 0x0000FF;

// The box around the drawn pixels.
Rect InkBox(const Surface& s) {
    // Starts inside out, so the first ink pixel sets all four edges; right stays -1 when there is
    // none, and the result is then an empty rectangle.
    int left = s.Width(), top = s.Height(), right = -1, bottom = -1;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.Pixel(x, y) == kInk) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? Rect{} : Rect{left, top, right - left + 1, bottom - top + 1};
}

// Ink is one pixel narrower than the text's advance: "aa" advances 10 and inks 9. Centred in the
// box it starts at 10 + (100 - 10) / 2 = 55, and on the bottom at 5 + 40 - 10 = 35.
TEST(DrawTextExA, LaysTheTextOutByItsFlags) {
    // The test font draws a 10-pixel-high box per character, 5 wide for "a", 10 wide for "あ",
    // each with a one-pixel gap on its right.
    const BoxFontEngine engine;
    const FontAttributes font{u"MS UI Gothic", 10, false, false};
    const struct {
        int flags;
        const char16_t* text;
        Rect ink;
    } cases[] = {
        {0, u"aa", {10, 5, 9, 10}},
        {kTextCenter, u"aa", {55, 5, 9, 10}},
        {kTextRight, u"aa", {100, 5, 9, 10}},
        {kTextVCenter, u"aa", {10, 5, 9, 10}},  // vertical placement needs a single line
        {kTextVCenter | kTextSingleLine, u"aa", {10, 20, 9, 10}},
        {kTextBottom | kTextSingleLine, u"aa", {10, 35, 9, 10}},
        {kTextCenter | kTextVCenter | kTextSingleLine, u"あa", {52, 20, 14, 10}},
        {0, u"a\r\na", {10, 5, 4, 20}},
        {kTextSingleLine, u"a\r\na", {10, 5, 9, 10}},
        {kTextWordBreak, u"aaaaaaaa aaaaaaaa aaaa", {10, 5, 84, 20}},
        {kTextWordBreak, u"aaaaaaaaaaaaaaaaaaaaaaa", {10, 5, 99, 10}},  // clipped at the edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " text " << ToUtf8(c.text));
        // The surface is larger than the box on the right and below, so ink drawn past the box's
        // edge would show up in InkBox.
        Surface target(120, 60);
        const Rect box{10, 5, 100, 40};
        DrawTextExA(target, engine, font, kInk, box, ToCp932(c.text), c.flags);
        EXPECT_EQ(InkBox(target), c.ink);
    }
}

TEST(DrawTextExA, TheDefaultCaptionLayoutCentresOneLine) {
    const BoxFontEngine engine;
    // The button's caption box: left 0, top 2, right W, bottom H.
    Surface target(55, 18);
    const int drawn = DrawTextExA(target, engine, {u"ＭＳ ゴシック", 8}, kInk, {0, 2, 55, 16},
                                  ToCp932(u"閉じる"), 37);
    EXPECT_EQ(drawn, 8);
    // Three 8-pixel characters make 24: (55 - 24) / 2 rounds down to 15 across, and 2 + (16 - 8) /
    // 2 = 6 down.
    EXPECT_EQ(InkBox(target), (Rect{15, 6, 23, 8}));
}

TEST(TextCalls, MeasureAndDrawCodePage932Bytes) {
    const BoxFontEngine engine;
    const FontAttributes font{u"ＭＳ 明朝", 16};
    EXPECT_EQ(GetTextExtentPoint32A(engine, font, ToCp932(u"あ")), (Point{16, 16}));
    EXPECT_EQ(GetTextExtentPoint32A(engine, font, "ab"), (Point{16, 16}));
    Surface target(40, 20);
    TextOutA(target, engine, font, kInk, 3, 2, ToCp932(u"ｱ"));
    // The character is half-width: 8 pixels less the gap.
    EXPECT_EQ(InkBox(target), (Rect{3, 2, 7, 16}));
}

TEST(FontObject, AnnouncesEveryChange) {
    Font font;
    std::vector<std::string> changes;
    // The name is a view, so it is copied into a string the log can keep.
    font.FontChanged.Connect([&](std::string_view name) { changes.emplace_back(name); });
    font.SetBold(true);
    font.SetItalic(false);
    font.SetName(u"ＭＳ 明朝");
    font.SetSize(12);
    EXPECT_EQ(changes, (std::vector<std::string>{"Bold", "Italic", "Name", "Size"}));
    EXPECT_EQ(font.Attributes(), (FontAttributes{u"ＭＳ 明朝", 12, true, false}));
}

}  // namespace
}  // namespace bm
