#include "platform/command_button.h"

#include "platform/control_look.h"
#include "platform/window_system.h"

namespace bm {

CommandButton::CommandButton(Element& parent, Rect bounds, std::u16string caption)
    : Element(&parent, bounds), caption_(std::move(caption)) {
    font_.FontChanged.Connect([this](std::string_view) { Invalidate(); });
    // The element holds the pointer while a button is down, so it hears every move.
    Events().MouseDown.Connect([this](const MouseArgs& args) {
        if (args.button == kLeftButton) SetPressed(true);
    });
    Events().MouseMove.Connect([this](const MouseArgs& args) {
        if (args.button & kLeftButton)
            SetPressed(Rect{0, 0, Width(), Height()}.Contains(args.x, args.y));
    });
    // A quick second press reaches the framework as a double-click; to a button it is one more
    // press, which clicks when released over it.
    Events().DblClick.Connect([this] {
        SetPressed(true);
        secondPress_ = true;
    });
    Events().MouseUp.Connect([this](const MouseArgs& args) {
        const bool clicks = secondPress_ && Rect{0, 0, Width(), Height()}.Contains(args.x, args.y);
        secondPress_ = false;
        SetPressed(false);
        if (clicks) Events().Click.Raise();
    });
}

void CommandButton::SetCaption(std::u16string caption) {
    caption_ = std::move(caption);
    Invalidate();
}

void CommandButton::SetPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    Invalidate();
}

void CommandButton::Compose(Surface& screen, Point origin, const Rect& clip) const {
    Surface look(Width(), Height(), kFaceColor);
    DrawEdge(look, {0, 0, Width(), Height()}, pressed_ ? Edge::Sunken : Edge::Raised);
    const FontEngine& fonts = System().Fonts();
    const Point text = fonts.Measure(font_.Attributes(), caption_);
    // Pressed, the caption moves one pixel down and to the right with the face.
    const int shift = pressed_ ? 1 : 0;
    fonts.Draw(look, (Width() - text.x) / 2 + shift, (Height() - text.y) / 2 + shift,
               font_.Attributes(), caption_, kTextColor);
    PutLook(screen, origin, clip, look);
}

}  // namespace bm
