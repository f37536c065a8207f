/*
 * Holds the tree of elements that makes up a window, and gets the screen repainted when one
 * changes. Parents and children point at each other without owning, and the constructor and
 * destructor keep both sides in step. Requests climb the parent links to the top window, which
 * recomposes areas given in its own pixels and keeps the focus. Shown() guards the repainting, so
 * changes to a hidden element only update its state.
 */
#include "platform/element.h"

#include <algorithm>

#include "platform/window.h"
#include "platform/window_system.h"

namespace bm {

Element::Element(Element* parent, Rect bounds) : parent_(parent), bounds_(bounds) {
    bounds_.width = std::max(0, bounds_.width);
    bounds_.height = std::max(0, bounds_.height);
    if (parent_) parent_->children_.push_back(this);
}

Element::~Element() {
    // Children are members of the same owner and go first; any left simply lose their parent.
    for (Element* child : children_) child->parent_ = nullptr;
    if (parent_) {
        // Place, visibility and window are all found through parent_, so they are read first.
        // Detaching comes before the repaint, so that the window no longer finds this
        // half-destroyed element among the children.
        const Rect area = WindowRect();
        const bool shown = Shown();
        Window& window = TopWindow();
        parent_->Detach(this);
        if (shown) window.Recompose(area);
    }
}

void Element::Detach(Element* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

Window& Element::TopWindow() {
    Element* e = this;
    while (e->parent_) e = e->parent_;
    // The cast relies on the root of the tree being a Window; calling this on any other element
    // without a parent is undefined.
    return static_cast<Window&>(*e);
}

const Window& Element::TopWindow() const {
    const Element* e = this;
    while (e->parent_) e = e->parent_;
    return static_cast<const Window&>(*e);
}

WindowSystem& Element::System() const {
    return TopWindow().System();
}

void Element::Move(int left, int top, int width, int height) {
    // A move to where the element already stands changes nothing on the screen.
    if (Rect{left, top, std::max(0, width), std::max(0, height)} == bounds_) return;
    // The old place is taken before bounds_ changes, since both it and the new one need
    // repainting.
    const Rect old = WindowRect();
    const bool resized = width != bounds_.width || height != bounds_.height;
    bounds_ = {left, top, std::max(0, width), std::max(0, height)};
    if (Shown()) {
        Window& window = TopWindow();
        window.Recompose(old);
        window.Recompose(WindowRect());
    }
    if (resized) {
        Resized();
        events_.Resize.Raise();
    }
}

void Element::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    // The parent is asked, not this element: when hiding, its own Shown() is already false, yet
    // the area must be repainted.
    if (parent_ && parent_->Shown()) TopWindow().Recompose(WindowRect());
}

void Element::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!parent_) return;
    // A disabled element takes no keys, so it must not keep the focus that brings them.
    if (!enabled) {
        const Element* focused = TopWindow().Focused();
        // Climbing from the focused element also catches focus held by a descendant of the
        // disabled one.
        for (const Element* e = focused; e; e = e->parent_)
            if (e == this) {
                TopWindow().FocusNextAfter(*focused);
                break;
            }
    }
    System().UpdatePointerImage();
}

void Element::ZOrder(ZPosition position) {
    if (!parent_) return;
    // The last child is the front one and the first is the back one.
    auto& siblings = parent_->children_;
    // Already there: nothing on the screen changes.
    if ((position == ZPosition::Front ? siblings.back() : siblings.front()) == this) return;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    if (position == ZPosition::Front)
        siblings.push_back(this);
    else
        siblings.insert(siblings.begin(), this);
    Invalidate();
}

// The top window's own position is left out: an element at (5, 6) in a parent at (10, 20) of the
// window gives (15, 26).
Rect Element::WindowRect() const {
    Rect r{0, 0, bounds_.width, bounds_.height};
    for (const Element* e = this; e->parent_; e = e->parent_) r = r.Offset(e->Left(), e->Top());
    return r;
}

bool Element::Shown() const {
    for (const Element* e = this; e; e = e->parent_)
        if (!e->visible_) return false;
    return TopWindow().IsOpen();
}

void Element::SetMousePointer(PointerShape shape) {
    pointer_ = shape;
    if (parent_) System().UpdatePointerImage();
}

void Element::SetMouseIcon(std::shared_ptr<const PointerImage> icon) {
    icon_ = std::move(icon);
    if (parent_) System().UpdatePointerImage();
}

// The window records the new focus before either event, so a LostFocus handler already sees it;
// LostFocus comes before GotFocus.
void Element::SetFocus() {
    if (!CanFocus() || !parent_) return;
    Window& window = TopWindow();
    Element* old = window.Focused();
    if (old == this) return;
    window.SetFocused(this);
    if (old) old->Events().LostFocus.Raise();
    events_.GotFocus.Raise();
}

bool Element::HasFocus() const {
    return parent_ && TopWindow().Focused() == this;
}

void Element::SetCapture() {
    System().SetCapture(*this);
}

void Element::Compose(Surface&, Point, const Rect&) const {}

void Element::Invalidate() {
    if (Shown()) TopWindow().Recompose(WindowRect());
}

void Element::Invalidate(const Rect& area) {
    if (!Shown()) return;
    const Rect whole = WindowRect();
    // The area is in the element's pixels and is cut to its bounds: {-5, 0, 20, 10} in a 100 by 50
    // element at (10, 20) repaints {10, 20, 15, 10}.
    TopWindow().Recompose(Intersect(area.Offset(whole.left, whole.top), whole));
}

}  // namespace bm
