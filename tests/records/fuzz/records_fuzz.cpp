// libFuzzer target for the records reader: whatever the bytes, reading them must neither crash
// nor touch memory out of bounds (the sanitizers watch every access).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/records_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bm::RecordTable table;
    bm::ParseRecords(std::string_view(reinterpret_cast<const char*>(data), size), table);
    return 0;
}
