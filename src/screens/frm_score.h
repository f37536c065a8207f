#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "controls/button/title_strip.h"
#include "controls/list/uclist.h"
#include "platform/control_array.h"
#include "platform/picture_box.h"
#include "platform/window.h"
#include "records/progress.h"
#include "text/texts.h"

namespace bm {

// The records screen: one line per playable level with its plays, clears, best score and the
// date of the best score. A double click or Return plays the level in the main window; Delete,
// after a Yes, resets the level's clear count; Escape or the close button closes the screen.
class frmScore : public Window {
  public:
    static constexpr Color kBackground = 0xFFFFC0;  // light cyan: red 192, green 255, blue 255

    // Loads the screen with its top-left corner on `over`'s (which must outlive the screen).
    // `PicEnd` is the menu-button sheet (it must outlive the screen too); `MakeMap` builds and
    // shows CurrentLevel in the main window and saves the records; `SaveRecords` saves them
    // alone. The heading and the question speak `language`.
    frmScore(WindowSystem& system, Progress& progress, const Surface& PicEnd, const Window& over,
             Language language, std::function<void()> MakeMap, std::function<void()> SaveRecords);

    // Sets up the close button and fills the list from the records. A rebuild while the screen is
    // open keeps the list's scroll position and selection.
    void ReWriteScore();

    // Shows the closed screen as a newly loaded one shows: on `over`'s corner, with the figures
    // of now, the list at its top with the frame on the heading, and the keys going to the list.
    // Keeping one screen between openings spares making its images and controls every time.
    // A level chosen elsewhere (on the map) takes the frame instead, its line in view.
    void OpenAnew(std::optional<int> framedLevel = std::nullopt);

    // Built in this order: the list lies above the title strip.
    TitleStrip titleStrip;
    UCList UCList1;

  private:
    void Form_KeyDown(const KeyArgs& args);
    void UCList1_DoubleClick(std::int32_t& LineIndex);
    void AskClearDataDeletion();
    // The level a list line names: its first four characters read as a number (0 for the
    // heading).
    int LevelOfLine(std::int32_t line);

    Progress& progress_;
    const Window& over_;
    // The list's scroll position and selection as loading leaves them, before the first fill.
    struct ListView {
        int scroll = 0;
        std::int32_t selLine = 0;
        std::int32_t selected = 0;
    } loadedList_;
    Language language_;
    std::function<void()> MakeMap_;
    std::function<void()> SaveRecords_;
};

}  // namespace bm
