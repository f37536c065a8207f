#include "platform/sdl/x11_canvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

namespace bm {
namespace {

// A true-colour visual with 8 bits per channel, red high: 0x00RRGGBB pixels.
bool IsRgb888(const XWindowAttributes& attributes) {
    const Visual* v = attributes.visual;
    return (attributes.depth == 24 || attributes.depth == 32) && v && v->red_mask == 0xFF0000 &&
           v->green_mask == 0x00FF00 && v->blue_mask == 0x0000FF;
}

// Screen rows sent per request: 32 rows of a 2400-pixel window are 300 KB.
constexpr int kBandRows = 32;

}  // namespace

std::unique_ptr<X11Canvas> X11Canvas::For(SDL_Window* window, PixelScale scale) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (scale.Percent() < 1 || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) ||
        !IsRgb888(attributes))
        return nullptr;
    return std::unique_ptr<X11Canvas>(
        new X11Canvas(info.info.x11.display, info.info.x11.window, attributes.depth, scale));
}

X11Canvas::X11Canvas(Display* display, ::Window window, int depth, PixelScale scale)
    : display_(display),
      window_(window),
      depth_(depth),
      scale_(scale),
      gc_(XCreateGC(display, window, 0, nullptr)) {
    // A copy onto a partly covered window leaves the covered part to the window's exposure:
    // no graphics-exposure events, which nobody reads.
    XSetGraphicsExposures(display, gc_, False);
}

X11Canvas::~X11Canvas() {
    XFreeGC(display_, gc_);
}

void X11Canvas::Put(const Surface& picture, std::span<const Rect> areas) {
    putWhilePainting_ = paintingWhenMapped_;
    std::vector<Rect> parts;
    Rect bounds;
    for (const Rect& area : areas) {
        const Rect part = Intersect(area, {0, 0, picture.Width(), picture.Height()});
        if (part.Empty()) continue;
        parts.push_back(part);
        bounds = bounds.Empty() ? part : Bounding(bounds, part);
    }
    if (parts.empty()) return;
    const Rect screen = scale_.ScreenArea(bounds);
    if (parts.size() == 1 && screen.height <= kBandRows) {
        PutInto(window_, picture, bounds);
    } else {
        // Several areas, or an area of several bands, go through a pixmap and reach the window in
        // copies sent together: the screen never shows half of it (an undo's score bar without
        // its board), and a program watching the window sees one change, not one a band. Only
        // the areas are drawn into the pixmap, not what lies between them.
        const Pixmap pixmap = XCreatePixmap(display_, window_, screen.width, screen.height, depth_);
        for (const Rect& part : parts) PutInto(pixmap, picture, part, {screen.left, screen.top});
        for (const Rect& part : parts) {
            const Rect to = scale_.ScreenArea(part);
            XCopyArea(display_, pixmap, window_, gc_, to.left - screen.left, to.top - screen.top,
                      to.width, to.height, to.left, to.top);
        }
        XFreePixmap(display_, pixmap);
    }
    XFlush(display_);
}

void X11Canvas::PaintWhenMapped(const Surface& picture) {
    if (picture.Width() == 0 || picture.Height() == 0) return;
    const Pixmap pixmap = XCreatePixmap(display_, window_, scale_.ToScreen(picture.Width()),
                                        scale_.ToScreen(picture.Height()), depth_);
    PutInto(pixmap, picture, {0, 0, picture.Width(), picture.Height()});
    XSetWindowBackgroundPixmap(display_, window_, pixmap);
    // The window holds the pixmap now; the server frees it when the background changes.
    XFreePixmap(display_, pixmap);
    paintingWhenMapped_ = true;
    putWhilePainting_ = false;
}

bool X11Canvas::ExposureNeedsPut() {
    if (!paintingWhenMapped_) return true;
    paintingWhenMapped_ = false;
    XSetWindowBackgroundPixmap(display_, window_, None);
    XFlush(display_);
    return putWhilePainting_;
}

void X11Canvas::PutInto(::Drawable drawable, const Surface& picture, const Rect& area,
                        Point origin) {
    const Rect part = Intersect(area, {0, 0, picture.Width(), picture.Height()});
    if (part.Empty()) return;
    const Rect screen = scale_.ScreenArea(part);
    const int width = screen.width, height = screen.height;
    const int x = screen.left - origin.x;
    const int y = screen.top - origin.y;
    const auto band = [&](int top, int rows) {
        return Rect{screen.left, screen.top + top, width, rows};
    };
    std::vector<std::uint32_t> words(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(std::min(kBandRows, height)));
    for (int top = 0; top < height; top += kBandRows) {
        const int rows = std::min(kBandRows, height - top);
        scale_.Draw(picture, band(top, rows), words.data(), width);
        XImage image{};
        image.width = width;
        image.height = rows;
        image.format = ZPixmap;
        image.data = reinterpret_cast<char*>(words.data());
        image.byte_order = LSBFirst;
        image.bitmap_unit = 32;
        image.bitmap_bit_order = LSBFirst;
        image.bitmap_pad = 32;
        image.depth = depth_;
        image.bytes_per_line = width * 4;
        image.bits_per_pixel = 32;
        image.red_mask = 0xFF0000;
        image.green_mask = 0x00FF00;
        image.blue_mask = 0x0000FF;
        if (!XInitImage(&image)) return;
        XPutImage(display_, drawable, gc_, &image, 0, 0, x, y + top, width, rows);
    }
}

}  // namespace bm
