#pragma once

#include <cstdint>
#include <vector>

namespace bm {

// The simple sound player: one sound at a time from a wave file image in memory. A request while
// a sound plays is dropped. The device is opened at the first sound (falling back to SDL's dummy
// driver when there is no sound card) and paused whenever nothing plays, so it costs nothing idle.
class SdlSound {
  public:
    SdlSound() = default;
    ~SdlSound();
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void Play(const std::vector<std::uint8_t>& wave);
    bool Playing() const;
    // Milliseconds until the queued sound has played (0 when nothing plays).
    int RemainingMs() const;
    // Pauses the device once the sound has ended.
    void PauseWhenDone();

  private:
    bool Open(int frequency, std::uint16_t format, int channels);

    std::uint32_t device_ = 0;
    int frequency_ = 0;
    std::uint16_t format_ = 0;
    int channels_ = 0;
    int bytesPerSecond_ = 1;
    bool paused_ = true;
};

}  // namespace bm
