#include "platform/sdl/x11_display_modes.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <optional>

#include "platform/geometry.h"

namespace bm {
namespace {

struct XDeleter {
    void operator()(Display* p) const { XCloseDisplay(p); }
    void operator()(XRRScreenResources* p) const { XRRFreeScreenResources(p); }
    void operator()(XRROutputInfo* p) const { XRRFreeOutputInfo(p); }
    void operator()(XRRCrtcInfo* p) const { XRRFreeCrtcInfo(p); }
};
using Resources = std::unique_ptr<XRRScreenResources, XDeleter>;
using OutputInfo = std::unique_ptr<XRROutputInfo, XDeleter>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, XDeleter>;

// Xlib hands a failed request to a process-wide handler whose default ends the program; while a
// trap stands, a failure is only noted.
class ErrorTrap {
  public:
    explicit ErrorTrap(Display* display) : display_(display) {
        XSync(display_, False);
        failed_ = false;
        previous_ = XSetErrorHandler(&Note);
    }
    ~ErrorTrap() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    bool Failed() {
        XSync(display_, False);
        return failed_;
    }

  private:
    static int Note(Display*, XErrorEvent*) {
        failed_ = true;
        return 0;
    }
    static inline bool failed_ = false;
    Display* display_;
    XErrorHandler previous_;
};

// The size of a pixel in memory for the screen's depth: 32 for a 24-bit TrueColor screen.
int PixelBits(Display* display) {
    const int depth = DefaultDepth(display, DefaultScreen(display));
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    int bits = depth;
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
    if (formats) XFree(formats);
    return bits;
}

bool HasRandr13(Display* display) {
    // Asked through the core protocol first: the RandR library complains on stderr about a
    // server without the extension.
    int opcode = 0, eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return XQueryExtension(display, "RANDR", &opcode, &eventBase, &errorBase) &&
           XRRQueryExtension(display, &eventBase, &errorBase) &&
           XRRQueryVersion(display, &major, &minor) && (major > 1 || (major == 1 && minor >= 3));
}

const XRRModeInfo* FindMode(const XRRScreenResources& resources, RRMode id) {
    for (int i = 0; i < resources.nmode; ++i)
        if (resources.modes[i].id == id) return &resources.modes[i];
    return nullptr;
}

}  // namespace

struct X11DisplayModes::Connection {
    std::unique_ptr<Display, XDeleter> display;
    ::Window root = 0;
    bool randr = false;
    int bitsPerPixel = 0;

    // The primary output, the resources it was read from and the CRTC showing it; no output
    // when none is connected, no CRTC when it shows nothing.
    struct Primary {
        Resources resources;
        OutputInfo output;
        CrtcInfo crtc;
    };
    // What was last read of the primary output, kept until the server tells of a change: every
    // question at start would otherwise cost the same round trips again.
    std::optional<Primary> cached;

    const Primary& Read() {
        // The server sends a notice of every change of the screen, a CRTC or an output (asked
        // for when connecting); one waiting means the copy may be stale.
        if (XPending(display.get()) > 0) {
            while (XPending(display.get()) > 0) {
                XEvent notice;
                XNextEvent(display.get(), &notice);
            }
            cached.reset();
        }
        if (!cached) cached = FindPrimary();
        return *cached;
    }

    // The root window's size: Xlib's own copy of it is stale after a change it did not see.
    DisplayMode Screen() const {
        ::Window rootReturned = 0;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        if (!XGetGeometry(display.get(), root, &rootReturned, &x, &y, &width, &height, &border,
                          &depth))
            return {};
        return {static_cast<int>(width), static_cast<int>(height), bitsPerPixel};
    }

    DisplayMode ModeOf(const XRRScreenResources& resources, RRMode id) const {
        const XRRModeInfo* mode = FindMode(resources, id);
        if (!mode) return {};
        return {static_cast<int>(mode->width), static_cast<int>(mode->height), bitsPerPixel};
    }

    // The output marked primary; without one, the first connected output that shows something,
    // else the first connected one.
    Primary FindPrimary() const {
        Primary found;
        found.resources.reset(XRRGetScreenResourcesCurrent(display.get(), root));
        if (!found.resources) return found;
        const XRRScreenResources& resources = *found.resources;
        const RROutput primary = XRRGetOutputPrimary(display.get(), root);
        int bestRank = 0;
        for (int i = 0; i < resources.noutput; ++i) {
            OutputInfo output(
                XRRGetOutputInfo(display.get(), found.resources.get(), resources.outputs[i]));
            if (!output || output->connection != RR_Connected) continue;
            const int rank = resources.outputs[i] == primary ? 3 : output->crtc ? 2 : 1;
            if (rank <= bestRank) continue;
            bestRank = rank;
            found.output = std::move(output);
        }
        if (found.output && found.output->crtc)
            found.crtc.reset(
                XRRGetCrtcInfo(display.get(), found.resources.get(), found.output->crtc));
        return found;
    }

