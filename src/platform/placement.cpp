#include "platform/placement.h"

#include <algorithm>

#include "platform/drawing_surface.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace bm {
namespace {

// Twips (1/1440 inch) per screen pixel vertically at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

}  // namespace

void PlaceControl(Element& control, int left, int top, int width, int height, int fontPixels) {
    if (left != -1 && top != -1 && width != -1 && height != -1) {
        control.Move(left, top, width, height);
    } else {
        if (left != -1) control.SetLeft(left);
        if (top != -1) control.SetTop(top);
        if (width != -1) control.SetWidth(width);
        if (height != -1) control.SetHeight(height);
    }
    if (fontPixels == -1) return;
    if (auto* surface = dynamic_cast<DrawingSurface*>(&control))
        surface->Font().SetSize((fontPixels * kTwipsPerPixel) / 20);
}

void PlaceForm(Window& window, int width, int height, bool addFrame, int left, int top) {
    // Our windows have no frame: the outer size is the inner size.
    const int frame = 0;
    if (addFrame) {
        width += frame;
        height += frame;
    }
    WindowSystem& system = window.System();
    // Centred on the display the player is looking at: the one that holds the pointer.
    const Rect screen = system.Desktop();
    const int x = left != -1 ? left : screen.left + screen.width / 2 - width / 2;
    const int y = top != -1 ? top : screen.top + screen.height / 2 - height / 2;
    // A window larger than its display keeps its title strip and menu on it.
    const Rect on = system.DisplayAt({x, y});
    window.Move(std::max(x, on.left), std::max(y, on.top), width, height);
}

void DragWindow(Window& window) {
    WindowSystem& system = window.System();
    // The press on the title strip no longer belongs to the strip.
    system.ReleaseCapture();
    system.GetBackend().DragWindow(window);
}

}  // namespace bm
