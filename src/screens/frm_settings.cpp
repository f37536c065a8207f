/*
 * Runs the settings window from one table, kSettings, whose entries turn a choice's position in
 * its row into a field of Settings and back. A click and the Left and Right keys both end in
 * Choose, which checks the choice, stores it in the window's own copy, redraws and then hands that
 * copy to the callback. ChoiceArea places the cells for the drawing and for the hit test alike, so
 * the two agree. Draw paints the whole picture from settings_, language_ and focused_, so code
 * that changes one of these must call it afterwards.
 */
#include "screens/frm_settings.h"

#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/placement.h"
#include "platform/raster/raster.h"
#include "platform/window_system.h"

namespace bm {
namespace {

constexpr char16_t kFace[] = u"MS UI Gothic";
constexpr int kMargin = 24;
constexpr int kChoicesTop = 36;
constexpr int kChoicesLeft = 160;
constexpr int kCellGap = 4;
constexpr int kCellHeight = 26;
constexpr Color kText = 0x000000;
constexpr Color kCellFace = 0xFFFFFF;
constexpr Color kCellRim = 0x808080;
// Red sits in the lowest byte of a Color: 0x3C is 60, 0x5A is 90 and 0xA0 is 160.
constexpr Color kChosenFace = 0xA05A3C;  // the menu's light: red 60, green 90, blue 160
constexpr Color kBarredText = 0xB0B0B0;
constexpr Color kBarredFace = 0xE8E8E8;
constexpr Color kFocusFrame = 0x000000;

// A setting's name, its choices' words and how it reads and sets the choice in force.
struct Setting {
    TextId name;
    // Plain function pointers, so the table's lambdas can capture nothing. A word's position in
    // this list is the index that get returns and set takes.
    std::vector<std::u16string> (*choices)(Language);
    int (*get)(const Settings&);
    void (*set)(Settings&, int);
};

std::u16string Word(TextId id, Language language) {
    return std::u16string(Text(id, language));
}

// Indexed by frmSettings::Row, so the entries must keep that enum's order: Allowed, for one,
// relies on row kSize being the size setting.
const Setting kSettings[frmSettings::kRows] = {
    {TextId::SettingSound,
     [](Language l) {
         // On stands first, so choice 0 is sound on; the marks further down list Off first and
         // count the other way round.
         return std::vector{Word(TextId::ChoiceOn, l), Word(TextId::ChoiceOff, l)};
     },
     [](const Settings& s) { return s.sound ? 0 : 1; },
     [](Settings& s, int i) { s.sound = i == 0; }},
    {TextId::SettingSize,
     [](Language l) {
         std::vector<std::u16string> words{Word(TextId::ChoiceAutomatic, l)};
         // The words must match kSizeChoices in number and order, since set indexes that array
         // with the word's position.
         for (const char16_t* percent : {u"100 %", u"150 %", u"200 %", u"300 %"})
             words.emplace_back(percent);
         return words;
     },
     [](const Settings& s) {
         for (int i = 0; i < static_cast<int>(std::size(kSizeChoices)); ++i) {
             if (kSizeChoices[i] == s.size) return i;
         }
         // A size that is not among the choices lights the first word, Automatic.
         return 0;
     },
     [](Settings& s, int i) { s.size = kSizeChoices[i]; }},
    {TextId::SettingLanguage,
     [](Language l) {
         // The words follow the values of LanguageChoice, because get and set merely cast between
         // position and enum; the start setting does the same with StartChoice.
         return std::vector{Word(TextId::ChoiceAutomatic, l), Word(TextId::ChoiceJapanese, l),
                            Word(TextId::ChoiceEnglish, l)};
     },
     [](const Settings& s) { return static_cast<int>(s.language); },
     [](Settings& s, int i) { s.language = static_cast<LanguageChoice>(i); }},
    {TextId::SettingMarks,
     [](Language l) {
         return std::vector{Word(TextId::ChoiceOff, l), Word(TextId::ChoiceOn, l)};
     },
     [](const Settings& s) { return s.marks ? 1 : 0; },
     [](Settings& s, int i) { s.marks = i == 1; }},
    {TextId::SettingStart,
     [](Language l) {
         return std::vector{Word(TextId::ChoiceResume, l), Word(TextId::ChoiceLevel1, l)};
     },
     [](const Settings& s) { return static_cast<int>(s.start); },
     [](Settings& s, int i) { s.start = static_cast<StartChoice>(i); }},
};

// The count is the same in either language, so English stands in for both and callers need not
// pass one.
int ChoiceCount(int row) {
    return static_cast<int>(kSettings[row].choices(Language::English).size());
}

// 36 pixels above the rows, five rows of 36 and 12 below them: 228.
constexpr int kHeight = kChoicesTop + frmSettings::kRowHeight * frmSettings::kRows + 12;

}  // namespace

frmSettings::frmSettings(WindowSystem& system, const Surface& PicEnd, const Window& over,
                         Language language, const Settings& current, SizeFits sizeFits,
                         Changed changed)
    : Window(system, {0, 0, kWidth, kHeight}, kBackground),
      titleStrip(*this, kWidth, PicEnd),
      PicChoices(*this, {0, kChoicesTop, kWidth, kRowHeight * kRows}, kBackground),
      settings_(current),
      language_(language),
      sizeFits_(std::move(sizeFits)),
      changed_(std::move(changed)) {
    SetShowInTaskbar(false);
    // The desktop keeps it in front of the game's window, as a dialog of it.
    SetOwner(&over);
    SetKeyPreview(true);
    // Centred by half the difference in size: over a window 800 wide whose left edge is at 100,
    // this one starts at 100 + (800 - 560) / 2 = 220.
    PlaceForm(*this, kWidth, kHeight, false, over.Left() + (over.Width() - kWidth) / 2,
              over.Top() + (over.Height() - kHeight) / 2);
    // Also does the first drawing, which asks sizeFits_ about each size, so that callback has to
    // be stored before this call.
    Relabel(language);
    Events().KeyDown.Connect([this](KeyArgs& args) { Form_KeyDown(args); });
    PicChoices.Events().MouseDown.Connect(
        [this](const MouseArgs& m) { PicChoices_MouseDown(m.x, m.y); });
    CloseRequested.Connect([this] { Close(); });
}

void frmSettings::Relabel(Language language) {
    language_ = language;
    const std::u16string title = Word(TextId::SettingsTitle, language);
    SetCaption(TextWith(TextId::WindowTitle, language, title));
    titleStrip.WriteTitle(title);
    // The close button's picture is the new language's too.
    titleStrip.ShowCloseButton();
    Draw();
}

// The cells share the 376 pixels between kChoicesLeft and the right margin, less the gaps. Five
// choices get (376 - 16) / 5 = 72 each and end exactly at 536; three get 368 / 3 = 122, and the 2
// pixels left over stay empty at the right.
Rect frmSettings::ChoiceArea(int row, int choice) const {
    const int count = ChoiceCount(row);
    const int width = (kWidth - kMargin - kChoicesLeft - kCellGap * (count - 1)) / count;
    return {kChoicesLeft + (width + kCellGap) * choice,
            kChoicesTop + kRowHeight * row + (kRowHeight - kCellHeight) / 2, width, kCellHeight};
}

bool frmSettings::Allowed(int row, int choice) const {
    return row != kSize || sizeFits_(kSizeChoices[choice]);
}

// A choice out of range or barred changes nothing, not even the focused row.
void frmSettings::Choose(int row, int choice) {
    if (choice < 0 || choice >= ChoiceCount(row) || !Allowed(row, choice)) return;
    focused_ = row;
    // The choice already in force only needs the focus frame redrawn; the callback is not told, as
    // nothing changed.
    if (kSettings[row].get(settings_) == choice) return Draw();
    kSettings[row].set(settings_, choice);
    Draw();
    // Called last, when the new value is stored and drawn, so a callback that calls Relabel finds
    // the window up to date.
    changed_(settings_);
}

void frmSettings::Form_KeyDown(KeyArgs& args) {
    const int key = args.keyCode;
    if (key == key::kEscape) return Close();
    if (key == key::kUp || key == key::kDown) {
        // Wraps at both ends: adding kRows - 1 steps back one without going negative, so Up from
        // row 0 gives (0 + 4) % 5 = 4.
        focused_ = (focused_ + (key == key::kDown ? 1 : kRows - 1)) % kRows;
        return Draw();
    }
    if (key != key::kLeft && key != key::kRight) return;
    const int step = key == key::kRight ? 1 : -1;
    // The next choice along the row that may be chosen.
    for (int choice = kSettings[focused_].get(settings_) + step;
         choice >= 0 && choice < ChoiceCount(focused_); choice += step) {
        // Barred choices are stepped over, so with 150 % barred, Right goes from 100 % to 200 % if
        // that fits. Unlike the rows, the choices do not wrap: with none left in that direction
        // the key does nothing.
        if (Allowed(focused_, choice)) return Choose(focused_, choice);
    }
}

void frmSettings::PicChoices_MouseDown(int x, int y) {
    // The mouse position is relative to the picture but ChoiceArea answers in window pixels. Only
    // y needs shifting, as the picture starts at the window's left edge. A click in a gap between
    // cells hits nothing.
    const int top = y + kChoicesTop;
    for (int row = 0; row < kRows; ++row) {
        for (int choice = 0; choice < ChoiceCount(row); ++choice) {
            if (ChoiceArea(row, choice).Contains(x, top)) return Choose(row, choice);
        }
    }
}

void frmSettings::Draw() {
    Surface& image = PicChoices.Image();
    FillBox(image, 0, 0, image.Width(), image.Height(), kBackground);
    const FontEngine& fonts = System().Fonts();
    const FontAttributes font{kFace, 10.5, false, false};
    for (int row = 0; row < kRows; ++row) {
        const int rowTop = kRowHeight * row;
        if (row == focused_) {
            const int left = kMargin / 2, width = kWidth - kMargin;
            FillBox(image, left, rowTop + 1, width, 1, kFocusFrame);
            FillBox(image, left, rowTop + kRowHeight - 2, width, 1, kFocusFrame);
            FillBox(image, left, rowTop + 1, 1, kRowHeight - 2, kFocusFrame);
            FillBox(image, left + width - 1, rowTop + 1, 1, kRowHeight - 2, kFocusFrame);
        }
        const std::u16string name = Word(kSettings[row].name, language_);
        const int nameHeight = fonts.Measure(font, name).y;
        fonts.Draw(image, kMargin, rowTop + (kRowHeight - nameHeight) / 2, font, name, kText);
        const std::vector<std::u16string> words = kSettings[row].choices(language_);
        const int chosen = kSettings[row].get(settings_);
        for (int choice = 0; choice < static_cast<int>(words.size()); ++choice) {
            Rect cell = ChoiceArea(row, choice);
            // Back from window pixels to the picture's own.
            cell.top -= kChoicesTop;
            const bool allowed = Allowed(row, choice);
            // Being in force outranks being barred: a size that no longer fits is still drawn lit
            // while it is the current one.
            const Color face = choice == chosen ? kChosenFace : allowed ? kCellFace : kBarredFace;
            const Color ink = choice == chosen ? kWhite : allowed ? kText : kBarredText;
            // The rim is what remains of this box once the face, one pixel smaller on each side,
            // is painted over it.
            FillBox(image, cell.left, cell.top, cell.width, cell.height, kCellRim);
            FillBox(image, cell.left + 1, cell.top + 1, cell.width - 2, cell.height - 2, face);
            const Point size = fonts.Measure(font, words[choice]);
            fonts.Draw(image, cell.left + (cell.width - size.x) / 2,
                       cell.top + (cell.height - size.y) / 2, font, words[choice], ink);
        }
    }
    PicChoices.Refresh();
}

}  // namespace bm
