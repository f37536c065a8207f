// press_watch: starts a program, waits until its first window has settled, then plays the steps
// read from stdin as a player's hand would, through XTEST, and reports how soon each one showed on
// the screen. Every time the X server reports damage to a watched window (and every few
// milliseconds besides) it reads the window's pixels back.
//
//   press_watch [--settle MS] [--timeout MS] -- PROGRAM [ARGS...]
//
// A step is one line: LABEL ACTION [ARGUMENTS]; coordinates are the main window's pixels.
//   move X Y    the pointer goes to (X, Y)
//   down X Y    the pointer goes to (X, Y) unless it is there (unmeasured), then the left button
//               goes down
//   up          the left button comes up
//   click X Y   as down, then the left button goes down and up
//   open X Y    as click, and the step is about the window that this shows
//   key NAME    the key (an X keysym name) goes down and up; NAME+NAME+... holds the keys
//               before the last one down while it is pressed (Control_L+y)
//   openkey NAME  as key, and the step is about the window that this shows
//   close NAME  as key, and the step ends when the window the last open showed is unmapped
// A step lasts until no watched window has changed for the settle time. Its window is the one the
// last open showed while that is shown, else the main window. For each step whose label is not
// "-" it prints, in ms from the input sent:
//   LABEL first=T settled=T
// first: the first changed picture of the step's window (an opened window's first picture);
// settled: its last change (for close: its unmapping); "none" when nothing came.
// At the end it asks the program to close (SIGTERM) and exits with its status.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "x_readback.h"

namespace {

using bench::NowMs;
using bench::SharedImage;
using bench::SharedSegment;

struct Options {
    double settleMs = 300;
    double timeoutMs = 10000;
    char** command = nullptr;
};

struct Step {
    std::string label;
    std::string action;
    int x = 0, y = 0;
    std::string key;
};

[[noreturn]] void Usage() {
    std::fprintf(stderr,
                 "usage: press_watch [--settle MS] [--timeout MS] -- PROGRAM [ARGS...] "
                 "<STEPS\n");
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options o;
    o.command = bench::ParseCommandLine(argc, argv,
                                        {{"--settle", &o.settleMs}, {"--timeout", &o.timeoutMs}});
    if (!o.command) Usage();
    return o;
}

std::vector<Step> ReadSteps() {
    std::vector<Step> steps;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        Step step;
        if (!(in >> step.label >> step.action)) continue;
        if (step.action == "key" || step.action == "openkey" || step.action == "close") {
            in >> step.key;
        } else if (step.action != "up" && !(in >> step.x >> step.y)) {
            std::fprintf(stderr, "press_watch: a step without its place: %s\n", line.c_str());
            std::exit(2);
        }
        steps.push_back(step);
    }
    return steps;
}

// A change of a window's picture, in ms from the watch's start.
struct Change {
    ::Window window;
    double ms;
};

// The program's top-level windows, read back when the X server reports damage to them.
class Windows {
  public:
    explicit Windows(Display* display) : display_(display), segment_(display) {
        XDamageQueryExtension(display_, &damageEvent_, &damageError_);
    }

