#pragma once

#include <vector>

#include "platform/display_modes.h"

namespace bm {

// Display modes for tests and the developer tool: a list they set, and every change request
// recorded. A change to a listed mode takes effect (and with AlsoStore becomes the stored one)
// unless `refuse` is set; a mode that is not listed is refused.
class HeadlessDisplayModes final : public DisplayModeService {
  public:
    struct Request {
        DisplayMode mode;
        ModeChange how;
        bool operator==(const Request&) const = default;
    };

    std::vector<DisplayMode> modes{{1024, 768, 32}};
    DisplayMode current{1024, 768, 32};
    DisplayMode stored{1024, 768, 32};
    bool refuse = false;
    std::vector<Request> requests;

    std::vector<DisplayMode> List() override { return modes; }
    DisplayMode Current() override { return current; }
    DisplayMode Stored() override { return stored; }
    bool Change(const DisplayMode& mode, ModeChange how) override;
};

}  // namespace bm
