#include "platform/sdl/desktop_scale.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace bm {
namespace {

int Clamped(long scale) {
    return static_cast<int>(std::clamp<long>(scale, 1, kMaxDesktopScale));
}

// The resource manager's value for Xft.dpi, whichever line of the database gives it.
std::optional<std::string> XftDpi(const std::string& resources) {
    XrmInitialize();
    const XrmDatabase database = XrmGetStringDatabase(resources.c_str());
    if (!database) return std::nullopt;
    char* type = nullptr;
    XrmValue value{};
    std::optional<std::string> dpi;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
        dpi = std::string(value.addr, value.size > 0 ? value.size - 1 : 0);
    XrmDestroyDatabase(database);
    return dpi;
}

}  // namespace

std::optional<int> ScaleOfGdkScale(const std::optional<std::string>& gdkScale) {
    if (!gdkScale || gdkScale->empty()) return std::nullopt;
    // As GTK does: the leading number, and 1 for anything that is not a positive one.
    return Clamped(std::strtol(gdkScale->c_str(), nullptr, 10));
}

int PercentOfXResources(const std::string& resources) {
    const std::optional<std::string> value = XftDpi(resources);
    if (!value) return 100;
    const double dpi = std::strtod(value->c_str(), nullptr);
    if (!(dpi >= 144)) return 100;  // nan too
    // Clamped while still a double: a huge value must not overflow the conversion.
    const double percent = std::min(dpi / 96 * 100, 1.0 * kMaxDesktopPercent);
    return static_cast<int>(std::floor(percent / 50)) * 50;
}

int FittingPercent(int requested, int width, int height, const Rect& workArea) {
    int percent = std::max(requested, 100);
    while (percent > 100 && (static_cast<long long>(width) * percent > 100LL * workArea.width ||
                             static_cast<long long>(height) * percent > 100LL * workArea.height))
        percent -= 50;
    return percent;
}

}  // namespace bm
