#pragma once

#include <memory>
#include <span>

#include "platform/geometry.h"
#include "platform/pixel_scale.h"
#include "platform/raster/surface.h"

struct SDL_Window;
struct _XDisplay;
struct _XGC;

namespace bm {

// Draws the game's pictures straight into an SDL window's X11 window, at the size (pixel_scale.h)
// square: they go to the X server in bands through one small buffer, their colours swapped to the
// visual's. Unlike SDL's window framebuffer it keeps no second full-window image (1.9 MB) beside
// the window's own screen image.
class X11Canvas {
  public:
    // Null outside X11, or when the window's visual is not 8 bits per channel, red high.
    static std::unique_ptr<X11Canvas> For(SDL_Window* window, PixelScale scale);
    ~X11Canvas();
    X11Canvas(const X11Canvas&) = delete;
    X11Canvas& operator=(const X11Canvas&) = delete;

    // Copies the areas (picture pixels) of the picture to the same places in the window, all in
    // the same moment.
    void Put(const Surface& picture, std::span<const Rect> areas);

    // Makes the X server paint the picture into the window the moment it is mapped, so that a
    // window shows its first frame as it appears, never an empty one.
    void PaintWhenMapped(const Surface& picture);
    // Told of each exposure; true when the exposed part needs its picture put. The first one
    // ends the painting: from then on an exposure keeps what is on the screen until the next Put,
    // rather than flashing the first frame. The mapping's own exposure, painted by the server
    // with a picture still current, needs no second copy of the whole window.
    bool ExposureNeedsPut();

  private:
    X11Canvas(_XDisplay* display, unsigned long window, int depth, PixelScale scale);
    // Puts `area` of the picture into the drawable, whose top-left corner stands at `origin` of
    // the picture.
    void PutInto(unsigned long drawable, const Surface& picture, const Rect& area,
                 Point origin = {0, 0});

    _XDisplay* display_;  // SDL's connection, which owns the window
    unsigned long window_;
    int depth_;
    PixelScale scale_;
    _XGC* gc_;
    bool paintingWhenMapped_ = false;
    bool putWhilePainting_ = false;  // the painted picture is out of date
};

}  // namespace bm
