/*
 * Turns backend events into calls on window and element handlers, and drives the loops that wait
 * for those events. PumpOnce fires due timers, lets the backend wait and hand its events to
 * Deliver, then fires timers again; Run and RunModal repeat this until their windows are closed.
 * Deliver drops input for windows that are closed or blocked by a modal one, and passes the rest
 * to a method for its kind, which picks a target by capture, hit test or focus. Handlers run
 * inside Guarded and may close windows, end drags or destroy elements, so state is re-read after
 * them.
 */
#include "platform/window_system.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <typeinfo>

#include "platform/question_box.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace bm {
namespace {

constexpr std::int64_t kDoubleClickMs = 500;
constexpr int kDoubleClickDistance = 2;

// Whether the element and every container above it take input.
bool EnabledChain(const Element* element) {
    // The walk starts at the element itself, so one disabled container anywhere above it is enough
    // to refuse. A null element passes, as the loop does not run.
    for (const Element* e = element; e; e = e->Parent())
        if (!e->Enabled()) return false;
    return true;
}

// The readable name of an exception's type.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer that the caller must free, hence std::free as the
    // deleter. When demangling fails, the raw type name is returned instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

// Callers continue after a handler that threw, as if it had returned. Catching by reference keeps
// the dynamic type, so typeid names the derived exception and not std::exception.
template <class F>
void WindowSystem::Guarded(F&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ReportSwallowed(TypeName(typeid(e)), e.what());
    } catch (...) {
        ReportSwallowed("an exception of unknown type", "");
    }
}

void WindowSystem::Arrive(const Arrival& arrival) {
    Guarded(arrival);
}

// The set is keyed by the type name alone: a second exception of the same type is not printed,
// even when its message differs.
void WindowSystem::ReportSwallowed(const std::string& kind, const char* what) {
    if (!swallowedKinds_.insert(kind).second) return;
    std::fprintf(stderr, "brindlemoss: an event handler failed with %s%s%s (reported once)\n",
                 kind.c_str(), *what ? ": " : "", what);
}

WindowSystem::WindowSystem(Backend& backend) : backend_(backend) {}

WindowSystem::~WindowSystem() = default;

// --- Loop

void WindowSystem::Run() {
    while (!open_.empty()) PumpOnce(true);
}

void WindowSystem::Pump() {
    PumpOnce(false);
}

void WindowSystem::RunModal(Window& window) {
    // Modal windows nest as a stack. Accepts lets input through to the last one only, so a modal
    // window opened from another blocks it until the inner loop ends.
    modal_.push_back(&window);
    // The windows below hear nothing now, not even the release of a press that opened this one:
    // that press ends here, as a desktop cancels the capture when a modal window appears.
    if (const Element* held = capture_.Get(); held && &held->TopWindow() != &window) {
        ReleaseCapture();
        pressTarget_ = nullptr;
        pressWasDouble_ = false;
    }
    // However the loop ends (a headless loop with nothing left to do throws), the other windows
    // hear again.
    struct Unblock {
        std::vector<Window*>& modal;
        Window* window;
        // Removes the window by value instead of popping the last entry, so the right one goes
        // wherever it stands in the stack.
        ~Unblock() { modal.erase(std::remove(modal.begin(), modal.end(), window), modal.end()); }
    } unblock{modal_, &window};
    while (window.IsOpen()) PumpOnce(true);
}

// Firing before the wait lets MsUntilNextTimer work from up-to-date due times; firing after it
// serves timers that came due during the wait without needing another pass.
void WindowSystem::PumpOnce(bool block) {
    FireDueTimers();
    backend_.WaitEvents(block ? MsUntilNextTimer() : 0, *this);
    FireDueTimers();
    // A close request that came during a question waits here until no box is left. The loops that
    // run while a box is up pass through this test too, and leave the request pending.
    if (quitPending_ && questions_.empty()) {
        // Cleared before Quit, because a quit handler may pump events itself and would otherwise
        // carry out the same request again.
        quitPending_ = false;
        Quit();
    }
}

