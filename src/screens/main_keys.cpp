/*
 * Keeps the main window's keys in one table and reads it two ways: CommandOfKey looks up the
 * command for a key press, and ControlRows gathers the same entries into the help's rows. A key
 * added to the table therefore works and appears in the help together, provided KeyName can name
 * it.
 */
#include "screens/main_keys.h"

#include <algorithm>
#include <string>

#include "platform/input.h"
#include "util/cp932.h"

namespace bm {
namespace {

// The order matters to the help alone: a row stands where its first key does, and its keys are
// named in table order. Lookup takes the first match, so a pair of key and modifiers should appear
// once.
constexpr KeyBinding kKeys[] = {
    {key::kLeft, 0, KeyCommand::Left, TextId::HelpDoesChoose},
    {key::kRight, 0, KeyCommand::Right, TextId::HelpDoesChoose},
    {key::kUp, 0, KeyCommand::Up, TextId::HelpDoesChoose},
    {key::kDown, 0, KeyCommand::Down, TextId::HelpDoesChoose},
    {key::kReturn, 0, KeyCommand::PressCurrent, TextId::HelpDoesPress},
    {key::kSpace, 0, KeyCommand::PressCurrent, TextId::HelpDoesPress},
    {'Z', kCtrlKey, KeyCommand::Undo, TextId::HelpDoesUndo},
    {key::kBack, 0, KeyCommand::Undo, TextId::HelpDoesUndo},
    {'Z', kCtrlKey | kShiftKey, KeyCommand::Redo, TextId::HelpDoesRedo},
    {'Y', kCtrlKey, KeyCommand::Redo, TextId::HelpDoesRedo},
    {'H', 0, KeyCommand::Hint, TextId::HelpDoesHint},
    {key::kPageUp, 0, KeyCommand::Previous, TextId::HelpDoesLevels},
    {key::kPageDown, 0, KeyCommand::Next, TextId::HelpDoesLevels},
    {'N', kCtrlKey, KeyCommand::Restart, TextId::HelpDoesRestart},
    {key::kF1 + 4, 0, KeyCommand::Restart, TextId::HelpDoesRestart},  // F5
    {'S', 0, KeyCommand::Records, TextId::HelpDoesRecords},
    {'L', 0, KeyCommand::Map, TextId::HelpDoesMap},
    {key::kEscape, 0, KeyCommand::Exit, TextId::HelpDoesExit},
    {'Q', kCtrlKey, KeyCommand::Exit, TextId::HelpDoesExit},
    {key::kF1, 0, KeyCommand::Help, TextId::HelpDoesHelp},
    {'M', 0, KeyCommand::Sound, TextId::HelpDoesSound},
    {key::kF10, 0, KeyCommand::Menu, TextId::HelpDoesMenu},
    {key::kComma, kCtrlKey, KeyCommand::Settings, TextId::HelpDoesSettings},
};

// Relies on the four arrow codes being consecutive, with Left the lowest and Down the highest.
bool IsArrow(int keyCode) {
    return keyCode >= key::kLeft && keyCode <= key::kDown;
}

std::u16string KeyName(int keyCode) {
    switch (keyCode) {
        case key::kReturn:
            return u"Return";
        case key::kSpace:
            return u"Space";
        case key::kBack:
            return u"Backspace";
        case key::kEscape:
            return u"Escape";
        case key::kPageUp:
            return u"Page Up";
        case key::kPageDown:
            return u"Page Down";
        case key::kComma:
            return u",";
        default:
            break;
    }
    // Function keys are numbered from their distance to F1: kF1 + 4 gives "F5".
    if (keyCode >= key::kF1 && keyCode < key::kF1 + 12)
        return u"F" + FromUtf8(std::to_string(keyCode - key::kF1 + 1));
    // What remains is taken to be a key whose code is its own character, as with the letters. Any
    // other key added to the table needs a case above, or the help shows a wrong character.
    return std::u16string(1, static_cast<char16_t>(keyCode));
}

std::u16string BindingName(const KeyBinding& binding) {
    std::u16string name;
    if (binding.shift & kCtrlKey) name += u"Ctrl+";
    if (binding.shift & kShiftKey) name += u"Shift+";
    return name + KeyName(binding.keyCode);
}

}  // namespace

// The span views a constant array that lasts as long as the program, so callers may keep it.
std::span<const KeyBinding> MainWindowKeys() {
    return kKeys;
}

std::optional<KeyCommand> CommandOfKey(int keyCode, int shift) {
    for (const KeyBinding& binding : kKeys) {
        // The modifiers must match exactly, not just be included: Ctrl+Shift+Z finds Redo and
        // never the Undo of Ctrl+Z, and H with Shift held finds nothing.
        if (binding.keyCode == keyCode && binding.shift == shift) return binding.command;
    }
    return std::nullopt;
}

std::vector<ControlRow> ControlRows(Language language) {
    std::vector<ControlRow> rows{
        {std::u16string(Text(TextId::HelpKeysClick, language)), TextId::HelpDoesClick},
        {std::u16string(Text(TextId::HelpKeysDrag, language)), TextId::HelpDoesDrag}};
    const std::u16string_view separator = language == Language::English ? u", " : u"、";
    for (const KeyBinding& binding : kKeys) {
        // Searches all rows, so keys of one row need not be neighbours in the table. A binding
        // that shares its text with a mouse row would join that row.
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const ControlRow& r) { return r.does == binding.does; });
        // insert may move the whole vector, so row has to take the iterator it returns.
        if (row == rows.end()) row = rows.insert(rows.end(), {u"", binding.does});
        // Left opens its row with the word for all the arrows; Right, Up and Down then find the
        // row filled and are skipped. This works only while an arrow is the first key of its row.
        const bool firstArrow = IsArrow(binding.keyCode) && row->keys.empty();
        if (IsArrow(binding.keyCode) && !firstArrow) continue;
        if (!row->keys.empty()) row->keys += separator;
        row->keys += firstArrow ? std::u16string(Text(TextId::HelpKeysArrows, language))
                                : BindingName(binding);
    }
    return rows;
}

}  // namespace bm
