// The main window's one table of keys, as the help names it: every key in it shows in the help,
// under what it does, named as the desktop names it.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/input.h"
#include "screens/main_keys.h"

namespace bm {
namespace {

// Gives the first row for `does`, or null when there is none. The pointer leads into `rows`, so it
// holds only while that vector lives unchanged. Because the first match wins, comparing the result
// with a row's own address reveals a duplicate.
const ControlRow* RowOf(const std::vector<ControlRow>& rows, TextId does) {
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const ControlRow& r) { return r.does == does; });
    return row == rows.end() ? nullptr : &*row;
}

TEST(MainKeys, EveryKeyOfTheTableShowsInTheHelpUnderWhatItDoes) {
    for (const Language language : {Language::Japanese, Language::English}) {
        // Kept in a local because RowOf returns pointers into it.
        const std::vector<ControlRow> rows = ControlRows(language);
        for (const KeyBinding& binding : MainWindowKeys()) {
            const ControlRow* row = RowOf(rows, binding.does);
            ASSERT_NE(row, nullptr) << TextName(binding.does);
            // Looks the binding up again by its own key and modifiers. Two bindings sharing both
            // but differing in command would fail here, since one lookup can give only one of
            // them.
            EXPECT_EQ(CommandOfKey(binding.keyCode, binding.shift), binding.command)
                << "the window runs what the help says";
        }
        // One row per thing done: no row twice.
        for (const ControlRow& row : rows) EXPECT_EQ(RowOf(rows, row.does), &row);
    }
}

// Keys that do the same thing share one row, parted by a comma in English and by 、 in Japanese,
// with modifiers joined by a plus sign: redo reads "Ctrl+Shift+Z, Ctrl+Y".
TEST(MainKeys, KeysAreNamedAsTheDesktopNamesThem) {
    struct Case {
        TextId does;
        Language language;
        std::u16string_view keys;
    } const cases[] = {
        {TextId::HelpDoesClick, Language::English, u"Left click"},
        {TextId::HelpDoesChoose, Language::English, u"Arrow keys"},
        {TextId::HelpDoesChoose, Language::Japanese, u"矢印キー"},
        {TextId::HelpDoesPress, Language::English, u"Return, Space"},
        {TextId::HelpDoesPress, Language::Japanese, u"Return、Space"},
        {TextId::HelpDoesRedo, Language::English, u"Ctrl+Shift+Z, Ctrl+Y"},
        {TextId::HelpDoesLevels, Language::English, u"Page Up, Page Down"},
        {TextId::HelpDoesRestart, Language::English, u"Ctrl+N, F5"},
        {TextId::HelpDoesExit, Language::English, u"Escape, Ctrl+Q"},
        {TextId::HelpDoesHelp, Language::English, u"F1"},
    };
    for (const Case& c : cases) {
        const std::vector<ControlRow> rows = ControlRows(c.language);
        const ControlRow* row = RowOf(rows, c.does);
        ASSERT_NE(row, nullptr) << TextName(c.does);
        EXPECT_EQ(row->keys, c.keys) << TextName(c.does);
    }
}

// Modifiers must match exactly: one too many finds nothing, just as one too few does. That is what
// keeps Ctrl+Z and Ctrl+Shift+Z apart as undo and redo.
TEST(MainKeys, AKeyTakesOnlyTheModifiersItsBindingNames) {
    EXPECT_EQ(CommandOfKey('Z', kCtrlKey), KeyCommand::Undo);
    EXPECT_EQ(CommandOfKey('Z', kCtrlKey | kShiftKey), KeyCommand::Redo);
    EXPECT_EQ(CommandOfKey('Z', 0), std::nullopt);
    EXPECT_EQ(CommandOfKey(key::kEscape, 0), KeyCommand::Exit);
    // The unary plus gives each constant its promoted arithmetic type, the one `kCtrlKey |
    // kAltKey` already has, so the braced list has a single element type.
    for (const int shift : {+kShiftKey, +kCtrlKey, +kAltKey, +kSuperKey, kCtrlKey | kAltKey})
        EXPECT_EQ(CommandOfKey(key::kEscape, shift), std::nullopt) << "modifiers " << shift;
    EXPECT_EQ(CommandOfKey(key::kLeft, kShiftKey), std::nullopt);
}

}  // namespace
}  // namespace bm
