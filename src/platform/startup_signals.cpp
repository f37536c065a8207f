#include "platform/startup_signals.h"

namespace bm {
namespace {

// Dies of the signal itself, so the parent sees how the game ended.
void EndNow(int signal) {
    ::signal(signal, SIG_DFL);
    raise(signal);
}

}  // namespace

CloseSignalsEndStart::CloseSignalsEndStart() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (sigaction(kSignals[i], nullptr, &previous_[i]) != 0) continue;
        if (previous_[i].sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = EndNow;
        sigemptyset(&action.sa_mask);
        sigaction(kSignals[i], &action, nullptr);
    }
}

CloseSignalsEndStart::~CloseSignalsEndStart() {
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &previous_[i], nullptr);
}

}  // namespace bm
