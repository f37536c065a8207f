/*
 * Reads the pointer from the X server over SDL's connection, in root window coordinates.
 */
#include "platform/sdl/x11_pointer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace bm {

bool QueryX11Pointer(SDL_Window* window, int& x, int& y, int& buttons) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    ::Window root = 0, child = 0;
    int winX = 0, winY = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &x, &y, &winX,
                       &winY, &mask))
        return false;
    // X numbers the middle button 2 and the right one 3, hence the crossed bits: left and middle
    // held give 1 | 4 = 5.
    buttons = ((mask & Button1Mask) ? 1 : 0) | ((mask & Button3Mask) ? 2 : 0) |
              ((mask & Button2Mask) ? 4 : 0);
    return true;
}

}  // namespace bm
