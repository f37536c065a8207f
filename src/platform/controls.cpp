/*
 * Paints a set of small controls and turns presses on a scroll bar into value changes. Setters
 * store state and then invalidate the element, and Compose reads that state back to produce the
 * pixels. Label and ScrollBar draw into an image of their own size and copy over the part inside
 * the clip, while Shape and ImageBox work on the screen directly. The presses on a scroll bar end
 * in SetValue, which keeps the range and raises Change.
 */
#include "platform/controls.h"

#include <algorithm>

#include "platform/raster/raster.h"
#include "platform/window_system.h"

namespace bm {

PictureBox::PictureBox(Element& parent, Rect bounds, Color backColor)
    : DrawingSurface(&parent, bounds, backColor) {}

// --- Label

Label::Label(Element& parent, Rect bounds) : Element(&parent, bounds) {
    // The font is changed through Font(), past the label's own setters, so this event is what gets
    // the label repainted.
    font_.FontChanged.Connect([this](std::string_view) { Invalidate(); });
}

void Label::SetCaption(std::u16string caption) {
    caption_ = std::move(caption);
    Invalidate();
}

void Label::SetForeColor(Color color) {
    foreColor_ = color;
    Invalidate();
}

void Label::SetBackColor(Color color) {
    backColor_ = color;
    Invalidate();
}

void Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Invalidate();
}

void Label::Compose(Surface& screen, Point origin, const Rect& clip) const {
    const Rect area = Intersect(clip, Rect{origin.x, origin.y, Width(), Height()});
    if (area.Empty()) return;
    // Draw through an image of the label's own size, so the text is clipped to the label.
    Surface look(Width(), Height());
    // The pixels already on the screen go in first: a transparent label keeps them behind its
    // text, an opaque one covers them.
    BitBlt(look, 0, 0, Width(), Height(), screen, origin.x, origin.y);
    if (!transparent_) look.Fill(backColor_);
    System().Fonts().Draw(look, 0, 0, font_.Spec(), caption_, foreColor_);
    BitBlt(screen, area.left, area.top, area.width, area.height, look, area.left - origin.x,
           area.top - origin.y);
}

// --- ScrollBar

namespace {
constexpr Color kBarFace = 0xC0C0C0;
constexpr Color kBarTrack = 0xE0E0E0;
constexpr Color kBarEdge = 0x808080;
constexpr Color kBarArrow = 0x000000;
}  // namespace

ScrollBar::ScrollBar(Element& parent, Orientation orientation, Rect bounds)
    : Element(&parent, bounds), orientation_(orientation) {
    Events().MouseDown.Connect([this](const MouseArgs& args) { Press(args); });
}

// std::clamp needs its lower bound first, and Min may be above Max: with Min 100 and Max 0, a
// value of 120 becomes 100.
int ScrollBar::Clamp(int value) const {
    return std::clamp(value, std::min(min_, max_), std::max(min_, max_));
}

// The value goes through SetValue again to fit the new range, which may raise Change. With Min 0,
// Max 10 and value 5, SetMin(100) makes it 10 and a following SetMax(200) makes it 100, so Change
// is raised twice.
void ScrollBar::SetMin(int min) {
    min_ = min;
    SetValue(value_);
    Invalidate();
}

void ScrollBar::SetMax(int max) {
    max_ = max;
    SetValue(value_);
    Invalidate();
}

// The value is stored before Change is raised, so handlers read the new one; a handler that sets
// the same value again returns early and does not loop.
void ScrollBar::SetValue(int value) {
    value = Clamp(value);
    if (value == value_) return;
    value_ = value;
    Invalidate();
    Change.Raise();
}

int ScrollBar::Length() const { return orientation_ == Orientation::Vertical ? Height() : Width(); }
int ScrollBar::Thickness() const {
    return orientation_ == Orientation::Vertical ? Width() : Height();
}

// A vertical bar 16 wide and 116 high has arrows of 16, a track of 84 and a thumb of 16; value 50
// in 0 to 100 gives offset 68 * 50 / 100 = 34, so the thumb starts at 50.
Rect ScrollBar::ThumbRect() const {
    const int arrow = std::min(Thickness(), Length() / 2);
    const int track = std::max(0, Length() - 2 * arrow);
    const int thumb = std::min(track, std::max(8, Thickness()));
    const int range = std::abs(max_ - min_);
    const int offset =
        range == 0 ? 0 : (track - thumb) * std::abs(value_ - min_) / range;
    const int start = arrow + offset;
    return orientation_ == Orientation::Vertical ? Rect{0, start, Width(), thumb}
                                                 : Rect{start, 0, thumb, Height()};
}

