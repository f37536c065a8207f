#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace bm::assetgen {

// An image with its drawing context, both released together.
class Canvas {
  public:
    // Opaque canvases start black; transparent ones (the cursor, art layers) start clear.
    enum class Kind { Opaque, Transparent };

    Canvas(int width, int height, Kind kind = Kind::Opaque);

    int Width() const { return width_; }
    int Height() const { return height_; }
    cairo_t* Context() const { return context_.get(); }
    cairo_surface_t* Surface() const { return surface_.get(); }

    // Writes the image as PNG: RGB for opaque canvases, RGBA for transparent ones.
    void WritePng(const std::filesystem::path& file) const;

  private:
    struct SurfaceRelease {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    struct ContextRelease {
        void operator()(cairo_t* c) const { cairo_destroy(c); }
    };

    int width_;
    int height_;
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface_;
    std::unique_ptr<cairo_t, ContextRelease> context_;
};

// Saves and restores the drawing state around a block of drawing code.
class SavedState {
  public:
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~SavedState() { cairo_restore(cr_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

  private:
    cairo_t* cr_;
};

struct Rgb {
    double r, g, b;
};

// Colours from 0-255 components, as artists usually write them.
constexpr Rgb Rgb255(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius);

}  // namespace bm::assetgen
