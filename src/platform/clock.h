#pragma once

#include <cstdint>

#include "util/high_res_clock.h"

namespace bm {

// The machine's monotonic clock, in nanoseconds.
class SystemClock final : public HighResClock {
  public:
    std::int64_t Counter() override;
    std::int64_t Frequency() const override { return 1'000'000'000; }
    void Rest(std::int64_t counts) override;
};

}  // namespace bm
