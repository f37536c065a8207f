#include "screens/frm_score.h"

#include <string_view>

#include "assets/asset_store.h"
#include "platform/placement.h"
#include "platform/raster/raster.h"
#include "platform/window_system.h"
#include "screens/score_lines.h"
#include "util/numbers.h"

namespace bm {
frmScore::frmScore(WindowSystem& system, Progress& progress, const Surface& PicEnd,
                   const Window& over, Language language, std::function<void()> MakeMap,
                   std::function<void()> SaveRecords)
    : Window(system, {0, 0, 400, 600}, kBackground),
      titleStrip(*this, 400, PicEnd),
      UCList1(*this, {8, 32, 384, 560}),
      progress_(progress),
      over_(over),
      language_(language),
      MakeMap_(std::move(MakeMap)),
      SaveRecords_(std::move(SaveRecords)) {
    SetCaption(TextWith(TextId::WindowTitle, language, Text(TextId::MenuRecords, language)));
    SetShowInTaskbar(false);
    // A dialog of the main window: the desktop keeps it in front of it.
    SetOwner(&over);
    SetKeyPreview(true);
    UCList1.LoadSettings(PropertyStore{});
    const Surface title = LoadAssetPicture("title_score.png");
    BitBlt(titleStrip.PicUpMenu.Image(), 0, 0, title.Width(), title.Height(), title, 0, 0);

    PlaceForm(*this, 400, 600, false, -1, -1);
    Move(over.Left(), over.Top(), Width(), Height());
    PlaceControl(UCList1, 8, 32, 384, 560, -1);
    PlaceControl(titleStrip.PicUpMenu, 0, 0, 400, 24, -1);
    // The keys of an opened screen go to the list: Up and Down move the frame at once.
    UCList1.SetFocus();

    Events().KeyDown.Connect([this](KeyArgs& args) { Form_KeyDown(args); });
    // The window manager's close button closes this screen only, as 閉じる does.
    CloseRequested.Connect([this] { Close(); });
    UCList1.DoubleClick.Connect([this](std::int32_t& line) { UCList1_DoubleClick(line); });
    loadedList_ = {UCList1.VSc.Value(), UCList1.SelLine(), UCList1.lstIndex};
}

void frmScore::ReWriteScore() {
    titleStrip.ShowCloseButton();

    // The list's own redraw on clearing pulls the view and the selection back to the top of the
    // empty list; a rebuild while the screen is open must keep both.
    const int scrolled = UCList1.VSc.Value();
    const std::int32_t selected = UCList1.lstIndex;
    UCList1.SetUSEEdit(false);
    UCList1.SetUSESelect(true);
    UCList1.iClear();
    UCList1.SetBaseBackColor(kBlack);
    UCList1.SetBaseForeColor(kWhite);
    UCList1.SetVscVisible(true);
    UCList1.SetCapSize(15);
    UCList1.SetPitchH(17);
    UCList1.SetPitchW(8);
    UCList1.SetPitchX(8);
    UCList1.iAddItem(ScoreHeading(language_));
    const int last = LastLevel(progress_.BonusLevelCount);
    for (int level = 1; level <= last; ++level) {
        UCList1.iAddItem(ScoreLine(level, progress_.RecordTable[level], language_));
    }
    if (selected > 0) UCList1.SetlstIndex(selected);
    UCList1.VSc.SetValue(scrolled);  // its scroll handling shows the lines from there
    UCList1.ZOrder(ZPosition::Front);
    UCList1.iRefresh();
}

void frmScore::OpenAnew(std::optional<int> framedLevel) {
    Move(over_.Left(), over_.Top(), Width(), Height());
    // The list as loading left it: the rebuild below keeps what it finds.
    UCList1.VSc.SetValue(loadedList_.scroll);
    UCList1.SetlstIndex(loadedList_.selLine);
    UCList1.lstIndex = loadedList_.selected;
    UCList1.SetFocus();
    ReWriteScore();
    if (framedLevel && *framedLevel <= LastLevel(progress_.BonusLevelCount)) {
        // Line 1 is the heading: level n is line n + 1.
        UCList1.SetlstIndex(*framedLevel + 1);
        UCList1.lstIndex = *framedLevel + 1;
        UCList1.ShowLine(*framedLevel + 1);
    }
    Show();
}

void frmScore::Form_KeyDown(const KeyArgs& args) {
    if (args.keyCode == key::kEscape) {
        Close();
    } else if (args.keyCode == key::kDelete) {
        AskClearDataDeletion();
    } else if (args.keyCode == key::kReturn) {
        std::int32_t line = UCList1.lstIndex;
        UCList1_DoubleClick(line);
    }
}

void frmScore::AskClearDataDeletion() {
    // The player answers about the line they can see framed.
    UCList1.ShowLine(UCList1.lstIndex);
    const bool yes =
        System().AskYesNo(this, {.title = std::u16string(Text(TextId::DeleteTitle, language_)),
                                 .text = std::u16string(Text(TextId::DeleteQuestion, language_)),
                                 .icon = MessageIcon::Information,
                                 .yes = std::u16string(Text(TextId::Yes, language_)),
                                 .no = std::u16string(Text(TextId::No, language_))});
    if (!yes) return;
    const int level = LevelOfLine(UCList1.lstIndex);
    if (level == 0) return;
    progress_.RecordTable[level].ClearCount = 0;
    // The level becomes the one in play, so the main window must show it: moves on another
    // level's board would be credited to this one. Either way the changed count is saved now.
    if (progress_.CurrentLevel != level) {
        progress_.CurrentLevel = level;
        MakeMap_();
    } else {
        SaveRecords_();
    }
    ReWriteScore();
}

void frmScore::UCList1_DoubleClick(std::int32_t& LineIndex) {
    const int level = LevelOfLine(LineIndex);
    if (level == 0) return;
    progress_.CurrentLevel = level;
    MakeMap_();
}

int frmScore::LevelOfLine(std::int32_t line) {
    const std::u16string text = UCList1.GetList(line);
    return static_cast<int>(LeadingNumber(std::u16string_view(text).substr(0, 4)));
}

}  // namespace bm
