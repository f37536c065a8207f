#pragma once

#include <cstdint>
#include <string>

#include "platform/event.h"

namespace bm {

class WindowSystem;

// A periodic timer (`Tim...`) with a text tag. While enabled with an interval above 0 it raises
// Tick every Interval milliseconds, from the event loop only (never during a busy wait). Changing
// the interval or enabling it starts the period afresh.
class Timer {
  public:
    explicit Timer(WindowSystem& system, int intervalMs = 0, bool enabled = false);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    const std::u16string& Tag() const { return tag_; }
    void SetTag(std::u16string tag) { tag_ = std::move(tag); }

    Event<> Tick;

    // For the window system: when the next tick is due (millisecond counter), and its firing.
    bool Running() const { return enabled_ && interval_ > 0; }
    std::int64_t DueAt() const { return dueAt_; }
    void Fire(std::int64_t nowMs);

  private:
    void Restart();

    WindowSystem& system_;
    int interval_;
    bool enabled_;
    std::u16string tag_;
    std::int64_t dueAt_ = 0;
};

}  // namespace bm
