#pragma once

#include <memory>

#include "platform/display_modes.h"

namespace bm {

// The display modes of the X server's primary output, through RandR. It keeps a connection of
// its own, opened at the first question: the modes are asked for before any window exists. An X
// server without RandR 1.3 (or no X server) lists no modes and reports the screen's size, or
// `fallback` when there is no X server at all. Kept apart because Xlib's macros (None, Status)
// collide with ordinary names.
class X11DisplayModes final : public DisplayModeService {
  public:
    explicit X11DisplayModes(DisplayMode fallback);
    ~X11DisplayModes() override;
    X11DisplayModes(const X11DisplayModes&) = delete;
    X11DisplayModes& operator=(const X11DisplayModes&) = delete;

    std::vector<DisplayMode> List() override;
    DisplayMode Current() override;
    DisplayMode Stored() override;
    // X has no stored default mode: AlsoStore makes the same temporary change as Temporary.
    bool Change(const DisplayMode& mode, ModeChange how) override;

  private:
    struct Connection;
    Connection& Connect();

    DisplayMode fallback_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace bm