// Keeps a plain pointer, so a timer has to be removed before it is destroyed. Due timers fire in
// the order they were added, not by due time.
void WindowSystem::AddTimer(Timer& timer) {
    timers_.push_back(&timer);
}

void WindowSystem::RemoveTimer(Timer& timer) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
}

void WindowSystem::FireDueTimers() {
    const std::int64_t now = Milliseconds();
    // A tick handler may create or destroy timers: walk a copy and recheck membership.
    const std::vector<Timer*> timers = timers_;
    for (Timer* timer : timers) {
        // Compares the pointer without following it, since an earlier handler in this pass may
        // have destroyed the timer. Timers added during the pass are not in the copy and wait for
        // the next one.
        if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
        if (timer->Running() && timer->DueAt() <= now) Guarded([&] { timer->Fire(now); });
    }
}

// Returns -1 when no timer is running, and 0 for one already overdue. The upper bound of 1 << 30
// ms, about 12 days, keeps the difference within an int.
int WindowSystem::MsUntilNextTimer() {
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    for (const Timer* timer : timers_)
        if (timer->Running()) next = std::min(next, timer->DueAt());
    if (next == std::numeric_limits<std::int64_t>::max()) return -1;
    return static_cast<int>(std::clamp<std::int64_t>(next - Milliseconds(), 0, 1 << 30));
}

std::int64_t WindowSystem::Milliseconds() {
    HighResClock& clock = backend_.Clock();
    // Divides by the ticks in a millisecond: at a frequency of 10,000,000 that is 10,000, so a
    // counter of 25,000,000 gives 2500. The frequency must be at least 1000, or the divisor is
    // zero.
    return clock.Counter() / (clock.Frequency() / 1000);
}

void WindowSystem::WindowOpened(Window& window) {
    // The end of open_ is the front of the z-order. The window is listed before the backend shows
    // it, so that Accepts lets its first events through.
    open_.push_back(&window);
    backend_.ShowWindow(window);
}

void WindowSystem::WindowClosed(Window& window) {
    open_.erase(std::remove(open_.begin(), open_.end(), &window), open_.end());
    // This is a plain pointer that UpdatePointerImage follows later, so it must not outlast the
    // window. A capture held by an element of the window is given up for the same reason.
    if (pointerWindow_ == &window) pointerWindow_ = nullptr;
    if (Element* captor = capture_.Get(); captor && &captor->TopWindow() == &window)
        ReleaseCapture();
    backend_.HideWindow(window);
}

void WindowSystem::RaiseWindow(Window& window) {
    const auto it = std::find(open_.begin(), open_.end(), &window);
    // A window that is not open is left alone, so AskYesNo can ask for its owner to be raised even
    // when that was closed while the box was up.
    if (it == open_.end()) return;
    open_.erase(it);
    open_.push_back(&window);
    backend_.RaiseWindow(window);
}

Rect WindowSystem::DisplayAt(Point at) const {
    const std::vector<Rect> displays = backend_.Displays();
    Rect nearest;
    long long nearestDistance = -1;
    for (const Rect& display : displays) {
        // The clamp finds the display's closest pixel, so the distance is 0 for a point inside.
        // With left 0 and Right() 1920, x = 2000 clamps to 1919 and dx is 81. On a tie the display
        // listed first wins; with no displays the result is a default Rect.
        const long long dx = at.x - std::clamp(at.x, display.left, display.Right() - 1);
        const long long dy = at.y - std::clamp(at.y, display.top, display.Bottom() - 1);
        if (nearestDistance < 0 || dx * dx + dy * dy < nearestDistance) {
            nearest = display;
            nearestDistance = dx * dx + dy * dy;
        }
    }
    return nearest;
}

