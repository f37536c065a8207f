#include "platform/sdl/sdl_sound.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <utility>

namespace bm {

namespace {
constexpr std::uint32_t kQuietMsBeforeClosing = 3000;
}

SdlSound::~SdlSound() {
    Close();
}

void SdlSound::Close() {
    if (closing_.joinable()) closing_.join();
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    // Only a subsystem this player started is stopped: quitting one that failed to start would
    // also stop the event queue it shares, and the event loop would spin.
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
}

void SdlSound::CloseInBackground() {
    if (closing_.joinable()) closing_.join();
    const SDL_AudioDeviceID device = std::exchange(device_, 0);
    const bool started = std::exchange(subsystemStarted_, false);
    // Nothing else starts or stops a subsystem meanwhile: the next Open or Close joins first.
    closing_ = std::thread([device, started] {
        SDL_CloseAudioDevice(device);
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    });
}

bool SdlSound::Open(int frequency, std::uint16_t format, int channels) {
    if (device_ && frequency == frequency_ && format == format_ && channels == channels_)
        return true;
    Close();
    if (silent_) return false;
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = format;
    want.channels = static_cast<Uint8>(channels);
    want.samples = 1024;
    subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystemStarted_) device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_) {
        // No sound server or card: the game goes on in silence, and says why once.
        std::fprintf(stderr, "brindlemoss: no sound: %s\n", SDL_GetError());
        silent_ = true;
        Close();
        return false;
    }
    frequency_ = frequency;
    format_ = format;
    channels_ = channels;
    bytesPerSecond_ = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    paused_ = true;
    return true;
}

bool SdlSound::Playing() const {
    return device_ && SDL_GetQueuedAudioSize(device_) > 0;
}

int SdlSound::RemainingMs() const {
    if (!device_) return 0;
    const Uint32 queued = SDL_GetQueuedAudioSize(device_);
    return queued == 0 ? 0 : static_cast<int>(queued * 1000ULL / bytesPerSecond_) + 1;
}

void SdlSound::Play(const std::vector<std::uint8_t>& wave) {
    if (Playing()) return;
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* file = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    if (!file || !SDL_LoadWAV_RW(file, 1, &format, &samples, &length)) return;
    // The queue copies the samples, so the wave's bytes need not outlive this call.
    if (Open(format.freq, format.format, format.channels) &&
        SDL_QueueAudio(device_, samples, length) == 0) {
        SDL_PauseAudioDevice(device_, 0);
        paused_ = false;
    }
    SDL_FreeWAV(samples);
}

int SdlSound::MsUntilChores() const {
    if (!device_) return -1;
    if (!paused_) return RemainingMs();
    const std::uint32_t now = SDL_GetTicks();
    return closeAt_ > now ? static_cast<int>(closeAt_ - now) : 0;
}

void SdlSound::DoChores() {
    if (!device_) return;
    if (!paused_ && !Playing()) {
        SDL_PauseAudioDevice(device_, 1);
        paused_ = true;
        closeAt_ = SDL_GetTicks() + kQuietMsBeforeClosing;
    } else if (paused_ && SDL_GetTicks() >= closeAt_) {
        CloseInBackground();
    }
}

}  // namespace bm
