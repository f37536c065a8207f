/*
 * Builds small RIFF files in memory and uses them to check what ParseWave accepts and refuses, and
 * how the headless backend answers a play request while another sound is running. MakeWave lays
 * the bytes down through the Put helpers, and the parsing tests then damage or extend its result.
 * The sound test moves the backend's virtual clock forward instead of waiting.
 */
#include "platform/wave.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/box_font_engine.h"
#include "platform/headless/headless_backend.h"

namespace bm {
namespace {

// Least significant byte first, as RIFF stores numbers: 11025 (0x2B11) becomes 11 2B 00 00.
void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& v, std::uint16_t x) {
    v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void PutTag(std::vector<std::uint8_t>& v, const char* tag) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(tag[i]));
}

// An 8-bit mono wave at 11025 samples per second, like the break sound.
std::vector<std::uint8_t> MakeWave(std::uint32_t samples, bool oddChunkFirst = false) {
    std::vector<std::uint8_t> v;
    PutTag(v, "RIFF");
    // The overall size stays 0 and the file must still parse, so the reader cannot depend on this
    // field.
    Put32(v, 0);
    PutTag(v, "WAVE");
    if (oddChunkFirst) {
        PutTag(v, "LIST");
        // The size leaves out the padding byte: a reader that skipped 3 bytes instead of 4 would
        // look for "fmt " one byte early.
        Put32(v, 3);
        v.insert(v.end(), {1, 2, 3, 0});  // padded to an even size
    }
    PutTag(v, "fmt ");
    Put32(v, 16);
    Put16(v, 1);
    Put16(v, 1);
    Put32(v, 11025);
    // Bytes per second: 11025 samples of one channel and one byte each.
    Put32(v, 11025);
    Put16(v, 1);
    Put16(v, 8);
    PutTag(v, "data");
    Put32(v, samples);
    for (std::uint32_t i = 0; i < samples; ++i) v.push_back(128);  // silence
    return v;
}

TEST(ParseWave, ReadsTheFormatAndSamples) {
    for (bool oddChunk : {false, true}) {
        const auto file = MakeWave(3675, oddChunk);
        const auto info = ParseWave(file);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->channels, 1);
        EXPECT_EQ(info->samplesPerSecond, 11025);
        EXPECT_EQ(info->bitsPerSample, 8);
        EXPECT_EQ(info->samples.size(), 3675u);
        EXPECT_NEAR(info->Seconds(), 1.0 / 3, 1e-9);
    }
}

TEST(ParseWave, RejectsWhatIsNotAWholePcmWave) {
    auto truncated = MakeWave(100);
    // The data chunk still announces 100 bytes, but 99 are left.
    truncated.pop_back();
    auto compressed = MakeWave(100);
    // Byte 20 is the low byte of the format tag, after 12 bytes of RIFF header and 8 of chunk
    // header; 1 means PCM.
    compressed[20] = 2;
    const std::vector<std::uint8_t> files[] = {
        {}, truncated, compressed, std::vector<std::uint8_t>(64, 'R')};
    for (const auto& file : files) EXPECT_FALSE(ParseWave(file).has_value());
}

TEST(HeadlessSound, ARequestWhileASoundPlaysIsDropped) {
    BoxFontEngine fonts;
    HeadlessBackend backend{fonts};
    const auto chuo = std::make_shared<const std::vector<std::uint8_t>>(MakeWave(3675));
    backend.PlayWave(chuo);
    // The sound lasts 3675 / 11025 s, about 333 ms: at 110 ms it is still playing, at 110 + 230 =
    // 340 ms it has ended.
    backend.Virtual().AdvanceMilliseconds(110);
    backend.PlayWave(chuo);
    EXPECT_EQ(backend.PlayedWaves().size(), 1u);
    backend.Virtual().AdvanceMilliseconds(230);
    backend.PlayWave(chuo);
    EXPECT_EQ(backend.PlayedWaves().size(), 2u);
}

}  // namespace
}  // namespace bm
