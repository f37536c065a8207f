/*
 * Reaches from an SDL window to the X11 window behind it, to write the properties a window manager
 * reads there and to ask the X server about its state. Each function that takes an SDL window gets
 * the display and window id from SDL and, outside X11, does nothing or returns false or null, so a
 * caller need not check the driver first. Those functions share SDL's connection; the two that
 * return strings open one of their own, so they need no window.
 */
#include "platform/sdl/x11_desktop.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

void SetX11WindowClass(SDL_Window* window, const char* name) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the version is filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // XClassHint takes non-const pointers, hence the copy; one text serves as both instance and
    // class name.
    std::string text = name;
    XClassHint hint{text.data(), text.data()};
    XSetClassHint(info.info.x11.display, info.info.x11.window, &hint);
}

void SetX11Name(SDL_Window* window, const std::string& utf8) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const ::Window xWindow = info.info.x11.window;
    const auto bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const Atom utf8String = XInternAtom(display, "UTF8_STRING", False);
    for (const char* property : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"})
        XChangeProperty(display, xWindow, XInternAtom(display, property, False), utf8String, 8,
                        PropModeReplace, bytes, static_cast<int>(utf8.size()));
    // Compound text has no en dash (the dialogs' "Brindlemoss – ..."): a hyphen stands for it.
    constexpr std::string_view kEnDash = "\u2013";
    std::string text;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // The dash is three bytes in UTF-8: one hyphen is written, i skips two bytes and the
        // loop's ++i the third, so the 7 bytes of "a – b" become 5.
        const bool dash = std::string_view(utf8).substr(i).starts_with(kEnDash);
        text += dash ? '-' : utf8[i];
        if (dash) i += kEnDash.size() - 1;
    }
    char* list[] = {text.data()};
    XTextProperty name{};
    // Only a negative result is a failure; a positive one counts characters that could not be
    // converted, and the property is still usable. After a failure the two UTF-8 names above stay
    // set.
    if (Xutf8TextListToTextProperty(display, list, 1, XCompoundTextStyle, &name) < 0) return;
    XSetWMName(display, xWindow, &name);
    XSetWMIconName(display, xWindow, &name);
    XFree(name.value);
}

void SetX11Owner(SDL_Window* window, SDL_Window* owner) {
    SDL_SysWMinfo info, ownerInfo;
    SDL_VERSION(&info.version);
    SDL_VERSION(&ownerInfo.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const ::Window xWindow = info.info.x11.window;
    const bool owned = owner && SDL_GetWindowWMInfo(owner, &ownerInfo);
    const Atom type = XInternAtom(
        display, owned ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL", False);
    // Xlib reads format 32 data as an array of longs, even where a long has 64 bits, so an Atom
    // can be passed as it is.
    XChangeProperty(display, xWindow, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM,
                    32, PropModeReplace, reinterpret_cast<const unsigned char*>(&type), 1);
    // Without an owner the hint is deleted, so a window that once had one does not stay tied to
    // it.
    if (owned)
        XSetTransientForHint(display, xWindow, ownerInfo.info.x11.window);
    else
        XDeleteProperty(display, xWindow, XA_WM_TRANSIENT_FOR);
}

bool X11WindowManagerMovesWindows(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    // Reads a root window property as a list, up to 4096 values; a property that is missing or of
    // another type gives an empty list.
    const auto atoms = [&](const char* property, Atom type) {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<Atom> values;
        if (XGetWindowProperty(display, DefaultRootWindow(display),
                               XInternAtom(display, property, False), 0, 4096, False, type,
                               &actualType, &format, &count, &after, &data) == Success &&
            data && format == 32)
            values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
        if (data) XFree(data);
        return values;
    };
    // Without its check window no window manager of the freedesktop kind runs.
    if (atoms("_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty()) return false;
    const std::vector<Atom> supported = atoms("_NET_SUPPORTED", XA_ATOM);
    return std::find(supported.begin(), supported.end(),
                     XInternAtom(display, "_NET_WM_MOVERESIZE", False)) != supported.end();
}

// Null also for the screen's default colormap, which is shared and must not be freed here.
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

// The window must be destroyed first: freeing a colormap still in use leaves its window with none.
// The flush sends the request now rather than with some later one.
X11WindowColormap::~X11WindowColormap() {
    XFreeColormap(display_, colormap_);
    XFlush(display_);
}

bool DestroysX11Window(const SDL_SysWMmsg& message, SDL_Window* window) {
    // The type is checked before xdestroywindow is read, since the event is a union.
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
    // Ordered by X's visual class numbers, 0 to 5: class 4 at depth 24 gives "24-bit TrueColor".
    static const char* const kClasses[] = {"StaticGray",  "GrayScale", "StaticColor",
                                           "PseudoColor", "TrueColor", "DirectColor"};
    const int visualClass = DefaultVisual(display.get(), screen)->c_class;
    return std::to_string(DefaultDepth(display.get(), screen)) + "-bit " +
           (visualClass >= 0 && visualClass < 6 ? kClasses[visualClass] : "unknown");
}

// Nothing is sent to the server: the made-up event goes to the head of the connection's local
// queue, where SDL's next pump finds it.
void ReportGoneWindowUnmapped(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XEvent unmapped{};
    unmapped.xunmap.type = UnmapNotify;
    unmapped.xunmap.display = info.info.x11.display;
    unmapped.xunmap.event = info.info.x11.window;
    unmapped.xunmap.window = info.info.x11.window;
    XPutBackEvent(info.info.x11.display, &unmapped);
}

std::string X11Resources() {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) return {};
    const char* resources = XResourceManagerString(display.get());
    // The string belongs to the display, so it is copied before the connection closes.
    return resources ? std::string(resources) : std::string();
}

}  // namespace bm
