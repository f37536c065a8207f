#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/background_work.h"
#include "platform/clock.h"
#include "platform/display_modes.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/pointer.h"
#include "util/local_date_time.h"

namespace bm {

class Window;

// One input happening, as a backend reports it to the window system.
struct InputEvent {
    // Quit: the desktop asks the program to end (SIGTERM, SIGINT). Close: it asks one window to
    // close (the window manager's close button, or another program destroyed the window).
    enum class Kind {
        PointerMove,
        PointerDown,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Character,
        Quit,
        Close
    };
    Kind kind = Kind::PointerMove;
    Window* window = nullptr;  // the window it happened in (none for Quit)
    int x = 0;                 // pointer position in that window's pixels
    int y = 0;
    int button = 0;           // Down/Up: the button; Move: every button held
    int shift = 0;            // ShiftMask
    int keyCode = 0;          // KeyDown/KeyUp: the virtual key number
    int character = 0;        // Character: its code page 932 code (0x82A0 for "あ")
    std::int64_t timeMs = 0;  // the millisecond counter when it happened
    int notches = 0;          // Wheel: notches away from the user (up) positive
};

class EventSink {
  public:
    virtual void Deliver(const InputEvent& event) = 0;
    // What a background job handed back, run on the loop's thread.
    virtual void Arrive(const Arrival& arrival) = 0;

  protected:
    ~EventSink() = default;
};

enum class MessageIcon { None, Information, Question, Warning, Error };

// A question the player answers Yes or No. Every word comes from the caller, who knows the
// player's language.
struct Question {
    std::u16string title;
    std::u16string text;
    MessageIcon icon = MessageIcon::None;
    std::u16string yes;  // the buttons' captions
    std::u16string no;
};

// What the window framework needs from the operating system. Two implementations: SDL2 for the
// game, headless for tests and the developer tool; the executable picks one by what it links.
// The size the desktop asks for, as the player's settings name it.
inline constexpr int kAutomaticSizePercent = 0;

class Backend {
  public:
    virtual ~Backend() = default;

    // Windows. The framework composes each window's screen image; the backend only shows it.
    virtual void ShowWindow(Window& window) = 0;
    virtual void HideWindow(Window& window) = 0;
    // Puts a shown window in front of the others and gives it the keyboard.
    virtual void RaiseWindow(Window& window) = 0;
    // The window's position, size or caption changed.
    virtual void WindowChanged(Window& window) = 0;
    // These areas of the window's screen image changed; they reach the screen together.
    virtual void Present(Window& window, std::span<const Rect> areas) = 0;
    // The pointer image to show over the window; `image` is set for PointerShape::Custom.
    virtual void SetPointer(Window& window, PointerShape shape, const PointerImage* image) = 0;
    // An element holds the pointer capture (or no longer does): deliver pointer events from
    // outside the windows too.
    virtual void CaptureChanged(bool held) = 0;
    // The rectangle of every display on the desktop, the primary one first.
    virtual std::vector<Rect> Displays() const = 0;
    // Where the pointer stands on the desktop.
    virtual Point PointerAt() = 0;
    // The interactive move: the window follows the pointer until the buttons are released.
    virtual void DragWindow(Window& window) = 0;
    // A backend that answers questions itself (a test's script) returns the answer, true for
    // Yes; otherwise the framework shows its own box and the player answers.
    virtual std::optional<bool> ScriptedAnswer(const Question&) { return std::nullopt; }

    // Waits up to timeoutMs (negative: without limit) for input, then delivers everything that
    // is pending to the sink. Uses no processor time while it waits.
    virtual void WaitEvents(int timeoutMs, EventSink& sink) = 0;
    // Runs `job` away from the event loop; what it hands back reaches the sink's Arrive from a
    // later wait, as an event: the window never waits for it. SDL runs it on a worker thread
    // whose result wakes the wait; headless runs it once every input queued before it has been
    // delivered, so a test is reproducible.
    virtual void RunInBackground(BackgroundJob job) = 0;
    // Whether the pointer button (mask bit) is held now.
    virtual bool ButtonHeld(int button) = 0;

    // Services.
    virtual HighResClock& Clock() = 0;
    virtual LocalDateTime LocalTime() = 0;
    virtual const FontEngine& Fonts() = 0;
    // Starts playing a wave file image and returns at once; while an earlier sound still plays
    // the request is dropped. The bytes are kept until the playback has ended.
    virtual void PlayWave(std::shared_ptr<const std::vector<std::uint8_t>> wave) = 0;
    // The modes of the primary display: listed, read and changed.
    virtual DisplayModeService& DisplayModes() = 0;

    // The size the windows are shown at, in percent of their pixels (pixel_scale.h).
    virtual int SizePercent() const = 0;
    // Whether the screen's work area holds the program's largest window at `percent`;
    // kAutomaticSizePercent, the desktop's own size, always fits.
    virtual bool SizeFits(int percent) const = 0;
    // Shows every window at `percent` (kAutomaticSizePercent: the desktop's) from now on; the
    // shown ones are resized at once.
    virtual void SetSizePercent(int percent) = 0;
};

}  // namespace bm
