#pragma once

#include <functional>

#include "controls/button/title_strip.h"
#include "platform/picture_box.h"
#include "platform/window.h"
#include "records/settings_file.h"
#include "text/texts.h"

namespace bm {

// The player's settings, a row each: its name and its choices side by side, the one in force
// lit. A click on a choice or the arrows (Up and Down to a row, Left and Right along it) change
// a setting; every change goes to the game at once. A size the screen cannot hold is shown but
// cannot be chosen. Dragged by its title strip; Escape or the close button closes it.
class frmSettings : public Window {
  public:
    static constexpr Color kBackground = 0xF0FFFF;  // the help window's pale yellow
    static constexpr int kWidth = 560;
    static constexpr int kRowHeight = 36;
    enum Row : int { kSound, kSize, kLanguage, kMarks, kStart, kRows };

    // Whether the screen holds the game at a size (percent; kAutomaticSize always fits).
    using SizeFits = std::function<bool(int size)>;
    // Takes the settings as the player changed them.
    using Changed = std::function<void(const Settings&)>;

    // Loaded centred over `over`; `PicEnd` is the menu-button sheet (it must outlive the window).
    frmSettings(WindowSystem& system, const Surface& PicEnd, const Window& over, Language language,
                const Settings& current, SizeFits sizeFits, Changed changed);

    // Draws the window anew in `language` (the player chose another one here).
    void Relabel(Language language);

    // Where the choice `choice` of row `row` lies, in window pixels.
    Rect ChoiceArea(int row, int choice) const;
    int FocusedRow() const { return focused_; }
    const Settings& Current() const { return settings_; }

    TitleStrip titleStrip;
    PictureBox PicChoices;

  private:
    void Form_KeyDown(KeyArgs& args);
    void PicChoices_MouseDown(int x, int y);
    // Makes choice `choice` of row `row` the one in force, when it may be chosen.
    void Choose(int row, int choice);
    bool Allowed(int row, int choice) const;
    void Draw();

    Settings settings_;
    Language language_;
    SizeFits sizeFits_;
    Changed changed_;
    int focused_ = 0;
};

}  // namespace bm
