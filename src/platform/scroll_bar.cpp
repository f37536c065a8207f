/*
 * Keeps a value between two bounds, turns presses and drags into changes of it, and draws the bar.
 * Changes of the value go through SetValue, which clamps it, asks for a repaint and raises Change.
 * ThumbRect works out the thumb from the range and value for painting, pressing and dragging
 * alike, so what is drawn and what is hit agree. grip_ holds where the thumb was taken, from the
 * press until the release.
 */
#include "platform/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/raster.h"
#include "platform/window_system.h"

namespace bm {

namespace {
constexpr Color kBarFace = 0xC0C0C0;
constexpr Color kBarTrack = 0xE0E0E0;
constexpr Color kBarEdge = 0x808080;
constexpr Color kBarArrow = 0x000000;
}  // namespace

ScrollBar::ScrollBar(Element& parent, Orientation orientation, Rect bounds)
    : Element(&parent, bounds), orientation_(orientation) {
    // A bar shows the standard arrow over it, whatever pointer its container shows.
    SetMousePointer(PointerShape::Arrow);
    // Quick presses on an arrow step each time: the second of a double-click is a press too.
    Events().MouseDown.Connect([this](const MouseArgs& args) { Press(args); });
    Events().MouseMove.Connect([this](const MouseArgs& args) { DragThumb(args); });
    Events().MouseUp.Connect([this](const MouseArgs&) { grip_.reset(); });
}

int ScrollBar::Clamp(int value) const {
    // min_ may be the larger bound, which reverses the bar, but std::clamp needs its bounds in
    // order.
    return std::clamp(value, std::min(min_, max_), std::max(min_, max_));
}

void ScrollBar::SetMin(int min) {
    SetRange(min, max_);
}

void ScrollBar::SetMax(int max) {
    SetRange(min_, max);
}

// A range that leaves the thumb where it was redraws nothing: filling a long list changes the
// range once per line.
void ScrollBar::SetRange(int min, int max) {
    // Taken before the fields change, as ThumbRect reads them.
    const Rect thumb = ThumbRect();
    min_ = min;
    max_ = max;
    // Pulls the value into the new range; Change is raised only if that alters it.
    SetValue(value_);
    if (ThumbRect() != thumb) Invalidate();
}

void ScrollBar::SetValue(int value) {
    value = Clamp(value);
    // Setting the same value again raises nothing, so a Change handler that does so causes no
    // endless loop.
    if (value == value_) return;
    value_ = value;
    Invalidate();
    Change.Raise();
}

int ScrollBar::Length() const {
    return orientation_ == Orientation::Vertical ? Height() : Width();
}
int ScrollBar::Thickness() const {
    return orientation_ == Orientation::Vertical ? Width() : Height();
}

int ScrollBar::ArrowLength() const {
    // On a short bar the arrows share the whole length: length 20 and thickness 16 give 10 each
    // and no track.
    return std::min(Thickness(), Length() / 2);
}

int ScrollBar::Along(const MouseArgs& args) const {
    return orientation_ == Orientation::Vertical ? args.y : args.x;
}

Rect ScrollBar::ThumbRect() const {
    const int arrow = ArrowLength();
    const int track = std::max(0, Length() - 2 * arrow);
    const int thumb = std::min(track, std::max(8, Thickness()));
    const int range = std::abs(max_ - min_);
    // With length 132 and thickness 16 the track is 100 and the thumb 16, so value 25 of 0 to 100
    // gives offset 84 * 25 / 100 = 21. An empty range would divide by zero and puts the thumb at
    // the start.
    const int offset = range == 0 ? 0 : (track - thumb) * std::abs(value_ - min_) / range;
    const int start = arrow + offset;
    return orientation_ == Orientation::Vertical ? Rect{0, start, Width(), thumb}
                                                 : Rect{start, 0, thumb, Height()};
}

void ScrollBar::Press(const MouseArgs& args) {
    const int along = Along(args);
    const int arrow = ArrowLength();
    const Rect thumb = ThumbRect();
    const int thumbStart = orientation_ == Orientation::Vertical ? thumb.top : thumb.left;
    const int thumbLength = orientation_ == Orientation::Vertical ? thumb.height : thumb.width;
    // On a reversed bar the far end has the smaller value, so the steps change sign and the thumb
    // still moves towards the pressed end.
    const int direction = max_ >= min_ ? 1 : -1;
    // The arrows are ruled out first, then the track on either side. What remains is the thumb,
    // where a press changes no value and only stores the grip.
    if (along < arrow)
        SetValue(value_ - direction * smallChange_);
    else if (along >= Length() - arrow)
        SetValue(value_ + direction * smallChange_);
    else if (along < thumbStart)
        SetValue(value_ - direction * largeChange_);
    else if (along >= thumbStart + thumbLength)
        SetValue(value_ + direction * largeChange_);
    else
        grip_ = along - thumbStart;
}

void ScrollBar::DragThumb(const MouseArgs& args) {
    if (!grip_ || args.button == 0) return;
    // The value whose thumb would start where the pointer now holds it.
    const Rect thumb = ThumbRect();
    const int thumbLength = orientation_ == Orientation::Vertical ? thumb.height : thumb.width;
    const int travel = Length() - 2 * ArrowLength() - thumbLength;
    // The thumb fills the track and cannot move, and travel is a divisor below.
    if (travel <= 0) return;
    // On a bar of length 132 and thickness 16, a thumb held 5 pixels in with the pointer at 63
    // gives 63 - 5 - 16 = 42 of 84, which is value 50 of 0 to 100.
    const int offset = std::clamp(Along(args) - *grip_ - ArrowLength(), 0, travel);
    // The sign is kept, so a reversed range counts down from min_.
    const int range = max_ - min_;
    SetValue(min_ + static_cast<int>(std::lround(static_cast<double>(offset) * range / travel)));
}

void ScrollBar::Compose(Surface& screen, Point origin, const Rect& clip) const {
    // The bar is drawn whole in its own coordinates, and only the part inside the clip is copied
    // to the screen.
    Surface look(Width(), Height(), kBarTrack);
    const int arrow = ArrowLength();
    const bool vertical = orientation_ == Orientation::Vertical;
    // The two arrow buttons, each with a small triangle pointing outwards.
    for (int end = 0; end < 2; ++end) {
        const int start = end == 0 ? 0 : Length() - arrow;
        const Rect box =
            vertical ? Rect{0, start, Width(), arrow} : Rect{start, 0, arrow, Height()};
        FillBox(look, box.left, box.top, box.width, box.height, kBarFace);
        const int cx = box.left + box.width / 2;
        const int cy = box.top + box.height / 2;
        // An arrow of 16 gets five lines, 1, 3, 5, 7 and 9 pixels long from the tip. The + 1 in
        // their end points is needed because DrawLine leaves out the last pixel.
        for (int i = 0; i < arrow / 4 + 1; ++i) {
            const int tip = end == 0 ? -arrow / 8 + i : arrow / 8 - i;
            if (vertical)
                DrawLine(look, cx - i, cy + tip, cx + i + 1, cy + tip, kBarArrow);
            else
                DrawLine(look, cx + tip, cy - i, cx + tip, cy + i + 1, kBarArrow);
        }
    }
    const Rect thumb = ThumbRect();
    FillBox(look, thumb.left, thumb.top, thumb.width, thumb.height, kBarFace);
    DrawLine(look, thumb.left, thumb.Bottom() - 1, thumb.Right(), thumb.Bottom() - 1, kBarEdge);
    DrawLine(look, thumb.Right() - 1, thumb.top, thumb.Right() - 1, thumb.Bottom(), kBarEdge);
    // A clip that begins 10 pixels into the bar copies from column 10 of look.
    const Rect area = Intersect(clip, Rect{origin.x, origin.y, Width(), Height()});
    BitBlt(screen, area.left, area.top, area.width, area.height, look, area.left - origin.x,
           area.top - origin.y);
}

}  // namespace bm
