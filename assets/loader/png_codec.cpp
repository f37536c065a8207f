/*
 * Decodes PNG bytes held in memory and writes surfaces to PNG files through libpng's simplified
 * API. Decoding fills a packed RGBA buffer first; the surface variant then repacks it without the
 * alpha. Failures libpng reports become std::runtime_error.
 */
#include "loader/png_codec.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace bm {
namespace {

// png_image owns memory between begin and finish; this releases it on every path.
class PngImage {
  public:
    // libpng refuses an image whose version is not set; the other fields start at zero, so freeing
    // an unused image does nothing.
    PngImage() { image_.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image_); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    png_image* operator->() { return &image_; }
    png_image* get() { return &image_; }

  private:
    png_image image_{};
};

void Check(int ok, png_image* image, const char* what) {
    // The message is copied into the exception before unwinding destroys the image that holds it.
    if (!ok) throw std::runtime_error(std::string(what) + ": " + image->message);
}

}  // namespace

RgbaPicture DecodePngRgba(std::span<const std::uint8_t> png) {
    PngImage image;
    Check(png_image_begin_read_from_memory(image.get(), png.data(), png.size()), image.get(),
          "cannot read PNG");
    // Set between begin and finish: libpng converts to this format, and PNG_IMAGE_SIZE depends on
    // it, giving 24 bytes for 2 x 3 pixels.
    image->format = PNG_FORMAT_RGBA;
    RgbaPicture picture;
    picture.width = static_cast<int>(image->width);
    picture.height = static_cast<int>(image->height);
    picture.rgba.resize(PNG_IMAGE_SIZE(*image.get()));
    Check(png_image_finish_read(image.get(), nullptr, picture.rgba.data(), 0, nullptr), image.get(),
          "cannot decode PNG");
    return picture;
}

Surface DecodePng(std::span<const std::uint8_t> png) {
    const RgbaPicture picture = DecodePngRgba(png);
    Surface surface(picture.width, picture.height);
    const std::uint8_t* p = picture.rgba.data();
    for (int y = 0; y < picture.height; ++y) {
        std::uint32_t* row = surface.Row(y);
        // Stride 0 in the read left no padding, so p runs straight on into the next row.
        for (int x = 0; x < picture.width; ++x, p += 4) row[x] = Rgb(p[0], p[1], p[2]);
    }
    return surface;
}

void WritePng(const Surface& surface, const std::filesystem::path& file) {
    std::vector<std::uint8_t> rgb;
    // Widening first keeps the product out of int.
    rgb.reserve(static_cast<std::size_t>(surface.Width()) * surface.Height() * 3);
    for (int y = 0; y < surface.Height(); ++y) {
        const std::uint32_t* row = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x) {
            rgb.push_back(static_cast<std::uint8_t>(RedOf(row[x])));
            rgb.push_back(static_cast<std::uint8_t>(GreenOf(row[x])));
            rgb.push_back(static_cast<std::uint8_t>(BlueOf(row[x])));
        }
    }
    PngImage image;
    image->width = static_cast<png_uint_32>(surface.Width());
    image->height = static_cast<png_uint_32>(surface.Height());
    image->format = PNG_FORMAT_RGB;
    // The second 0 is the stride: packed rows, top first, as pushed above.
    Check(png_image_write_to_file(image.get(), file.c_str(), 0, rgb.data(), 0, nullptr),
          image.get(), "cannot write PNG");
}

}  // namespace bm
