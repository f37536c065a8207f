#include "app/frm_main.h"

#include <cstdio>
#include <string>
#include <utility>

#include "app/program.h"
#include "assets/asset_store.h"
#include "game/board_drawing.h"
#include "game/hint.h"
#include "game/judgement.h"
#include "game/level.h"
#include "game/move.h"
#include "game/score_bar.h"
#include "platform/placement.h"
#include "platform/raster/raster.h"
#include "platform/window_system.h"
#include "records/records_file.h"
#include "screens/frm_about.h"
#include "screens/frm_help.h"
#include "screens/frm_map.h"
#include "screens/frm_score.h"
#include "screens/frm_settings.h"
#include "screens/frm_version.h"
#include "util/cp932.h"

namespace bm {
namespace {

// The area of a cell on the board surface.
Rect CellArea(const BoardScreen& screen, Cell cell) {
    return {screen.CellX(cell.column), BoardScreen::CellY(cell.row), kCellWidth, kCellHeight};
}

constexpr int kStripButtons = 6;
// The hint's block shows its normal and its hover look in turn, two times each, ending on the
// hover look; a notice stays on the board for 1.5 s.
constexpr int kHintFlashMs = 150;
constexpr int kHintFlashLooks = 4;
constexpr int kHintNoticeMs = 1500;

// The "HAND" pointer as the framework takes it: pixels drawn where the picture is opaque.
std::shared_ptr<const PointerImage> HandPointer() {
    // Fills the picture first, so the pixels skipped below stay see-through. A visible pixel of
    // the cursor must not have exactly this colour.
    constexpr Color kTransparent = 0xFF00FF;
    const CursorPicture cursor = LoadHandCursor();
    Surface picture(cursor.width, cursor.height, kTransparent);
    for (int y = 0; y < cursor.height; ++y) {
        for (int x = 0; x < cursor.width; ++x) {
            // Four bytes per pixel, row after row: in a picture 32 wide, pixel (3, 2) starts at
            // byte 4 * (2 * 32 + 3) = 268.
            const std::uint8_t* p =
                &cursor.rgba[4 * static_cast<std::size_t>(y * cursor.width + x)];
            // The pointer has no half-transparent pixels, so the alpha is cut at the middle: 128
            // is drawn, 127 is left out.
            if (p[3] >= 128) picture.SetPixel(x, y, Rgb(p[0], p[1], p[2]));
        }
    }
    return std::make_shared<PointerImage>(
        PointerImage{std::move(picture), kTransparent, cursor.hotSpotX, cursor.hotSpotY});
}

// Copies the asset into a shared buffer once, so that ShowBreak can hand the same bytes to the
// backend for each break.
std::shared_ptr<const std::vector<std::uint8_t>> WaveResource(std::string_view name) {
    const auto bytes = AssetBytes(name);
    return std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
}

}  // namespace

frmMain::frmMain(WindowSystem& system, Game& game, ProgressKeeper& progress,
                 SettingsKeeper& settings, PictureStores& pictures, Language desktopLanguage,
                 PlayStateKeeper* playState)
    : Window(system, {0, 0, 800, 600}, kBlack),
      PicMain(*this, {16, 48, 768, 528}, kBlack),
      PicScore(*this, {0, 24, 800, 48}, kBlack),
      PicStatusUp(*this, {0, 0, 800, strip::kHeight}, strip::kColor),
      UcBtnClose([this,
                  make = strip::ButtonMaker(
                      PicStatusUp, [this](int index) { UcBtnClose_Click(index); })](int index) {
          auto button = make(index);
          // The records screen's text needs the fonts: pointing at its button (the hover look, or
          // a press) starts loading them, so that they are ready, or nearly, when it is clicked.
          if (index == kRecords || index == kMenu)
              button->MouseMove.Connect([this](int, float, float) { System().Fonts().Prepare(); });
          return button;
      }),
      UCFont1(*this),
      menu_(*this),
      game_(game),
      progress_(progress),
      settings_(settings),
      pictures_(pictures),
      playState_(playState),
      language_(ChosenLanguage(settings.Current(), desktopLanguage)),
      wait_(system.Clock()),
      chuo_(WaveResource("chuo.wav")),
      hand_(HandPointer()),
      hints_(system,
             [this](const Board& askedAbout, const Hint& hint) { ShowHint(askedAbout, hint); }),
      levelNotices_(system,
                    [this](int build) {
                        if (build == builds_ && !game_.screen.BoardLocked)
                            ShowNotice(TextId::LevelCannotBeCleared);
                    }),
      hintFlash_(system, kHintFlashMs),
      hintNotice_(system, kHintNoticeMs) {
    desktopLanguage_ = desktopLanguage;
    SetCaption(u"Brindlemoss");
    SetKeyPreview(true);
    UCFont1.SetVisible(false);
    const Surface title = LoadAssetPicture("title_main.png");
    BitBlt(PicStatusUp.Image(), 0, 0, title.Width(), title.Height(), title, 0, 0);

    Events().KeyDown.Connect([this](KeyArgs& args) { Form_KeyDown(args); });
    PicMain.Events().MouseDown.Connect([this](const MouseArgs& m) { PicMain_MouseDown(m.x, m.y); });
    // A click outside the open menu only closes it.
    PicScore.Events().MouseDown.Connect([this](const MouseArgs&) { menu_.Dismiss(); });
    PicStatusUp.Events().MouseDown.Connect([this](const MouseArgs&) { menu_.Dismiss(); });
    PicMain.Events().MouseMove.Connect([this](const MouseArgs& m) { PicMain_MouseMove(m.x, m.y); });
    strip::DragsWindow(PicStatusUp, *this);
    hintFlash_.Tick.Connect([this] { HintFlash_Timer(); });
    hintNotice_.Tick.Connect([this] { HintNotice_Timer(); });
}

// Defined here because the header only declares frmScore and frmHelp, and destroying their
// unique_ptr members needs the complete types.
frmMain::~frmMain() = default;

void frmMain::Load(const SavedPlay& saved) {
    PlaceForm(*this, 800, 600, false, -1, -1);
    PlaceControl(PicMain, 16, 48, 768, 528, -1);
    PlaceControl(PicScore, 0, 24, 800, 48, -1);
    PlaceControl(PicStatusUp, 0, 0, 800, 24, -1);
    UCFont1.Init();
    PicMain.SetMouseIcon(hand_);
    PicMain.SetMousePointer(PointerShape::Custom);
    Player().CurrentLevel = 1;
    ConfigureMenuButtons();
    if (ResumeSavedPlay(saved)) return;
    RestartLevel(game_, Player(), *this);
    // With no play state on disk the next start stands here too: writing one now would only hold
    // up the first frame with a flush to the disk (the exit and the first move write it).
    if (!saved.absent) KeepPlayState();
}

bool frmMain::ResumeSavedPlay(const SavedPlay& saved) {
    std::string why = saved.why;
    const std::optional<PlayState>& state = saved.state;
    if (state && ResumePlay(game_, Player(), *this, *state, why)) {
        play_.HoverCell = state->current;
        if (state->lit && !game_.screen.BoardLocked) ShowCurrentCell(*state->current);
        return true;
    }
    if (!why.empty() && playState_) {
        std::fprintf(stderr,
                     "brindlemoss: the play state %s cannot be used (%s): level 1 instead\n",
                     playState_->File().c_str(), why.c_str());
    }
    return false;
}

PlayState frmMain::CurrentPlayState() const {
    return PlayStateOf(game_, progress_.Progress(), play_.HoverCell, play_.lit);
}

void frmMain::KeepPlayState() {
    KeepPlayState(CurrentPlayState());
}

void frmMain::KeepPlayState(const PlayState& state) {
    if (!playState_) return;
    const std::error_code error = playState_->Keep(state);
    if (!error || playStateFailed_) return;
    playStateFailed_ = true;
    std::fprintf(stderr, "brindlemoss: the play state could not be written to %s: %s\n",
                 playState_->File().c_str(), error.message().c_str());
}

void frmMain::ConfigureMenuButtons() {
    for (int i = 0; i < kStripButtons; ++i) {
        // Records on the left to exit on the right end, each its picture of the sheet; the menu
        // left of them all.
        const bool menu = i == kMenu;
        strip::ShowPicture(UcBtnClose.Load(i), pictures_.PicEnd(),
                           menu ? StripPicture::Menu : static_cast<StripPicture>(i),
                           strip::ButtonLeft(PicStatusUp.Width(), menu ? kMenu : kExit - i));
    }
}

void frmMain::UcBtnClose_Click(int index) {
    if (index != kMenu) menu_.Dismiss();
    switch (index) {
        case kMenu:
            return ToggleMenu();
        case kRecords:
            OpenScoreScreen();
            return;
        case kPrevious:
            PreviousLevel(game_, Player(), *this);
            KeepPlayState();
            Save();
            return;
        case kRestart:
            RestartLevel(game_, Player(), *this);
            KeepPlayState();
            return;
        case kNext:
            NextLevel(game_, Player(), *this);
            KeepPlayState();
            Save();
            return;
        case kExit:
            return Exit();
        default:
            return;
    }
}

void frmMain::CloseRequest() {
    // Closing the ending makes ShowModal return inside ShowEnding, the game layer finishes the
    // press, and PressCell then finds the flag and performs the exit. Exiting from here instead
    // would close the window with that press still running.
    if (ending_) {
        // The rest happens where the ending was shown, once it has closed.
        closeRequested_ = true;
        ending_->Close();
        return;
    }
    UcBtnClose_Click(kExit);
}

std::error_code frmMain::Save() {
    const ProgressKeeper::Saved saved = progress_.Save();
    // The backup and the error are reported independently, so one call can print both messages.
    if (saved.backedUp) {
        std::fprintf(stderr,
                     "brindlemoss: %d lines of %s could not be read; the file as it was is kept "
                     "as %s\n",
                     progress_.LinesSetAside(), progress_.File().c_str(),
                     progress_.BackupFile().c_str());
    }
    if (saved.error) {
        std::fprintf(stderr, "brindlemoss: the records could not be saved to %s: %s\n",
                     progress_.File().c_str(), saved.error.message().c_str());
    }
    return saved.error;
}

void frmMain::Exit() {
    // A close request or a second Escape while the exit runs is this same exit.
    if (exiting_) return;
    exiting_ = true;
    // Input queued behind the exit is the player's too: it is handled before the records are
    // written.
    System().Pump();
    KeepPlayState();
    SaveBeforeExit();
    // The program ends with its last window.
    if (score_) score_->Close();
    if (help_) help_->Close();
    if (map_) map_->Close();
    if (about_) about_->Close();
    if (settingsWindow_) settingsWindow_->Close();
    Close();
}

void frmMain::SaveBeforeExit() {
    // An error code of zero counts as false, so a good save ends the loop without a question. Yes
    // tries again; no gives up on the records and sets the exit status to 1. A retry that succeeds
    // leaves the status at 0.
    while (const std::error_code error = Save()) {
        const std::u16string question =
            TextWith(TextId::SaveFailedQuestion, language_, FromUtf8(error.message()));
        if (!System().AskYesNo(this,
                               {.title = std::u16string(Text(TextId::SaveFailedTitle, language_)),
                                .text = question,
                                .icon = MessageIcon::Warning,
                                .yes = std::u16string(Text(TextId::Yes, language_)),
                                .no = std::u16string(Text(TextId::No, language_))})) {
            exitStatus_ = 1;
            return;
        }
    }
}

void frmMain::OpenScoreScreen() {
    if (score_ && score_->IsOpen()) {
        score_->BringToFront();
        score_->ReWriteScore();
        return;
    }
    if (!score_) {
        System().Fonts().Prepare();
        score_ = std::make_unique<frmScore>(
            System(), Player(), pictures_.PicEnd(), *this, language_, [this] { ShowChosenLevel(); },
            [this] {
                Save();
                UpdateMap();
            });
    }
    // Filled before it is shown: the screen appears with its list at once, in one picture.
    score_->OpenAnew(std::exchange(mapChoice_, std::nullopt));
}

template <class Dialog, class Make>
void frmMain::OpenDialog(std::unique_ptr<Dialog>& dialog, const Make& make) {
    if (dialog && dialog->IsOpen()) {
        dialog->BringToFront();
        return;
    }
    // Its text needs the fonts: they load on their own thread while the window is made.
    System().Fonts().Prepare();
    dialog = make();
    dialog->Show();
}

void frmMain::OpenHelp() {
    OpenDialog(help_, [this] {
        return std::make_unique<frmHelp>(System(), pictures_.PicEnd(), *this, language_);
    });
}

void frmMain::ToggleMenu() {
    if (menu_.IsOpen()) return menu_.Dismiss();
    const UcButton& button = UcBtnClose[kMenu];
    menu_.Open(button.Left(), button.Top() + button.Height() + 1,
               {{TextId::MenuSettings, u"Ctrl+,", [this] { OpenSettings(); }},
                {TextId::MenuProgress, u"L", [this] { OpenMap(); }},
                {TextId::MenuHelp, u"F1", [this] { OpenHelp(); }},
                {TextId::MenuAbout, u"", [this] { OpenAbout(); }}},
               language_);
}

void frmMain::OpenAbout() {
    OpenDialog(about_, [this] {
        return std::make_unique<frmAbout>(
            System(), pictures_.PicEnd(), *this, language_,
            frmAbout::Facts{FromUtf8(BM_VERSION), FromUtf8(BM_LICENCE), FromUtf8(BM_COPYRIGHT)});
    });
}

void frmMain::OpenSettings() {
    OpenDialog(settingsWindow_, [this] {
        return std::make_unique<frmSettings>(
            System(), pictures_.PicEnd(), *this, language_, settings_.Current(),
            [this](int size) { return System().GetBackend().SizeFits(size); },
            [this](const Settings& settings) { ApplySettings(settings); });
    });
}

frmSettings* frmMain::SettingsScreen() const {
    return settingsWindow_ && settingsWindow_->IsOpen() ? settingsWindow_.get() : nullptr;
}

void frmMain::ApplySettings(const Settings& settings) {
    const Settings before = settings_.Current();
    ChangeSettings(settings);
    if (settings.marks != before.marks) {
        pictures_.SetMarks(settings.marks);
        ShowBoard(JudgeBoard(game_.position, game_.size));
        ReshowCurrentCell();
    }
    if (settings.size != before.size) System().GetBackend().SetSizePercent(settings.size);
    const Language language = ChosenLanguage(settings, desktopLanguage_);
    if (language != language_) SwitchLanguage(language);
}

void frmMain::SwitchLanguage(Language language) {
    language_ = language;
    pictures_.UseMenuSheet(MenuButtonSheet(language));
    for (const auto& [index, button] : UcBtnClose.Items()) button->iRefresh();
    ShowScore();
    ShowBoard(JudgeBoard(game_.position, game_.size));
    ReshowCurrentCell();
    // The other windows speak the language they were loaded in: they are loaded anew.
    for (Window* window :
         std::initializer_list<Window*>{score_.get(), help_.get(), map_.get(), about_.get()}) {
        if (window) window->Close();
    }
    score_.reset();
    help_.reset();
    map_.reset();
    // Its searches tell the map they were made for: an answer on its way is dropped with them.
    firstPositions_.reset();
    about_.reset();
    if (settingsWindow_) settingsWindow_->Relabel(language);
}

frmAbout* frmMain::AboutScreen() const {
    return about_ && about_->IsOpen() ? about_.get() : nullptr;
}

frmHelp* frmMain::HelpScreen() const {
    // A closed window stays in help_ until the next opening, so holding one is not enough to call
    // it shown.
    return help_ && help_->IsOpen() ? help_.get() : nullptr;
}

void frmMain::OpenMap() {
    if (map_ && map_->IsOpen()) {
        map_->BringToFront();
        return;
    }
    if (!map_) {
        System().Fonts().Prepare();
        map_ = std::make_unique<frmMap>(System(), Player(), pictures_.PicEnd(), *this, language_,
                                        [this](int level) { PlayMapLevel(level); });
        firstPositions_.emplace(System(), [this](int level) { map_->MarkCannotBeCleared(level); });
        // The solver works while the map is open, and only then.
        map_->Unload.Connect([this] { firstPositions_->Stop(); });
    }
    map_->OpenAnew();
    firstPositions_->Start();
}

frmMap* frmMain::MapScreen() const {
    return map_ && map_->IsOpen() ? map_.get() : nullptr;
}

void frmMain::PlayMapLevel(int level) {
    Player().CurrentLevel = level;
    mapChoice_ = level;
    ShowChosenLevel();
}

void frmMain::UpdateMap() {
    if (MapScreen()) map_->Update();
}

void frmMain::ShowChosenLevel() {
    MakeMap(game_, Player(), *this);
    KeepPlayState();
    Save();
}

frmScore* frmMain::ScoreScreen() const {
    return score_ && score_->IsOpen() ? score_.get() : nullptr;
}

void frmMain::Form_KeyDown(KeyArgs& args) {
    if (menu_.IsOpen()) {
        menu_.TakeKey(args.keyCode);
        args.keyCode = 0;
        return;
    }
    const std::optional<KeyCommand> command = CommandOfKey(args.keyCode, args.shift);
    if (!command) return;
    // The key is the window's: none of its controls takes it as well.
    args.keyCode = 0;
    RunKeyCommand(*command);
}

void frmMain::RunKeyCommand(KeyCommand command) {
    switch (command) {
        case KeyCommand::Left:
            return MoveCurrentCell(Arrow::Left);
        case KeyCommand::Right:
            return MoveCurrentCell(Arrow::Right);
        case KeyCommand::Up:
            return MoveCurrentCell(Arrow::Up);
        case KeyCommand::Down:
            return MoveCurrentCell(Arrow::Down);
        case KeyCommand::PressCurrent:
            if (const std::optional<Cell> cell = CurrentCell()) {
                play_.keyFocus = true;
                PressCell(*cell);
                ReshowCurrentCell();
            }
            return;
        case KeyCommand::Undo:
            return TakeBack(UndoMove);
        case KeyCommand::Redo:
            return TakeBack(RedoMove);
        case KeyCommand::Previous:
            return UcBtnClose_Click(kPrevious);
        case KeyCommand::Next:
            return UcBtnClose_Click(kNext);
        case KeyCommand::Restart:
            return UcBtnClose_Click(kRestart);
        case KeyCommand::Records:
            return UcBtnClose_Click(kRecords);
        case KeyCommand::Exit:
            return UcBtnClose_Click(kExit);
        case KeyCommand::Help:
            return OpenHelp();
        case KeyCommand::Hint:
            return AskHint();
        case KeyCommand::Map:
            return OpenMap();
        case KeyCommand::Sound:
            return ToggleSound();
        case KeyCommand::Menu:
            return ToggleMenu();
        case KeyCommand::Settings:
            return OpenSettings();
    }
}

void frmMain::MoveCurrentCell(Arrow arrow) {
    if (game_.screen.BoardLocked) return;
    if (const std::optional<Cell> target =
            ArrowTarget(game_.position.Board, CurrentCell(), arrow)) {
        play_.keyFocus = true;
        ShowCurrentCell(*target);
    }
}

void frmMain::TakeBack(bool (*step)(Game&, Progress&, GameView&)) {
    {
        PresentHold hold(*this);
        if (!step(game_, Player(), *this)) return;
        ReshowCurrentCell();
    }
    // The new picture is on the screen before the file is written.
    KeepPlayState();
}

void frmMain::ReshowCurrentCell() {
    // The press before this may have ended in an exit, which closes the window, or may have left
    // the board locked with its stamp on it.
    if (!IsOpen() || game_.screen.BoardLocked) return;
    if (const std::optional<Cell> cell = CurrentCell()) ShowCurrentCell(*cell);
}

void frmMain::PicMain_MouseDown(int x, int y) {
    if (menu_.IsOpen()) return menu_.Dismiss();
    PressCell(game_.screen.CellAtPixel(x, y));
}

void frmMain::PressCell(Cell cell) {
    const PressOutcome outcome = Press(game_, Player(), *this, cell);
    // Written once the move has been shown, so the answer to the press never waits for it.
    if (outcome.broken > 0) KeepPlayState();
    if (!outcome.cleared) return;
    // A close asked for during the ending leaves once the ending has unlocked the extra levels.
    if (closeRequested_) return UcBtnClose_Click(kExit);
    Save();
}

void frmMain::UseBlockSet(int blockSet) {
    pictures_.myMakeFade(blockSet);
    // A new level: its board is drawn without a hover look, and the arrow keys start on its
    // bottom-left block.
    play_.HoverCell.reset();
}

void frmMain::ShowScore() {
    // Only the lines that changed are drawn and composed anew.
    const RedrawnArea changed = RedrawScoreBar(
        PicScore.Image(), UCFont1, ScoreBarText(Player(), game_.position, language_), scoreShown_);
    if (!changed.Empty()) {
        PicScore.Refresh({changed.left, changed.top, changed.right - changed.left,
                          changed.bottom - changed.top});
    }
    // The score bar shows every change of the records and of the level: so does the map.
    UpdateMap();
}

void frmMain::ShowBoard(const Judgement& judgement) {
    PicMain.SetBackColor(kBlack);
    play_.lit = false;
    // Only what changed is drawn anew and composed: an undo or a redo changes a few columns.
    const RedrawnArea changed =
        RedrawBoard(PicMain.Image(), game_.position.Board, game_.size, game_.screen, Sheet());
    if (!judgement.Lost()) {
        return PicMain.Refresh({changed.left, changed.top, changed.right - changed.left,
                                changed.bottom - changed.top});
    }
    MarkDoomedCells(PicMain.Image(), game_.position.Board, game_.screen, pictures_,
                    judgement.DoomedCells);
    StampStuck(PicMain.Image(), UCFont1, language_);
    PicMain.Refresh();
}

void frmMain::ShowPressed(Cell cell) {
    DrawCellLook(cell, kPressedRow);
    if (cell == play_.HoverCell) play_.lit = false;
    PicMain.Refresh();
}

void frmMain::ShowBreak(Cell cell) {
    // With the sound off no device is opened at all.
    if (settings_.Current().sound) System().GetBackend().PlayWave(chuo_);
    const Surface& strip = pictures_.PicFade(game_.position.Board.At(cell.row, cell.column));
    const Rect area = CellArea(game_.screen, cell);
    for (int frame = 0; frame <= 10; ++frame) {
        wait_.WaitSeconds(0);
        PicMain.DrawOnScreen(area,
                             [&](Surface& shown) { DrawStripFrame(shown, 0, 0, strip, frame); });
        wait_.WaitSeconds(kBreakFrameSeconds);
    }
}

void frmMain::ShowEmptied(Cell cell) {
    // Passes 0 outright, so it does not matter whether the board has been emptied yet. There is no
    // refresh: the change shows with the next drawing that refreshes PicMain.
    DrawCellPicture(PicMain.Image(), game_.screen, Sheet(), cell, 0, kPressedRow);
}

void frmMain::KeepRecords() {
    Save();
    // The clear moves on to the next level: a start after a kill during the praise comes back
    // there, not to the last position of the level cleared.
    PlayState next;
    next.level = WrappedLevel(Player().CurrentLevel + 1, Player().BonusLevelCount);
    KeepPlayState(next);
}

// The words go into the board's own picture and stay there after the two seconds, until the board
// is drawn anew.
void frmMain::ShowCheer(const CheerWordChoice& words) {
    WriteCheerWords(PicMain.Image(), UCFont1, words, language_);
    PicMain.Refresh();
    wait_.WaitSeconds(2);
}

void frmMain::Pause(double seconds) {
    wait_.WaitSeconds(seconds);
}

void frmMain::LevelBuilt(int level) {
    levelNotices_.Ask(level, ++builds_);
}

void frmMain::ShowEnding() {
    frmVersion screen(System(), *this, language_);
    // The screen is a local object, so the pointer must be back to null before this function
    // returns; CloseRequest takes any other value as an ending on show.
    ending_ = &screen;
    screen.ShowModal();
    ending_ = nullptr;
}

void frmMain::PicMain_MouseMove(int x, int y) {
    if (game_.screen.BoardLocked) return;
    const Cell cell = game_.screen.CellAtPixel(x, y);
    if (cell.column < 0 || cell.row < 0) return;
    // The pointer's current cell keeps the plain hover look.
    play_.keyFocus = false;
    PicMain.SetMousePointer(ShowCurrentCell(cell) ? PointerShape::Custom : PointerShape::Default);
}

void frmMain::DrawCellLook(Cell cell, SheetRow sheetRow) {
    DrawCellPicture(PicMain.Image(), game_.screen, Sheet(), cell,
                    game_.position.Board.At(cell.row, cell.column), sheetRow);
}

bool frmMain::ShowCurrentCell(Cell cell) {
    const std::optional<Cell> left = play_.HoverCell;
    if (left && *left != cell) DrawCellLook(*left, kNormalRow);
    play_.HoverCell = cell;
    const bool block = game_.position.Board.At(cell.row, cell.column) >= 1;
    if (block) DrawCellLook(cell, kHoverRow);
    if (block && play_.keyFocus) DrawFocusFrame(PicMain.Image(), game_.screen, cell);
    play_.lit = block;
    // The two cells alone have changed.
    if (left && *left != cell) PicMain.Refresh(CellArea(game_.screen, *left));
    PicMain.Refresh(CellArea(game_.screen, cell));
    return block;
}

// Pressing H again before the answer arrives does nothing, since Ask turns down a second question.
void frmMain::AskHint() {
    // A locked board is stamped already, or about to change.
    if (!game_.screen.BoardLocked) hints_.Ask(game_.position.Board, game_.size);
}

bool frmMain::HintStands() const {
    return !game_.screen.BoardLocked && game_.position.Board == play_.hintBoard;
}

void frmMain::ShowHint(const Board& askedAbout, const Hint& hint) {
    play_.hintBoard = askedAbout;
    if (!HintStands()) return;
    if (hint.kind == HintKind::Press) {
        play_.hintCell = hint.press;
        ShowCurrentCell(hint.press);
        play_.flashLooksLeft = kHintFlashLooks;
        hintFlash_.SetEnabled(true);
        return;
    }
    ShowNotice(NoticeText(hint.kind));
}

void frmMain::ShowNotice(TextId text) {
    play_.hintBoard = game_.position.Board;
    WriteNotice(PicMain.Image(), UCFont1, text, language_);
    PicMain.Refresh();
    hintNotice_.SetEnabled(true);
}

void frmMain::ToggleSound() {
    Settings settings = settings_.Current();
    settings.sound = !settings.sound;
    ChangeSettings(settings);
    ShowNotice(settings.sound ? TextId::SoundOn : TextId::SoundOff);
}

void frmMain::ChangeSettings(const Settings& settings) {
    if (const std::error_code error = settings_.Change(settings)) {
        std::fprintf(stderr, "brindlemoss: the settings could not be saved to %s: %s\n",
                     settings_.File().c_str(), error.message().c_str());
    }
}

void frmMain::HintFlash_Timer() {
    // The player moved on: the current cell shows what it shows.
    if (!HintStands() || CurrentCell() != play_.hintCell) play_.flashLooksLeft = 0;
    if (play_.flashLooksLeft == 0) return hintFlash_.SetEnabled(false);
    --play_.flashLooksLeft;
    play_.lit = play_.flashLooksLeft % 2 == 0;
    DrawCellLook(play_.hintCell, play_.lit ? kHoverRow : kNormalRow);
    PicMain.Refresh();
}

void frmMain::HintNotice_Timer() {
    hintNotice_.SetEnabled(false);
    // A move has drawn the board anew already.
    if (game_.position.Board != play_.hintBoard) return;
    ShowBoard(JudgeBoard(game_.position, game_.size));
    ReshowCurrentCell();
}

}  // namespace bm
