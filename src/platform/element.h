#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/pointer.h"
#include "platform/raster/surface.h"

namespace bm {

class Window;
class WindowSystem;

// What the window system tells an element. Containers connect handlers to these; a custom
// control connects its own handlers in its constructor. All are raised synchronously on the one
// user-interface thread.
struct ElementEvents {
    Event<const MouseArgs&> MouseDown;
    Event<const MouseArgs&> MouseUp;
    Event<const MouseArgs&> MouseMove;
    Event<> Click;     // a release over the element that got the press
    Event<> DblClick;  // the second press of a double-click, right after its MouseDown
    // The wheel turned over the element, or over a child that does not listen for it.
    Event<const WheelArgs&> MouseWheel;
    Event<KeyArgs&> KeyDown;
    Event<KeyArgs&> KeyUp;
    Event<CharArgs&> KeyPress;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<const DragArgs&> DragOver;
    Event<const DragArgs&> DragDrop;
    Event<> Resize;
};

// Where ZOrder puts an element among its siblings.
enum class ZPosition { Front, Back };

// A child element of a window, or the window itself (the root of its tree). Position and size are
// pixels in the parent's client area (for a window: on the desktop). An element registers with
// its parent when constructed and leaves it when destroyed; later siblings lie above earlier ones.
class Element {
  public:
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width; }
    int Height() const { return bounds_.height; }
    Rect Bounds() const { return bounds_; }
    // Moves and sizes the element in one operation; a negative size counts as 0.
    virtual void Move(int left, int top, int width, int height);
    void SetLeft(int left) { Move(left, Top(), Width(), Height()); }
    void SetTop(int top) { Move(Left(), top, Width(), Height()); }
    void SetWidth(int width) { Move(Left(), Top(), width, Height()); }
    void SetHeight(int height) { Move(Left(), Top(), Width(), height); }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    // A disabled element gets no pointer or key input.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const std::u16string& Tag() const { return tag_; }
    void SetTag(std::u16string tag) { tag_ = std::move(tag); }
    // The element's number in its control array, or -1.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    Element* Parent() const { return parent_; }
    const std::vector<Element*>& Children() const { return children_; }
    Window& TopWindow();
    const Window& TopWindow() const;
    WindowSystem& System() const;
    // Front puts the element above its siblings, Back below them.
    void ZOrder(ZPosition position = ZPosition::Front);
    // The element's rectangle in its window's pixels.
    Rect WindowRect() const;
    // Whether the element and all its ancestors are visible.
    bool Shown() const;

    // Pointer image over this element. Default shows the parent's; Custom shows MouseIcon.
    PointerShape MousePointer() const { return pointer_; }
    void SetMousePointer(PointerShape shape);
    const std::shared_ptr<const PointerImage>& MouseIcon() const { return icon_; }
    void SetMouseIcon(std::shared_ptr<const PointerImage> icon);

    // Whether pointer input can land on this element (a shape outline lets it through).
    virtual bool TakesPointer() const { return true; }
    // Whether a pointer at (x, y) of the element, inside its rectangle, lands on it; a shaped
    // element lets the pointer through outside its shape.
    virtual bool HitsAt(int, int) const { return true; }
    // Focus and pointer capture (see WindowSystem).
    virtual bool CanFocus() const { return false; }
    void SetFocus();
    bool HasFocus() const;
    void SetCapture();

    // With key preview, this element sees the keys of its focused descendants first.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }

    // A press on this element moves its window (a title strip); the window system's
    // DragsWindowAt tells the desktop so, where the desktop moves windows itself.
    bool DragsWindow() const { return dragsWindow_; }
    void SetDragsWindow(bool on) { dragsWindow_ = on; }

    ElementEvents& Events() { return events_; }
    // A token that expires when the element is destroyed (see ElementRef).
    std::weak_ptr<char> Life() const { return life_; }

    // Paints the element's own look (not its children) at `origin` of the window's screen image,
    // touching only pixels inside `clip`. Called by the window's compositing.
    virtual void Compose(Surface& screen, Point origin, const Rect& clip) const;
    // Shows the element's current look on the screen: its window recomposes its rectangle.
    void Invalidate();
    // The same for one area of the element (element pixels).
    void Invalidate(const Rect& area);

  protected:
    // A window passes nullptr; every other element its container.
    explicit Element(Element* parent, Rect bounds = {});
    // Called after the size changed, before Resize is raised.
    virtual void Resized() {}

  private:
    friend class Window;
    void Detach(Element* child);

    Element* parent_;
    std::vector<Element*> children_;
    Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    bool keyPreview_ = false;
    bool dragsWindow_ = false;
    int index_ = -1;
    std::u16string tag_;
    PointerShape pointer_ = PointerShape::Default;
    std::shared_ptr<const PointerImage> icon_;
    ElementEvents events_;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

// A reference to an element that reads as null once the element is gone, so the window system
// never touches an element a handler has destroyed.
class ElementRef {
  public:
    ElementRef() = default;
    ElementRef(Element* element)  // NOLINT: converting on purpose
        : element_(element), life_(element ? element->Life() : std::weak_ptr<char>()) {}
    Element* Get() const { return life_.expired() ? nullptr : element_; }

  private:
    Element* element_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace bm
