/*
 * Checks a store of named values that, through Write, keeps only what differs from a default, so
 * both writing and reading name one.
 */
#include "platform/property_store.h"

#include <gtest/gtest.h>

namespace bm {
namespace {

TEST(PropertyStore, WriteKeepsOnlyValuesThatDifferFromTheDefault) {
    PropertyStore store;
    store.Write("ButtonMaru", -1, -1);
    store.Write("BorderColorU", 0, 0xF0F0F0);
    store.Write("Caption", std::u16string(u"閉じる"), std::u16string(u""));
    EXPECT_FALSE(store.Contains("buttonmaru"));
    // A value equal to the write default comes back as the read default, which may differ.
    EXPECT_EQ(ReadLong(store, "ButtonMaru", 0), 0);
    // 0 differs from the write default 0xF0F0F0, so it was stored and is read instead of 0xF4F4F4.
    EXPECT_EQ(ReadLong(store, "BorderColorU", 0xF4F4F4), 0);
    EXPECT_EQ(ReadText(store, "Caption", u""), u"閉じる");
}

TEST(PropertyStore, KeysMatchWithoutLetterCaseAndAreKeptInLowerCase) {
    PropertyStore store;
    store.Set("buttonmaru", 0);
    store.Set("BorderColorU", 16053492);
    EXPECT_EQ(ReadLong(store, "ButtonMaru", 5), 0);
    EXPECT_EQ(ReadLong(store, "bordercoloru", 5), 16053492);
    ASSERT_EQ(store.Entries().size(), 2u);
    // First although it was set second: the entries are ordered by their lower-case key.
    EXPECT_EQ(store.Entries().begin()->first, "bordercoloru");
}

TEST(PropertyStore, WritingTheDefaultRemovesAnEarlierValue) {
    PropertyStore store;
    store.Write("KeyBordUse", true, false);
    // false is the default here, so this write clears the true stored under the other spelling.
    store.Write("keybordUSE", false, false);
    EXPECT_FALSE(store.Contains("KeyBordUse"));
}

// The default stands in for a missing value, not for one of another type.
TEST(PropertyStore, ATypeMismatchThrowsSoALoaderCanSkipTheStep) {
    PropertyStore store;
    store.Set("Enabled", std::u16string(u"yes"));
    EXPECT_THROW(ReadBool(store, "Enabled", true), std::bad_variant_access);
}

}  // namespace
}  // namespace bm
