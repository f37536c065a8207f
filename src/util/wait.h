#pragma once

#include <cstdint>
#include <optional>

#include "util/high_res_clock.h"

namespace bm {

// Paced waits for the animations. A wait of 0 only sets a time mark; the next wait then counts
// from that mark, so a frame is paced from the mark however long its drawing took. Nothing else
// runs meanwhile: no repaint, no input.
class PacedWait {
  public:
    explicit PacedWait(HighResClock& clock) : clock_(clock) {}

    void WaitSeconds(double seconds);

  private:
    HighResClock& clock_;
    std::optional<std::int64_t> mark_;
};

}  // namespace bm
