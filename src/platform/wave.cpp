/*
 * Walks the chunks of a RIFF image up to its sample data; the samples stay a view into the
 * caller's bytes, which must outlive the result.
 */
#include "platform/wave.h"

#include <cstring>

namespace bm {
namespace {

std::uint32_t Le32(const std::uint8_t* p) {
    // The top byte is widened first, as shifting it as an int could reach the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

double WaveInfo::Seconds() const {
    // Bits round up to whole bytes: 2 channels of 16 bits make 4-byte frames, so 176400 bytes at
    // 44100 per second last 1 second.
    const int frameBytes = channels * ((bitsPerSample + 7) / 8);
    if (frameBytes == 0 || samplesPerSecond == 0) return 0;
    return static_cast<double>(samples.size() / frameBytes) / samplesPerSecond;
}

std::optional<WaveInfo> ParseWave(std::span<const std::uint8_t> file) {
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 ||
        std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WaveInfo info;
    bool haveFormat = false;
    std::size_t at = 12;
    while (file.size() - at >= 8) {
        const std::uint8_t* chunk = file.data() + at;
        const std::size_t size = Le32(chunk + 4);
        // Compared with what remains, since adding a huge size to at could wrap.
        if (size > file.size() - at - 8) return std::nullopt;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            if (Le16(chunk + 8) != 1) return std::nullopt;  // PCM only
            info.channels = Le16(chunk + 10);
            info.samplesPerSecond = static_cast<int>(Le32(chunk + 12));
            info.bitsPerSample = Le16(chunk + 22);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
            info.samples = file.subspan(at + 8, size);
            return info;
        }
        at += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

}  // namespace bm
