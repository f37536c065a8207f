// "CHUO", the break sound: a short noisy "ch" onset, then a bright chirp that rises and
// settles, with a quick decay. 8-bit unsigned mono PCM at 11025 samples per second.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "generators.h"

namespace bm::assetgen {
namespace {

constexpr int kRate = 11025;
constexpr double kSeconds = 0.33;

// A fixed linear congruential generator: the noise must be the same on every run.
class Noise {
  public:
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }

  private:
    std::uint32_t state_ = 0x5EED;
};

// Pitch of the chirp: up from 620 Hz to 1320 Hz in 70 ms, then easing down to 880 Hz.
double Pitch(double t) {
    constexpr double kRise = 0.07;
    if (t < kRise) return 620.0 + (1320.0 - 620.0) * (t / kRise);
    return 880.0 + (1320.0 - 880.0) * std::exp(-(t - kRise) / 0.06);
}

std::vector<std::uint8_t> Synthesise() {
    const int count = static_cast<int>(kRate * kSeconds);
    std::vector<std::uint8_t> samples(count);
    Noise noise;
    double phase = 0.0;
    double previousNoise = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += 2 * std::numbers::pi * Pitch(t) / kRate;
        const double tone =
            std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
        const double attack = std::min(1.0, t / 0.006);
        const double decay = std::exp(-t / 0.085);
        const double tail = std::min(1.0, (kSeconds - t) / 0.02);  // lands on silence
        const double hiss = noise.Next();
        const double ch =
            (hiss - previousNoise) * 0.5 * std::exp(-t / 0.012);  // bright, very short
        previousNoise = hiss;
        const double value = (0.55 * tone * attack * decay + 0.6 * ch) * tail;
        samples[i] = static_cast<std::uint8_t>(std::clamp(128.0 + 110.0 * value, 0.0, 255.0));
    }
    return samples;
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteBreakSound(const std::filesystem::path& folder) {
    const std::vector<std::uint8_t> samples = Synthesise();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size());
    std::ofstream out(folder / "chuo.wav", std::ios::binary);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);     // format chunk size
    PutLittleEndian(out, 1, 2);      // PCM
    PutLittleEndian(out, 1, 2);      // mono
    PutLittleEndian(out, kRate, 4);  // samples per second
    PutLittleEndian(out, kRate, 4);  // bytes per second
    PutLittleEndian(out, 1, 2);      // block align
    PutLittleEndian(out, 8, 2);      // bits per sample
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
    if (!out) throw std::runtime_error("cannot write chuo.wav");
}

}  // namespace bm::assetgen
