/*
 * Checks the button's properties from three sides: what a setter reports as changed and does
 * besides, how the caption font is chosen and copied, and how values survive a trip through a
 * PropertyStore. The persistence tests hinge on two sets of defaults. Saving leaves out a value
 * equal to its write default, and loading fills a missing key with its read default, so where the
 * two differ a value can come back changed. Snapshot turns a button into a list that can be
 * compared in one step, and its order is shared by the expected lists below.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "button_rig.h"
#include "region_block.h"

namespace bm {
namespace {

using button_test::Rig;

// With three equal channels the result does not depend on the channel order, so it can be compared
// with stored integers.
constexpr Color Grey(int n) {
    return Rgb(n, n, n);
}

// The rig is declared first because the button is built on its window, and members are destroyed
// in reverse order. The button is neither placed nor loaded here, so a test that needs defaults
// has to call PlaceFresh or LoadSettings itself.
struct PropertiesTest : ::testing::Test {
    Rig rig;
    UcButton button{rig.window, {10, 10, 40, 20}};
};

// A setter reports its key even when the value may be the one already held: SetEnabled(false) on a
// fresh, disabled button still reports. Three cases stand out: enabling also reports the mouse
// pointer, SetForeColor without arguments reports all three text colours, and SetResponse reports
// nothing.
TEST_F(PropertiesTest, EverySetterReportsItsKeyButResponse) {
    using Reports = std::set<std::string>;  // what the host will save, in lower case
    bm::Font font;
    const struct {
        std::function<void(UcButton&)> set;
        Reports expected;
    } cases[] = {
        {[](UcButton& b) { b.SetEnabled(true); }, {"enabled", "mousepointer"}},
        {[](UcButton& b) { b.SetEnabled(false); }, {"enabled"}},
        {[](UcButton& b) { b.SetCaption(u"x"); }, {"caption"}},
        {[](UcButton& b) { b.SetCapSize(12); }, {"capsize"}},
        {[](UcButton& b) { b.SetCapAlign(1); }, {"capalign"}},
        {[](UcButton& b) { b.SetButtonKazu(2); }, {"buttonkazu"}},
        {[](UcButton& b) { b.SetButtonMuki(0); }, {"buttonmuki"}},
        {[](UcButton& b) { b.SetButtonLeft(3); }, {"buttonleft"}},
        {[](UcButton& b) { b.SetButtonTop(3); }, {"buttontop"}},
        {[](UcButton& b) { b.SetButtonWidth(30); }, {"buttonwidth"}},
        {[](UcButton& b) { b.SetButtonHeight(30); }, {"buttonheight"}},
        {[](UcButton& b) { b.SetButtonMaru(4); }, {"buttonmaru"}},
        {[](UcButton& b) { b.SetPicButtonHdc(nullptr); }, {"picbuttonhdc"}},
        {[](UcButton& b) { b.SetForeColorUp(1); }, {"forecolorup"}},
        {[](UcButton& b) { b.SetForeColorMove(1); }, {"forecolormove"}},
        {[](UcButton& b) { b.SetForeColorDown(1); }, {"forecolordown"}},
        {[](UcButton& b) { b.SetBackColorUp(1); }, {"backcolorup"}},
        {[](UcButton& b) { b.SetBackColorMove(1); }, {"backcolormove"}},
        {[](UcButton& b) { b.SetBackColorDown(1); }, {"backcolordown"}},
        {[](UcButton& b) { b.SetBorderEffect(true); }, {"bordereffect"}},
        {[](UcButton& b) { b.SetBorderWidth(2); }, {"borderwidth"}},
        {[](UcButton& b) { b.SetBorderColorU(1); }, {"bordercoloru"}},
        {[](UcButton& b) { b.SetBorderColorD(1); }, {"bordercolord"}},
        {[](UcButton& b) { b.SetResponse(1); }, {}},
        {[](UcButton& b) { b.SetFocusGotUse(true); }, {"focusgotuse"}},
        {[](UcButton& b) { b.SetFocusLostUse(true); }, {"focuslostuse"}},
        {[](UcButton& b) { b.SetKeyBordUse(true); }, {"keyborduse"}},
        {[&font](UcButton& b) { b.SetFont(font); }, {"font"}},
        {[](UcButton& b) { b.SetRGN(std::int32_t{5}); }, {"rgn"}},
        {[](UcButton& b) { b.SetForeColor(); }, {"forecolorup", "forecolormove", "forecolordown"}},
    };
    for (const auto& c : cases) {
        // Reported keys add up over a button's life, so each case needs its own button for an
        // exact match.
        UcButton fresh(rig.window, {10, 10, 40, 20});
        c.set(fresh);
        // The empty set belongs to the response case alone, which therefore needs a written label;
        // the others are named by their first key.
        EXPECT_EQ(fresh.ChangedProperties(), c.expected)
            << (c.expected.empty() ? "response" : *c.expected.begin());
    }
}

TEST_F(PropertiesTest, TheSettersSideEffects) {
    button.SetButtonWidth(55);
    button.SetButtonHeight(18);
    // The size setters resize the element at once, from 40 x 20 to 55 x 18, and leave its position
    // alone.
    EXPECT_EQ(button.Bounds(), (Rect{10, 10, 55, 18}));
    button.SetCapSize(20);  // the box font's "あ" is as wide as its size in points
    EXPECT_EQ(button.Font().Size(), 20);
}

TEST_F(PropertiesTest, MousePointerReportsOnlyWhileEnabledAndShowsOnlyKnownShapes) {
    UcButton enabled(rig.window, {100, 10, 40, 20});
    // Fresh placement enables the button without reporting the pointer; the check below makes sure
    // that the later report comes from the setter.
    enabled.PlaceFresh();
    ASSERT_FALSE(enabled.ChangedProperties().contains("mousepointer"));
    enabled.SetMousePointer(2);
    EXPECT_TRUE(enabled.ChangedProperties().contains("mousepointer"));

    // Until placed or loaded, every field is zero, so the button counts as disabled.
    rig.window.SetMousePointer(PointerShape::Cross);
    button.SetEnabled(true);
    EXPECT_EQ(button.Element::MousePointer(), PointerShape::Custom);  // the button's own
    // A number without a known shape is kept as the property's value, but the shape on show stays
    // as it was.
    for (const std::int32_t unknown : {16, -1}) {
        button.SetMousePointer(unknown);
        EXPECT_EQ(button.MousePointer(), unknown);
        EXPECT_EQ(button.Element::MousePointer(), PointerShape::Custom) << unknown;
    }
    button.SetMousePointer(3);
    EXPECT_EQ(button.Element::MousePointer(), PointerShape::IBeam);
    button.SetMousePointer(0);

    // Disabled, the pointer over the button is the window's.
    button.SetEnabled(false);
    // (20, 20) lies inside the button, which covers x 10 to 49 and y 10 to 29, so the window's
    // cross must show through the disabled button.
    rig.backend.MovePointer(rig.window, 20, 20);
    rig.system.Pump();
    EXPECT_EQ(rig.backend.PointerOver(rig.window), PointerShape::Cross);
    // This one was never placed, so it still counts as disabled and the setter must report
    // nothing.
    UcButton neverEnabled(rig.window, {100, 40, 40, 20});
    neverEnabled.SetMousePointer(2);
    EXPECT_TRUE(neverEnabled.ChangedProperties().empty());

    button.SetMousePointer(0);
    button.SetEnabled(true);
    // The pointer has not moved since (20, 20): enabling alone must switch the shape shown,
    // without waiting for the next move.
    EXPECT_EQ(rig.backend.PointerOver(rig.window), PointerShape::Custom);
}

TEST_F(PropertiesTest, AssigningAFontCopiesItsAttributesToTheCaptionFont) {
    bm::Font given(FontAttributes{u"ＭＳ 明朝", 14, true, true});
    button.SetFont(given);
    given.SetSize(30);  // the given font is not kept
    const FontAttributes expected{u"ＭＳ 明朝", 14, true, true};
    EXPECT_EQ(button.Font().Attributes(), expected);
    // The button has two fonts: Font() on the button is the caption font, and the cast reaches the
    // one its DrawingSurface base draws with. Both must carry the same attributes.
    EXPECT_EQ(static_cast<DrawingSurface&>(button).Font().Attributes(), expected);
    // A later change of the caption font reaches the drawing font at once.
    button.Font().SetSize(9);
    EXPECT_EQ(static_cast<DrawingSurface&>(button).Font().Size(), 9);
}

// The order of preference is the button's, not the platform's: in the second case ＭＳ 明朝 is listed
// first, yet ＭＳ ゴシック is chosen.
TEST(AutoFont, TakesTheFirstFaceThePlatformHas) {
    const struct {
        std::vector<std::u16string> faces;
        std::u16string chosen;
    } cases[] = {
        {{}, u"HG創英角ｺﾞｼｯｸUB"},  // the box font has every face
        {{u"ＭＳ 明朝", u"ＭＳ ゴシック"}, u"ＭＳ ゴシック"},
        {{u"ＭＳ 明朝"}, u"ＭＳ 明朝"},
        {{u"Other"}, FontAttributes{}.face},  // none: the font keeps its face
    };
    for (const auto& c : cases) {
        Rig rig;
        // The faces must be limited before the button exists, because the font is picked during
        // construction. That is why each case builds its own rig instead of using the fixture.
        rig.fonts.onlyFaces = c.faces;
        UcButton button(rig.window);
        EXPECT_EQ(button.Font().Name(), c.chosen);
        EXPECT_EQ(static_cast<DrawingSurface&>(button).Font().Name(), c.chosen);
    }
}

// --- Persistence

// Every saved property, as the store would hold it.
std::vector<PropertyValue> Snapshot(const UcButton& b) {
    // Tests use positions in this list, such as 9 for ButtonMaru, so a property added in the
    // middle shifts them and the expected lists. Colours are cast to the signed integer type in
    // which the store holds numbers. RGN is not in the list; tests that need it compare it
    // separately.
    return {b.Enabled(),
            b.Caption(),
            b.CapSize(),
            b.ButtonKazu(),
            b.ButtonMuki(),
            b.ButtonWidth(),
            b.ButtonHeight(),
            b.ButtonLeft(),
            b.ButtonTop(),
            b.ButtonMaru(),
            std::int32_t(b.ForeColorUp()),
            std::int32_t(b.ForeColorMove()),
            std::int32_t(b.ForeColorDown()),
            b.Response(),
            b.MousePointer(),
            b.BorderWidth(),
            std::int32_t(b.BorderColorU()),
            std::int32_t(b.BorderColorD()),
            b.BorderEffect(),
            std::int32_t(b.BackColorUp()),
            std::int32_t(b.BackColorMove()),
            std::int32_t(b.BackColorDown()),
            b.CapAlign(),
            b.FocusGotUse(),
            b.FocusLostUse(),
            b.KeyBordUse()};
}

TEST_F(PropertiesTest, FreshPlacementSetsTheDefaults) {
    button.PlaceFresh();
    // Placement gives the element 180 x 37, while the ButtonWidth and ButtonHeight properties stay
    // 0 in the list below. The bounds therefore cannot be read back from those two properties.
    EXPECT_EQ(button.Bounds(), (Rect{10, 10, 180, 37}));
    const std::vector<PropertyValue> expected = {true,
                                                 std::u16string(),
                                                 20,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 -1,
                                                 std::int32_t(Grey(60)),
                                                 std::int32_t(Grey(0)),
                                                 std::int32_t(Grey(90)),
                                                 7,
                                                 0,
                                                 1,
                                                 0,
                                                 0,
                                                 true,
                                                 std::int32_t(Grey(200)),
                                                 std::int32_t(Grey(230)),
                                                 std::int32_t(Grey(150)),
                                                 37,
                                                 false,
                                                 false,
                                                 false};
    EXPECT_EQ(Snapshot(button), expected);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(button.RGN()));
}

TEST_F(PropertiesTest, AFreshButtonSavedAndLoadedAgain) {
    button.PlaceFresh();
    const PropertyStore store = button.SaveSettings();
    // Only values that differ from their write defaults are stored, under lower-case keys.
    std::vector<std::string> keys;
    for (const auto& [key, value] : store.Entries()) keys.push_back(key);
    // The entries come out sorted by key. BackColorMove is missing because its placed value,
    // Grey(230), is also its write default; ButtonWidth is present because even 0 is stored when
    // it differs from the default.
    EXPECT_EQ(keys, (std::vector<std::string>{"backcolordown", "backcolorup", "bordercolord",
                                              "bordercoloru", "bordereffect", "buttonheight",
                                              "buttonkazu", "buttonmuki", "buttonwidth", "capsize",
                                              "forecolordown", "forecolormove", "forecolorup"}));

    UcButton loaded(rig.window);
    loaded.LoadSettings(store);
    auto expected = Snapshot(button);
    expected[9] = 0;  // ButtonMaru -1 equals its write default and comes back as the read default
    EXPECT_EQ(Snapshot(loaded), expected);
    // The placed button had no RGN value at all, and nothing was stored for it, so the read
    // default of integer 0 takes its place.
    EXPECT_EQ(loaded.RGN(), RegionValue(std::int32_t{0}));
}

TEST_F(PropertiesTest, BorderColoursAtTheirWriteDefaultsComeBackAsTheReadDefaults) {
    // Grey(240) and Grey(80) are the write defaults, so neither is stored. Loading then fills in
    // Grey(244) and Grey(40). Changing either set of defaults changes which colours survive a
    // save.
    button.SetBorderColorU(Grey(240));
    button.SetBorderColorD(Grey(80));
    const PropertyStore store = button.SaveSettings();
    EXPECT_FALSE(store.Contains("BorderColorU"));
    EXPECT_FALSE(store.Contains("BorderColorD"));
    UcButton loaded(rig.window);
    loaded.LoadSettings(store);
    EXPECT_EQ(loaded.BorderColorU(), Grey(244));
    EXPECT_EQ(loaded.BorderColorD(), Grey(40));
}

TEST_F(PropertiesTest, TheGamesThreeLowerCaseKeysLoadWithTheReadDefaults) {
    PropertyStore store;
    // All three values equal their read defaults: 16053492 is Grey(244) and 2631720 is Grey(40).
    // The list below is thus the full set of read defaults, and it also shows that lower-case keys
    // are found.
    store.Set("buttonmaru", 0);
    store.Set("bordercoloru", 16053492);
    store.Set("bordercolord", 2631720);
    button.LoadSettings(store);  // the real keys here, not the rig's copy of them
    // The size comes from the defaults 96 and 32. ButtonLeft and ButtonTop are 0 but do not move
    // the button, which stays at (10, 10).
    EXPECT_EQ(button.Bounds(), (Rect{10, 10, 96, 32}));
    const std::vector<PropertyValue> expected = {true,
                                                 std::u16string(),
                                                 16,
                                                 3,
                                                 1,
                                                 96,
                                                 32,
                                                 0,
                                                 0,
                                                 0,
                                                 0xFFFFFF,
                                                 0x00FFFF,
                                                 0xFF0000,
                                                 7,
                                                 0,
                                                 1,
                                                 std::int32_t(Grey(244)),
                                                 std::int32_t(Grey(40)),
                                                 false,
                                                 std::int32_t(Grey(220)),
                                                 std::int32_t(Grey(230)),
                                                 std::int32_t(Grey(190)),
                                                 37,
                                                 false,
                                                 false,
                                                 false};
    EXPECT_EQ(Snapshot(button), expected);
    // Neither a ButtonMaru of 0 nor an RGN of 0 may give the button a window shape.
    EXPECT_FALSE(button.WindowShape());
}

TEST_F(PropertiesTest, AKeyThatFailsDoesNotStopTheOthers) {
    PropertyStore store;
    // Three values of the wrong type, each of which must fail by itself without ending the load.
    store.Set("ButtonKazu", std::u16string(u"six"));
    store.Set("Caption", 5);
    store.Set("RGN", std::u16string(u"no shape"));
    store.Set("CapAlign", 1);
    store.Set("KeyBordUse", true);
    // 8 differs from both the zero of an unloaded button and the read default 3, so finding it
    // afterwards proves that the failed key left the field untouched.
    button.SetButtonKazu(8);
    button.LoadSettings(store);
    EXPECT_EQ(button.ButtonKazu(), 8);  // kept what it had
    EXPECT_EQ(button.Caption(), u"");
    // The store has no ButtonMuki; the 1 is its read default, replacing the 0 of an unloaded
    // button.
    EXPECT_EQ(button.ButtonMuki(), 1);  // the keys around the failures loaded
    EXPECT_EQ(button.CapAlign(), 1);
    EXPECT_TRUE(button.KeyBordUse());
}

TEST_F(PropertiesTest, ShapeDataIsSavedAndLoadedAsBytes) {
    const auto block = button_test::RegionBlock({{0, 0, 10, 10}, {20, 0, 30, 10}});
    button.SetRGN(block);
    const PropertyStore store = button.SaveSettings();
    UcButton loaded(rig.window, {0, 0, 40, 20});
    loaded.LoadSettings(store);
    EXPECT_EQ(loaded.RGN(), RegionValue(block));
    ASSERT_TRUE(loaded.WindowShape());
    // x = 15 falls in the gap between the two rectangles and x = 25 in the second, so the loaded
    // shape was built from the bytes and is not just their outer bounds.
    EXPECT_FALSE(loaded.WindowShape()->Contains(15, 5));
    EXPECT_TRUE(loaded.WindowShape()->Contains(25, 5));
}

// Numbers count as their decimal text with the sign, bytes as two per character with an odd one
// dropped: 21 / 2 = 10. The step from 10 to 11 matters because SetRGN ignores shorter data, as the
// shape tests show.
TEST(LengthInCharacters, CountsDigitsOrHalfTheBytes) {
    EXPECT_EQ(LengthInCharacters(RegionValue()), 0u);
    EXPECT_EQ(LengthInCharacters(RegionValue(std::int32_t{0})), 1u);
    EXPECT_EQ(LengthInCharacters(RegionValue(std::int32_t{-1})), 2u);
    // Written as a subtraction because 2147483648 does not fit in an int. Ten digits and the sign
    // make 11.
    EXPECT_EQ(LengthInCharacters(RegionValue(std::int32_t{-2147483647 - 1})), 11u);
    EXPECT_EQ(LengthInCharacters(RegionValue(std::vector<std::uint8_t>(21))), 10u);
    EXPECT_EQ(LengthInCharacters(RegionValue(std::vector<std::uint8_t>(22))), 11u);
}

}  // namespace
}  // namespace bm
