#pragma once

#include <functional>
#include <string>

#include "util/local_date_time.h"

namespace bm {

// Where the game reads the local time; tests pin it, the window system supplies its own.
using LocalTimeSource = std::function<LocalDateTime()>;

// "yyyy/mm/dd(aaa) hh:mm:ss" with the one-character Japanese weekday (日 to 土), whatever the
// machine's locale: the game's interface is Japanese.
std::u16string TimeStamp(const LocalDateTime& time);

}  // namespace bm
