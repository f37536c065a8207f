/*
 * Draws a drop-down menu into its own picture and runs the entry picked by pointer or key. Open
 * stores the entries, sizes the box to them, draws it and then shows it. After that the mouse
 * handlers and TakeKey share two paths: Light, which moves the light and redraws, and Run, which
 * hides the menu and calls the entry. Both inputs work on the same lit_, so the arrows go on from
 * the row the pointer lit last.
 */
#include "screens/title_menu.h"

#include "platform/input.h"
#include "platform/raster/raster.h"
#include "platform/window_system.h"

namespace bm {
namespace {

constexpr Color kFace = 0x303030;
constexpr Color kRim = 0xA0A0A0;
constexpr Color kLitFace = 0xA05A3C;  // red 60, green 90, blue 160
constexpr Color kKeysColor = 0xC8C8C8;
constexpr int kPadding = 10;
const FontAttributes kFont{u"MS UI Gothic", 10.5, false, false};

}  // namespace

TitleMenu::TitleMenu(Element& window) : PictureBox(window, {0, 0, kWidth, kRowHeight}, kFace) {
    SetVisible(false);
    Events().MouseMove.Connect([this](const MouseArgs& m) {
        const int row = RowAt(m.y);
        // RowAt can give a row past the last entry, because the rim makes the box two pixels
        // taller than its rows: with three entries it is 74 high, and y = 72 gives row 3. Skipping
        // the row already lit saves a redraw on each small pointer move.
        if (row >= 0 && row < static_cast<int>(entries_.size()) && row != lit_) Light(row);
    });
    Events().MouseUp.Connect([this](const MouseArgs& m) {
        const int row = RowAt(m.y);
        if (m.x >= 0 && m.x < Width() && row >= 0 && row < static_cast<int>(entries_.size()))
            Run(row);
    });
}

void TitleMenu::Open(int left, int top, std::vector<Entry> entries, Language language) {
    entries_ = std::move(entries);
    language_ = language;
    lit_ = 0;
    Move(left, top, kWidth, kRowHeight * static_cast<int>(entries_.size()) + 2);
    // Draw reads the size, the entries, the language and lit_, so it comes after all of them are
    // set.
    Draw();
    ZOrder(ZPosition::Front);
    SetVisible(true);
}

void TitleMenu::Dismiss() {
    SetVisible(false);
}

void TitleMenu::TakeKey(int keyCode) {
    const int count = static_cast<int>(entries_.size());
    if (keyCode == key::kDown) {
        Light((lit_ + 1) % count);
    } else if (keyCode == key::kUp) {
        // Adding count first keeps the left side of % from going negative: with three entries, Up
        // from 0 gives (0 + 3 - 1) % 3 = 2, the last.
        Light((lit_ + count - 1) % count);
    } else if (keyCode == key::kReturn || keyCode == key::kSpace) {
        Run(lit_);
    } else if (keyCode == key::kEscape) {
        Dismiss();
    }
}

void TitleMenu::Light(int index) {
    lit_ = index;
    Draw();
}

void TitleMenu::Run(int index) {
    // Closed first: what the entry opens comes in front of a window without the menu.
    Dismiss();
    // A copy, because the entry may call Open again, which replaces entries_ and would destroy the
    // function while it runs.
    const std::function<void()> run = entries_[static_cast<std::size_t>(index)].run;
    run();
}

void TitleMenu::Draw() {
    Surface& image = Image();
    FillBox(image, 0, 0, Width(), Height(), kRim);
    FillBox(image, 1, 1, Width() - 2, Height() - 2, kFace);
    const FontEngine& fonts = System().Fonts();
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        const Rect row{1, 1 + kRowHeight * i, Width() - 2, kRowHeight};
        if (i == lit_) FillBox(image, row.left, row.top, row.width, row.height, kLitFace);
        const Entry& entry = entries_[static_cast<std::size_t>(i)];
        const std::u16string_view caption = Text(entry.caption, language_);
        const int textTop = row.top + (kRowHeight - fonts.Measure(kFont, caption).y) / 2;
        fonts.Draw(image, row.left + kPadding, textTop, kFont, caption, kWhite);
        const int keysWidth = fonts.Measure(kFont, entry.keys).x;
        fonts.Draw(image, row.left + row.width - kPadding - keysWidth, textTop, kFont, entry.keys,
                   kKeysColor);
    }
    Refresh();
}

}  // namespace bm
