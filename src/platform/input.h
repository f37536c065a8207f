#pragma once

#include <cstdint>

namespace bm {

// Pointer buttons as a mask: 1 left, 2 right, 4 middle.
enum MouseButtonMask : int { kNoButton = 0, kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// Modifier keys as a mask: 1 Shift, 2 Ctrl, 4 Alt, 8 Super (the logo key).
enum ShiftMask : int { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4, kSuperKey = 8 };

// Key codes are the virtual key numbers the game's handlers compare against.
namespace key {
inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kMenu = 18;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
// '0'..'9' and 'A'..'Z' are their ASCII codes; F1..F12 are 112..123.
inline constexpr int kF1 = 112;
inline constexpr int kF10 = kF1 + 9;
inline constexpr int kComma = 188;  // the comma key, as Ctrl+, (the desktop's Preferences) names it
}  // namespace key

// A pointer event as an element sees it: x and y in the element's pixels, negative or beyond its
// size when a captor receives a move from outside.
struct MouseArgs {
    int button = 0;  // MouseButtonMask: the pressed or released button; for moves, all held buttons
    int shift = 0;   // ShiftMask
    int x = 0;
    int y = 0;
    // MouseDown: the second press of a double-click, whose DblClick follows.
    bool secondOfDouble = false;
};

// The wheel turned over an element: notches away from the user (up) are positive; x and y in the
// element's pixels.
struct WheelArgs {
    int notches = 0;
    int x = 0;
    int y = 0;
};

// A key going down or up. A handler that sets keyCode to 0 stops the key from going further
// (a window with key preview uses this to keep a key from its controls).
struct KeyArgs {
    int keyCode = 0;
    int shift = 0;
};

// A typed character. A handler may replace it; 0 means no character.
struct CharArgs {
    int keyAscii = 0;
};

// Where a manual drag stands relative to the element told about it.
enum class DragState : int { Enter = 0, Leave = 1, Over = 2 };

class Element;

struct DragArgs {
    Element* source = nullptr;  // the element the drag was begun with
    int x = 0;
    int y = 0;
    DragState state = DragState::Over;
};

}  // namespace bm
