#pragma once

#include <string>

#include "records/level_record.h"
#include "text/texts.h"

namespace bm {

// The first line of the records list: the column names (in Japanese in half-width katakana).
std::u16string ScoreHeading(Language language);

// One level's line of the records list: level (4), plays (6), clears (1 + 5), best score
// (1 + 5) and the date of the best score (1 + up to 20). Each number is right-aligned and cut to
// its field from the left, so a column never widens; the date loses its century digits, and
// never takes more cells than the game's own stamps do. The date's weekday is in `language`.
std::u16string ScoreLine(int level, const LevelRecord& record, Language language);

}  // namespace bm
