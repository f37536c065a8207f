#include "platform/sdl/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace bm {
namespace {

// The pipe's write end, for the handler; -1 while no QuitSignals lives.
std::atomic<int> signalPipe{-1};

constexpr char kSignalled = 's';

void WriteToPipe(int) {
    const int saved = errno;
    const int fd = signalPipe.load();
    // Non-blocking: a flood of signals fills the pipe at worst, and one byte is enough.
    if (fd >= 0) (void)!write(fd, &kSignalled, 1);
    errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::system_category(), "pipe");
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    fcntl(writeEnd_, F_SETFL, O_NONBLOCK);
    signalPipe.store(writeEnd_);
    reader_ = std::thread([fd = readEnd_, onSignal = std::move(onSignal)] {
        char byte = 0;
        for (;;) {
            const ssize_t got = read(fd, &byte, 1);
            if (got < 0 && errno == EINTR) continue;
            // The write end closed: this goes.
            if (got <= 0) return;
            onSignal();
        }
    });
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (sigaction(kSignals[i], nullptr, &previous_[i]) != 0 ||
            previous_[i].sa_handler != SIG_DFL || (previous_[i].sa_flags & SA_SIGINFO))
            continue;
        struct sigaction action {};
        action.sa_handler = WriteToPipe;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        taken_[i] = sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        if (taken_[i]) sigaction(kSignals[i], &previous_[i], nullptr);
    signalPipe.store(-1);
    close(writeEnd_);
    reader_.join();
    close(readEnd_);
}

}  // namespace bm
