#include "platform/sdl/x11_canvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <vector>

namespace bm {

// A band of screen rows in memory the X server reads itself.
class SharedBand {
  public:
    // Rows sent per request: 128 rows of an 800-pixel window are 400 KB, so a whole window takes
    // five requests, each waited for before its memory is filled again.
    static constexpr int kRows = 128;

    // Null when the server offers no shared memory or cannot attach it (a server elsewhere).
    static std::unique_ptr<SharedBand> For(Display* display, Visual* visual, int depth, int width);
    ~SharedBand();
    SharedBand(const SharedBand&) = delete;
    SharedBand& operator=(const SharedBand&) = delete;

    int Width() const { return image_->width; }
    std::uint32_t* Row(int y) {
        return reinterpret_cast<std::uint32_t*>(image_->data + y * image_->bytes_per_line);
    }
    // Sends the band's first `rows` rows, `width` pixels each, to (x, y) of the drawable, and
    // waits until the server has read them.
    void Put(::Drawable drawable, GC gc, int x, int y, int width, int rows);

  private:
    explicit SharedBand(Display* display) : display_(display) {}

    Display* display_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool attached_ = false;
};

namespace {

// Set by the error handler while the server is asked to attach a segment.
bool attachRefused = false;
int NoteAttachRefused(Display*, XErrorEvent*) {
    attachRefused = true;
    return 0;
}

}  // namespace

std::unique_ptr<SharedBand> SharedBand::For(Display* display, Visual* visual, int depth,
                                            int width) {
    if (!XShmQueryExtension(display)) return nullptr;
    // The image keeps a pointer to its segment's description: it lives in the band.
    std::unique_ptr<SharedBand> band(new SharedBand(display));
    XShmSegmentInfo& segment = band->segment_;
    band->image_ =
        XShmCreateImage(display, visual, depth, ZPixmap, nullptr, &segment, width, kRows);
    if (!band->image_) return nullptr;
    segment.shmid =
        shmget(IPC_PRIVATE, static_cast<std::size_t>(band->image_->bytes_per_line) * kRows,
               IPC_CREAT | 0600);
    if (segment.shmid < 0) return nullptr;
    segment.shmaddr = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    if (segment.shmaddr == reinterpret_cast<char*>(-1)) {
        segment.shmaddr = nullptr;
        shmctl(segment.shmid, IPC_RMID, nullptr);
        return nullptr;
    }
    band->image_->data = segment.shmaddr;
    segment.readOnly = False;
    XSync(display, False);
    attachRefused = false;
    const auto before = XSetErrorHandler(NoteAttachRefused);
    const bool attached = XShmAttach(display, &segment) != 0;
    XSync(display, False);
    XSetErrorHandler(before);
    // Marked for removal at once: the system frees it when both sides let go, even after a crash.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    band->attached_ = attached && !attachRefused;
    if (!band->attached_) return nullptr;
    return band;
}

SharedBand::~SharedBand() {
    if (attached_) {
        XShmDetach(display_, &segment_);
        XSync(display_, False);
    }
    if (segment_.shmaddr) shmdt(segment_.shmaddr);
    if (image_) {
        // The memory is the segment's, not the image's to free.
        image_->data = nullptr;
        XDestroyImage(image_);
    }
}

void SharedBand::Put(::Drawable drawable, GC gc, int x, int y, int width, int rows) {
    XShmPutImage(display_, drawable, gc, image_, 0, 0, x, y, width, rows, False);
    XSync(display_, False);
}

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
        new X11Canvas(info.info.x11.display, info.info.x11.window, attributes.depth, scale,
                      SharedBand::For(info.info.x11.display, attributes.visual, attributes.depth,
                                      attributes.width)));
}

X11Canvas::X11Canvas(Display* display, ::Window window, int depth, PixelScale scale,
                     std::unique_ptr<SharedBand> shared)
    : display_(display),
      window_(window),
      depth_(depth),
      scale_(scale),
      gc_(XCreateGC(display, window, 0, nullptr)),
      shared_(std::move(shared)) {
    // A copy onto a partly covered window leaves the covered part to the window's exposure:
    // no graphics-exposure events, which nobody reads.
    XSetGraphicsExposures(display, gc_, False);
}

X11Canvas::~X11Canvas() {
    shared_.reset();
    XFreeGC(display_, gc_);
}

void X11Canvas::Put(const Surface& picture, const Rect& area) {
    putWhilePainting_ = paintingWhenMapped_;
    const Rect part = Intersect(area, {0, 0, picture.Width(), picture.Height()});
    if (part.Empty()) return;
    const Rect screen = scale_.ScreenArea(part);
    if (screen.height <= kBandRows) {
        PutInto(window_, picture, part);
    } else {
        // An area of several bands goes through a pixmap and reaches the window in one copy:
        // the screen never shows half of it (an undo's score bar without its board), and a
        // program watching the window sees one change, not one a band.
        const Pixmap pixmap = XCreatePixmap(display_, window_, screen.width, screen.height, depth_);
        PutInto(pixmap, picture, part, {screen.left, screen.top});
        XCopyArea(display_, pixmap, window_, gc_, 0, 0, screen.width, screen.height, screen.left,
                  screen.top);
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
    if (shared_ && width <= shared_->Width()) {
        for (int top = 0; top < height; top += SharedBand::kRows) {
            const int rows = std::min(SharedBand::kRows, height - top);
            scale_.Draw(picture, band(top, rows), shared_->Row(0),
                        static_cast<int>(shared_->Row(1) - shared_->Row(0)));
            shared_->Put(drawable, gc_, x, y + top, width, rows);
        }
        return;
    }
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
