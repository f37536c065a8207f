/*
 * Keeps a top-level window's pixels in screen_ and sends the backend only the areas that differ
 * after a repaint. Recompose clips the requested area, repaints it band by band through the
 * element tree, and passes joined changes to PresentChanged. That either presents them at once or,
 * while a PresentHold exists, collects them for the last hold to send. open_ gates presenting and
 * the calls to the window system, and screen_ must have the element's size before anything is
 * composed. The rest moves the keyboard focus through the same tree.
 */
#include "platform/window.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/raster/raster.h"
#include "platform/window_system.h"

namespace bm {

Window::Window(WindowSystem& system, Rect bounds, Color backColor)
    : DrawingSurface(nullptr, bounds, backColor), system_(system), screen_(Width(), Height()) {
    // The base version is called because this class's SetVisible(false) goes to Close, which
    // returns early for a window that is not open and would leave the flag set.
    Element::SetVisible(false);  // shown by Show()
}

// Destroying an open window reports it closed but raises no Unload, unlike Close.
Window::~Window() {
    if (open_) {
        open_ = false;
        system_.WindowClosed(*this);
    }
}

void Window::SetCaption(std::u16string caption) {
    caption_ = std::move(caption);
    if (open_) system_.GetBackend().WindowChanged(*this);
}

void Window::Show() {
    if (open_) return;
    open_ = true;
    // Must precede Recompose, since ComposeTree skips an invisible element and would paint
    // nothing.
    Element::SetVisible(true);
    Recompose({0, 0, Width(), Height()});
    system_.WindowOpened(*this);
}

void Window::ShowModal() {
    Show();
    system_.RunModal(*this);
}

void Window::BringToFront() {
    if (open_) system_.RaiseWindow(*this);
}

void Window::Close() {
    if (!open_) return;
    // Handlers run while the window still counts as open and visible.
    Unload.Raise();
    open_ = false;
    Element::SetVisible(false);
    system_.WindowClosed(*this);
}

void Window::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Close();
}

void Window::Move(int left, int top, int width, int height) {
    // Compared before Element::Move, which replaces the old size.
    const bool resized = width != Width() || height != Height();
    Element::Move(left, top, width, height);
    if (resized) {
        screen_.Resize(Width(), Height());
        Recompose({0, 0, Width(), Height()});
    }
    if (open_) system_.GetBackend().WindowChanged(*this);
}

void Window::Recompose(const Rect& area) {
    const Rect clip = Intersect(area, {0, 0, Width(), Height()});
    // A size mismatch means the image has not yet followed new bounds; composing then could run
    // past its rows. Move recomposes everything after the resize.
    if (clip.Empty() || screen_.Width() != Width() || screen_.Height() != Height()) return;
    if (!open_) return ComposeTree(*this, {0, 0}, clip);
    // Only what changed goes to the screen: a press that changes one cell of the board sends
    // that cell, not the whole board, and shows at once. Changed parts of neighbouring bands go
    // as one.
    Rect changed;
    for (int top = clip.top; top < clip.Bottom(); top += kBandRows) {
        const Rect band{clip.left, top, clip.width, std::min(kBandRows, clip.Bottom() - top)};
        const Rect bandChanged = ComposeBand(band);
        if (!bandChanged.Empty()) {
            changed = changed.Empty() ? bandChanged : Bounding(changed, bandChanged);
        } else if (!changed.Empty()) {
            PresentChanged(changed);
            changed = {};
        }
    }
    if (!changed.Empty()) PresentChanged(changed);
}

void Window::PresentChanged(const Rect& changed) {
    if (holds_ == 0) return system_.GetBackend().Present(*this, {&changed, 1});
    Hold(changed);
}

// Keeps the held areas free of overlap. With {0,0,10,10} and {20,0,10,10} held, adding {5,0,20,10}
// first grows to {0,0,25,10}, which now meets the second, leaving the single area {0,0,30,10}.
void Window::Hold(Rect changed) {
    for (auto overlapping = held_.begin(); overlapping != held_.end();) {
        if (Intersect(*overlapping, changed).Empty()) {
            ++overlapping;
            continue;
        }
        // The merged area may overlap areas already passed: look again from the start.
        changed = Bounding(changed, *overlapping);
        held_.erase(overlapping);
        overlapping = held_.begin();
    }
    held_.push_back(changed);
}

