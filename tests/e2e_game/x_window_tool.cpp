// What the end-to-end tests do to the game's windows that xdotool cannot:
//   x_window_tool close WINDOW      asks the window to close, as a window manager's close button
//                                   does (WM_DELETE_WINDOW; xdotool's windowclose destroys it)
//   x_window_tool colormaps WINDOW  prints how many colormaps the program that made WINDOW holds
//                                   on the X server (the X-Resource extension, as xrestop reads)
//   x_window_tool wm-name WINDOW    prints WM_NAME, the name a window manager that does not read
//                                   _NET_WM_NAME shows, decoded from its encoding into UTF-8
//   x_window_tool screensaver 0     prints the screen saver's state: off, on or disabled
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <X11/extensions/scrnsaver.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Close(Display* display, ::Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

int Colormaps(Display* display, ::Window window) {
    int eventBase = 0, errorBase = 0;
    if (!XResQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "x_window_tool: the X server has no X-Resource extension\n");
        return 2;
    }
    int count = 0;
    XResType* types = nullptr;
    if (!XResQueryClientResources(display, window, &count, &types)) return 2;
    const Atom colormap = XInternAtom(display, "COLORMAP", False);
    unsigned int colormaps = 0;
    for (int i = 0; i < count; ++i)
        if (types[i].resource_type == colormap) colormaps = types[i].count;
    XFree(types);
    std::printf("%u\n", colormaps);
    return 0;
}

int WmName(Display* display, ::Window window) {
    XTextProperty name{};
    if (!XGetWMName(display, window, &name)) return 2;
    char** list = nullptr;
    int count = 0;
    const int status = Xutf8TextPropertyToTextList(display, &name, &list, &count);
    XFree(name.value);
    if (status < Success || count < 1) return 2;
    std::printf("%s\n", list[0]);
    XFreeStringList(list);
    return 0;
}

int ScreenSaver(Display* display) {
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (!info || !XScreenSaverQueryInfo(display, DefaultRootWindow(display), info)) return 2;
    static const char* const kStates[] = {"off", "on", "disabled"};
    std::printf("%s\n", info->state <= ScreenSaverDisabled ? kStates[info->state] : "unknown");
    XFree(info);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: x_window_tool close|colormaps|wm-name WINDOW | screensaver 0\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_window_tool: no display\n");
        return 2;
    }
    const ::Window window = std::strtoul(argv[2], nullptr, 0);
    int status = 2;
    if (std::strcmp(argv[1], "close") == 0) status = Close(display, window);
    if (std::strcmp(argv[1], "colormaps") == 0) status = Colormaps(display, window);
    if (std::strcmp(argv[1], "wm-name") == 0) status = WmName(display, window);
    if (std::strcmp(argv[1], "screensaver") == 0) status = ScreenSaver(display);
    XCloseDisplay(display);
    return status;
}
