#pragma once

#include <cstdint>

namespace bm {

// The high-resolution counter: a reading in counts and how many counts make a second. Declared
// here so that the paced waits need no platform; the platform supplies the real and the virtual
// clock.
class HighResClock {
  public:
    virtual ~HighResClock() = default;
    virtual std::int64_t Counter() = 0;
    virtual std::int64_t Frequency() const = 0;
    // Lets up to `counts` counts pass without using the processor: a sleep that stops short of
    // the end by the clock's margin of error, or a jump on a virtual clock.
    virtual void Rest(std::int64_t counts) = 0;
};

}  // namespace bm
