/*
 * Checks TimeStamp against fixed times with known texts, and SystemLocalTime against plausible
 * ranges, since the real clock has no fixed answer. The second test also feeds the clock's reading
 * through TimeStamp.
 */
#include "records/time_stamp.h"

#include <gtest/gtest.h>

#include "platform/local_time.h"
#include "util/cp932.h"

namespace bm {
namespace {

// The fourth number in `time` is the weekday, 0 for Sunday (日) to 6 for Saturday (土).
struct StampCase {
    LocalDateTime time;
    const char16_t* expected;
};

TEST(TimeStamp, FormatsWithJapaneseWeekday) {
    const StampCase cases[] = {
        {{2026, 12, 13, 0, 18, 44, 31}, u"2026/12/13(日) 18:44:31"},
        {{2026, 12, 14, 1, 9, 5, 7}, u"2026/12/14(月) 09:05:07"},
        {{2027, 1, 5, 2, 0, 0, 0}, u"2027/01/05(火) 00:00:00"},
        {{1999, 3, 31, 3, 23, 59, 59}, u"1999/03/31(水) 23:59:59"},
        {{2000, 2, 24, 4, 12, 0, 0}, u"2000/02/24(木) 12:00:00"},
        {{2010, 10, 1, 5, 1, 2, 3}, u"2010/10/01(金) 01:02:03"},
        {{987, 6, 6, 6, 6, 6, 6}, u"0987/06/06(土) 06:06:06"},
    };
    for (const StampCase& c : cases) EXPECT_EQ(TimeStamp(c.time), c.expected) << ToUtf8(c.expected);
}

TEST(SystemLocalTime, GivesAPlausibleDate) {
    const LocalDateTime now = SystemLocalTime();
    EXPECT_GE(now.year, 2000);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.weekday, 0);
    EXPECT_LE(now.weekday, 6);
    // Counts UTF-16 units, so the weekday kanji is one: 10 + 3 + 1 + 8.
    EXPECT_EQ(TimeStamp(now).size(), 22u);  // "yyyy/mm/dd(a) hh:mm:ss"
}

}  // namespace
}  // namespace bm
