/*
 * Builds the fixed-width time stamp text from a local date and time, without consulting any
 * locale.
 */
#include "records/time_stamp.h"

#include <ctime>
#include <string>

namespace bm {
namespace {

constexpr char16_t kWeekdays[] = u"日月火水木金土";

// Zero-padded to at least `width` digits.
std::u16string Digits(int value, int width) {
    std::string text = std::to_string(value);
    // 7 at width 2 becomes "07"; a longer number is not cut.
    if (text.size() < static_cast<std::size_t>(width)) text.insert(0, width - text.size(), '0');
    return {text.begin(), text.end()};
}

}  // namespace

std::u16string TimeStamp(const LocalDateTime& time) {
    // Wraps any weekday into 0 to 6, the range of the table: 7 gives 0, -1 gives 6.
    const int weekday = ((time.weekday % 7) + 7) % 7;
    return Digits(time.year, 4) + u'/' + Digits(time.month, 2) + u'/' + Digits(time.day, 2) + u'(' +
           kWeekdays[weekday] + u") " + Digits(time.hour, 2) + u':' + Digits(time.minute, 2) +
           u':' + Digits(time.second, 2);
}

}  // namespace bm