bool WindowSystem::AskYesNo(Window* owner, const Question& question) {
    // The question is modal: the buttons held before it no longer belong to anyone.
    ReleaseCapture();
    heldButtons_ = 0;
    // A scripted answer returns before a box exists: nothing enters questions_, and the owner is
    // not raised.
    if (const std::optional<bool> scripted = backend_.ScriptedAnswer(question)) return *scripted;
    QuestionBox box(*this, question);
    box.PlaceOver(owner);
    // However the box ends (a headless loop with nothing left to do throws), it is no longer up.
    struct Up {
        std::vector<QuestionBox*>& boxes;
        QuestionBox* box;
        Up(std::vector<QuestionBox*>& up, QuestionBox* b) : boxes(up), box(b) {
            boxes.push_back(box);
        }
        // `up` is declared after `box` and so destroyed before it, which takes the pointer out of
        // questions_ while the box still exists.
        ~Up() { std::erase(boxes, box); }
    } up{questions_, &box};
    const bool yes = box.Ask();
    if (owner) RaiseWindow(*owner);
    return yes;
}

// --- Capture, drag, polling

void WindowSystem::SetCapture(Element& element) {
    capture_ = &element;
    // Marks the capture as explicit, even when the element already held it through a press, so
    // that PointerUp does not release it with the last button.
    captureImplicit_ = false;
    backend_.CaptureChanged(true);
}

Element* WindowSystem::GetCapture() const {
    return capture_.Get();
}

void WindowSystem::ReleaseCapture() {
    // Read before the reference is cleared, so the backend hears of a release only when an element
    // really held the capture.
    const bool held = capture_.Get() != nullptr;
    capture_ = nullptr;
    captureImplicit_ = false;
    if (held) backend_.CaptureChanged(false);
}

void WindowSystem::BeginDrag(Element& source) {
    dragSource_ = &source;
    // Nothing has been told of the drag yet, so the first report to the element under the pointer
    // is Enter, even if the drag began there.
    dragOver_ = nullptr;
    // Where the pointer is as the drag begins: a first report from elsewhere tells that element
    // the drag has left it.
    dragStart_ = pointerWindow_ ? HitTest(*pointerWindow_, pointerAt_.x, pointerAt_.y) : nullptr;
}

void WindowSystem::EndDrag() {
    dragSource_ = nullptr;
    dragOver_ = nullptr;
    dragStart_ = nullptr;
}

bool WindowSystem::GetAsyncKeyState(int virtualKey) {
    const int button = virtualKey == 1   ? kLeftButton
                       : virtualKey == 2 ? kRightButton
                       : virtualKey == 4 ? kMiddleButton
                                         : 0;
    if (button == 0) return false;
    // Reading uses up the remembered press for this button alone. After a quick click between two
    // queries, the first query returns true and the next false.
    const bool pressed = (pressedSinceQuery_ & button) != 0;
    pressedSinceQuery_ &= ~button;
    return backend_.ButtonHeld(button) || pressed;
}

// --- Routing

void WindowSystem::Deliver(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::Quit) {
        // The player wants to leave now: every question up is answered No, as its close button
        // would, and its asker goes on with that answer before the close request is carried out.
        if (!questions_.empty()) {
            quitPending_ = true;
            // Copied because answering a box ends its question, which takes it out of questions_
            // during the walk.
            const std::vector<QuestionBox*> up = questions_;
            for (QuestionBox* box : up) Guarded([&] { box->CloseRequested.Raise(); });
            return;
        }
        return Quit();
    }
    if (event.kind == Kind::Close) return CloseRequest(event.window);
    // Quit and Close are handled above this filter, so a modal window blocks input to the others
    // but not a request to close them.
    if (!Accepts(event.window)) return;
    const Point desktop{event.window->Left() + event.x, event.window->Top() + event.y};
    switch (event.kind) {
        case Kind::PointerMove:
            return PointerMove(event, desktop);
        case Kind::PointerDown:
            return PointerDown(event, desktop);
        case Kind::PointerUp:
            return PointerUp(event, desktop);
        case Kind::Wheel:
            return Wheel(event, desktop);
        default:
            return Key(event);
    }
}

