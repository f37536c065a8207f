// libFuzzer target for the settings reader: whatever the bytes, reading them neither crashes nor
// touches memory out of bounds, and what a write of them gives reads back as the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bm::SettingsText text =
        bm::ParseSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    if (text.refused) return 0;
    const std::string written = bm::FormatSettings(text.lines, text.settings);
    if (bm::ParseSettings(written).settings != text.settings) std::abort();
    return 0;
}
