/*
 * Reaches past SDL to Xlib for what SDL does not offer. The functions given an SDL window ask SDL
 * for its connection and window id, and do nothing or return null or false when that window is not
 * an X11 one. The two that read the screen's visual and the resources open a short-lived
 * connection of their own, so they need no SDL window.
 */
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
    // SDL reads this version to learn the struct's layout, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // XClassHint wants writable strings; Xlib copies them into the request, so this local may go
    // afterwards.
    std::string text = name;
    XClassHint hint{text.data(), text.data()};
    XSetClassHint(info.info.x11.display, info.info.x11.window, &hint);
}

std::unique_ptr<X11WindowColormap> X11WindowColormap::Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) ||
        attributes.colormap == None ||
        attributes.colormap == DefaultColormapOfScreen(attributes.screen))
        return nullptr;
    return std::unique_ptr<X11WindowColormap>(
        new X11WindowColormap(info.info.x11.display, attributes.colormap));
}

X11WindowColormap::~X11WindowColormap() {
    XFreeColormap(display_, colormap_);
    // The free request would otherwise wait in Xlib's output buffer.
    XFlush(display_);
}

bool DestroysX11Window(const SDL_SysWMmsg& message, SDL_Window* window) {
    // The event is a union: its type must be known before xdestroywindow is read.
    if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != DestroyNotify)
        return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
           info.info.x11.window == message.msg.x11.event.xdestroywindow.window;
}

std::string X11ScreenVisual() {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) return {};
    const int screen = DefaultScreen(display.get());
    // In the order of X's class numbers: class 4 at depth 24 gives "24-bit TrueColor".
    static const char* const kClasses[] = {"StaticGray",  "GrayScale", "StaticColor",
                                           "PseudoColor", "TrueColor", "DirectColor"};
    const int visualClass = DefaultVisual(display.get(), screen)->c_class;
    return std::to_string(DefaultDepth(display.get(), screen)) + "-bit " +
           (visualClass >= 0 && visualClass < 6 ? kClasses[visualClass] : "unknown");
}

void ReportGoneWindowUnmapped(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XEvent unmapped{};
    unmapped.xunmap.type = UnmapNotify;
    unmapped.xunmap.display = info.info.x11.display;
    unmapped.xunmap.event = info.info.x11.window;
    unmapped.xunmap.window = info.info.x11.window;
    // Goes to the head of the local queue, without a trip to the server.
    XPutBackEvent(info.info.x11.display, &unmapped);
}

std::string X11Resources() {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) return {};
    // The string belongs to the connection, so it is copied before that closes.
    const char* resources = XResourceManagerString(display.get());
    return resources ? std::string(resources) : std::string();
}

}  // namespace bm