bool WindowSystem::DragsWindowAt(Window& window, int x, int y) const {
    if (!Accepts(&window)) return false;
    const Element* hit = HitTest(window, x, y);
    return hit && hit->Enabled() && hit->DragsWindow();
}

bool WindowSystem::Accepts(const Window* window) const {
    if (!window || std::find(open_.begin(), open_.end(), window) == open_.end()) return false;
    return modal_.empty() || modal_.back() == window;
}

// Descends one level at a time and does not return null, as the window itself is the fallback.
// Enabled is not tested: a disabled element still covers what lies behind it, and the callers then
// drop the event.
Element* WindowSystem::HitTest(Window& window, int x, int y) const {
    Element* hit = &window;
    Point at{x, y};
    for (;;) {
        Element* next = nullptr;
        const auto& children = hit->Children();
        // Children are stored back to front, so the reverse walk finds the topmost first.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Element* child = *it;
            if (child->Visible() && child->TakesPointer() && child->Bounds().Contains(at.x, at.y) &&
                child->HitsAt(at.x - child->Left(), at.y - child->Top())) {
                next = child;
                break;
            }
        }
        if (!next) return hit;
        // Makes the point relative to the child: (50, 40) over a child at (30, 10) becomes (20,
        // 30).
        at = {at.x - next->Left(), at.y - next->Top()};
        hit = next;
    }
}

Point WindowSystem::RelativeTo(const Element& element, Point desktop) const {
    const Window& window = element.TopWindow();
    const Rect r = element.WindowRect();
    // For a window at (400, 200) and an element at (60, 80) in it, the desktop point (500, 300)
    // becomes (40, 20). Positions are read at the time of the call, so a window moved by a handler
    // is accounted for.
    return {desktop.x - window.Left() - r.left, desktop.y - window.Top() - r.top};
}

void WindowSystem::PointerMove(const InputEvent& event, Point desktop) {
    // A move carries the whole set of held buttons and replaces the old one, while a press or
    // release changes just its own bit.
    heldButtons_ = event.button;
    pointerWindow_ = event.window;
    pointerAt_ = {event.x, event.y};
    if (dragSource_.Get()) return DragMove(*event.window, {event.x, event.y});
    Element* target = capture_.Get();
    if (!target) target = HitTest(*event.window, event.x, event.y);
    ShowPointerFor(*event.window, target);
    if (!EnabledChain(target)) return;
    const Point at = RelativeTo(*target, desktop);
    Guarded([&] { target->Events().MouseMove.Raise({event.button, event.shift, at.x, at.y}); });
}

void WindowSystem::PointerDown(const InputEvent& event, Point desktop) {
    heldButtons_ |= event.button;
    pointerWindow_ = event.window;
    pointerAt_ = {event.x, event.y};
    // Recorded before the target is checked, so GetAsyncKeyState also sees presses on disabled
    // elements.
    pressedSinceQuery_ |= event.button;
    Element* target = capture_.Get();
    if (!target) target = HitTest(*event.window, event.x, event.y);
    if (!EnabledChain(target)) return;
    // An existing capture stays as it is: a second button pressed during a press goes to the same
    // element.
    if (!capture_.Get()) {
        capture_ = target;
        captureImplicit_ = true;
        backend_.CaptureChanged(true);
    }
    pressTarget_ = target;
    // Focus and mouse handlers may destroy the target, so the reference is checked before the raw
    // pointer is used again.
    const ElementRef ref = target;
    if (target->CanFocus()) Guarded([&] { target->SetFocus(); });
    if (!ref.Get()) return;
    // Both limits are inclusive. Presses at 1000 ms on (200, 100) and at 1450 ms on (202, 99) make
    // a double-click: 450 ms, 2 and 1 pixels apart.
    const bool isDouble = lastPress_ && lastPress_->element.Get() == target &&
                          lastPress_->button == event.button &&
                          event.timeMs - lastPress_->timeMs <= kDoubleClickMs &&
                          std::abs(desktop.x - lastPress_->desktop.x) <= kDoubleClickDistance &&
                          std::abs(desktop.y - lastPress_->desktop.y) <= kDoubleClickDistance;
    pressWasDouble_ = isDouble;
    // Forgetting the press after a double-click makes a quick third press count as a first one,
    // not as another double-click.
    if (isDouble)
        lastPress_.reset();
    else
        lastPress_ = Press{target, event.button, event.timeMs, desktop};
    // Every press is a press; the double-click follows for the elements that listen for one.
    const Point at = RelativeTo(*target, desktop);
    Guarded([&] {
        target->Events().MouseDown.Raise({event.button, event.shift, at.x, at.y, isDouble});
    });
    if (isDouble && ref.Get()) Guarded([&] { target->Events().DblClick.Raise(); });
}