    // Handles the pending events and reads back the windows that changed (all shown ones when
    // `poll`); returns the changes seen.
    std::vector<Change> Update(bool poll) {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            Handle(event);
        }
        std::vector<Change> changes;
        for (auto& [id, watched] : windows_) {
            if (!watched.mapped || !(watched.dirty || poll)) continue;
            watched.dirty = false;
            if (!watched.image)
                watched.image =
                    std::make_unique<SharedImage>(segment_, watched.width, watched.height);
            const std::optional<std::uint64_t> hash = watched.image->Read(id, 0, 0);
            if (hash && hash != watched.hash) {
                watched.hash = hash;
                changes.push_back({id, NowMs()});
            }
        }
        return changes;
    }

    bool Mapped(::Window window) const {
        const auto it = windows_.find(window);
        return it != windows_.end() && it->second.mapped;
    }
    // The mapped windows, in the order they were created.
    std::vector<::Window> Shown() const {
        std::vector<::Window> shown;
        for (const auto& [id, watched] : windows_)
            if (watched.mapped) shown.push_back(id);
        return shown;
    }
    int Fd() const { return ConnectionNumber(display_); }

  private:
    struct Watched {
        int width = 0, height = 0;
        bool mapped = false;
        bool dirty = false;
        Damage damage = 0;
        std::optional<std::uint64_t> hash;
        std::unique_ptr<SharedImage> image;
    };

    void Handle(const XEvent& event) {
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            Watched& w = windows_[event.xcreatewindow.window];
            w.width = event.xcreatewindow.width;
            w.height = event.xcreatewindow.height;
        } else if (event.type == ConfigureNotify) {
            const auto it = windows_.find(event.xconfigure.window);
            if (it == windows_.end()) return;
            Watched& w = it->second;
            if (w.width != event.xconfigure.width || w.height != event.xconfigure.height) {
                w.width = event.xconfigure.width;
                w.height = event.xconfigure.height;
                w.image.reset();
                w.dirty = true;
            }
        } else if (event.type == MapNotify) {
            const auto it = windows_.find(event.xmap.window);
            if (it == windows_.end()) return;
            Watched& w = it->second;
            w.mapped = true;
            w.dirty = true;
            w.hash.reset();  // its first picture counts as a change
            if (!w.damage) w.damage = XDamageCreate(display_, it->first, XDamageReportNonEmpty);
        } else if (event.type == UnmapNotify) {
            const auto it = windows_.find(event.xunmap.window);
            if (it != windows_.end()) it->second.mapped = false;
        } else if (event.type == DestroyNotify) {
            windows_.erase(event.xdestroywindow.window);
        } else if (event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display_, damage.damage, None, None);
            const auto it = windows_.find(damage.drawable);
            if (it != windows_.end()) it->second.dirty = true;
        }
    }

    Display* display_;
    SharedSegment segment_;
    int damageEvent_ = 0, damageError_ = 0;
    std::map<::Window, Watched> windows_;
};

class Hand {
  public:
    Hand(Display* display, Windows& windows, const Options& options)
        : display_(display), windows_(windows), options_(options) {}

    // Waits for the program's first window and for its picture to settle; false when none came.
    bool AwaitMainWindow(pid_t child) {
        const double start = NowMs();
        while (windows_.Shown().empty()) {
            if (NowMs() - start > options_.timeoutMs || waitpid(child, nullptr, WNOHANG) == child)
                return false;
            Wait(20);
            windows_.Update(false);
        }
        main_ = windows_.Shown().front();
        Settle(start, [] { return true; });
        return true;
    }

    void Play(const Step& step) {
        const bool pointing =
            step.action == "down" || step.action == "click" || step.action == "open";
        if (pointing && (pointerX_ != step.x || pointerY_ != step.y)) {
            MovePointer(step.x, step.y);
            Settle(NowMs(), [] { return true; });
        }
        const std::vector<::Window> before = windows_.Shown();
        const double sent = NowMs();
        Send(step);
        const bool opening = step.action == "open" || step.action == "openkey";
        std::vector<Change> changes = Settle(sent, [&] {
            // An opening lasts at least until its window is shown; a closing until it is gone.
            if (opening) return windows_.Shown().size() > before.size();
            if (step.action == "close") return !windows_.Mapped(opened_);
            return true;
        });
        ::Window target = windows_.Mapped(opened_) ? opened_ : main_;
        if (opening) {
            for (const ::Window w : windows_.Shown())
                if (w != main_) opened_ = target = w;
        }
        if (step.label == "-") return;
        if (step.action == "close") return Report(step.label, closedMs_ - sent, closedMs_ - sent);
        double first = -1, last = -1;
        for (const Change& c : changes) {
            if (c.window != target) continue;
            if (first < 0) first = c.ms - sent;
            last = c.ms - sent;
        }
        Report(step.label, first, last);
    }

