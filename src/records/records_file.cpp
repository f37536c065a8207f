#include "records/records_file.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "records/replace_file.h"
#include "util/cp932.h"
#include "util/numbers.h"

namespace bm {
namespace {

constexpr std::size_t kFieldsPerLine = 7;

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) return fields;
        line.remove_prefix(comma + 1);
    }
}

std::optional<std::int32_t> ReadCount(std::string_view field) {
    const std::int64_t value = LeadingNumber(field);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Most levels were never played; their empty stamps need no trip through the converter.
std::string Cp932Text(std::u16string_view text) {
    return text.empty() ? std::string() : ToCp932(text);
}
std::u16string TextOf(std::string_view bytes) {
    return bytes.empty() ? std::u16string() : FromCp932(bytes);
}

void ParseLine(std::string_view line, RecordTable& table) {
    if (line.empty()) return;
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() != kFieldsPerLine) return;
    const std::int64_t level = LeadingNumber(fields[0]);
    if (level < 0 || level >= RecordTable::kEntries) return;
    const std::optional<std::int32_t> playCount = ReadCount(fields[1]);
    const std::optional<std::int32_t> clearCount = ReadCount(fields[3]);
    const std::optional<std::int32_t> bestScore = ReadCount(fields[4]);
    // Field 2 holds the same count again; only field 3 is kept, but a damaged field 2 still
    // marks the line as damaged.
    if (!playCount || !ReadCount(fields[2]) || !clearCount || !bestScore) return;

    LevelRecord& record = table[static_cast<int>(level)];
    record.PlayCount = *playCount;
    record.ClearCount = *clearCount;
    record.BestScore = *bestScore;
    record.BestScoreTime = TextOf(fields[5]);
    record.LastPlayTime = TextOf(fields[6]);
}

std::string FormatLine(int level, const LevelRecord& record) {
    const std::string clears = std::to_string(record.ClearCount);
    return std::to_string(level) + ',' + std::to_string(record.PlayCount) + ',' + clears + ',' +
           clears + ',' + std::to_string(record.BestScore) + ',' + Cp932Text(record.BestScoreTime) +
           ',' + Cp932Text(record.LastPlayTime) + "\r\n";
}

}  // namespace

void ParseRecords(std::string_view bytes, RecordTable& table) {
    while (!bytes.empty()) {
        const std::size_t end = bytes.find_first_of("\r\n");
        ParseLine(bytes.substr(0, end), table);
        if (end == std::string_view::npos) return;
        const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        bytes.remove_prefix(end + (crlf ? 2 : 1));
    }
}

std::string FormatRecords(const RecordTable& table, int bonusLevelCount) {
    std::string bytes;
    for (int level = 1; level <= LastLevel(bonusLevelCount); ++level) {
        bytes += FormatLine(level, table[level]);
    }
    return bytes;
}

int LoadRecords(const std::filesystem::path& file, RecordTable& table) {
    std::ifstream in(file, std::ios::binary);
    if (in) {
        std::string bytes;
        try {
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } catch (const std::ios_base::failure&) {
            // A read error (the path is a folder, say) leaves the records as a missing file does.
            return UnlockedBonusLevels(table);
        }
        ParseRecords(bytes, table);
    }
    return UnlockedBonusLevels(table);
}

bool SaveRecords(const std::filesystem::path& file, const RecordTable& table, int bonusLevelCount,
                 FileOps& ops) {
    return ReplaceFile(file, FormatRecords(table, bonusLevelCount), ops);
}

}  // namespace bm
