#pragma once

#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless_display_modes.h"
#include "platform/input.h"
#include "util/virtual_clock.h"

namespace bm {

// The backend without an operating-system window: tests and the developer tool inject input and
// read every window's screen image (Window::Screen). Its clock is virtual: waits finish at once,
// and the event loop's waits for a timer advance it to the timer.
class HeadlessBackend final : public Backend {
  public:
    explicit HeadlessBackend(const FontEngine& fonts, Rect desktop = {0, 0, 1024, 768});

    // --- Input, queued in order and delivered by the next Pump or loop turn. Coordinates are the
    // window's pixels where it stands when the input is queued; each event carries the virtual
    // millisecond counter of that moment. Held buttons follow the presses and releases.
    void MovePointer(Window& window, int x, int y);
    void PressButton(Window& window, int x, int y, int button = kLeftButton, int shift = 0);
    void ReleaseButton(Window& window, int x, int y, int button = kLeftButton, int shift = 0);
    // Press and release at one place.
    void ClickAt(Window& window, int x, int y, int button = kLeftButton);
    // Turns the wheel over (x, y): notches away from the user (up) positive.
    void TurnWheel(Window& window, int x, int y, int notches);
    void PressKey(Window& window, int keyCode, int shift = 0);
    void ReleaseKey(Window& window, int keyCode, int shift = 0);
    void TypeCharacter(Window& window, int code);
    // The desktop's close request for the program (SIGTERM), or for one window.
    void RequestQuit();
    void RequestClose(Window& window);
    // Input queued and not yet delivered, or a background job not yet run.
    bool HasPendingInput() const { return !queue_.empty() || !jobs_.empty(); }

    // The next this many background jobs fail to start: RunInBackground throws, as the worker
    // does when no thread can be started.
    int failingJobStarts = 0;

    // The desktop of several displays, the primary first (one, `desktop`, unless set).
    void SetDisplays(std::vector<Rect> displays) { displays_ = std::move(displays); }
    // The pointer stands at this desktop pixel, as after a move over no window of ours.
    void PlacePointer(Point desktop) { pointer_ = desktop; }

    // Pointer-button polling: from virtual millisecond `atMs` on, the held buttons are `buttons`.
    void ScheduleHeldButtons(std::int64_t atMs, int buttons);

    // Called when a blocking loop has nothing left to do (a modal window waiting for input);
    // it should queue input or close windows. Without it, such a loop throws.
    std::function<void()> onIdle;

    // Told of every present of a window: the areas it shows anew together, e.g. each frame drawn
    // straight to the screen.
    std::function<void(Window&, std::span<const Rect>)> onPresent;

    // Answers for the Yes/No questions, used in order (No once they run out); every question
    // asked is recorded.
    std::deque<bool> answers;
    // Set, a question with no answer queued comes up in the framework's own box instead, to be
    // answered by input like any window (onIdle sees it open).
    bool askInBoxes = false;
    using Question = bm::Question;
    std::vector<Question> questions;
    // Called as each question is asked, before it is answered (a test may change the world).
    std::function<void(const Question&)> onQuestion;

    // What the windows show of the pointer, and the capture state the backend was told.
    PointerShape PointerOver(const Window& window) const;
    bool CaptureHeld() const { return captureHeld_; }
    int DragWindowCalls() const { return dragWindowCalls_; }
    // Waves that started playing (dropped requests are not listed).
    const std::vector<std::shared_ptr<const std::vector<std::uint8_t>>>& PlayedWaves() const {
        return played_;
    }

    VirtualClock& Virtual() { return clock_; }
    void SetLocalTime(const LocalDateTime& time) { localTime_ = time; }
    // The display modes it offers, and the changes asked of it.
    HeadlessDisplayModes& Displays() { return displayModes_; }

    // Backend
    void ShowWindow(Window&) override {}
    void HideWindow(Window&) override {}
    void RaiseWindow(Window&) override {}
    void WindowChanged(Window&) override {}
    void Present(Window& window, std::span<const Rect> areas) override {
        if (onPresent) onPresent(window, areas);
    }
    void SetPointer(Window& window, PointerShape shape, const PointerImage* image) override;
    void CaptureChanged(bool held) override { captureHeld_ = held; }
    std::vector<Rect> Displays() const override { return displays_; }
    // The size is only recorded: the screen images stay in the game's pixels.
    int SizePercent() const override { return sizePercent_; }
    bool SizeFits(int percent) const override;
    void SetSizePercent(int percent) override;
    // The program's largest window, which a size must fit on the primary display.
    int largestWidth = 800;
    int largestHeight = 600;
    Point PointerAt() override { return pointer_; }
    // Follows the queued pointer moves up to a release, moving the window with the pointer.
    void DragWindow(Window& window) override;
    std::optional<bool> ScriptedAnswer(const Question& question) override;
    void WaitEvents(int timeoutMs, EventSink& sink) override;
    // The job runs on the loop's thread once every input queued before it has been delivered,
    // and its arrival follows at once: the same order on every run.
    void RunInBackground(BackgroundJob job) override;
    bool ButtonHeld(int button) override;
    HighResClock& Clock() override { return clock_; }
    LocalDateTime LocalTime() override { return localTime_; }
    const FontEngine& Fonts() override { return fonts_; }
    void PlayWave(std::shared_ptr<const std::vector<std::uint8_t>> wave) override;
    DisplayModeService& DisplayModes() override { return displayModes_; }

  private:
    std::int64_t NowMs();
    void Queue(InputEvent event);
    InputEvent TakeNext();

    const FontEngine& fonts_;
    std::vector<Rect> displays_;
    int sizePercent_ = 100;
    VirtualClock clock_{1'000'000, 1};
    std::deque<InputEvent> queue_;
    // Inputs queued and taken so far; a job waits until `taken_` reaches the count of its start.
    std::uint64_t queued_ = 0;
    std::uint64_t taken_ = 0;
    struct PendingJob {
        std::uint64_t after;
        BackgroundJob job;
    };
    std::deque<PendingJob> jobs_;
    Point pointer_;  // where the last delivered input happened, in desktop pixels
    int heldButtons_ = 0;
    std::map<std::int64_t, int> buttonSchedule_;
    std::map<const Window*, PointerShape> pointers_;
    bool captureHeld_ = false;
    int dragWindowCalls_ = 0;
    std::vector<std::shared_ptr<const std::vector<std::uint8_t>>> played_;
    std::int64_t soundEndsAt_ = 0;
    LocalDateTime localTime_{2026, 1, 1, 4, 12, 0, 0};
    HeadlessDisplayModes displayModes_;
};

}  // namespace bm
