#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/element.h"

namespace bm {

class QuestionBox;
class Timer;
class Window;

// The hub of the window framework: routes the backend's input to windows and elements, runs the
// event loop, the timers and the modal loops, and hands out the platform's services.
//
// Pointer routing: a press goes to the element under the pointer (the deepest visible one; a
// disabled element or one inside a disabled container gets nothing), which then holds the
// pointer capture until every button is up. While an element holds the capture, every pointer
// event goes to it, with coordinates relative to it (negative or beyond its size outside it).
// SetCapture takes the capture explicitly; it then lasts until ReleaseCapture.
// A release over the element that got the press is followed by Click. A second press of the same
// button on the same element within 500 ms and 2 pixels of the first is a double-click: the
// order is MouseDown, MouseUp, Click, MouseDown, DblClick, MouseUp (no Click for the second).
// The wheel goes to the element under the pointer, or up to the nearest container that listens
// for it.
// Keys go to the focused element of the window they happen in (the window itself when nothing
// shown and enabled has the focus); each ancestor with key preview (the window first) sees them
// before, and may stop them by setting the key code to 0.
// While a window is shown modally, input to the other windows is dropped.
class WindowSystem final : public EventSink {
  public:
    explicit WindowSystem(Backend& backend);
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    Backend& GetBackend() { return backend_; }
    // Whether a press at (x, y) of `window` would move it: it takes input now, and the element
    // there drags its window (Element::DragsWindow).
    bool DragsWindowAt(Window& window, int x, int y) const;

    // Runs the event loop until no window is open.
    void Run();
    // Handles all pending input and due timers without waiting.
    void Pump();
    // The desktop's close request or SIGTERM. Without a handler, every window is closed.
    Event<> QuitRequested;

    // Pointer capture (`SetCapture`, `GetCapture`, `ReleaseCapture`).
    void SetCapture(Element& element);
    Element* GetCapture() const;
    void ReleaseCapture();

    // The manual drag: while it lasts, the element under the pointer is told DragOver (Enter,
    // Over, Leave) and, when the buttons are released, DragDrop; that ends the drag.
    void BeginDrag(Element& source);
    void EndDrag();
    Element* DragSource() const { return dragSource_.Get(); }

    // `GetAsyncKeyState` for the pointer buttons (virtual keys 1 left, 2 right, 4 middle): whether
    // the button is held now or was pressed since the previous query of it, so a click quicker
    // than the polling is still seen once.
    bool GetAsyncKeyState(int virtualKey);
    // `timeGetTime`: the millisecond counter.
    std::int64_t Milliseconds();

    // Services of the backend.
    HighResClock& Clock() { return backend_.Clock(); }
    LocalDateTime LocalTime() { return backend_.LocalTime(); }
    const FontEngine& Fonts() { return backend_.Fonts(); }
    // The display that holds the pointer, where a new window opens.
    Rect Desktop() { return DisplayAt(backend_.PointerAt()); }
    std::vector<Rect> Displays() const { return backend_.Displays(); }
    // The display that holds `at`, or the one nearest to it.
    Rect DisplayAt(Point at) const;
    // Asks the player in the framework's modal box (question_box.h), centred on `owner`, unless
    // the backend has a scripted answer; true for Yes. The owner is in front again afterwards. A
    // close request meanwhile answers No, and is carried out once the asker has gone on.
    bool AskYesNo(Window* owner, const Question& question);
    // Slow work (the hint): `job` runs away from the window, and what it hands back runs later
    // from the event loop, guarded as every handler is. The window never waits for it.
    void RunInBackground(BackgroundJob job) { backend_.RunInBackground(std::move(job)); }

    // For windows, elements and timers.
    void WindowOpened(Window& window);
    void WindowClosed(Window& window);
    void RaiseWindow(Window& window);
    // The open windows from the back to the front.
    const std::vector<Window*>& OpenWindows() const { return open_; }
    void RunModal(Window& window);
    void AddTimer(Timer& timer);
    void RemoveTimer(Timer& timer);
    void UpdatePointerImage();

    void Deliver(const InputEvent& event) override;
    void Arrive(const Arrival& arrival) override;

  private:
    struct Press {
        ElementRef element;
        int button = 0;
        std::int64_t timeMs = 0;
        Point desktop;
    };

    void PumpOnce(bool block);
    void FireDueTimers();
    int MsUntilNextTimer();
    bool Accepts(const Window* window) const;
    Element* HitTest(Window& window, int x, int y) const;
    Point RelativeTo(const Element& element, Point desktop) const;
    void PointerMove(const InputEvent& event, Point desktop);
    void PointerDown(const InputEvent& event, Point desktop);
    void PointerUp(const InputEvent& event, Point desktop);
    void Wheel(const InputEvent& event, Point desktop);
    void DragMove(Window& window, Point at);
    void Drop(Window& window, Point at);
    void Key(const InputEvent& event);
    void Quit();
    void CloseRequest(Window* window);
    void ShowPointerFor(Window& window, Element* element);
    // Runs an event handler; an exception never escapes into the event loop. Each kind of
    // exception is reported once on stderr, so a failing handler is seen without a flood.
    template <class F>
    void Guarded(F&& handler);
    void ReportSwallowed(const std::string& kind, const char* what);

    Backend& backend_;
    std::vector<Window*> open_;
    std::vector<Window*> modal_;
    std::vector<Timer*> timers_;
    ElementRef capture_;
    bool captureImplicit_ = false;
    int heldButtons_ = 0;
    int pressedSinceQuery_ = 0;  // buttons pressed since GetAsyncKeyState last asked about them
    std::optional<Press> lastPress_;
    ElementRef pressTarget_;
    bool pressWasDouble_ = false;
    ElementRef dragSource_;
    ElementRef dragOver_;
    ElementRef dragStart_;  // under the pointer when the drag began, until its first report
    Window* pointerWindow_ = nullptr;
    Point pointerAt_;
    std::set<std::string> swallowedKinds_;
    std::vector<QuestionBox*> questions_;  // the boxes asking now, the innermost last
    bool quitPending_ = false;             // a close request came while a question was up
};

}  // namespace bm
