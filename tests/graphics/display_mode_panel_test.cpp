// frmPic's display-mode panel on the headless backend: its texts, its list and the four
// operations, with the changes the backend was asked for.
#include "graphics/frm_pic.h"

#include <gtest/gtest.h>

#include "platform/headless/box_font_engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/window_system.h"

namespace bm {
namespace {

using Request = HeadlessDisplayModes::Request;
constexpr auto kTemporary = ModeChange::Temporary;
// Each recorded request pairs a mode with one of these two flags. AlsoStore is expected just where
// CkCRT is ticked, and Temporary for the other requests in these tests.
constexpr auto kAlsoStore = ModeChange::AlsoStore;

// The list entry and the label differ only in the word after the height, so both are checked from
// the same mode. 1024 must come out without a thousands separator, and an all-zero mode is spelled
// out like any other rather than left blank.
TEST(ModeTexts, EntriesAndLabelsSpellTheModeInPlainDecimal) {
    const struct {
        DisplayMode mode;
        std::u16string_view entry, label;
    } cases[] = {
        {{800, 600, 16}, u"800×600ピクセル 16ビット", u"800×600 16ビット"},
        {{1024, 768, 32}, u"1024×768ピクセル 32ビット", u"1024×768 32ビット"},
        {{640, 480, 8}, u"640×480ピクセル 8ビット", u"640×480 8ビット"},
        {{0, 0, 0}, u"0×0ピクセル 0ビット", u"0×0 0ビット"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ModeEntryText(c.mode), c.entry);
        EXPECT_EQ(ModeLabelText(c.mode), c.label);
    }
}

// A loaded frmPic whose display offers `modes`; the current mode is the stored 1024 x 768 x 32.
struct Panel : testing::Test {
    // The declaration order matters: the backend is built from the fonts, display refers into the
    // backend, and the system is built on the backend. Members are destroyed in reverse, so the
    // form in pic goes first, while all it was built on still lives.
    BoxFontEngine fonts;
    HeadlessBackend backend{fonts};
    HeadlessDisplayModes& display = backend.Displays();
    WindowSystem system{backend};
    // Left empty so that a test can set up the display before the form is constructed and loaded.
    std::optional<frmPic> pic;

