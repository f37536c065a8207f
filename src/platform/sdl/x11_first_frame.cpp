/*
 * Draws the enlarged picture into a pixmap on the X server and makes it the window's background,
 * which the server paints by itself when the window is mapped or exposed. It must therefore be set
 * before the window is shown, and dropped by StopPaintingWhenMapped afterwards. Both functions use
 * the display connection that SDL opened for the window.
 */
#include "platform/sdl/x11_first_frame.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

namespace bm {
namespace {

struct X11Window {
    Display* display = nullptr;
    ::Window window = 0;
};

// A null display in the result means SDL has no X11 window here; both callers then return.
X11Window X11Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the structure, so it is set before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    return {info.info.x11.display, info.info.x11.window};
}

// A true-colour visual with 8 bits per channel, red high: 0x00RRGGBB pixels.
bool IsRgb888(const XWindowAttributes& attributes) {
    const Visual* v = attributes.visual;
    return (attributes.depth == 24 || attributes.depth == 32) && v && v->red_mask == 0xFF0000 &&
           v->green_mask == 0x00FF00 && v->blue_mask == 0x0000FF;
}

}  // namespace

void PaintWhenMapped(SDL_Window* window, const Surface& picture, int scale) {
    const X11Window x = X11Of(window);
    XWindowAttributes attributes;
    if (!x.display || !XGetWindowAttributes(x.display, x.window, &attributes) ||
        !IsRgb888(attributes) || picture.Width() == 0 || picture.Height() == 0 || scale < 1)
        return;
    const int width = picture.Width() * scale;
    const int height = picture.Height() * scale;
    // A background pixmap must have the window's depth, or the server answers with BadMatch.
    const Pixmap pixmap = XCreatePixmap(x.display, x.window, width, height, attributes.depth);
    const GC gc = XCreateGC(x.display, pixmap, 0, nullptr);
    // Sent in bands through one small buffer: the picture's colours swapped to the visual's.
    constexpr int kBandRows = 32;
    std::vector<std::uint32_t> band(static_cast<std::size_t>(width) * kBandRows);
    for (int top = 0; top < height; top += kBandRows) {
        const int rows = std::min(kBandRows, height - top);
        for (int y = 0; y < rows; ++y) {
            // Counted from the picture's top, not the band's: at scale 3, row 31 ends the first
            // band and row 32 starts the second, yet both read picture row 10.
            const std::uint32_t* from = picture.Row((top + y) / scale);
            std::uint32_t* to = band.data() + static_cast<std::size_t>(y) * width;
            for (int i = 0; i < width; ++i) {
                const Color c = from[i / scale];
                to[i] = static_cast<std::uint32_t>(RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c));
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
        image.depth = attributes.depth;
        image.bytes_per_line = width * 4;
        image.bits_per_pixel = 32;
        image.red_mask = 0xFF0000;
        image.green_mask = 0x00FF00;
        image.blue_mask = 0x0000FF;
        // Derives the image's functions from the fields above, so they are set first.
        if (!XInitImage(&image)) break;
        XPutImage(x.display, pixmap, gc, &image, 0, 0, 0, top, width, rows);
    }
    XFreeGC(x.display, gc);
    XSetWindowBackgroundPixmap(x.display, x.window, pixmap);
    // The window holds the pixmap now; the server frees it when the background changes.
    XFreePixmap(x.display, pixmap);
}

void StopPaintingWhenMapped(SDL_Window* window) {
    const X11Window x = X11Of(window);
    if (!x.display) return;
    XSetWindowBackgroundPixmap(x.display, x.window, None);
    // Xlib buffers requests; without this the old background could linger until something else
    // sends them.
    XFlush(x.display);
}

}  // namespace bm
