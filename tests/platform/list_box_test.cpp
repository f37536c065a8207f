/*
 * Checks the order of lines, the selection and the index limits of a list box, with clicks sent
 * through the headless backend and 10-pixel lines to make the clicked line predictable.
 */
#include "platform/list_box.h"

#include "framework_fixture.h"

namespace bm {
namespace {

struct ListBoxes : FrameworkFixture {
    ListBoxes() { list.Font().SetSize(10); }  // 10-pixel lines with the test font
    ListBox sorted{window, {0, 0, 100, 100}, true};
    ListBox list{window, {100, 0, 100, 100}};
};

// Lines compare as text, not as numbers, so 1024 comes before 640; a duplicate is kept as a line
// of its own.
TEST_F(ListBoxes, ASortedListKeepsItsLinesInOrder) {
    for (const char16_t* text : {u"800×600", u"1024×768", u"640×480", u"1024×768"})
        sorted.AddItem(text);
    ASSERT_EQ(sorted.ListCount(), 4);
    EXPECT_EQ(sorted.List(0), u"1024×768");
    EXPECT_EQ(sorted.List(2), u"640×480");
    EXPECT_EQ(sorted.List(3), u"800×600");
}

TEST_F(ListBoxes, AnUnsortedListKeepsTheOrderOfAddingAndFollowsItsSelection) {
    list.AddItem(u"a");
    list.AddItem(u"c");
    list.AddItem(u"b", 1);
    int changes = 0;
    list.Change.Connect([&] { ++changes; });
    // x 110 lies in the list, whose left is 100; y 25 with 10-pixel lines is index 2, in the order
    // a, b, c.
    backend.ClickAt(window, 110, 25);  // the third line
    system.Pump();
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(list.List(2), u"c");
    list.AddItem(u"first", 0);
    EXPECT_EQ(list.ListIndex(), 3) << "the selection stays on its line";
    list.RemoveItem(3);
    EXPECT_EQ(list.ListIndex(), -1);
    // Only the click counted: moving the selection from 2 to 3 by an insertion and losing it by a
    // removal raise no Change.
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(list.List(3), std::out_of_range);
    EXPECT_THROW(list.RemoveItem(-1), std::out_of_range);
    EXPECT_THROW(list.SetListIndex(3), std::out_of_range);
    backend.ClickAt(window, 110, 95);  // below the last line: nothing
    system.Pump();
    EXPECT_EQ(list.ListIndex(), -1);
}

}  // namespace
}  // namespace bm
