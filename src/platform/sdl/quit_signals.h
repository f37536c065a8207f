#pragma once

#include <signal.h>

#include <array>
#include <functional>
#include <thread>

namespace bm {

// The desktop's close signals (SIGTERM, SIGINT, and SIGHUP when the terminal closes) as quit
// requests that always wake the event loop. A handler may only set a flag or write to a pipe, and
// a flag set between the loop's last look and its block in the wait stays unseen until some other
// event comes. So the handler writes a byte into a pipe, and a thread of its own reads it and
// calls `onSignal`, which posts the quit from a thread, as any thread may wake the wait.
// Only signals left to their default action are taken: one ignored (nohup) stays ignored. The
// handlers found are put back when this goes.
class QuitSignals {
  public:
    // `onSignal` runs on the reading thread, once for each signal.
    explicit QuitSignals(std::function<void()> onSignal);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

  private:
    static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};
    std::array<struct sigaction, kSignals.size()> previous_{};
    std::array<bool, kSignals.size()> taken_{};
    int readEnd_ = -1;
    int writeEnd_ = -1;
    std::thread reader_;
};

}  // namespace bm
