#include "platform/window.h"

#include "platform/window_system.h"

namespace bm {

Window::Window(WindowSystem& system, Rect bounds, Color backColor)
    : DrawingSurface(nullptr, bounds, backColor), system_(system), screen_(Width(), Height()) {
    Element::SetVisible(false);  // shown by Show()
}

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
    if (clip.Empty() || screen_.Width() != Width() || screen_.Height() != Height()) return;
    ComposeTree(*this, {0, 0}, clip);
    if (open_) system_.GetBackend().Present(*this, clip);
}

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

}  // namespace bm
