#pragma once

#include <cstdint>
#include <thread>
#include <vector>

namespace bm {

// The simple sound player: one sound at a time from a wave file image in memory. A request while
// a sound plays is dropped. The device is opened at the first sound, paused as soon as nothing
// plays, and closed after a few quiet seconds: even a paused device keeps a thread waking, and an
// idle game should cost nothing. When no device opens, the player stays silent for the rest of
// the run; the game never depends on its sound. Closing waits for the device's thread to finish
// its buffer, a tenth of a second and more: the quiet close runs on a thread of its own, so that
// no press waits for it.
class SdlSound {
  public:
    SdlSound() = default;
    ~SdlSound();
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void Play(const std::vector<std::uint8_t>& wave);
    // No device could be opened: every sound is dropped from then on.
    bool Silent() const { return silent_; }
    bool Playing() const;
    // Milliseconds until the player next needs DoChores (-1: not until the next sound).
    int MsUntilChores() const;
    // Pauses the device once the sound has ended, and closes it once it has been quiet long enough.
    void DoChores();

  private:
    bool Open(int frequency, std::uint16_t format, int channels);
    // Closes the device and stops the audio subsystem, after a quiet close has finished.
    void Close();
    void CloseInBackground();
    int RemainingMs() const;

    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
    bool silent_ = false;
    int frequency_ = 0;
    std::uint16_t format_ = 0;
    int channels_ = 0;
    int bytesPerSecond_ = 1;
    bool paused_ = true;
    std::uint32_t closeAt_ = 0;  // SDL ticks
    std::thread closing_;
};

}  // namespace bm
