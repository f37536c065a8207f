#pragma once

#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/command_button.h"
#include "platform/label.h"
#include "platform/window.h"

namespace bm {

// A push button that shows when it has the keyboard: a black frame around it and a dotted one
// inside, as the button Return answers with.
class DefaultButton final : public CommandButton {
  public:
    DefaultButton(Element& parent, std::u16string caption);
    void Compose(Surface& screen, Point origin, const Rect& clip) const override;
};

// The modal Yes/No box: a window of the framework like every other, so every backend shows it
// the same way (scaled with the others, with the keyboard when shown). A title strip that drags
// it, the text in lines no wider than kMaxTextWidth, and the two buttons. The focused button is
// the default: Return or Space answers with it, Escape answers No, Tab and the arrow keys move
// between the buttons, a click on a button answers with it.
class QuestionBox final : public Window {
  public:
    static constexpr int kMaxTextWidth = 400;

    QuestionBox(WindowSystem& system, const Question& question);

    // Centres the box on `owner` (on the desktop without one), wholly on the desktop where it
    // fits there; the owner becomes the box's Owner().
    void PlaceOver(const Window* owner);
    // Shows the box modally with Yes focused; true when the player answered Yes.
    bool Ask();

    // The title strip: labels, so a press there drags the box and leaves the focus alone.
    Label lbStrip;
    Label lbTitle;
    std::vector<std::unique_ptr<Label>> lbText;  // one per line
    DefaultButton cmdYes;
    DefaultButton cmdNo;

  private:
    void Form_KeyDown(KeyArgs& args);
    void Answer(bool yes);
    void LayOut(const Question& question);

    bool yes_ = false;
};

}  // namespace bm
