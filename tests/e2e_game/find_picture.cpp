// Where a picture stands, pixel for pixel, on a screenshot: the nested compositor's tests cannot
// ask where it put a window, so they find the window by what it shows.
//   find_picture SCREEN.ppm PICTURE.ppm   prints "LEFT TOP" of the first exact match, or exits 1
// Both are binary PPM (P6, 8 bits a channel), as ImageMagick's convert writes them.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* Row(int y) const {
        return rgb.data() + static_cast<std::size_t>(y) * width * 3;
    }
};

std::optional<Picture> ReadPpm(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    Picture picture;
    int maximum = 0;
    if (!(in >> magic >> picture.width >> picture.height >> maximum) || magic != "P6" ||
        maximum != 255 || picture.width <= 0 || picture.height <= 0)
        return std::nullopt;
    in.get();  // the one blank after the header
    picture.rgb.assign(std::istreambuf_iterator<char>(in), {});
    if (picture.rgb.size() != static_cast<std::size_t>(picture.width) * picture.height * 3)
        return std::nullopt;
    return picture;
}

bool MatchesAt(const Picture& screen, const Picture& picture, int left, int top) {
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 3;
    for (int y = 0; y < picture.height; ++y)
        if (std::memcmp(screen.Row(top + y) + left * 3, picture.Row(y), rowBytes) != 0)
            return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: find_picture SCREEN.ppm PICTURE.ppm\n");
        return 2;
    }
    const auto screen = ReadPpm(argv[1]);
    const auto picture = ReadPpm(argv[2]);
    if (!screen || !picture) {
        std::fprintf(stderr, "find_picture: not a binary PPM of 8 bits a channel\n");
        return 2;
    }
    for (int top = 0; top + picture->height <= screen->height; ++top)
        for (int left = 0; left + picture->width <= screen->width; ++left)
            if (MatchesAt(*screen, *picture, left, top)) {
                std::printf("%d %d\n", left, top);
                return 0;
            }
    return 1;
}
