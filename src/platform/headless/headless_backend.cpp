#include "platform/headless/headless_backend.h"

#include <stdexcept>
#include <system_error>

#include "platform/wave.h"
#include "platform/window.h"

namespace bm {

HeadlessBackend::HeadlessBackend(const FontEngine& fonts, Rect desktop)
    : fonts_(fonts), displays_{desktop} {}

bool HeadlessBackend::SizeFits(int percent) const {
    if (percent == kAutomaticSizePercent) return true;
    const Rect& screen = displays_.front();
    return largestWidth * percent <= 100 * screen.width &&
           largestHeight * percent <= 100 * screen.height;
}

void HeadlessBackend::SetSizePercent(int percent) {
    sizePercent_ = percent == kAutomaticSizePercent ? 100 : percent;
}

std::int64_t HeadlessBackend::NowMs() {
    return clock_.Now() / (clock_.Frequency() / 1000);
}

void HeadlessBackend::Queue(InputEvent event) {
    event.timeMs = NowMs();
    // Kept in desktop pixels until delivery: the pointer stays where it is on the desktop even
    // when a window moves meanwhile.
    if (event.window) {
        event.x += event.window->Left();
        event.y += event.window->Top();
    }
    queue_.push_back(event);
    ++queued_;
}

InputEvent HeadlessBackend::TakeNext() {
    InputEvent e = queue_.front();
    queue_.pop_front();
    ++taken_;
    if (e.kind <= InputEvent::Kind::PointerUp) pointer_ = {e.x, e.y};
    if (e.window) {
        e.x -= e.window->Left();
        e.y -= e.window->Top();
    }
    return e;
}

void HeadlessBackend::MovePointer(Window& window, int x, int y) {
    InputEvent e{.kind = InputEvent::Kind::PointerMove, .window = &window, .x = x, .y = y};
    e.button = heldButtons_;
    Queue(e);
}

void HeadlessBackend::PressButton(Window& window, int x, int y, int button, int shift) {
    heldButtons_ |= button;
    Queue({.kind = InputEvent::Kind::PointerDown,
           .window = &window,
           .x = x,
           .y = y,
           .button = button,
           .shift = shift});
}

void HeadlessBackend::ReleaseButton(Window& window, int x, int y, int button, int shift) {
    heldButtons_ &= ~button;
    Queue({.kind = InputEvent::Kind::PointerUp,
           .window = &window,
           .x = x,
           .y = y,
           .button = button,
           .shift = shift});
}

void HeadlessBackend::ClickAt(Window& window, int x, int y, int button) {
    PressButton(window, x, y, button);
    ReleaseButton(window, x, y, button);
}

void HeadlessBackend::TurnWheel(Window& window, int x, int y, int notches) {
    Queue({.kind = InputEvent::Kind::Wheel, .window = &window, .x = x, .y = y, .notches = notches});
}

void HeadlessBackend::PressKey(Window& window, int keyCode, int shift) {
    Queue(
        {.kind = InputEvent::Kind::KeyDown, .window = &window, .shift = shift, .keyCode = keyCode});
}

void HeadlessBackend::ReleaseKey(Window& window, int keyCode, int shift) {
    Queue({.kind = InputEvent::Kind::KeyUp, .window = &window, .shift = shift, .keyCode = keyCode});
}

void HeadlessBackend::TypeCharacter(Window& window, int code) {
    Queue({.kind = InputEvent::Kind::Character, .window = &window, .character = code});
}

void HeadlessBackend::RequestQuit() {
    Queue({.kind = InputEvent::Kind::Quit});
}

void HeadlessBackend::RequestClose(Window& window) {
    Queue({.kind = InputEvent::Kind::Close, .window = &window});
}

void HeadlessBackend::ScheduleHeldButtons(std::int64_t atMs, int buttons) {
    buttonSchedule_[atMs] = buttons;
}

bool HeadlessBackend::ButtonHeld(int button) {
    int held = heldButtons_;
    // The latest scheduled state that has come to pass wins over the injected presses.
    const auto it = buttonSchedule_.upper_bound(NowMs());
    if (it != buttonSchedule_.begin()) held = std::prev(it)->second;
    return (held & button) != 0;
}

PointerShape HeadlessBackend::PointerOver(const Window& window) const {
    const auto it = pointers_.find(&window);
    return it == pointers_.end() ? PointerShape::Arrow : it->second;
}

void HeadlessBackend::SetPointer(Window& window, PointerShape shape, const PointerImage*) {
    pointers_[&window] = shape;
}

void HeadlessBackend::DragWindow(Window& window) {
    ++dragWindowCalls_;
    // The window keeps its offset to the pointer, from where the pointer was when the move began,
    // as far as its title strip stays reachable.
    const Point grip = pointer_;
    const Point origin{window.Left(), window.Top()};
    // The release itself stays queued: the window system hears it after the move, as it does
    // from a real window system.
    while (!queue_.empty()) {
        const InputEvent& e = queue_.front();
        if (e.kind != InputEvent::Kind::PointerMove && e.kind != InputEvent::Kind::PointerUp) break;
        const Point target = KeepTitleStripReachable(
            {origin.x + e.x - grip.x, origin.y + e.y - grip.y}, window.Width(), displays_);
        window.Move(target.x, target.y, window.Width(), window.Height());
        if (e.kind == InputEvent::Kind::PointerUp) break;
        TakeNext();
    }
}

std::optional<bool> HeadlessBackend::ScriptedAnswer(const Question& question) {
    questions.push_back(question);
    if (onQuestion) onQuestion(questions.back());
    if (answers.empty()) return askInBoxes ? std::nullopt : std::optional<bool>(false);
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

void HeadlessBackend::WaitEvents(int timeoutMs, EventSink& sink) {
    if (!HasPendingInput() && timeoutMs < 0 && onIdle) onIdle();
    if (!HasPendingInput()) {
        if (timeoutMs < 0)
            throw std::logic_error("headless: the event loop would wait for input forever");
        clock_.AdvanceMilliseconds(timeoutMs);
        return;
    }
    // One at a time from the queue itself, so an interactive move started by a handler can take
    // the moves that follow it. A job's turn comes when the input queued before it is delivered,
    // so the queue is never empty while a job waits.
    while (HasPendingInput()) {
        if (!jobs_.empty() && jobs_.front().after <= taken_) {
            const BackgroundJob job = std::move(jobs_.front().job);
            jobs_.pop_front();
            sink.Arrive(RunJob(job));
        } else {
            sink.Deliver(TakeNext());
        }
    }
}

void HeadlessBackend::RunInBackground(BackgroundJob job) {
    if (failingJobStarts > 0) {
        --failingJobStarts;
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                "no thread for the job");
    }
    jobs_.push_back({queued_, std::move(job)});
}

void HeadlessBackend::PlayWave(std::shared_ptr<const std::vector<std::uint8_t>> wave) {
    const std::int64_t now = NowMs();
    if (!wave || now < soundEndsAt_) return;
    const auto info = ParseWave(*wave);
    if (!info) return;
    soundEndsAt_ = now + static_cast<std::int64_t>(info->Seconds() * 1000.0 + 0.5);
    played_.push_back(std::move(wave));
}

}  // namespace bm
