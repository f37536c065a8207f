#pragma once

#include <functional>
#include <string>

namespace bm {

// A local date and time as the records need it.
struct LocalTime {
    int year = 2000;
    int month = 1;    // 1 to 12
    int day = 1;      // 1 to 31
    int weekday = 6;  // 0 Sunday to 6 Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Where the game reads the local time; tests pin it, the platform layer may supply its own.
using LocalTimeSource = std::function<LocalTime()>;

// The machine's local time (localtime_r).
LocalTime SystemLocalTime();

// "yyyy/mm/dd(aaa) hh:mm:ss" with the one-character Japanese weekday (日 to 土), whatever the
// machine's locale: the game's interface is Japanese.
std::u16string TimeStamp(const LocalTime& time);

}  // namespace bm