    // The display is filled in before Form_Load, which takes the list and the labels from it. The
    // stored mode is set equal to the current one, so a test that needs them to differ sets the
    // fields itself.
    void Load(std::vector<DisplayMode> modes, DisplayMode current = {1024, 768, 32}) {
        display.modes = std::move(modes);
        display.current = current;
        display.stored = current;
        pic.emplace(system, PictureStores({}, {}));
        pic->Form_Load();
    }
    DisplayModePanel& panel() { return pic->Panel(); }
    std::vector<std::u16string> Lines() {
        std::vector<std::u16string> lines;
        for (int i = 0; i < panel().lstCrt.ListCount(); ++i)
            lines.push_back(panel().lstCrt.List(i));
        return lines;
    }
    // The boxes are indexed 0 for width, 1 for height and 2 for colour bits, the same order as
    // txtCrtBack.
    void SetBoxes(std::u16string w, std::u16string h, std::u16string b) {
        panel().txtCRT[0].SetText(std::move(w));
        panel().txtCRT[1].SetText(std::move(h));
        panel().txtCRT[2].SetText(std::move(b));
    }
};

TEST_F(Panel, StartsWithTheDesignTextsAndIsNeverShown) {
    display.modes.clear();
    // Form_Load is left out on purpose: the texts below are those the controls have from
    // construction alone, before any mode is read.
    pic.emplace(system, PictureStores({}, {}));
    EXPECT_FALSE(pic->IsOpen());
    EXPECT_EQ(panel().frame.Caption(), u"解像度");
    EXPECT_EQ(panel().lbCRTReg.Caption(), u"ﾚｼﾞｽﾄﾘ解像度");
    EXPECT_EQ(panel().lbCRTNow.Caption(), u"現在の解像度");
    EXPECT_EQ(panel().CkCRT.Caption(), u"再起動後も有効");
    EXPECT_FALSE(panel().CkCRT.Value());
    EXPECT_EQ(panel().CmdSetCRT.Caption(), u"設定");
    EXPECT_EQ(panel().cmdBackCRT.Caption(), u"ﾃｽﾄ");
    EXPECT_EQ(panel().cmdCrtSet.Caption(), u"この設定に変更");
    EXPECT_EQ(panel().cmdCrtBack.Caption(), u"戻し");
    EXPECT_EQ(panel().cmdColorGet.Caption(), u"色GET");
    // The list must stay unsorted, because other tests use a line's index as the index of its mode
    // in display.modes.
    EXPECT_FALSE(panel().lstCrt.Sorted());
    const std::u16string crt[] = {u"800", u"600", u"16"};
    const std::u16string back[] = {u"1024", u"768", u"16"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panel().txtCRT[i].Text(), crt[i]);
        EXPECT_EQ(panel().txtCrtBack[i].Text(), back[i]);
    }
}

TEST_F(Panel, LoadListsEveryModeInTheSystemsOrderAndShowsStoredAndCurrent) {
    // Stored and current differ here so that a label showing the wrong one of the two is caught.
    // 1280×1024 is offered twice and must give two lines.
    display.stored = {1280, 1024, 32};
    display.modes = {{1280, 1024, 32}, {640, 480, 32}, {1280, 1024, 32}, {800, 600, 16}};
    display.current = {800, 600, 16};
    pic.emplace(system, PictureStores({}, {}));
    pic->Form_Load();
    EXPECT_EQ(Lines(), (std::vector<std::u16string>{
                           u"1280×1024ピクセル 32ビット", u"640×480ピクセル 32ビット",
                           u"1280×1024ピクセル 32ビット", u"800×600ピクセル 16ビット"}));
    EXPECT_EQ(panel().lstCrt.ListIndex(), -1);
    EXPECT_EQ(panel().lbCRTReg.Caption(), u"1280×1024 32ビット");
    EXPECT_EQ(panel().lbCRTNow.Caption(), u"800×600 16ビット");
    // The back boxes take the mode in force, 800×600×16, and not the stored 1280×1024×32.
    EXPECT_EQ(panel().txtCrtBack[0].Text(), u"800");
    EXPECT_EQ(panel().txtCrtBack[1].Text(), u"600");
    EXPECT_EQ(panel().txtCrtBack[2].Text(), u"16");
    // Loading only reads; it must not ask the display for a change.
    EXPECT_TRUE(display.requests.empty());
}

TEST_F(Panel, APlatformWithoutModesGivesAnEmptyListAndLabelsOfWhatIsInForce) {
    Load({}, {1920, 1080, 32});
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(panel().lbCRTReg.Caption(), u"1920×1080 32ビット");
    EXPECT_EQ(panel().lbCRTNow.Caption(), u"1920×1080 32ビット");
    // The boxes still hold their design texts 800, 600 and 16, which match no line of an empty
    // list.
    EXPECT_FALSE(pic->CrtSet());
    pic->DispSet(1920, 1080, 32);
    EXPECT_TRUE(pic->DispUndo());  // the platform refuses: not listed
    // The one request comes from DispUndo, which asks for its mode without looking for it in the
    // list. DispSet found no line and so asked for nothing.
    EXPECT_EQ(display.requests, (std::vector<Request>{{{1920, 1080, 32}, kTemporary}}));
    EXPECT_EQ(panel().lbCRTNow.Caption(), u"1920×1080 32ビット");
}

TEST_F(Panel, CrtSetAppliesTheFirstEqualLineIgnoringCaseAndWidth) {
    Load({{1024, 768, 32}, {800, 600, 16}, {800, 600, 32}, {800, 600, 16}});
    const struct {
        std::u16string w, h, b;
        bool found;
        int line;
    } cases[] = {
        {u"800", u"600", u"16", true, 1},          // two equal lines: the first is taken
        {u"８００", u"６００", u"３２", true, 2},  // full-width digits
        {u"1024", u"768", u"32", true, 0},        {u"800", u"600", u"24", false, -1},
        {u"800 ", u"600", u"16", false, -1},  // a space is a character like any other
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.w.begin(), c.w.end()));
        panel().lstCrt.SetListIndex(-1);
        display.requests.clear();
        SetBoxes(c.w, c.h, c.b);
        EXPECT_EQ(pic->CrtSet(), c.found);
        EXPECT_EQ(panel().lstCrt.ListIndex(), c.line);
        if (c.found) {
            // ASSERT stops the test here if there is no request, since the next line reads the
            // first one.
            ASSERT_EQ(display.requests.size(), 1u);
            EXPECT_EQ(display.requests[0].mode, display.modes[c.line]);
            EXPECT_EQ(panel().lbCRTNow.Caption(), ModeLabelText(display.modes[c.line]));
        } else {
            EXPECT_TRUE(display.requests.empty());
        }
    }
}

