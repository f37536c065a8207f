/*
 * Registers the timer with the window system for its lifetime and keeps its due time one interval
 * ahead.
 */
#include "platform/timer.h"

#include "platform/window_system.h"

namespace bm {

Timer::Timer(WindowSystem& system, int intervalMs, bool enabled)
    : system_(system), interval_(intervalMs), enabled_(enabled) {
    system_.AddTimer(*this);
    Restart();
}

Timer::~Timer() {
    system_.RemoveTimer(*this);
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    Restart();
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void Timer::Restart() {
    dueAt_ = system_.Milliseconds() + interval_;
}

void Timer::Fire(std::int64_t nowMs) {
    // Set before raising, so a restart by a handler wins.
    dueAt_ = nowMs + interval_;
    Tick.Raise();
}

}  // namespace bm
