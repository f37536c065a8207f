#include "records/records_file.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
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

// The level the line fills, or nothing when the line is skipped.
std::optional<int> ParseLine(std::string_view line, RecordTable& table) {
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() != kFieldsPerLine) return std::nullopt;
    const std::int64_t level = LeadingNumber(fields[0]);
    if (level < 0 || level >= RecordTable::kEntries) return std::nullopt;
    const std::optional<std::int32_t> playCount = ReadCount(fields[1]);
    const std::optional<std::int32_t> clearCount = ReadCount(fields[3]);
    const std::optional<std::int32_t> bestScore = ReadCount(fields[4]);
    // Field 2 holds the same count again; only field 3 is kept, but a damaged field 2 still
    // marks the line as damaged.
    if (!playCount || !ReadCount(fields[2]) || !clearCount || !bestScore) return std::nullopt;

    LevelRecord& record = table[static_cast<int>(level)];
    record.PlayCount = *playCount;
    record.ClearCount = *clearCount;
    record.BestScore = *bestScore;
    record.BestScoreTime = TextOf(fields[5]);
    record.LastPlayTime = TextOf(fields[6]);
    return static_cast<int>(level);
}

std::string FormatLine(int level, const LevelRecord& record) {
    const std::string clears = std::to_string(record.ClearCount);
    return std::to_string(level) + ',' + std::to_string(record.PlayCount) + ',' + clears + ',' +
           clears + ',' + std::to_string(record.BestScore) + ',' + Cp932Text(record.BestScoreTime) +
           ',' + Cp932Text(record.LastPlayTime) + "\r\n";
}

}  // namespace

namespace {

// The first CR or LF among the next bytes, found with memchr: a damaged file can be tens of
// megabytes on one line, and a byte-by-byte search of a character set costs the player a visible
// delay there. Only a window longer than any line taken is searched, so each search is short.
constexpr std::size_t kSearchWindow = kMaxRecordsLine + 2;

std::size_t LineEnd(std::string_view bytes) {
    const std::size_t size = std::min(bytes.size(), kSearchWindow);
    const void* cr = std::memchr(bytes.data(), '\r', size);
    const std::size_t limit =
        cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - bytes.data()) : size;
    const void* lf = std::memchr(bytes.data(), '\n', limit);
    if (lf) return static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data());
    return cr ? limit : std::string_view::npos;
}

}  // namespace

void RecordsReader::Feed(std::string_view bytes) {
    while (!bytes.empty()) {
        // The LF of a CR LF pair that was split between two pieces.
        if (afterCarriageReturn_ && bytes.front() == '\n') bytes.remove_prefix(1);
        afterCarriageReturn_ = false;
        const std::size_t end = LineEnd(bytes);
        const std::string_view part =
            bytes.substr(0, end == std::string_view::npos ? kSearchWindow : end);
        if (!overlong_ && line_.size() + part.size() <= kMaxRecordsLine) {
            line_.append(part);
        } else {
            overlong_ = true;
            line_.clear();
        }
        if (end == std::string_view::npos) {
            bytes.remove_prefix(part.size());
            continue;
        }
        afterCarriageReturn_ = bytes[end] == '\r';
        EndLine();
        bytes.remove_prefix(end + 1);
    }
}

void RecordsReader::Finish() {
    if (!line_.empty() || overlong_) EndLine();
}

void RecordsReader::EndLine() {
    if (overlong_) {
        ++setAside_;
    } else {
        TakeLine(line_);
    }
    line_.clear();
    overlong_ = false;
    firstLine_ = false;
}

void RecordsReader::TakeLine(std::string_view line) {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (firstLine_ && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    if (line.empty()) return;
    const std::optional<int> level = ParseLine(line, table_);
    const bool unused = level == 0 || level == RecordTable::kEntries - 1;
    if (!level || unused || named_[static_cast<std::size_t>(*level)]) ++setAside_;
    if (level) named_[static_cast<std::size_t>(*level)] = true;
}

int ParseRecords(std::string_view bytes, RecordTable& table) {
    RecordsReader reader(table);
    reader.Feed(bytes);
    reader.Finish();
    return reader.LinesSetAside();
}

std::string FormatRecords(const RecordTable& table, int bonusLevelCount) {
    int last = LastLevel(bonusLevelCount);
    for (int level = LastLevel(kBonusLevels); level > last; --level) {
        if (table[level] != LevelRecord{}) {
            last = level;
            break;
        }
    }
    std::string bytes;
    for (int level = 1; level <= last; ++level) bytes += FormatLine(level, table[level]);
    return bytes;
}

RecordsUnreadable::RecordsUnreadable(const std::filesystem::path& file, std::error_code why)
    : std::runtime_error("cannot read the records file " + file.string() + ": " + why.message()),
      file_(file),
      why_(why) {}

std::error_code NotARegularFile() {
    class Category final : public std::error_category {
      public:
        const char* name() const noexcept override { return "records"; }
        std::string message(int) const override { return "not a regular file"; }
    };
    static const Category category;
    return {1, category};
}

LoadedRecords ReadRecordsFile(const std::filesystem::path& file, RecordTable& table, FileOps& ops,
                              const CannotBeClearedTest& cannotBeCleared) {
    // O_NONBLOCK: a FIFO in the file's place must not hold up the start. A symbolic link is
    // followed: the player may keep the records elsewhere.
    const int fd = ops.Open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0) {
        // No file there, or no folder to hold one: nothing was ever saved.
        if (errno == ENOENT || errno == ENOTDIR)
            return {UnlockedBonusLevels(table, cannotBeCleared), 0};
        throw RecordsUnreadable(file, LastSystemError());
    }
    FileDescriptor descriptor(ops, fd);
    // Only a regular file ends: a device such as /dev/zero would be read for ever.
    struct stat info {};
    if (ops.FileStat(fd, info) != 0) throw RecordsUnreadable(file, LastSystemError());
    if (!S_ISREG(info.st_mode)) throw RecordsUnreadable(file, NotARegularFile());
    RecordsReader reader(table);
    std::array<char, 65536> buffer;
    for (;;) {
        const ssize_t got = ops.Read(descriptor.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw RecordsUnreadable(file, LastSystemError());
        if (got == 0) break;
        reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    reader.Finish();
    return {UnlockedBonusLevels(table, cannotBeCleared), reader.LinesSetAside()};
}

int LoadRecords(const std::filesystem::path& file, RecordTable& table, FileOps& ops,
                const CannotBeClearedTest& cannotBeCleared) {
    return ReadRecordsFile(file, table, ops, cannotBeCleared).BonusLevelCount;
}

bool SaveRecords(const std::filesystem::path& file, const RecordTable& table, int bonusLevelCount,
                 FileOps& ops) {
    return !ReplaceFile(file, FormatRecords(table, bonusLevelCount), ops);
}

}  // namespace bm