  private:
    template <class Done>
    std::vector<Change> Settle(double since, Done done) {
        std::vector<Change> changes;
        double lastChange = since;
        closedMs_ = -1;
        const bool wasMapped = opened_ && windows_.Mapped(opened_);
        for (;;) {
            const double now = NowMs();
            // Every window is read back now and then, in case a change came undamaged.
            const bool poll = now - lastPoll_ >= kPollMs;
            if (poll) lastPoll_ = now;
            for (const Change& c : windows_.Update(poll)) {
                changes.push_back(c);
                lastChange = c.ms;
            }
            if (wasMapped && closedMs_ < 0 && !windows_.Mapped(opened_)) closedMs_ = NowMs();
            const double after = NowMs();
            if (after - since > options_.timeoutMs) return changes;
            if (after - lastChange >= options_.settleMs && done()) return changes;
            Wait(kWakeMs);
        }
    }

    void Wait(double ms) {
        pollfd fd{windows_.Fd(), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(ms));
    }

    void MovePointer(int x, int y) {
        int rootX = 0, rootY = 0;
        ::Window child = 0;
        XTranslateCoordinates(display_, main_, DefaultRootWindow(display_), x, y, &rootX, &rootY,
                              &child);
        XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
        XFlush(display_);
        pointerX_ = x;
        pointerY_ = y;
    }

    void Send(const Step& step) {
        if (step.action == "move") {
            MovePointer(step.x, step.y);
        } else if (step.action == "down") {
            XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        } else if (step.action == "up") {
            XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        } else if (step.action == "click" || step.action == "open") {
            XTestFakeButtonEvent(display_, 1, True, CurrentTime);
            XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        } else {
            std::vector<KeyCode> codes;
            std::istringstream names(step.key);
            for (std::string name; std::getline(names, name, '+');)
                codes.push_back(XKeysymToKeycode(display_, XStringToKeysym(name.c_str())));
            for (const KeyCode code : codes) XTestFakeKeyEvent(display_, code, True, CurrentTime);
            for (auto it = codes.rbegin(); it != codes.rend(); ++it)
                XTestFakeKeyEvent(display_, *it, False, CurrentTime);
        }
        XFlush(display_);
    }

    static void Report(const std::string& label, double first, double settled) {
        if (first < 0)
            std::printf("%s first=none settled=none\n", label.c_str());
        else
            std::printf("%s first=%.1f settled=%.1f\n", label.c_str(), first, settled);
        std::fflush(stdout);
    }

    // Damage wakes the watch at once; the reading of every window now and then is slower, so
    // that it holds up the X server little.
    static constexpr double kWakeMs = 5;
    static constexpr double kPollMs = 50;

    Display* display_;
    Windows& windows_;
    const Options& options_;
    ::Window main_ = 0;
    ::Window opened_ = 0;
    double closedMs_ = -1;
    double lastPoll_ = 0;
    int pointerX_ = -1, pointerY_ = -1;  // where it sent the pointer last
};

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    const std::vector<Step> steps = ReadSteps();
    Display* display = bench::OpenWatchedDisplay("press_watch");
    if (!display) return 2;
    int xtest = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &xtest, &xtest, &major, &minor)) {
        std::fprintf(stderr, "press_watch: the X server lacks XTEST\n");
        return 2;
    }

    int failed = 0;
    pid_t child = 0;
    {
        // Made before the program starts: making it takes both processors for a moment.
        Windows windows(display);
        child = bench::StartProgram(options.command, "press_watch");
        if (child < 0) return 2;
        Hand hand(display, windows, options);
        if (hand.AwaitMainWindow(child)) {
            std::printf("pid=%d\n", static_cast<int>(child));
            std::fflush(stdout);
            for (const Step& step : steps) hand.Play(step);
        } else {
            std::printf("pid=%d no settled window\n", static_cast<int>(child));
            failed = 1;
        }
    }
    XCloseDisplay(display);
    kill(child, SIGTERM);
    const int status = bench::ExitStatus(child);
    return failed ? 1 : status;
}
