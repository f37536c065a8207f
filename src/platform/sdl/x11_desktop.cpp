#include "platform/sdl/x11_desktop.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <string>

namespace bm {

void SetX11WindowClass(SDL_Window* window, const char* name) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    std::string text = name;
    XClassHint hint{text.data(), text.data()};
    XSetClassHint(info.info.x11.display, info.info.x11.window, &hint);
}

std::string X11Resources() {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) return {};
    const char* resources = XResourceManagerString(display.get());
    return resources ? std::string(resources) : std::string();
}

}  // namespace bm
