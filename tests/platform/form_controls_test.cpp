// The standard controls a form is built from: frame, check box, text box and command button.
#include "framework_fixture.h"
#include "platform/check_box.h"
#include "platform/command_button.h"
#include "platform/control_look.h"
#include "platform/frame.h"
#include "platform/text_box.h"

namespace bm {
namespace {

using FormControls = FrameworkFixture;

// Colour of a window pixel given in the element's own pixels.
Color PixelOf(const Window& window, const Element& element, int x, int y) {
    const Rect at = element.WindowRect();
    return window.Screen().Pixel(at.left + x, at.top + y);
}

TEST_F(FormControls, ACheckBoxToggledByClicksHasItsNewValueWhenTheContainerHears) {
    CheckBox box{window, {10, 10, 120, 20}, u"再起動後も有効"};
    std::vector<bool> heard;
    box.Events().Click.Connect([&] { heard.push_back(box.Value()); });
    // Quick clicks at one place are a double-click to the framework: each still toggles.
    for (int i = 0; i < 3; ++i) backend.ClickAt(window, 15, 20);
    system.Pump();
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
    // Set from code: no Click.
    box.SetValue(true);
    EXPECT_EQ(heard.size(), 3u);
    // The tick is drawn black inside the white square, the caption beside it.
    EXPECT_EQ(PixelOf(window, box, 6, 3 + 3 + 4), kTextColor);
    box.SetValue(false);
    EXPECT_EQ(PixelOf(window, box, 6, 3 + 3 + 4), kWindowColor);
    EXPECT_EQ(PixelOf(window, box, 18, 6), kTextColor);  // first box-font glyph
}

TEST_F(FormControls, ATextBoxTakesTypedCharactersWhileFocusedAndBackspaceRemovesTheLast) {
    TextBox text{window, {10, 10, 60, 20}, u"80"};
    TextBox other{window, {10, 40, 60, 20}, u""};
    int changes = 0;
    text.Change.Connect([&] { ++changes; });
    backend.ClickAt(window, 20, 20);  // focuses it
    backend.TypeCharacter(window, '0');
    backend.TypeCharacter(window, 0x82A0);  // あ, two bytes in code page 932
    backend.TypeCharacter(window, 8);
    backend.TypeCharacter(window, 8);
    backend.TypeCharacter(window, '1');
    backend.TypeCharacter(window, 13);  // Return types nothing
    system.Pump();
    EXPECT_EQ(text.Text(), u"801");
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(other.Text(), u"");
    text.SetText(u"16");
    EXPECT_EQ(text.Text(), u"16");
    EXPECT_EQ(changes, 6);
    // Sunken white box, the text's first glyph at (3, centred).
    EXPECT_EQ(PixelOf(window, text, 0, 0), kShadowColor);
    EXPECT_EQ(PixelOf(window, text, 1, 1), kDarkShadowColor);
    EXPECT_EQ(PixelOf(window, text, 30, 10), kWindowColor);
    EXPECT_EQ(PixelOf(window, text, 3, 6), kTextColor);
}

TEST_F(FormControls, ACommandButtonLooksPressedWhileHeldOverItAndClicksOnlyWhenReleasedThere) {
    CommandButton button{window, {10, 10, 60, 22}, u"設定"};
    int clicks = 0;
    button.Events().Click.Connect([&] { ++clicks; });
    window.Refresh();
    EXPECT_EQ(PixelOf(window, button, 0, 0), kHighlightColor);
    backend.PressButton(window, 30, 20);
    system.Pump();
    EXPECT_TRUE(button.Pressed());
    EXPECT_EQ(PixelOf(window, button, 0, 0), kShadowColor);
    backend.MovePointer(window, 200, 150);  // slides off: the face comes up, no click follows
    system.Pump();
    EXPECT_FALSE(button.Pressed());
    backend.ReleaseButton(window, 200, 150);
    system.Pump();
    EXPECT_EQ(clicks, 0);
    // Quick clicks at one place are a double-click to the framework: each still clicks.
    for (int i = 0; i < 2; ++i) backend.ClickAt(window, 30, 20);
    system.Pump();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button.Pressed());
    // The caption is centred: two glyphs of the 9-pixel box font, 18 pixels wide.
    EXPECT_EQ(PixelOf(window, button, 21, 7), kTextColor);
    EXPECT_EQ(PixelOf(window, button, 20, 7), kFaceColor);
}

TEST_F(FormControls, AFrameSetsItsCaptionIntoTheGrooveAndHoldsItsControls) {
    Frame frame{window, {10, 10, 100, 80}, u"解像度"};
    CommandButton inside{frame, {10, 30, 40, 20}, u"OK"};
    int clicks = 0;
    inside.Events().Click.Connect([&] { ++clicks; });
    window.Refresh();
    // The groove runs through the caption's middle (row 4 of the 9-pixel font), shadow over
    // highlight; the caption breaks it.
    EXPECT_EQ(PixelOf(window, frame, 2, 4), kShadowColor);
    EXPECT_EQ(PixelOf(window, frame, 2, 5), kHighlightColor);
    EXPECT_EQ(PixelOf(window, frame, 0, 40), kShadowColor);
    EXPECT_EQ(PixelOf(window, frame, 1, 40), kHighlightColor);
    EXPECT_EQ(PixelOf(window, frame, 7, 4), kFaceColor);  // the gap before the caption
    EXPECT_EQ(PixelOf(window, frame, 8, 4), kTextColor);
    EXPECT_EQ(PixelOf(window, frame, 50, 40), kFaceColor);
    backend.ClickAt(window, 40, 50);
    system.Pump();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace bm
