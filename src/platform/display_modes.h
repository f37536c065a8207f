#pragma once

#include <vector>

namespace bm {

// A display mode as the game names it: size in pixels and the screen's bits per pixel.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    bool operator==(const DisplayMode&) const = default;
};

// How long a mode change lasts: until the session ends, or also as the display's default.
enum class ModeChange { Temporary, AlsoStore };

// The display modes of the primary display. A platform that knows no modes lists none, and
// still reports the mode in force as well as it can.
class DisplayModeService {
  public:
    virtual ~DisplayModeService() = default;

    // Every mode the display offers, in the system's order (the same size may come twice).
    virtual std::vector<DisplayMode> List() = 0;
    // The mode in force.
    virtual DisplayMode Current() = 0;
    // The mode the display comes up in: its stored default.
    virtual DisplayMode Stored() = 0;
    // Switches to an offered mode of this size and depth; false when refused, and then the
    // display stays as it was.
    virtual bool Change(const DisplayMode& mode, ModeChange how) = 0;

  protected:
    DisplayModeService() = default;
    DisplayModeService(const DisplayModeService&) = default;
    DisplayModeService& operator=(const DisplayModeService&) = default;
};

}  // namespace bm
