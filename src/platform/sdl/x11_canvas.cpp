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

std::unique_ptr<X11Canvas> X11Canvas::For(SDL_Window* window, int scale) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (scale < 1 || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) ||
        !IsRgb888(attributes))
        return nullptr;
    return std::unique_ptr<X11Canvas>(
        new X11Canvas(info.info.x11.display, info.info.x11.window, attributes.depth, scale));
}

X11Canvas::X11Canvas(Display* display, ::Window window, int depth, int scale)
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

void X11Canvas::Put(const Surface& picture, const Rect& area) {
    putWhilePainting_ = paintingWhenMapped_;
    const Rect part = Intersect(area, {0, 0, picture.Width(), picture.Height()});
    if (part.Empty()) return;
    if (part.height * scale_ <= kBandRows) {
        PutInto(window_, picture, part);
    } else {
        // An area of several bands goes through a pixmap and reaches the window in one copy:
        // the screen never shows half of it (an undo's score bar without its board), and a
        // program watching the window sees one change, not one a band.
        const int width = part.width * scale_, height = part.height * scale_;
        const Pixmap pixmap = XCreatePixmap(display_, window_, width, height, depth_);
        PutInto(pixmap, picture, part, {part.left, part.top});
        XCopyArea(display_, pixmap, window_, gc_, 0, 0, width, height, part.left * scale_,
                  part.top * scale_);
        XFreePixmap(display_, pixmap);
    }
    XFlush(display_);
}

void X11Canvas::PaintWhenMapped(const Surface& picture) {
    if (picture.Width() == 0 || picture.Height() == 0) return;
    const Pixmap pixmap = XCreatePixmap(display_, window_, picture.Width() * scale_,
                                        picture.Height() * scale_, depth_);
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
    const int width = part.width * scale_;
    const int height = part.height * scale_;
    std::vector<std::uint32_t> band(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(std::min(kBandRows, height)));
    for (int top = 0; top < height; top += kBandRows) {
        const int rows = std::min(kBandRows, height - top);
        for (int y = 0; y < rows; ++y) {
            std::uint32_t* to = band.data() + static_cast<std::size_t>(y) * width;
            // The other rows of a pixel's square repeat the one above.
            if (y > 0 && (top + y) % scale_ != 0) {
                std::copy_n(to - width, width, to);
                continue;
            }
            const std::uint32_t* from = picture.Row(part.top + (top + y) / scale_) + part.left;
            for (int i = 0; i < part.width; ++i) {
                const Color c = from[i];
                to = std::fill_n(
                    to, scale_,
                    static_cast<std::uint32_t>(RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c)));
            }
        }
        XImage image{};
        image.width = width;
        image.height = rows;
        image.format = ZPixmap;
        image.data = reinterpret_cast<char*>(band.data());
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
        XPutImage(display_, drawable, gc_, &image, 0, 0, (part.left - origin.x) * scale_,
                  (part.top - origin.y) * scale_ + top, width, rows);
    }
}

}  // namespace bm
