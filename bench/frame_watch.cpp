// frame_watch: starts a program and watches what its first window shows on the X display, as a
// player would see it. Every time the X server reports damage to the window (and every few
// milliseconds besides) it reads the window's pixels back; once they have stopped changing, the
// last picture is the finished one.
//
//   frame_watch [--region X,Y,W,H] [--settle MS] [--poll MS] [--timeout MS] -- PROGRAM [ARGS...]
//
// Prints one line once the window has settled, times in ms from process start:
//   pid=P window=W mapped=T finished=T other=T changes=N
// mapped: the window appeared; finished: the first picture on the screen whose region equals the
// finished one; other: how long, after mapping, the window showed anything else in that region.
// Then it waits for the program and exits with its status.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "x_readback.h"

namespace {

using bench::NowMs;
using bench::SharedImage;
using bench::SharedSegment;

struct Options {
    int x = 0, y = 0, width = 0, height = 0;  // 0 x 0: the whole window
    double settleMs = 500;
    double pollMs = 5;
    double timeoutMs = 20000;
    char** command = nullptr;
};

struct Frame {
    double ms;
    std::uint64_t hash;
};

[[noreturn]] void Usage() {
    std::fprintf(stderr,
                 "usage: frame_watch [--region X,Y,W,H] [--settle MS] [--poll MS] "
                 "[--timeout MS] -- PROGRAM [ARGS...]\n");
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options o;
    o.command = bench::ParseCommandLine(
        argc, argv, {{"--settle", &o.settleMs}, {"--poll", &o.pollMs}, {"--timeout", &o.timeoutMs}},
        [&o](const std::string& name, const char* value) {
            return name == "--region" &&
                   std::sscanf(value, "%d,%d,%d,%d", &o.x, &o.y, &o.width, &o.height) == 4;
        });
    if (!o.command) Usage();
    return o;
}

class Watcher {
  public:
    Watcher(Display* display, SharedSegment& segment, const Options& options)
        : display_(display), segment_(segment), options_(options) {}

    // Runs until the window's picture has not changed for the settle time; false on time-out
    // or when the program ended first.
    bool Watch(pid_t child, double startMs) {
        int damageEvent = 0, damageError = 0;
        XDamageQueryExtension(display_, &damageEvent, &damageError);
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        while (true) {
            const double now = NowMs() - startMs;
            if (now > options_.timeoutMs) return false;
            if (window_ && !frames_.empty() && now - frames_.back().ms >= options_.settleMs)
                return true;
            if (!window_ && waitpid(child, nullptr, WNOHANG) == child) return false;
            bool dirty = false;
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                // The read-back is set up when the window is created, ready for its mapping.
                if (event.type == CreateNotify && !image_ &&
                    !event.xcreatewindow.override_redirect) {
                    const XCreateWindowEvent& created = event.xcreatewindow;
                    created_ = created.window;
                    image_ = std::make_unique<SharedImage>(
                        segment_, options_.width ? options_.width : created.width,
                        options_.height ? options_.height : created.height);
                } else if (event.type == MapNotify && !window_ && event.xmap.window == created_) {
                    window_ = created_;
                    mappedMs_ = NowMs() - startMs;
                    XDamageCreate(display_, window_, XDamageReportNonEmpty);
                    dirty = true;
                } else if (window_ && event.type == damageEvent + XDamageNotify) {
                    XDamageSubtract(display_, reinterpret_cast<XDamageNotifyEvent&>(event).damage,
                                    None, None);
                    dirty = true;
                }
            }
            if (window_ && (dirty || NowMs() - lastGrabMs_ >= options_.pollMs)) Grab(startMs);
            poll(&fd, 1, window_ ? static_cast<int>(options_.pollMs) + 1 : 20);
        }
    }

    void Report(pid_t child) const {
        const std::uint64_t finished = frames_.back().hash;
        double firstFinished = -1, other = 0;
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            if (frames_[i].hash == finished) {
                if (firstFinished < 0) firstFinished = frames_[i].ms;
            } else if (i + 1 < frames_.size()) {
                other += frames_[i + 1].ms - frames_[i].ms;
            }
        }
        std::printf("pid=%d window=%lu mapped=%.1f finished=%.1f other=%.1f changes=%zu\n",
                    static_cast<int>(child), window_, mappedMs_, firstFinished, other,
                    frames_.size());
        std::fflush(stdout);
    }

  private:
    // Reads the region back and keeps it when it differs from the last picture.
    void Grab(double startMs) {
        lastGrabMs_ = NowMs();
        const std::optional<std::uint64_t> hash = image_->Read(window_, options_.x, options_.y);
        const double ms = NowMs() - startMs;
        if (!hash) return;
        if (frames_.empty() || frames_.back().hash != *hash) frames_.push_back({ms, *hash});
    }

    Display* display_;
    SharedSegment& segment_;
    const Options& options_;
    ::Window created_ = 0;
    ::Window window_ = 0;
    double mappedMs_ = 0;
    std::unique_ptr<SharedImage> image_;
    double lastGrabMs_ = 0;
    std::vector<Frame> frames_;
};

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    Display* display = bench::OpenWatchedDisplay("frame_watch");
    if (!display) return 2;

    pid_t child = 0;
    {
        // Made before the program starts: making it takes both processors for a moment. Gone
        // before the display closes, as it detaches there.
        SharedSegment segment(display);
        const double startMs = NowMs();
        child = bench::StartProgram(options.command, "frame_watch");
        if (child < 0) return 2;
        Watcher watcher(display, segment, options);
        if (watcher.Watch(child, startMs))
            watcher.Report(child);
        else
            std::printf("pid=%d no settled window\n", static_cast<int>(child));
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    return bench::ExitStatus(child);
}
