// The list's store, codes, properties and persistence.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "list_rig.h"

namespace bm {
namespace {

using testing::ListRig;
using Lines = std::vector<std::u16string>;

struct StoreCase {
    const char* name;
    std::function<void(UCList&)> steps;
    std::int32_t count;
    Lines lines;
    std::u16string slot0;
};

class Store : public ::testing::TestWithParam<StoreCase>, public ListRig {};

TEST_P(Store, SequencesGiveTheseLines) {
    const StoreCase& c = GetParam();
    c.steps(list);
    EXPECT_EQ(list.lstCount, c.count);
    EXPECT_EQ(Stored(), c.lines);
    EXPECT_EQ(list.GetListALL(0), c.slot0);
}

// Clearing first creates slot 0, which a new list lacks, and the lines are then appended behind
// it. With no lines this leaves a cleared empty list, on which a delete marks slot 0 as $Del
// instead of throwing.
void Clear(UCList& l, const Lines& lines) {
    l.iClear();
    for (const auto& line : lines) l.iAddItem(line);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Store,
    ::testing::Values(
        StoreCase{"NewListAppends", [](UCList& l) { l.iAddItem(u"A"); }, 1, {u"A"}, u""},
        StoreCase{"InsertBeforeLine2",
                  [](UCList& l) {
                      Clear(l, {u"A", u"B"});
                      l.iAddItem(u"C", 2);
                  },
                  3,
                  {u"A", u"C", u"B"},
                  u""},
        StoreCase{"PlacePastTheEndInsertsBeforeTheLast",
                  [](UCList& l) {
                      Clear(l, {u"A", u"B"});
                      l.iAddItem(u"C", 2);
                      // The list holds A, C, B, so 9 is past the end and is taken as 3, the last
                      // line: X goes before B, not after it. To append, the place is left out.
                      l.iAddItem(u"X", 9);
                  },
                  4,
                  {u"A", u"C", u"X", u"B"},
                  u""},
        StoreCase{"PlaceZeroFillsTheHiddenSlot",
                  [](UCList& l) {
                      Clear(l, {u"A", u"B"});
                      l.iAddItem(u"Z", 0);
                  },
                  3,
                  {u"", u"A", u"B"},
                  u"Z"},
        StoreCase{"InsertIntoAClearedEmptyList",
                  [](UCList& l) {
                      l.iClear();
                      // Place 1 is accepted because the cleared list has its slot 0; a list never
                      // cleared refuses the same place.
                      l.iAddItem(u"A", 1);
                  },
                  1,
                  {u"A"},
                  u""},
        StoreCase{"InsertIntoANeverClearedListFillsSlot0",
                  [](UCList& l) { l.iAddItem(u"A", 0); },
                  0,
                  {},
                  u"A"},
        StoreCase{"DeleteTheLast",
                  [](UCList& l) {
                      Clear(l, {u"A", u"B", u"C"});
                      l.iDelItem();
                  },
                  2,
                  {u"A", u"B"},
                  u""},
        StoreCase{"DeleteLine1",
                  [](UCList& l) {
                      Clear(l, {u"A", u"B", u"C"});
                      l.iDelItem(1);
                  },
                  2,
                  {u"B", u"C"},
                  u""},
        StoreCase{"DeletePastTheEndDeletesTheLast",
                  [](UCList& l) {
                      Clear(l, {u"A", u"B", u"C"});
                      // A place past the end is taken as the last line, so this has the same
                      // result as a delete without a place.
                      l.iDelItem(9);
                  },
                  2,
                  {u"A", u"B"},
                  u""},
        StoreCase{
            "DeleteOnAnEmptyList", [](UCList& l) { Clear(l, {}), l.iDelItem(); }, 0, {}, u"$Del"},
        StoreCase{"SetInsideAndOutside",
                  [](UCList& l) {
                      Clear(l, {u"A", u"B"});
                      l.iSet(u"b", 2);
                      // iSet ignores a place outside the lines, on either side, without an error.
                      l.iSet(u"x", 3);
                      l.iSet(u"x", -1);
                      l.iSetitem(u"a", 1);
                      // iSetitem ignores -1 only; 3 and -2 are errors and stand among the refused
                      // cases below.
                      l.iSetitem(u"x", -1);
                  },
                  2,
                  {u"a", u"b"},
                  u""}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

// The starting states differ in what they accept: a list never cleared has no slot 0 and refuses
// an insert at 1, a cleared empty one takes 1 and refuses 2.
enum class Start { NeverCleared, ClearedEmpty, LinesAB };

struct RefusedCase {
    const char* name;
    Start start;
    std::function<void(UCList&)> call;
};

class Refused : public ::testing::TestWithParam<RefusedCase>, public ListRig {};

// The call must throw before it changes anything, so count and lines are noted first and compared
// afterwards. NeverCleared needs no preparation, because the rig's list starts that way.
TEST_P(Refused, IsAnOutOfRangeErrorAndLeavesTheStore) {
    const RefusedCase& c = GetParam();
    if (c.start == Start::ClearedEmpty) Fill({});
    if (c.start == Start::LinesAB) Fill({u"A", u"B"});
    const Lines before = Stored();
    const std::int32_t count = list.lstCount;
    EXPECT_THROW(c.call(list), std::out_of_range);
    EXPECT_EQ(list.lstCount, count);
    EXPECT_EQ(Stored(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, Refused,
    ::testing::Values(
        RefusedCase{"AddAtMinus2", Start::LinesAB, [](UCList& l) { l.iAddItem(u"x", -2); }},
        RefusedCase{"AddAt1OnANeverClearedList", Start::NeverCleared,
                    [](UCList& l) { l.iAddItem(u"x", 1); }},
        RefusedCase{"AddAt2OnAClearedEmptyList", Start::ClearedEmpty,
                    [](UCList& l) { l.iAddItem(u"x", 2); }},
        RefusedCase{"DeleteMinus2", Start::LinesAB, [](UCList& l) { l.iDelItem(-2); }},
        RefusedCase{"DeleteOnANeverClearedList", Start::NeverCleared,
                    [](UCList& l) { l.iDelItem(); }},
        RefusedCase{"SetitemPastTheEnd", Start::LinesAB, [](UCList& l) { l.iSetitem(u"x", 3); }},
        RefusedCase{"SetitemMinus2", Start::LinesAB, [](UCList& l) { l.iSetitem(u"x", -2); }},
        RefusedCase{"GetListALLPastTheEnd", Start::LinesAB,
                    [](UCList& l) { (void)l.GetListALL(3); }},
        RefusedCase{"GetListALLMinus1", Start::LinesAB, [](UCList& l) { (void)l.GetListALL(-1); }},
        RefusedCase{"GetListMinus1", Start::LinesAB, [](UCList& l) { (void)l.GetList(-1); }},
        RefusedCase{"HostWroteACountBeyondTheStore", Start::LinesAB,
                    [](UCList& l) {
                        // With the count raised to 5, index 4 lies within the count but beyond the
                        // two stored lines, so the read must be checked against the store itself.
                        l.lstCount = 5;
                        try {
                            (void)l.GetListALL(4);
                        } catch (...) {
                            // The count is put back before the exception goes on, because the test
                            // then compares lstCount with its value before the call, 2.
                            l.lstCount = 2;
                            throw;
                        }
                    }}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

struct Model : ::testing::Test, ListRig {};

// A code is five characters long, whatever it contains: {%02 with its blank goes, ab stays, {#xyz
// goes, cd stays. The hide code affects drawing only, so the text after it is still returned.
TEST_F(Model, GetListDropsTheCodesAndKeepsTheTextAfterAHideCode) {
    Fill({u"{%02 ab{#xyzcd", u"{&.03ｶﾅ{%1"});
    EXPECT_EQ(list.GetList(1), u"abcd");
    EXPECT_EQ(list.GetListALL(1), u"{%02 ab{#xyzcd");
    // A code cut short by the end of the line takes what is left.
    EXPECT_EQ(list.GetList(2), u"ｶﾅ");
    EXPECT_EQ(list.GetList(3), u"");
}

// The key is found without regard to case and up to count characters are read after it, so 300
// read with a count of 2 gives 30. A key that does not match gives -1, while a key with no number
// after it gives 0.
TEST(GetMojiLong, ReadsTheNumberAfterTheKey) {
    const struct {
        std::u16string text, key;
        std::int32_t count, expected;
    } cases[] = {
        {u"lv=12,sc=300", u"SC=", 3, 300},
        {u"lv=12,sc=300", u"SC=", 2, 30},
        {u"lv=12,sc=300", u"HI=", 3, -1},
        {u"lv=12,sc=", u"sc=", 3, 0},
        {u"ｌｖ＝１２，ｓｃ＝　４５", u"SC=", 4, 45},  // full width made narrow; blanks skipped
        {u"lv=12,sc=2.5", u"SC=", 3, 2},               // a half goes to the even neighbour
        // The key's own wildcards match, but the key is not found as written: the number is
        // read from the key's length on, as from a key found just before the text.
        {u"lv=12,sc=300", u"L?=", 3, 0},
        {u"12345", u"?", 2, 12},
        {u"lv=12", u"[!L]V=", 2, -1},
    };
    // In the wildcard cases L?= starts reading at the third character, where =12 is no number and
    // gives 0, and ? starts at the first, where two characters give 12. The message copies the key
    // unit by unit into a narrow string, which works because these keys are plain ASCII.
    for (const auto& c : cases)
        EXPECT_EQ(UCList::GetMojiLong(c.text, c.key, c.count), c.expected)
            << std::string(c.key.begin(), c.key.end());
}

TEST_F(Model, SettersKeepTheirMinimums) {
    list.SetPitchH(5);
    list.SetPitchW(1);
    list.SetPitchX(0);
    EXPECT_EQ(list.PitchH(), 10);
    EXPECT_EQ(list.PitchW(), 2);
    EXPECT_EQ(list.PitchX(), 2);
    EXPECT_EQ(list.TextTop(), 2);
    // A picture row height is taken as the pitch directly.
    list.SetPictureHdc(nullptr, 0, 0, -1, 6);
    // 6 is below the minimum of 10 that SetPitchH keeps, so the picture row height passes that
    // limit by.
    EXPECT_EQ(list.PitchH(), 6);
    EXPECT_EQ(list.PicRowHeight(), 6);
}

TEST_F(Model, StartLineStaysWithinTheLines) {
    list.SetStartLine(3);
    EXPECT_EQ(list.StartLine(), 0) << "no lines: not stored";
    Lines lines(40, u"x");
    Fill(lines);
    list.SetPitchH(20);  // 28 rows of 560 pixels
    list.SetStartLine(30);
    // 560 / 20 = 28 rows, so the last allowed top line is 40 - 28 + 1 = 13 and the requested 30 is
    // cut to it. Values below 1 become 1.
    EXPECT_EQ(list.StartLine(), 40 - 28 + 1);
    list.SetStartLine(-4);
    EXPECT_EQ(list.StartLine(), 1);
}

TEST_F(Model, SetCapSizeFitsTheFontToTheHeight) {
    // The box font's characters are as high as their size in points.
    list.SetCapSize(5);
    EXPECT_EQ(list.PicList.GetTextExtentPoint32A("\x82\xA0").y, 10);
    EXPECT_EQ(list.BaseFontSize(), 10);
    list.SetPitchH(17);
    list.SetCapSize(15);
    EXPECT_EQ(list.PicList.GetTextExtentPoint32A("\x82\xA0").y, 15);
    // In whole numbers this is 8 - 7 - 3 = -2: the offset may be negative, unlike the 2 that the
    // smallest PitchX gives above.
    EXPECT_EQ(list.TextTop(), 17 / 2 - 15 / 2 - 3);
}

TEST_F(Model, TheScrollRangeIsSixteenBits) {
    list.iClear();
    // 560 pixels hold 31 rows of 18: the maximum is lstCount - 31 + 2.
    for (int i = 0; i < 32796; ++i) list.iAddItem(u"x");
    // 32796 - 31 + 2 = 32767, the largest signed 16-bit value. One more line would need 32768, so
    // the next add throws, but only after the line has been stored; a caller that catches the
    // error has a longer list.
    EXPECT_EQ(list.VSc.Max(), 32767);
    EXPECT_THROW(list.iAddItem(u"last"), std::overflow_error);
    EXPECT_EQ(list.GetListALL(list.lstCount), u"last") << "the store changed before the error";
}

TEST_F(Model, ThePaletteHasItsTableColours) {
    EXPECT_EQ(list.DefColor(2), Rgb(255, 0, 0));
    EXPECT_EQ(list.DefColor(15), list.DefColor(14));
    EXPECT_EQ(list.DefColor(18), kBlack);
    EXPECT_EQ(list.DefColor(29), Rgb(116, 237, 237));
    // The palette is bounds-checked, so an index outside it throws instead of reading past the
    // table.
    EXPECT_THROW((void)list.DefColor(33), std::out_of_range);
}

TEST_F(Model, SettersNoteTheirChangeUnderTheirNames) {
    // A separate list, so that nothing set on the rig's list can appear in the noted names. The
    // whole set is compared, so a setter that notes too much fails as well as one that notes
    // nothing.
    UCList fresh{window};
    fresh.SetStartLine(1);  // no lines: nothing noted
    fresh.SetUSESelect(false);
    fresh.SetHscVisible(true);
    fresh.SetBaseForeColor(0x123456);
    EXPECT_EQ(fresh.ChangedProperties(),
              (std::set<std::string>{"useselect", "hscvisible", "baseforecolor"}));
}

TEST_F(Model, SettingsSaveAndLoadUnderTheirOddKeys) {
    list.SetPitchH(17);
    list.SetBaseForeColor(Rgb(255, 0, 0));
    list.SetUSESelect(false);
    list.SetVscVisible(true);
    list.SetBaseFontSize(12);
    const PropertyStore saved = list.SaveSettings();
    // Values equal to their defaults are left out.
    std::set<std::string> keys;
    // The keys come back in lower case, whatever case they were written in.
    for (const auto& [key, value] : saved.Entries()) keys.insert(key);
    // StartLine is 0 until the first redraw, and so differs from its default 1.
    EXPECT_EQ(keys, (std::set<std::string>{"startline", "pitchh", "baseforecolor", "useselect",
                                           "vscvisible", "basefontsize"}));

    PropertyStore stored = saved;
    stored.Set("StartLine", std::int32_t{7});
    // A string where a number is expected makes this one read fail. PitchW then keeps the 0 it had
    // before loading, and the other properties must still arrive.
    stored.Set("PitchW", std::u16string(u"wrong type"));
    UCList loaded{window, {0, 0, 100, 100}};
    loaded.LoadSettings(stored);
    EXPECT_EQ(loaded.BaseForeColor(), Rgb(255, 0, 0)) << "read back through BaseforeColor";
    EXPECT_FALSE(loaded.USESelect()) << "written as UseSelect, read as USESelect";
    EXPECT_TRUE(loaded.VscVisible());
    EXPECT_EQ(loaded.PitchH(), 17);
    EXPECT_EQ(loaded.PitchW(), 0) << "a failed read leaves the property and loading goes on";
    // PitchX was left out of the saved settings, so 4 is the default that loading puts in, and
    // TextTop ends at 4 as well.
    EXPECT_EQ(loaded.PitchX(), 4);
    EXPECT_EQ(loaded.TextTop(), 4);
    EXPECT_EQ(loaded.StartLine(), 0) << "a stored StartLine has no effect without lines";
}

TEST_F(Model, ClearKeepsTheSelectionAndTheScrollPosition) {
    Lines lines(100, u"x");
    Fill(lines);
    list.SetPitchH(17);
    list.SetlstIndex(60);
    // Set after the lines exist, since a list without lines does not store a top line. With 32
    // whole rows of 17 the limit is 100 - 32 + 1 = 69, so 50 is kept as given.
    list.SetStartLine(50);
    list.iRefresh();
    Fill(lines);
    list.iRefresh();
    EXPECT_EQ(list.StartLine(), 50);
    EXPECT_EQ(list.lstIndex, 60);
}

}  // namespace
}  // namespace bm