Window::PresentHold::PresentHold(Window& window) : window_(window) {
    ++window_.holds_;
}

Window::PresentHold::~PresentHold() {
    // Holds nest: only the end of the outermost one presents. Areas held for a window closed
    // meanwhile are dropped.
    if (--window_.holds_ > 0) return;
    const std::vector<Rect> held = std::exchange(window_.held_, {});
    if (!held.empty() && window_.open_) window_.system_.GetBackend().Present(window_, held);
}

// Copies the band's old pixels, repaints it, and returns the box around the pixels that differ, or
// an empty one.
Rect Window::ComposeBand(const Rect& band) {
    const auto width = static_cast<std::size_t>(band.width);
    before_.resize(width * static_cast<std::size_t>(band.height));
    for (int y = 0; y < band.height; ++y)
        std::copy_n(screen_.Row(band.top + y) + band.left, width, before_.data() + y * width);
    ComposeTree(*this, {0, 0}, band);
    // The box starts inside out, so an unchanged band fails left < right. For a band at left 10
    // and width 100 it starts at 110 and 10; a span from 5 to 8 makes it 15 and 18, 3 pixels wide.
    int left = band.Right(), right = band.left, top = band.Bottom(), bottom = band.top;
    for (int y = 0; y < band.height; ++y) {
        const ChangedSpan span = FindChange(screen_.Row(band.top + y) + band.left,
                                            before_.data() + y * width, band.width);
        if (span.Empty()) continue;
        left = std::min(left, band.left + span.first);
        right = std::max(right, band.left + span.last);
        top = std::min(top, band.top + y);
        bottom = band.top + y + 1;
    }
    return left < right ? Rect{left, top, right - left, bottom - top} : Rect{};
}

// Paints parents before children, and later children over earlier ones. Each level narrows the
// clip, so a child cannot draw outside its ancestors.
void Window::ComposeTree(const Element& element, Point origin, const Rect& clip) {
    if (!element.Visible()) return;
    const Rect inside = Intersect(clip, {origin.x, origin.y, element.Width(), element.Height()});
    if (inside.Empty()) return;
    element.Compose(screen_, origin, inside);
    for (const Element* child : element.Children())
        ComposeTree(*child, {origin.x + child->Left(), origin.y + child->Top()}, inside);
}

Element* Window::Focused() const {
    return focused_.Get();
}

void Window::SetFocused(Element* element) {
    focused_ = element;
}

namespace {

void CollectInOrder(Element& element, std::vector<Element*>& out) {
    out.push_back(&element);
    for (Element* child : element.Children()) CollectInOrder(*child, out);
}

bool TakesFocus(const Element& element) {
    if (!element.CanFocus() || !element.Shown()) return false;
    // A disabled ancestor bars its whole subtree from the focus.
    for (const Element* e = &element; e; e = e->Parent())
        if (!e->Enabled()) return false;
    return true;
}

}  // namespace

void Window::FocusNextAfter(const Element& element) {
    std::vector<Element*> order;
    CollectInOrder(*this, order);
    const auto at = std::find(order.begin(), order.end(), &element);
    const std::size_t start = at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin());
    // Walks the tree order once, wrapping round: from index 3 of 5 it tries 4, 0, 1, 2, 3. An
    // element not in the tree counts as index 0.
    for (std::size_t step = 1; step <= order.size(); ++step) {
        Element* candidate = order[(start + step) % order.size()];
        if (candidate != &element && TakesFocus(*candidate)) return candidate->SetFocus();
    }
    Element* old = Focused();
    // Cleared before the event, so a LostFocus handler finds nothing focused.
    SetFocused(nullptr);
    if (old) old->Events().LostFocus.Raise();
}

}  // namespace bm
