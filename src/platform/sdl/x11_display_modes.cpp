#include "platform/sdl/x11_display_modes.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>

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

    // The primary output and the resources it was read from; no output when none is connected.
    struct Primary {
        Resources resources;
        OutputInfo output;
    };

    // The root window's size: Xlib's own copy of it is stale after a change it did not see.
    DisplayMode Screen() const {
        ::Window root_ = 0;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        if (!XGetGeometry(display.get(), root, &root_, &x, &y, &width, &height, &border, &depth))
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
        return found;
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
    }
    return c;
}

std::vector<DisplayMode> X11DisplayModes::List() {
    const Connection& c = Connect();
    std::vector<DisplayMode> modes;
    if (!c.randr) return modes;
    const Connection::Primary primary = c.FindPrimary();
    if (!primary.output) return modes;
    for (int i = 0; i < primary.output->nmode; ++i)
        modes.push_back(c.ModeOf(*primary.resources, primary.output->modes[i]));
    return modes;
}

DisplayMode X11DisplayModes::Current() {
    const Connection& c = Connect();
    if (!c.display) return fallback_;
    if (!c.randr) return c.Screen();
    const Connection::Primary primary = c.FindPrimary();
    if (primary.output && primary.output->crtc) {
        const CrtcInfo crtc(
            XRRGetCrtcInfo(c.display.get(), primary.resources.get(), primary.output->crtc));
        if (crtc && crtc->mode) return c.ModeOf(*primary.resources, crtc->mode);
    }
    return c.Screen();
}

DisplayMode X11DisplayModes::Stored() {
    const Connection& c = Connect();
    if (!c.display) return fallback_;
    if (!c.randr) return c.Screen();
    // The output's preferred mode is the one it comes up in; an output that prefers none keeps
    // what it shows.
    const Connection::Primary primary = c.FindPrimary();
    if (primary.output && primary.output->npreferred > 0)
        return c.ModeOf(*primary.resources, primary.output->modes[0]);
    return Current();
}

bool X11DisplayModes::Change(const DisplayMode& mode, ModeChange) {
    // X keeps no default mode of its own to store a choice in (the desktop's settings tool
    // does, in its own files): a change asked to last is made the same temporary way.
    Connection& c = Connect();
    if (!c.randr || mode.bitsPerPixel != c.bitsPerPixel) return false;
    Display* display = c.display.get();
    const Connection::Primary primary = c.FindPrimary();
    if (!primary.output || !primary.output->crtc) return false;
    XRRScreenResources* resources = primary.resources.get();
    const XRRModeInfo* wanted = nullptr;
    for (int i = 0; i < primary.output->nmode && !wanted; ++i) {
        const XRRModeInfo* offered = FindMode(*resources, primary.output->modes[i]);
        if (offered && static_cast<int>(offered->width) == mode.width &&
            static_cast<int>(offered->height) == mode.height)
            wanted = offered;
    }
    const RRCrtc crtcId = primary.output->crtc;
    const CrtcInfo crtc(XRRGetCrtcInfo(display, resources, crtcId));
    if (!wanted || !crtc) return false;

    // The screen must hold every lit output, ours at its new size.
    const bool sideways = (crtc->rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
    int needWidth = crtc->x + static_cast<int>(sideways ? wanted->height : wanted->width);
    int needHeight = crtc->y + static_cast<int>(sideways ? wanted->width : wanted->height);
    for (int i = 0; i < resources->ncrtc; ++i) {
        if (resources->crtcs[i] == crtcId) continue;
        const CrtcInfo other(XRRGetCrtcInfo(display, resources, resources->crtcs[i]));
        if (!other || !other->mode) continue;
        needWidth = std::max(needWidth, other->x + static_cast<int>(other->width));
        needHeight = std::max(needHeight, other->y + static_cast<int>(other->height));
    }
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    XRRGetScreenSizeRange(display, c.root, &minWidth, &minHeight, &maxWidth, &maxHeight);
    if (needWidth > maxWidth || needHeight > maxHeight) return false;
    needWidth = std::max(needWidth, minWidth);
    needHeight = std::max(needHeight, minHeight);

    const DisplayMode before = c.Screen();
    const int screen = DefaultScreen(display);
    // Keep the screen's pixels per millimetre when its size changes.
    const auto resize = [&](int width, int height) {
        if (width == c.Screen().width && height == c.Screen().height) return;
        XRRSetScreenSize(
            display, c.root, width, height,
            width * DisplayWidthMM(display, screen) / DisplayWidth(display, screen),
            height * DisplayHeightMM(display, screen) / DisplayHeight(display, screen));
    };
    ErrorTrap trap(display);
    // Grow the screen before the output takes the larger mode, shrink it only afterwards.
    resize(std::max(before.width, needWidth), std::max(before.height, needHeight));
    const Status status =
        XRRSetCrtcConfig(display, resources, crtcId, CurrentTime, crtc->x, crtc->y, wanted->id,
                         crtc->rotation, crtc->outputs, crtc->noutput);
    if (status != RRSetConfigSuccess || trap.Failed()) {
        resize(before.width, before.height);
        return false;
    }
    resize(needWidth, needHeight);
    return !trap.Failed();
}

}  // namespace bm
