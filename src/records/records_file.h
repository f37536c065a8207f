#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "records/level_record.h"
#include "util/file_ops.h"

namespace bm {

// The records file: one line per level, code page 932, CR LF line ends, seven fields
// "level,PlayCount,ClearCount,ClearCount,BestScore,BestScoreTime,LastPlayTime".
inline constexpr char kRecordsFileName[] = "Brindlemoss.ini";

// The longest line the reader takes; a longer one cannot be a record (a save writes about a
// hundred bytes per line) and is skipped, so a damaged file never costs more memory than this.
inline constexpr std::size_t kMaxRecordsLine = 4096;

// Reads the lines of a records file into `table`, piece by piece; later lines for a level
// overwrite earlier ones, levels not named keep their entry. Whatever the bytes, this never fails:
// - a leading UTF-8 byte-order mark (a file saved by a text editor) is skipped;
// - a line ends at CR, CR LF or a lone LF (a file edited with Unix line ends stays readable);
// - empty lines, lines longer than kMaxRecordsLine, lines without exactly seven fields, and lines
//   whose level (leading-number rule, rounded) lies outside 0 to 1000 are skipped;
// - a count or score field is read by the leading-number rule, so text that does not start with
//   a number reads as 0; a field whose number lies outside the 32-bit range makes the whole line
//   skipped, since no value for it would be right;
// - bytes that are not valid code page 932 become U+FFFD in the time stamps and nowhere else.
// It counts the non-empty lines a save would not write back: skipped ones, ones a later line for
// the same level overwrote, and ones for the unused entries 0 and 1000.
class RecordsReader {
  public:
    explicit RecordsReader(RecordTable& table) : table_(table) {}

    void Feed(std::string_view bytes);
    // The last line, when the file does not end with a line end.
    void Finish();
    int LinesSetAside() const { return setAside_; }

  private:
    void TakeLine(std::string_view line);
    void EndLine();

    RecordTable& table_;
    std::string line_;
    bool overlong_ = false;
    bool afterCarriageReturn_ = false;
    bool firstLine_ = true;
    std::array<bool, RecordTable::kEntries> named_{};
    int setAside_ = 0;
};

// The whole of a records file's bytes through a RecordsReader; returns the lines set aside.
int ParseRecords(std::string_view bytes, RecordTable& table);

// The file's bytes for levels 1 to LastLevel(bonusLevelCount), and beyond that up to the highest
// level that has a record: a save never drops a record, whatever the unlock rule says.
std::string FormatRecords(const RecordTable& table, int bonusLevelCount);

// A records file that exists but cannot be opened or read. The game must not start on it: the
// first save would replace records it never saw.
// Why a records file that opened is still refused: it is not a regular file (a FIFO, a device).
std::error_code NotARegularFile();

class RecordsUnreadable : public std::runtime_error {
  public:
    RecordsUnreadable(const std::filesystem::path& file, std::error_code why);
    const std::filesystem::path& File() const { return file_; }
    const std::error_code& Why() const { return why_; }

  private:
    std::filesystem::path file_;
    std::error_code why_;
};

struct LoadedRecords {
    int BonusLevelCount = 0;  // what the unlock rule gives
    int LinesSetAside = 0;    // see RecordsReader
};

// Fills `table` from `file`; a missing file (or a missing folder) changes nothing. Throws
// RecordsUnreadable when the file exists but cannot be read. The unlock rule sets aside the
// levels `cannotBeCleared` proves cannot be cleared.
LoadedRecords ReadRecordsFile(const std::filesystem::path& file, RecordTable& table, FileOps& ops,
                              const CannotBeClearedTest& cannotBeCleared = {});
// The same, returning only the BonusLevelCount.
int LoadRecords(const std::filesystem::path& file, RecordTable& table, FileOps& ops,
                const CannotBeClearedTest& cannotBeCleared = {});

// Writes the records (FormatRecords) to `file` through a temporary file and a rename. Returns
// false when it could not; the old file is then untouched.
bool SaveRecords(const std::filesystem::path& file, const RecordTable& table, int bonusLevelCount,
                 FileOps& ops);

}  // namespace bm