void WindowSystem::PointerUp(const InputEvent& event, Point desktop) {
    heldButtons_ &= ~event.button;
    if (dragSource_.Get()) {
        // A release that ends a drag raises DragDrop in place of MouseUp and Click.
        Drop(*event.window, {event.x, event.y});
    } else {
        Element* target = capture_.Get();
        if (!target) target = HitTest(*event.window, event.x, event.y);
        if (EnabledChain(target)) {
            const ElementRef ref = target;
            const Point at = RelativeTo(*target, desktop);
            Guarded([&] {
                target->Events().MouseUp.Raise({event.button, event.shift, at.x, at.y});
            });
            // The reference is tested before the target's size is read, as MouseUp may have
            // destroyed it. The capture brings releases from outside here too: on an element 80
            // wide, a release at x = 85 gives MouseUp but no Click.
            const bool clicked = !pressWasDouble_ && ref.Get() && pressTarget_.Get() == target &&
                                 Rect{0, 0, target->Width(), target->Height()}.Contains(at.x, at.y);
            if (clicked) Guarded([&] { target->Events().Click.Raise(); });
        }
    }
    if (heldButtons_ == 0) {
        pressTarget_ = nullptr;
        pressWasDouble_ = false;
        if (captureImplicit_) ReleaseCapture();
    }
}

void WindowSystem::Wheel(const InputEvent& event, Point desktop) {
    // The wheel ignores the capture. The enabled check below starts at the container that listens,
    // so a disabled child without a wheel handler does not block it.
    Element* target = HitTest(*event.window, event.x, event.y);
    while (target && !target->Events().MouseWheel.Connected()) target = target->Parent();
    if (!target || !EnabledChain(target)) return;
    const Point at = RelativeTo(*target, desktop);
    Guarded([&] { target->Events().MouseWheel.Raise({event.notches, at.x, at.y}); });
}

void WindowSystem::DragMove(Window& window, Point at) {
    Element* over = HitTest(window, at.x, at.y);
    Element* previous = dragOver_.Get();
    Element* source = dragSource_.Get();
    const Point desktop{window.Left() + at.x, window.Top() + at.y};
    // On the first report the element where the drag began stands in for the previous one.
    // Beginning on A and moving to B gives A Leave, B Enter, then B Over on further moves.
    Element* left = previous ? previous : dragStart_.Get();
    dragStart_ = nullptr;
    if (left && left != over) {
        const Point rel = RelativeTo(*left, desktop);
        Guarded([&] { left->Events().DragOver.Raise({source, rel.x, rel.y, DragState::Leave}); });
        // The leave may have ended the drag.
        if (!dragSource_.Get()) return;
    }
    const DragState state = previous == over ? DragState::Over : DragState::Enter;
    dragOver_ = over;
    const Point rel = RelativeTo(*over, desktop);
    Guarded([&] { over->Events().DragOver.Raise({source, rel.x, rel.y, state}); });
}