    // The screen size that holds every lit CRTC with the primary one showing `mode`; nothing
    // when that is beyond what the screen can be.
    std::optional<Point> ScreenSizeFor(const Primary& primary, const XRRModeInfo& mode) const {
        const XRRScreenResources& resources = *primary.resources;
        const XRRCrtcInfo& crtc = *primary.crtc;
        const bool sideways = (crtc.rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
        Point need{crtc.x + static_cast<int>(sideways ? mode.height : mode.width),
                   crtc.y + static_cast<int>(sideways ? mode.width : mode.height)};
        for (int i = 0; i < resources.ncrtc; ++i) {
            if (resources.crtcs[i] == primary.output->crtc) continue;
            const CrtcInfo other(
                XRRGetCrtcInfo(display.get(), primary.resources.get(), resources.crtcs[i]));
            if (!other || !other->mode) continue;
            need.x = std::max(need.x, other->x + static_cast<int>(other->width));
            need.y = std::max(need.y, other->y + static_cast<int>(other->height));
        }
        int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
        XRRGetScreenSizeRange(display.get(), root, &minWidth, &minHeight, &maxWidth, &maxHeight);
        if (need.x > maxWidth || need.y > maxHeight) return std::nullopt;
        return Point{std::max(need.x, minWidth), std::max(need.y, minHeight)};
    }

    // Sets the primary CRTC to `mode`, resizing the screen around it; false when refused, and
    // then the screen keeps its size.
    bool SetMode(const Primary& primary, const XRRModeInfo& mode) {
        const std::optional<Point> need = ScreenSizeFor(primary, mode);
        if (!need) return false;
        Display* d = display.get();
        const int screen = DefaultScreen(d);
        const DisplayMode before = Screen();
        Point size{before.width, before.height};
        // Keeps the screen's pixels per millimetre.
        const auto resize = [&](Point to) {
            if (to == size) return;
            XRRSetScreenSize(d, root, to.x, to.y,
                             to.x * DisplayWidthMM(d, screen) / DisplayWidth(d, screen),
                             to.y * DisplayHeightMM(d, screen) / DisplayHeight(d, screen));
            size = to;
        };
        const XRRCrtcInfo& crtc = *primary.crtc;
        ErrorTrap trap(d);
        // Grow the screen before the CRTC takes a larger mode; shrink it only afterwards.
        resize({std::max(size.x, need->x), std::max(size.y, need->y)});
        const Status status =
            XRRSetCrtcConfig(d, primary.resources.get(), primary.output->crtc, CurrentTime, crtc.x,
                             crtc.y, mode.id, crtc.rotation, crtc.outputs, crtc.noutput);
        if (status != RRSetConfigSuccess || trap.Failed()) {
            resize({before.width, before.height});
            return false;
        }
        resize(*need);
        return !trap.Failed();
    }
};

X11DisplayModes::X11DisplayModes(DisplayMode fallback) : fallback_(fallback) {}
X11DisplayModes::~X11DisplayModes() = default;

X11DisplayModes::Connection& X11DisplayModes::Connect() {
    if (connection_) return *connection_;
    connection_ = std::make_unique<Connection>();
    Connection& c = *connection_;
    c.display.reset(XOpenDisplay(nullptr));
    if (c.display) {
        c.root = DefaultRootWindow(c.display.get());
        c.bitsPerPixel = PixelBits(c.display.get());
        c.randr = HasRandr13(c.display.get());
        if (c.randr)
            XRRSelectInput(
                c.display.get(), c.root,
                RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
    }
    return c;
}

std::vector<DisplayMode> X11DisplayModes::List() {
    Connection& c = Connect();
    std::vector<DisplayMode> modes;
    if (!c.randr) return modes;
    const Connection::Primary& primary = c.Read();
    if (!primary.output) return modes;
    for (int i = 0; i < primary.output->nmode; ++i)
        modes.push_back(c.ModeOf(*primary.resources, primary.output->modes[i]));
    return modes;
}

DisplayMode X11DisplayModes::Current() {
    Connection& c = Connect();
    if (!c.display) return fallback_;
    if (!c.randr) return c.Screen();
    const Connection::Primary& primary = c.Read();
    if (primary.crtc && primary.crtc->mode) return c.ModeOf(*primary.resources, primary.crtc->mode);
    return c.Screen();
}

DisplayMode X11DisplayModes::Stored() {
    Connection& c = Connect();
    if (!c.display) return fallback_;
    if (!c.randr) return c.Screen();
    // The output's preferred mode is the one it comes up in; an output that prefers none keeps
    // what it shows.
    const Connection::Primary& primary = c.Read();
    if (primary.output && primary.output->npreferred > 0)
        return c.ModeOf(*primary.resources, primary.output->modes[0]);
    return Current();
}

bool X11DisplayModes::Change(const DisplayMode& mode, ModeChange) {
    // X keeps no default mode of its own to store a choice in (the desktop's settings tool
    // does, in its own files): a change asked to last is made the same temporary way.
    Connection& c = Connect();
    if (!c.randr || mode.bitsPerPixel != c.bitsPerPixel) return false;
    // Read afresh; what was kept is stale once the screen changes.
    c.cached.reset();
    const Connection::Primary primary = c.FindPrimary();
    if (!primary.crtc) return false;
    for (int i = 0; i < primary.output->nmode; ++i) {
        const XRRModeInfo* offered = FindMode(*primary.resources, primary.output->modes[i]);
        if (offered && static_cast<int>(offered->width) == mode.width &&
            static_cast<int>(offered->height) == mode.height)
            return c.SetMode(primary, *offered);
    }
    return false;
}

}  // namespace bm
