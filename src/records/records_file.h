#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "records/level_record.h"
#include "util/file_ops.h"

namespace bm {

// The records file: one line per level, code page 932, CR LF line ends, seven fields
// "level,PlayCount,ClearCount,ClearCount,BestScore,BestScoreTime,LastPlayTime".
inline constexpr char kRecordsFileName[] = "Brindlemoss.ini";

// Reads the lines of a records file into `table`; later lines for a level overwrite earlier
// ones, levels not named keep their entry. Whatever the bytes, this never fails:
// - a line ends at CR, CR LF or a lone LF (a file edited with Unix line ends stays readable);
// - empty lines, lines without exactly seven fields, and lines whose level (leading-number rule,
//   rounded) lies outside 0 to 1000 are skipped;
// - a count or score field is read by the leading-number rule, so text that does not start with
//   a number reads as 0; a field whose number lies outside the 32-bit range makes the whole line
//   skipped, since no value for it would be right;
// - bytes that are not valid code page 932 become U+FFFD in the time stamps and nowhere else.
void ParseRecords(std::string_view bytes, RecordTable& table);

// The file's bytes for levels 1 to LastLevel(bonusLevelCount).
std::string FormatRecords(const RecordTable& table, int bonusLevelCount);

// Fills `table` from `file` (a missing or unreadable file changes nothing) and returns the
// BonusLevelCount the unlock rule gives.
int LoadRecords(const std::filesystem::path& file, RecordTable& table);

// Writes levels 1 to LastLevel(bonusLevelCount) to `file` through a temporary file and a rename.
// Returns false when it could not; the old file is then untouched.
bool SaveRecords(const std::filesystem::path& file, const RecordTable& table, int bonusLevelCount,
                 FileOps& ops);

}  // namespace bm
