// What the window watchers share (frame_watch, press_watch): the clock, the picture hash and the
// read-back of a window's pixels through shared memory.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>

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

inline std::uint64_t Fnv1a(const char* data, std::size_t size) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 1099511628211ull;
    }
    return h;
}

// The read-back goes through shared memory: a picture of the board is 1.6 MB, too much to pull
// through the X connection every few milliseconds on a busy machine.
class SharedImage {
  public:
    SharedImage(Display* display, int width, int height) : display_(display) {
        const int screen = DefaultScreen(display);
        image_ =
            XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                            ZPixmap, nullptr, &info_, width, height);
        if (!image_) return;
        info_.shmid =
            shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * image_->height,
                   IPC_CREAT | 0600);
        if (info_.shmid < 0) return;
        info_.shmaddr = image_->data = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
        info_.readOnly = False;
        attached_ = XShmAttach(display, &info_);
        XSync(display, False);
        // Removed now, freed when both sides have detached.
        shmctl(info_.shmid, IPC_RMID, nullptr);
    }
    ~SharedImage() {
        if (attached_) XShmDetach(display_, &info_);
        if (info_.shmaddr) shmdt(info_.shmaddr);
        if (image_) {
            image_->data = nullptr;
            XDestroyImage(image_);
        }
    }
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    // The hash of the window's pixels at (x, y); nullopt when the read failed.
    std::optional<std::uint64_t> Read(::Window window, int x, int y) {
        if (!attached_ || !XShmGetImage(display_, window, image_, x, y, AllPlanes))
            return std::nullopt;
        return Fnv1a(image_->data,
                     static_cast<std::size_t>(image_->bytes_per_line) * image_->height);
    }

  private:
    Display* display_;
    XShmSegmentInfo info_{};
    XImage* image_ = nullptr;
    bool attached_ = false;
};

}  // namespace bench
