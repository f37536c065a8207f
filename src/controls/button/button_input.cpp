// Pointer, key and focus input. The hover look works through the pointer capture: the first move
// over the button takes it, so the button also gets the move that leaves it, shows the up look
// again and lets go.
#include "controls/button/uc_button.h"
#include "platform/window_system.h"

namespace bm {
namespace {

// Keys that press the button when `KeyBordUse` is on.
bool IsPressKey(int keyCode) {
    return keyCode == key::kSpace || keyCode == key::kReturn;
}

// The keyboard presses at a fixed point inside an ordinary button; the key
// release comes from outside it.
constexpr MouseArgs kFixedPress{kLeftButton, 0, 10, 10};
constexpr MouseArgs kFixedRelease{kLeftButton, 0, -10, -10};

}  // namespace

void UcButton::ConnectInput() {
    ElementEvents& events = Events();
    events.MouseMove.Connect([this](const MouseArgs& args) { OnMove(args); });
    events.MouseDown.Connect([this](const MouseArgs& args) { OnPress(args); });
    events.MouseUp.Connect([this](const MouseArgs& args) { OnRelease(args); });
    events.Click.Connect([this] { OnClick(); });
    events.KeyDown.Connect([this](KeyArgs& args) { OnKeyDown(args); });
    events.KeyUp.Connect([this](KeyArgs& args) { OnKeyUp(args); });
    // Enter never types a character into the container, whatever KeyBordUse is.
    events.KeyPress.Connect([](CharArgs& args) {
        if (args.keyAscii == key::kReturn) args.keyAscii = 0;
    });
    events.LostFocus.Connect([this] { OnLostFocus(); });
}

void UcButton::ReleaseMouse() {
    System().ReleaseCapture();
}

void UcButton::OnMove(const MouseArgs& args) {
    // x = Width or y = Height still counts as inside.
    if (args.x < 0 || args.y < 0 || args.x > Width() || args.y > Height()) {
        drawState_ = DrawState::Up;
        iRefresh();
        ReleaseMouse();
        MouseLostFocus.Raise();
        return;
    }
    if (System().GetCapture() != this) SetCapture();
    drawState_ = Accepted(args.button) ? DrawState::Down : DrawState::Move;
    iRefresh();
    MouseMove.Raise(args.button, static_cast<float>(args.x), static_cast<float>(args.y));
}

void UcButton::OnPress(const MouseArgs& args) {
    pressAccepted_ = Accepted(args.button);
    if (pressAccepted_) OnMove(args);
    MouseDown.Raise(args.button);
}

// A release counts wherever it happens: one outside the button never arrives, because the move
// that left the button gave up the capture.
void UcButton::OnRelease(const MouseArgs& args) {
    pressAccepted_ = Accepted(args.button);
    drawState_ = DrawState::Move;
    iRefresh();
    if (enabled_ && pressAccepted_) {
        drawState_ = DrawState::Normal;
        iRefresh();
        MouseUp.Raise(args.button);
        Click.Raise();
        ClickBtn.Raise(args.button);
        return;
    }
    drawState_ = DrawState::Up;
    iRefresh();
    MouseUp.Raise(args.button);
}

void UcButton::OnClick() {
    pressAccepted_ = false;
}

void UcButton::OnKeyDown(const KeyArgs& args) {
    if (keyBordUse_ && IsPressKey(args.keyCode)) OnPress(kFixedPress);
}

void UcButton::OnKeyUp(const KeyArgs& args) {
    if (keyBordUse_ && IsPressKey(args.keyCode)) OnRelease(kFixedRelease);
}

void UcButton::OnLostFocus() {
    if (terminating_) return;
    if (focusLostUse_) OnMove({kNoButton, 0, -10, -10});
}

}  // namespace bm
