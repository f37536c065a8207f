#pragma once

#include <string>
#include <vector>

#include "platform/element.h"
#include "platform/font.h"

namespace bm {

// A list box (`lst...`): lines of text, one of them selected. A sorted list keeps its lines in
// order of their text (by UTF-16 code units); an unsorted one in the order they were added.
// A press selects the line under the pointer; Click follows as for any element.
class ListBox : public Element {
  public:
    explicit ListBox(Element& parent, Rect bounds = {}, bool sorted = false);

    bool Sorted() const { return sorted_; }
    // Adds a line before `index` (or at the end for -1, or in its place when sorted); returns
    // where it went.
    int AddItem(std::u16string text, int index = -1);
    // Removes the line; an index outside the list throws std::out_of_range.
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return static_cast<int>(items_.size()); }
    // The line's text; an index outside the list throws std::out_of_range.
    const std::u16string& List(int index) const;
    // The selected line, or -1. Setting a new selection raises Change.
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index);
    bm::Font& Font() { return font_; }

    Event<> Change;

    bool CanFocus() const override { return true; }
    void Compose(Surface& screen, Point origin, const Rect& clip) const override;

  private:
    int LineHeight() const;

    bool sorted_;
    std::vector<std::u16string> items_;
    int listIndex_ = -1;
    bm::Font font_;
};

}  // namespace bm
