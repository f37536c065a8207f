#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "text/texts.h"

namespace bm {

// What the main window's keys do.
enum class KeyCommand {
    Left,
    Right,
    Up,
    Down,
    PressCurrent,
    Undo,
    Redo,
    Previous,
    Next,
    Restart,
    Records,
    Exit,
    Help,
    Hint,
    Map,
    Sound,
    Menu,
    Settings
};

// One key of the main window: its code, exactly the modifiers it takes (a ShiftMask: Escape with
// Ctrl or Alt is the desktop's, not a quit), what it does, and the help's row that names it.
struct KeyBinding {
    int keyCode;
    int shift;
    KeyCommand command;
    TextId does;
};

// The main window's keys, after the desktop's conventions: the one table that both the window
// and its help read.
std::span<const KeyBinding> MainWindowKeys();

// The command of a key pressed with `shift` held, if the table has one.
std::optional<KeyCommand> CommandOfKey(int keyCode, int shift);

// A row of the help's controls: the keys (or the mouse's act) and what they do.
struct ControlRow {
    std::u16string keys;
    TextId does;
};

// The help's rows: the mouse's two, then one per thing the keys do, in the table's order, each
// naming its keys in `language` ("Ctrl+Z, Backspace"; the four arrows as one).
std::vector<ControlRow> ControlRows(Language language);

}  // namespace bm
