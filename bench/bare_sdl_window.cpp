// The baseline for the game's start and its answers to the hand: a bare borderless SDL2 window of
// the game's size that presents a drawn frame through a streaming texture on SDL's software
// framebuffer (no OpenGL), as the game's backend does. It presents again when exposed and ends on
// a key or a close request.
//
// With --press it answers the hand instead (bench/measure_press.sh): each press and each pointer
// move draws the whole window anew in other colours; a click on the strip where the game has its
// records button, or the key L (the game's map), makes a second window of the records screen's
// size over the first one's corner,
// which a key draws anew and Escape closes; without it a key draws the first window anew (a
// modifier key alone does nothing); only a close request ends it.
//
// With --picture FILE.ppm it writes its first frame as a binary PPM instead, for a watch that
// finds the window by what it shows (bench/measure_wayland.sh).
#include <SDL2/SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool IsModifierKey(SDL_Keycode key) {
    return key == SDLK_LCTRL || key == SDLK_RCTRL || key == SDLK_LSHIFT || key == SDLK_RSHIFT ||
           key == SDLK_LALT || key == SDLK_RALT;
}

constexpr int kWidth = 800, kHeight = 600;
constexpr int kSecondWidth = 400, kSecondHeight = 600;

// The picture, 0xRRGGBB a pixel: grey steps, its colours turned by `tint`.
std::vector<std::uint32_t> Pattern(int width, int height, std::uint32_t tint) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[y * width + x] = ((x ^ y) & 0xFF) * 0x010101u ^ tint;
    return pixels;
}

int WritePicture(const char* path) {
    std::FILE* out = std::fopen(path, "wb");
    if (!out) return 1;
    std::fprintf(out, "P6\n%d %d\n255\n", kWidth, kHeight);
    for (std::uint32_t pixel : Pattern(kWidth, kHeight, 0)) {
        const unsigned char rgb[] = {static_cast<unsigned char>(pixel >> 16),
                                     static_cast<unsigned char>(pixel >> 8),
                                     static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}

// A window with its renderer and its picture.
struct Shown {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;

    bool Open(const char* title, int x, int y, int w, int h) {
        width = w;
        height = h;
        window = SDL_CreateWindow(title, x, y, w, h, SDL_WINDOW_BORDERLESS);
        renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XBGR8888,
                                               SDL_TEXTUREACCESS_STREAMING, w, h)
                           : nullptr;
        return texture != nullptr;
    }
    void Close() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        *this = Shown{};
    }
    // Draws the pattern, its colours turned by `tint`, and presents it.
    void Draw(std::uint32_t tint) {
        const std::vector<std::uint32_t> pixels = Pattern(width, height, tint);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
        Present();
    }
    void Present() {
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
};

// SDL wakes its waiting loop by sending an event to a window on a second connection: when that
// window has just been closed, the send fails. The game forgives that failure too.
int ForgiveSendToClosedWindow(Display*, XErrorEvent* error) {
    if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
    std::fprintf(stderr, "bare_sdl_window: X error %d of request %d\n", error->error_code,
                 error->request_code);
    std::exit(1);
}

// Where the game's records button lies in its title strip.
bool OnRecordsButton(int x, int y) {
    return x >= 522 && x < 577 && y >= 3 && y < 21;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--picture") == 0) return WritePicture(argv[2]);
    const bool answering = argc > 1 && std::strcmp(argv[1], "--press") == 0;
    // --press --percent N: the window the game's main window is at the size N %.
    const int percent =
        argc > 3 && std::strcmp(argv[2], "--percent") == 0 ? std::atoi(argv[3]) : 100;
    if (answering) XSetErrorHandler(ForgiveSendToClosedWindow);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    // As the game: Wayland's window surface is a renderer's texture, which the hint above forbids.
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "wayland") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    Shown main;
    if (!main.Open("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * percent / 100,
                   kHeight * percent / 100))
        return 1;
    Shown second;
    std::uint32_t tint = 0;
    main.Draw(tint);
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_KEYDOWN && !answering) break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            if (event.window.windowID == SDL_GetWindowID(main.window)) main.Present();
            if (second.window && event.window.windowID == SDL_GetWindowID(second.window))
                second.Present();
        }
        if (!answering) continue;
        const bool opensSecond = (event.type == SDL_MOUSEBUTTONDOWN &&
                                  event.button.windowID == SDL_GetWindowID(main.window) &&
                                  OnRecordsButton(event.button.x, event.button.y)) ||
                                 (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_l);
        if (opensSecond && !second.window) {
            int x = 0, y = 0;
            SDL_GetWindowPosition(main.window, &x, &y);
            if (second.Open("second", x, y, kSecondWidth, kSecondHeight)) second.Draw(0x808080);
        } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEMOTION) {
            tint ^= 0xFFFFFF;
            main.Draw(tint);
        } else if (event.type == SDL_KEYDOWN && second.window) {
            if (event.key.keysym.sym == SDLK_ESCAPE) {
                second.Close();
                // Without a window manager the keyboard would leave with the closed window.
                SDL_SetWindowInputFocus(main.window);
            } else {
                tint ^= 0xFFFFFF;
                second.Draw(0x808080 ^ tint);
            }
        } else if (event.type == SDL_KEYDOWN && !IsModifierKey(event.key.keysym.sym)) {
            tint ^= 0xFFFFFF;
            main.Draw(tint);
        }
    }
    second.Close();
    main.Close();
    SDL_Quit();
    return 0;
}
