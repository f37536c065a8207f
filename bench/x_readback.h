// What the window watchers share (frame_watch, press_watch): their command line, the display, the
// clock, the picture hash and the read-back of a window's pixels through shared memory.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace bench {

inline double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A window can vanish between an event and the read-back: such a read simply fails.
inline int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

// Reads `--NAME VALUE ... -- PROGRAM [ARGS...]`: a number option goes to its place in `numbers`,
// any other to `other`, which says whether it knows it. Returns the program's command, or null
// when the line is wrong.
inline char** ParseCommandLine(
    int argc, char** argv, const std::map<std::string, double*>& numbers,
    const std::function<bool(const std::string&, const char*)>& other = nullptr) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--") return i + 1 < argc ? argv + i + 1 : nullptr;
        if (i + 1 >= argc) return nullptr;
        const char* value = argv[++i];
        if (const auto number = numbers.find(name); number != numbers.end())
            *number->second = std::atof(value);
        else if (!other || !other(name, value))
            return nullptr;
    }
    return nullptr;
}

// Starts the command in a child process; its pid, or -1 when it could not fork.
inline pid_t StartProgram(char** command, const char* watcher) {
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        std::fprintf(stderr, "%s: cannot start %s: %s\n", watcher, command[0],
                     std::strerror(errno));
        _exit(127);
    }
    return child;
}

// How the program ended, as a shell reports it.
inline int ExitStatus(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) return 2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The display, set up for watching: read-back errors ignored, the connection closed in the
// program started, and the creation and mapping of top-level windows (the root's children)
// reported. Null, with the reason on stderr, when there is none or it lacks DAMAGE.
inline Display* OpenWatchedDisplay(const char* watcher) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no X display\n", watcher);
        return nullptr;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "%s: the X server has no DAMAGE extension\n", watcher);
        XCloseDisplay(display);
        return nullptr;
    }
    XSetErrorHandler(IgnoreXErrors);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    return display;
}

// FNV-1a over whole 64-bit words (and the bytes left over): a window's picture is hashed after
// every change, and byte by byte the 1.9 MB of the main window took the watch 2 ms, time the
// programs watched lost on a 2-core machine.
inline std::uint64_t Fnv1a(const char* data, std::size_t size) {
    std::uint64_t h = 1469598103934665603ull;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        h ^= word;
        h *= 1099511628211ull;
    }
    for (; i < size; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 1099511628211ull;
    }
    return h;
}

// The shared memory every read-back goes through (a picture of the board is 1.6 MB, too much to
// pull through the X connection every few milliseconds on a busy machine): one segment as large
// as the screen, made, attached and touched on both sides before anything is measured. A new
// window's first reading then costs no segment of its own and meets no fresh page, costs (on a
// virtual machine about 5 ms a megabyte over both sides) that the program watched was charged.
class SharedSegment {
  public:
    explicit SharedSegment(Display* display) : display_(display) {
        const int screen = DefaultScreen(display);
        XImage* whole = CreateImage(DisplayWidth(display, screen), DisplayHeight(display, screen));
        if (!whole) return;
        size_ = static_cast<std::size_t>(whole->bytes_per_line) * whole->height;
        info_.shmid = shmget(IPC_PRIVATE, size_, IPC_CREAT | 0600);
        if (info_.shmid >= 0) {
            void* address = shmat(info_.shmid, nullptr, 0);
            if (address != reinterpret_cast<void*>(-1)) info_.shmaddr = static_cast<char*>(address);
        }
        if (info_.shmaddr) {
            info_.readOnly = False;
            attached_ = XShmAttach(display, &info_);
            XSync(display, False);
        }
        // Removed now, freed when both sides have detached.
        if (info_.shmid >= 0) shmctl(info_.shmid, IPC_RMID, nullptr);
        if (attached_) {
            // Our side writes every page, the server's side reads the whole screen into it.
            whole->data = info_.shmaddr;
            std::memset(info_.shmaddr, 0, size_);
            XShmGetImage(display, DefaultRootWindow(display), whole, 0, 0, AllPlanes);
        }
        whole->data = nullptr;
        XDestroyImage(whole);
    }
    ~SharedSegment() {
        if (attached_) XShmDetach(display_, &info_);
        if (info_.shmaddr) shmdt(info_.shmaddr);
    }
    SharedSegment(const SharedSegment&) = delete;
    SharedSegment& operator=(const SharedSegment&) = delete;

    // An image of this size over the segment, or null when it does not fit.
    XImage* CreateImage(int width, int height) {
        const int screen = DefaultScreen(display_);
        XImage* image = XShmCreateImage(display_, DefaultVisual(display_, screen),
                                        DefaultDepth(display_, screen), ZPixmap, nullptr, &info_,
                                        width, height);
        if (image && size_ &&
            static_cast<std::size_t>(image->bytes_per_line) * image->height > size_) {
            XDestroyImage(image);
            return nullptr;
        }
        if (image) image->data = info_.shmaddr;
        return image;
    }
    bool Attached() const { return attached_; }
    Display* Connection() const { return display_; }

  private:
    Display* display_;
    XShmSegmentInfo info_{};
    std::size_t size_ = 0;
    bool attached_ = false;
};

// A window's pixels, read back through the segment; the segment serves one reading at a time.
class SharedImage {
  public:
    SharedImage(SharedSegment& segment, int width, int height)
        : segment_(segment), image_(segment.CreateImage(width, height)) {}
    ~SharedImage() {
        if (!image_) return;
        image_->data = nullptr;
        XDestroyImage(image_);
    }
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    // The hash of the window's pixels at (x, y); nullopt when the read failed.
    std::optional<std::uint64_t> Read(::Window window, int x, int y) {
        if (!segment_.Attached() || !image_ ||
            !XShmGetImage(segment_.Connection(), window, image_, x, y, AllPlanes))
            return std::nullopt;
        return Fnv1a(image_->data,
                     static_cast<std::size_t>(image_->bytes_per_line) * image_->height);
    }

  private:
    SharedSegment& segment_;
    XImage* image_;
};

}  // namespace bench
