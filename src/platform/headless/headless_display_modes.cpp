/*
 * Decides display-mode changes from in-memory lists alone; each request is recorded before it is
 * judged, so refused ones appear too.
 */
#include "platform/headless/headless_display_modes.h"

#include <algorithm>

namespace bm {

bool HeadlessDisplayModes::Change(const DisplayMode& mode, ModeChange how) {
    requests.push_back({mode, how});
    if (refuse || std::find(modes.begin(), modes.end(), mode) == modes.end()) return false;
    current = mode;
    if (how == ModeChange::AlsoStore) stored = mode;
    return true;
}

}  // namespace bm
