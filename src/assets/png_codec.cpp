#include "assets/png_codec.h"

#include <png.h>

#include <bit>
#include <stdexcept>
#include <string>

namespace bm {
namespace {

// png_image owns memory between begin and finish; this releases it on every path.
class PngImage {
  public:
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
    if (!ok) throw std::runtime_error(std::string(what) + ": " + image->message);
}

}  // namespace

namespace {

// Decodes the picture as RGBA bytes into memory given by make(width, height).
template <typename Make>
void DecodeRgbaInto(std::span<const std::uint8_t> png, Make make) {
    PngImage image;
    Check(png_image_begin_read_from_memory(image.get(), png.data(), png.size()), image.get(),
          "cannot read PNG");
    image->format = PNG_FORMAT_RGBA;
    void* pixels = make(static_cast<int>(image->width), static_cast<int>(image->height));
    Check(png_image_finish_read(image.get(), nullptr, pixels, 0, nullptr), image.get(),
          "cannot decode PNG");
}

}  // namespace

RgbaPicture DecodePngRgba(std::span<const std::uint8_t> png) {
    RgbaPicture picture;
    DecodeRgbaInto(png, [&picture](int width, int height) {
        picture.width = width;
        picture.height = height;
        picture.rgba.resize(static_cast<std::size_t>(width) * height * 4);
        return picture.rgba.data();
    });
    return picture;
}

Surface DecodePng(std::span<const std::uint8_t> png) {
    static_assert(std::endian::native == std::endian::little);
    // Decoded straight into the surface: R, G, B, A bytes are 0xAABBGGRR on this little-endian
    // layout, so only the alpha byte has to go. No second copy of a 6.5 MB sheet.
    Surface surface;
    DecodeRgbaInto(png, [&surface](int width, int height) {
        surface = Surface(width, height);
        return static_cast<void*>(surface.Row(0));
    });
    for (int y = 0; y < surface.Height(); ++y) {
        std::uint32_t* row = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x) row[x] &= 0x00FFFFFFu;
    }
    return surface;
}

void WritePng(const Surface& surface, const std::filesystem::path& file) {
    std::vector<std::uint8_t> rgb;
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
    Check(png_image_write_to_file(image.get(), file.c_str(), 0, rgb.data(), 0, nullptr),
          image.get(), "cannot write PNG");
}

}  // namespace bm
