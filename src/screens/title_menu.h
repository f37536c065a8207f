#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/picture_box.h"
#include "text/texts.h"

namespace bm {

// The menu that the title strip's menu button opens under itself, drawn by the game: a column of
// entries, each its caption and its key. The pointer lights the entry under it and the arrows
// move the light; a click or Return runs the entry, Escape closes the menu; the window closes it
// on a click anywhere else (Dismiss).
class TitleMenu : public PictureBox {
  public:
    struct Entry {
        TextId caption;
        std::u16string keys;  // the key that runs it without the menu, or ""
        std::function<void()> run;
    };

    static constexpr int kWidth = 220;
    static constexpr int kRowHeight = 24;

    // Built hidden, over `window`'s other controls (build it last).
    explicit TitleMenu(Element& window);

    // Shows the entries with the menu's top-left corner at (left, top) of the window, the first
    // one lit, in `language`.
    void Open(int left, int top, std::vector<Entry> entries, Language language);
    bool IsOpen() const { return Visible(); }
    // Closes the menu without running anything.
    void Dismiss();
    // A key while the menu is open: Up and Down move the light, Return runs the lit entry,
    // Escape closes. The open menu takes every key, so none reaches the window beneath.
    void TakeKey(int keyCode);
    // The lit entry's index.
    int Lit() const { return lit_; }

  private:
    void Light(int index);
    void Run(int index);
    void Draw();
    int RowAt(int y) const { return y / kRowHeight; }

    std::vector<Entry> entries_;
    Language language_ = Language::Japanese;
    int lit_ = 0;
};

}  // namespace bm