// Tests the zones from the ends inwards; a press on the thumb matches none of them and changes
// nothing.
void ScrollBar::Press(const MouseArgs& args) {
    const int along = orientation_ == Orientation::Vertical ? args.y : args.x;
    const int arrow = std::min(Thickness(), Length() / 2);
    const Rect thumb = ThumbRect();
    const int thumbStart = orientation_ == Orientation::Vertical ? thumb.top : thumb.left;
    const int thumbLength = orientation_ == Orientation::Vertical ? thumb.height : thumb.width;
    // With Max below Min the far end holds the smaller number: at Min 100, Max 0 and value 50, a
    // far-arrow step of 1 gives 49.
    const int direction = max_ >= min_ ? 1 : -1;
    if (along < arrow) SetValue(value_ - direction * smallChange_);
    else if (along >= Length() - arrow) SetValue(value_ + direction * smallChange_);
    else if (along < thumbStart) SetValue(value_ - direction * largeChange_);
    else if (along >= thumbStart + thumbLength) SetValue(value_ + direction * largeChange_);
}

void ScrollBar::Compose(Surface& screen, Point origin, const Rect& clip) const {
    Surface look(Width(), Height(), kBarTrack);
    const int arrow = std::min(Thickness(), Length() / 2);
    const bool vertical = orientation_ == Orientation::Vertical;
    // The two arrow buttons, each with a small triangle pointing outwards.
    for (int end = 0; end < 2; ++end) {
        const int start = end == 0 ? 0 : Length() - arrow;
        const Rect box = vertical ? Rect{0, start, Width(), arrow} : Rect{start, 0, arrow, Height()};
        FillBox(look, box.left, box.top, box.width, box.height, kBarFace);
        const int cx = box.left + box.width / 2;
        const int cy = box.top + box.height / 2;
        // An arrow of 16 gets five lines. On a vertical bar's upper button they run from the point
        // at cy - 2 to the widest at cy + 2; the lower button reverses the order.
        for (int i = 0; i < arrow / 4 + 1; ++i) {
            const int tip = end == 0 ? -arrow / 8 + i : arrow / 8 - i;
            if (vertical) DrawLine(look, cx - i, cy + tip, cx + i + 1, cy + tip, kBarArrow);
            else DrawLine(look, cx + tip, cy - i, cx + tip, cy + i + 1, kBarArrow);
        }
    }
    const Rect thumb = ThumbRect();
    FillBox(look, thumb.left, thumb.top, thumb.width, thumb.height, kBarFace);
    DrawLine(look, thumb.left, thumb.Bottom() - 1, thumb.Right(), thumb.Bottom() - 1, kBarEdge);
    DrawLine(look, thumb.Right() - 1, thumb.top, thumb.Right() - 1, thumb.Bottom(), kBarEdge);
    const Rect area = Intersect(clip, Rect{origin.x, origin.y, Width(), Height()});
    BitBlt(screen, area.left, area.top, area.width, area.height, look, area.left - origin.x,
           area.top - origin.y);
}

// --- Shape

Shape::Shape(Element& parent, Rect bounds) : Element(&parent, bounds) {}

void Shape::SetBorderColor(Color color) {
    borderColor_ = color;
    Invalidate();
}

void Shape::SetBorderWidth(int width) {
    borderWidth_ = std::max(0, width);
    Invalidate();
}

// XOR needs the picture below to be on the screen already: a border of 0xFFFFFF over 0xC0C0C0
// shows as 0x3F3F3F, and composing again without repainting below would erase it.
void Shape::Compose(Surface& screen, Point origin, const Rect& clip) const {
    const int w = Width();
    const int h = Height();
    const int b = std::min({borderWidth_, (w + 1) / 2, (h + 1) / 2});
    // Top and bottom bands, then the sides between them: every frame pixel is inverted once.
    const Rect bands[] = {{0, 0, w, b}, {0, h - b, w, h > b ? b : 0},
                          {0, b, b, h - 2 * b}, {w - b, b, w > b ? b : 0, h - 2 * b}};
    for (const Rect& band : bands) {
        const Rect area = Intersect(clip, band.Offset(origin.x, origin.y));
        for (int y = area.top; y < area.Bottom(); ++y)
            for (int x = area.left; x < area.Right(); ++x)
                screen.SetPixel(x, y, screen.Pixel(x, y) ^ borderColor_);
    }
}

// --- ImageBox

ImageBox::ImageBox(Element& parent, Rect bounds) : Element(&parent, bounds) {}

void ImageBox::SetPicture(std::shared_ptr<const Surface> picture) {
    picture_ = std::move(picture);
    Invalidate();
}

void ImageBox::BeginDrag() { System().BeginDrag(*this); }
// A drag that another element has begun is left running.
void ImageBox::EndDrag() {
    if (System().DragSource() == this) System().EndDrag();
}

void ImageBox::Compose(Surface& screen, Point origin, const Rect& clip) const {
    if (!picture_) return;
    // The picture is cropped, not stretched: one of 32 by 32 in a box of 20 by 40 shows 20 by 32
    // pixels.
    const Rect area = Intersect(clip, Rect{origin.x, origin.y, std::min(Width(), picture_->Width()),
                                           std::min(Height(), picture_->Height())});
    BitBlt(screen, area.left, area.top, area.width, area.height, *picture_, area.left - origin.x,
           area.top - origin.y);
}

}  // namespace bm
