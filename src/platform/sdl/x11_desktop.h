#pragma once

#include <string>

struct SDL_Window;

namespace bm {

// What the game tells the X server about itself, and what it reads from it. Kept apart from the
// backend because Xlib's macros (None, KeyPress, ShiftMask) collide with ordinary names.

// Sets the window's class (WM_CLASS, both parts) to `name`, so the desktop matches the window
// to its launcher entry whatever the executable is called. Does nothing off X11.
void SetX11WindowClass(SDL_Window* window, const char* name);
// The X resources the desktop set on the display in $DISPLAY (RESOURCE_MANAGER, as `xrdb -query`
// shows them); empty when there are none or there is no X display.
std::string X11Resources();

}  // namespace bm