void WindowSystem::Drop(Window& window, Point at) {
    Element* over = HitTest(window, at.x, at.y);
    Element* source = dragSource_.Get();
    // Ends the drag before the handler runs, so the handler may begin a new one without it being
    // wiped. The source is read first because this clears it.
    EndDrag();
    const Point rel = RelativeTo(*over, {window.Left() + at.x, window.Top() + at.y});
    Guarded([&] { over->Events().DragDrop.Raise({source, rel.x, rel.y, DragState::Over}); });
}

void WindowSystem::Key(const InputEvent& event) {
    Window& window = *event.window;
    Element* focused = window.Focused();
    // A hidden or disabled focus holder takes no keys; the window still does (its Escape).
    if (!focused || !focused->Shown() || !EnabledChain(focused)) focused = &window;
    if (!EnabledChain(focused)) return;
    // The chain from the window down to the focused element.
    std::vector<ElementRef> chain;
    // Inserting at the front puts the window first and the focused element last. References are
    // kept because a handler early in the chain may destroy an element further down.
    for (Element* e = focused; e; e = e->Parent()) chain.insert(chain.begin(), e);
    KeyArgs keys{event.keyCode, event.shift};
    CharArgs character{event.character};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        Element* e = chain[i].Get();
        if (!e) return;
        const bool last = i + 1 == chain.size();
        // Ancestors without key preview are skipped; the last element gets the key regardless.
        if (!last && !e->KeyPreview()) continue;
        ElementEvents& events = e->Events();
        Guarded([&] {
            if (event.kind == InputEvent::Kind::KeyDown)
                events.KeyDown.Raise(keys);
            else if (event.kind == InputEvent::Kind::KeyUp)
                events.KeyUp.Raise(keys);
            else
                events.KeyPress.Raise(character);
        });
        const bool stopped =
            event.kind == InputEvent::Kind::Character ? character.keyAscii == 0 : keys.keyCode == 0;
        if (stopped) return;
    }
}

void WindowSystem::CloseRequest(Window* window) {
    if (!window || std::find(open_.begin(), open_.end(), window) == open_.end()) return;
    // Without a handler it is the program's close request, held like one while a question is up.
    if (!window->CloseRequested.Connected()) return Deliver({.kind = InputEvent::Kind::Quit});
    Guarded([&] { window->CloseRequested.Raise(); });
}

void WindowSystem::Quit() {
    if (QuitRequested.Connected()) {
        Guarded([&] { QuitRequested.Raise(); });
        return;
    }
    // Closing a window removes it from open_, so the loop walks a copy.
    const std::vector<Window*> open = open_;
    for (Window* window : open) window->Close();
}

// --- Pointer images

void WindowSystem::UpdatePointerImage() {
    // Lets the image follow a change in the elements while the pointer rests, using the position
    // of the last pointer event.
    if (!pointerWindow_) return;
    Element* target = capture_.Get();
    if (!target) target = HitTest(*pointerWindow_, pointerAt_.x, pointerAt_.y);
    ShowPointerFor(*pointerWindow_, target);
}

void WindowSystem::ShowPointerFor(Window& window, Element* element) {
    // The nearest element up the tree that names a pointer decides; a disabled one defers to its
    // container.
    for (Element* e = element; e; e = e->Parent()) {
        if (!e->Enabled() || e->MousePointer() == PointerShape::Default) continue;
        const PointerImage* image =
            e->MousePointer() == PointerShape::Custom ? e->MouseIcon().get() : nullptr;
        // A custom pointer without an image counts as unset, and the search goes on in the
        // container. If no element decides, the arrow is shown.
        if (e->MousePointer() == PointerShape::Custom && !image) continue;
        return backend_.SetPointer(window, e->MousePointer(), image);
    }
    backend_.SetPointer(window, PointerShape::Arrow, nullptr);
}

}  // namespace bm
