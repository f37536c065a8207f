// What the end-to-end tests do to the game's windows that xdotool cannot:
//   x_window_tool close WINDOW      asks the window to close, as a window manager's close button
//                                   does (WM_DELETE_WINDOW; xdotool's windowclose destroys it)
//   x_window_tool colormaps WINDOW  prints how many colormaps the program that made WINDOW holds
//                                   on the X server (the X-Resource extension, as xrestop reads)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XRes.h>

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: x_window_tool close|colormaps WINDOW\n");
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
    XCloseDisplay(display);
    return status;
}
