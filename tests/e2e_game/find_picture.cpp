// Where a picture stands, pixel for pixel, on a screenshot: the nested compositor's tests cannot
// ask where it put a window, so they find the window by what it shows.
//   find_picture SCREEN.ppm PICTURE.ppm   prints "LEFT TOP" of the first exact match, or exits 1
//   find_picture --wait MS PICTURE.ppm    reads the screen of $DISPLAY again and again until the
//                                         picture shows, for at most MS milliseconds
// Pictures are binary PPM (P6, 8 bits a channel), as ImageMagick's convert writes them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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

bool Find(const Picture& screen, const Picture& picture) {
    for (int top = 0; top + picture.height <= screen.height; ++top)
        for (int left = 0; left + picture.width <= screen.width; ++left)
            if (MatchesAt(screen, picture, left, top)) {
                std::printf("%d %d\n", left, top);
                return true;
            }
    return false;
}

// The root window of a true-colour screen as RGB rows.
std::optional<Picture> ReadScreen(Display* display) {
    XWindowAttributes root;
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, root.width, root.height,
                              AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    Picture screen{root.width, root.height, {}};
    screen.rgb.resize(static_cast<std::size_t>(root.width) * root.height * 3);
    unsigned char* out = screen.rgb.data();
    for (int y = 0; y < root.height; ++y)
        for (int x = 0; x < root.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            *out++ = static_cast<unsigned char>((pixel & image->red_mask) >> 16);
            *out++ = static_cast<unsigned char>((pixel & image->green_mask) >> 8);
            *out++ = static_cast<unsigned char>(pixel & image->blue_mask);
        }
    XDestroyImage(image);
    return screen;
}

int WaitOnDisplay(int ms, const Picture& picture) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    int status = 1;
    while (status == 1 && std::chrono::steady_clock::now() < until) {
        const auto screen = ReadScreen(display);
        if (screen && Find(*screen, picture)) status = 0;
    }
    XCloseDisplay(display);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const bool wait = argc == 4 && std::strcmp(argv[1], "--wait") == 0;
    if (argc != 3 && !wait) {
        std::fprintf(stderr,
                     "usage: find_picture SCREEN.ppm PICTURE.ppm | --wait MS PICTURE.ppm\n");
        return 2;
    }
    const auto picture = ReadPpm(argv[argc - 1]);
    const auto screen = wait ? std::nullopt : ReadPpm(argv[1]);
    if (!picture || (!wait && !screen)) {
        std::fprintf(stderr, "find_picture: not a binary PPM of 8 bits a channel\n");
        return 2;
    }
    if (wait) return WaitOnDisplay(std::atoi(argv[2]), *picture);
    return Find(*screen, *picture) ? 0 : 1;
}
