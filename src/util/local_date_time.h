#pragma once

namespace bm {

// A local date and time; weekday 0 is Sunday.
struct LocalDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int weekday = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

}  // namespace bm
