// The baseline for the game's start: a bare borderless SDL2 window of the game's size that
// presents one drawn frame through a streaming texture on SDL's software framebuffer (no OpenGL),
// as the game's backend does. It presents again when exposed and ends on a key or a close request.
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

int main() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    constexpr int kWidth = 800, kHeight = 600;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWidth, kHeight, SDL_WINDOW_BORDERLESS);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture = renderer
                               ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XBGR8888,
                                                   SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight)
                               : nullptr;
    if (!texture) return 1;
    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = ((x ^ y) & 0xFF) * 0x010101u;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * 4);
    auto present = [&] {
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    };
    present();
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN) break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            present();
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
