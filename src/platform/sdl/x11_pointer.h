#pragma once

struct SDL_Window;

namespace bm {

// The pointer as the X server sees it: desktop position and held buttons (1 left, 2 right,
// 4 middle). False when the window is not an X11 window. Kept apart because Xlib's macros
// (None, KeyPress, ShiftMask) collide with ordinary names.
bool QueryX11Pointer(SDL_Window* window, int& x, int& y, int& buttons);

}  // namespace bm