TEST_F(Panel, DispSetMatchesDespiteTheSpaceAndAlsoAWidthThatMerelyEndsInTheNumber) {
    Load({{640, 480, 32}, {11024, 768, 16}, {1024, 768, 16}});
    // The second line, 11024×768, is tested before the exact third one, so the request carries
    // 11024 and not the 1024 that was passed in.
    pic->DispSet(1024, 768, 16);  // the leading wildcard takes the 1 of 11024 first
    pic->DispSet(640, 480, 32);
    pic->DispSet(1024, 768, 24);  // no line: nothing happens
    EXPECT_EQ(display.requests,
              (std::vector<Request>{{{11024, 768, 16}, kTemporary}, {{640, 480, 32}, kTemporary}}));
    EXPECT_EQ(panel().lbCRTNow.Caption(), u"640×480 32ビット");
    // The back boxes follow a successful DispSet: they held 1024 after loading and now show the
    // 640 of the last mode applied.
    EXPECT_EQ(panel().txtCrtBack[0].Text(), u"640");
}

TEST_F(Panel, AClickWithNothingSelectedAppliesTheCurrentModeAgainAndCkCrtStoresIt) {
    Load({{1024, 768, 32}, {800, 600, 32}});
    pic->Show();  // only so that the click can reach the controls
    const auto clickOn = [&](Element& element) {
        // The position is taken anew for each click, and 4 pixels in from the corner lands inside
        // the control. The click is only queued until Pump handles it.
        const Rect at = element.WindowRect();
        backend.ClickAt(*pic, at.left + 4, at.top + 4);
        system.Pump();
    };
    clickOn(panel().CmdSetCRT);
    clickOn(panel().CkCRT);
    EXPECT_TRUE(panel().CkCRT.Value());
    clickOn(panel().CmdSetCRT);
    panel().lstCrt.SetListIndex(1);
    clickOn(panel().CmdSetCRT);
    EXPECT_EQ(display.requests, (std::vector<Request>{{{1024, 768, 32}, kTemporary},
                                                      {{1024, 768, 32}, kAlsoStore},
                                                      {{800, 600, 32}, kAlsoStore}}));
    // The stored label moves too, because the last request was an AlsoStore one.
    EXPECT_EQ(panel().lbCRTReg.Caption(), u"800×600 32ビット");
    EXPECT_EQ(panel().lbCRTNow.Caption(), u"800×600 32ビット");
}

TEST_F(Panel, ARefusedChangeLeavesTheLabelsOnTheModeInForceAndDispUndoIsStillTrue) {
    Load({{1024, 768, 32}, {800, 600, 32}});
    pic->DispSet(800, 600, 32);
    EXPECT_EQ(panel().lbCRTNow.Caption(), u"800×600 32ビット");
    // A refused change is still recorded as a request, so the test can see what DispUndo aimed at:
    // 1024×768×32, the mode in force before DispSet. The refusal does not use up the undo, as the
    // second call reaches the same mode.
    display.refuse = true;
    EXPECT_TRUE(pic->DispUndo());
    EXPECT_EQ(display.requests.back(), (Request{{1024, 768, 32}, kTemporary}));
    EXPECT_EQ(panel().lbCRTNow.Caption(), u"800×600 32ビット");
    display.refuse = false;
    EXPECT_TRUE(pic->DispUndo());
    EXPECT_EQ(panel().lbCRTNow.Caption(), u"1024×768 32ビット");
    EXPECT_EQ(panel().txtCrtBack[0].Text(), u"1024");
}

TEST_F(Panel, ALineTheSystemNoLongerOffersChangesNothing) {
    Load({{1024, 768, 32}, {800, 600, 32}});
    display.modes.pop_back();
    panel().lstCrt.SetListIndex(1);
    panel().CmdSetCRT_Click();
    pic->DispSet(800, 600, 32);
    EXPECT_TRUE(display.requests.empty());
    EXPECT_EQ(panel().lbCRTNow.Caption(), u"1024×768 32ビット");
}

}  // namespace
}  // namespace bm
