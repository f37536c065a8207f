#pragma once

#include <signal.h>

#include <array>

namespace bm {

// While the game starts there is nothing to save: a close signal (SIGTERM, SIGINT, SIGHUP) ends
// the process at once, as if no handler were set, instead of waiting as a quit event for an event
// loop that has not begun. The handlers found are put back when this goes, so that a close
// request of the running game saves. A signal ignored when this began (nohup) stays ignored.
class CloseSignalsEndStart {
  public:
    CloseSignalsEndStart();
    ~CloseSignalsEndStart();
    CloseSignalsEndStart(const CloseSignalsEndStart&) = delete;
    CloseSignalsEndStart& operator=(const CloseSignalsEndStart&) = delete;

  private:
    static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};
    std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace bm
