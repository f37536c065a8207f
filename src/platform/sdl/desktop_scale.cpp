#include "platform/sdl/desktop_scale.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace bm {
namespace {

int Clamped(long scale) {
    return static_cast<int>(std::clamp<long>(scale, 1, kMaxDesktopScale));
}

}  // namespace

std::optional<int> ScaleOfGdkScale(const std::optional<std::string>& gdkScale) {
    if (!gdkScale || gdkScale->empty()) return std::nullopt;
    // As GTK does: the leading number, and 1 for anything that is not a positive one.
    return Clamped(std::strtol(gdkScale->c_str(), nullptr, 10));
}

int ScaleOfXResources(std::string_view resources) {
    constexpr std::string_view kName = "Xft.dpi:";
    while (!resources.empty()) {
        const std::size_t end = std::min(resources.find('\n'), resources.size());
        const std::string_view line = resources.substr(0, end);
        resources.remove_prefix(std::min(end + 1, resources.size()));
        if (!line.starts_with(kName)) continue;
        const double dpi = std::strtod(std::string(line.substr(kName.size())).c_str(), nullptr);
        // Clamped while still a double: a huge value must not overflow the conversion.
        return dpi >= 192 ? Clamped(static_cast<long>(std::min(dpi / 96, 1.0 * kMaxDesktopScale)))
                          : 1;
    }
    return 1;
}

int FittingScale(int requested, int width, int height, const Rect& workArea) {
    int scale = std::max(requested, 1);
    while (scale > 1 && (scale * width > workArea.width || scale * height > workArea.height))
        --scale;
    return scale;
}

}  // namespace bm
