#include "platform/sdl/x11_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

// Last: it defines min and max as macros, which the standard headers would trip over.
#include <X11/Xlibint.h>
#undef min
#undef max

namespace bm {
namespace {

struct CloseDisplay {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
struct FreeX {
    void operator()(void* data) const { XFree(data); }
};

// The 32-bit values of a window property (X hands them over as longs).
std::unique_ptr<unsigned char, FreeX> Property(Display* display, ::Window window, Atom name,
                                               unsigned long& count) {
    Atom type = 0;
    int format = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    count = 0;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, AnyPropertyType, &type, &format,
                           &count, &remaining, &data) != Success ||
        format != 32) {
        if (data) XFree(data);
        count = 0;
        return nullptr;
    }
    return std::unique_ptr<unsigned char, FreeX>(data);
}

bool OwnedBy(Display* display, ::Window window, Atom pidAtom, int pid) {
    unsigned long count = 0;
    const auto data = Property(display, window, pidAtom, count);
    return count == 1 && reinterpret_cast<const long*>(data.get())[0] == pid;
}

bool Viewable(Display* display, ::Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The topmost viewable window of the process among the root's children and, under a window
// manager that frames its clients, their children.
::Window FindWindow(Display* display, ::Window parent, Atom pidAtom, int pid, int depth) {
    ::Window root = 0, up = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
    const std::unique_ptr<::Window, FreeX> owned(children);
    for (unsigned int i = count; i-- > 0;) {  // top of the stack first
        const ::Window child = children[i];
        if (!Viewable(display, child)) continue;
        if (OwnedBy(display, child, pidAtom, pid)) return child;
        if (depth > 0)
            if (const ::Window inner = FindWindow(display, child, pidAtom, pid, depth - 1))
                return inner;
    }
    return 0;
}

bool WindowManagerActivates(Display* display, ::Window root, Atom active) {
    unsigned long count = 0;
    const auto data = Property(display, root, XInternAtom(display, "_NET_SUPPORTED", False), count);
    const long* atoms = reinterpret_cast<const long*>(data.get());
    for (unsigned long i = 0; i < count; ++i)
        if (static_cast<Atom>(atoms[i]) == active) return true;
    return false;
}

int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

XErrorHandler& HandlerBeforeOurs() {
    static XErrorHandler previous = nullptr;
    return previous;
}

// Whether the resource was made over this connection: every window SDL made for us was. (The
// connection's share of resource ids is in Xlib's own part of the display.)
bool MadeOver(Display* display, XID resource) {
    return (resource & ~display->resource_mask) == display->resource_base;
}

int ForgiveErrorsAboutGoneWindows(Display* display, XErrorEvent* error) {
    if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
    if ((error->error_code == BadWindow || error->error_code == BadDrawable) &&
        MadeOver(display, error->resourceid))
        return 0;
    // A window's colormap that SDL freed itself before we did (x11_desktop.h).
    if (error->request_code == X_FreeColormap && error->error_code == BadColor &&
        MadeOver(display, error->resourceid))
        return 0;
    const XErrorHandler previous = HandlerBeforeOurs();
    return previous ? previous(display, error) : 0;
}

std::function<void()>& LostDisplaySave() {
    static std::function<void()> save;
    return save;
}

int OnLostDisplay(Display*) {
    std::fprintf(stderr, "brindlemoss: the connection to the display was lost\n");
    if (LostDisplaySave()) LostDisplaySave()();
    _exit(1);
}

}  // namespace

bool ActivateWindowOfProcess(int pid) {
    const std::unique_ptr<Display, CloseDisplay> display(XOpenDisplay(nullptr));
    if (!display || pid <= 0) return false;
    Display* d = display.get();
    const ::Window root = DefaultRootWindow(d);
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
    if (pidAtom == None) return false;
    const ::Window window = FindWindow(d, root, pidAtom, pid, 1);
    if (!window) return false;
    const Atom active = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    if (WindowManagerActivates(d, root, active)) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = active;
        event.xclient.format = 32;
        event.xclient.data.l[0] = 1;  // asked for by an application
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        // The window may close meanwhile; its error must not end this process.
        const auto previous = XSetErrorHandler(IgnoreError);
        XRaiseWindow(d, window);
        XSetInputFocus(d, window, RevertToParent, CurrentTime);
        XSync(d, False);
        XSetErrorHandler(previous);
    }
    XSync(d, False);
    return true;
}

void ForgiveErrorsAboutGoneWindows() {
    if (HandlerBeforeOurs()) return;
    HandlerBeforeOurs() = XSetErrorHandler(ForgiveErrorsAboutGoneWindows);
}

void SaveWhenDisplayLost(std::function<void()> save) {
    LostDisplaySave() = std::move(save);
    XSetIOErrorHandler(OnLostDisplay);
}

}  // namespace bm
