#pragma once

#include "util/local_date_time.h"

namespace bm {

// The machine's local date and time.
LocalDateTime SystemLocalTime();

}  // namespace bm
