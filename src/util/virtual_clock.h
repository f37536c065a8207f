#pragma once

#include <cstdint>

#include "util/high_res_clock.h"

namespace bm {

// A clock that moves only when read or told to: every reading advances it by a fixed step, so
// a paced wait finishes at once with the same readings a real clock would give.
class VirtualClock final : public HighResClock {
  public:
    explicit VirtualClock(std::int64_t frequency = 1'000'000, std::int64_t stepPerReading = 1)
        : frequency_(frequency), step_(stepPerReading) {}

    std::int64_t Counter() override { return now_ += step_; }
    std::int64_t Frequency() const override { return frequency_; }
    void Rest(std::int64_t counts) override { Advance(counts); }

    void Advance(std::int64_t counts) {
        if (counts > 0) now_ += counts;
    }
    void AdvanceMilliseconds(double ms) {
        Advance(static_cast<std::int64_t>(ms * static_cast<double>(frequency_) / 1000.0));
    }
    std::int64_t Now() const { return now_; }

  private:
    std::int64_t frequency_;
    std::int64_t step_;
    std::int64_t now_ = 1'000'000;
};

}  // namespace bm
