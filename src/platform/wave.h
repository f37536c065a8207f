#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace bm {

// The PCM format and samples of a RIFF wave file image.
struct WaveInfo {
    int channels = 0;
    int samplesPerSecond = 0;
    int bitsPerSample = 0;
    std::span<const std::uint8_t> samples;

    double Seconds() const;
};

// Reads the "fmt " and "data" chunks; nothing for anything else or a truncated file.
std::optional<WaveInfo> ParseWave(std::span<const std::uint8_t> file);

}  // namespace bm
