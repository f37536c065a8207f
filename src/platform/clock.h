#pragma once

#include <cstdint>

namespace bm {

// The high-resolution counter: a reading in counts and how many counts make a second.
class HighResClock {
  public:
    virtual ~HighResClock() = default;
    virtual std::int64_t Counter() = 0;
    virtual std::int64_t Frequency() const = 0;
    // Lets up to `counts` counts pass without using the processor: a sleep that stops short of
    // the end by the clock's margin of error, or a jump on a virtual clock.
    virtual void Rest(std::int64_t counts) = 0;
};

// The machine's monotonic clock, in nanoseconds.
class SystemClock final : public HighResClock {
  public:
    std::int64_t Counter() override;
    std::int64_t Frequency() const override { return 1'000'000'000; }
    void Rest(std::int64_t counts) override;
};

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
