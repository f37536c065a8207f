/*
 * Keeps lines of text with at most one selected, and paints them from the top at a fixed line
 * height. Presses and callers both select through SetListIndex, which raises Change, while adding
 * and removing lines adjust the stored index so that it stays with the same line. There is no
 * scrolling: lines below the bottom edge are not drawn.
 */
#include "platform/list_box.h"

#include <algorithm>
#include <stdexcept>

#include "platform/raster/raster.h"
#include "platform/window_system.h"

namespace bm {

namespace {
constexpr Color kListBack = 0xFFFFFF;
constexpr Color kListText = 0x000000;
// The bytes run blue, green, red from the highest: 0x6A, 0x24, 0x0A.
constexpr Color kListSelection = 0x6A240A;  // dark blue behind the selected line
}  // namespace

ListBox::ListBox(Element& parent, Rect bounds, bool sorted)
    : Element(&parent, bounds), sorted_(sorted) {
    font_.FontChanged.Connect([this](std::string_view) { Invalidate(); });
    Events().MouseDown.Connect([this](const MouseArgs& args) {
        const int line = args.y / std::max(1, LineHeight());
        if (args.y >= 0 && line < ListCount()) SetListIndex(line);
    });
}

int ListBox::LineHeight() const {
    return System().Fonts().Measure(font_.Attributes(), u"").y;
}

int ListBox::AddItem(std::u16string text, int index) {
    if (sorted_) {
        // The caller's index is ignored here; a text equal to existing lines goes after them.
        index =
            static_cast<int>(std::upper_bound(items_.begin(), items_.end(), text) - items_.begin());
    } else if (index < 0 || index > ListCount()) {
        if (index != -1) throw std::out_of_range("list box: no place with this index");
        index = ListCount();
    }
    items_.insert(items_.begin() + index, std::move(text));
    if (listIndex_ >= index) ++listIndex_;
    Invalidate();
    return index;
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount())
        throw std::out_of_range("list box: no line with this index");
    items_.erase(items_.begin() + index);
    // Removing the selected line clears the selection without raising Change.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    Invalidate();
}

void ListBox::Clear() {
    items_.clear();
    listIndex_ = -1;
    Invalidate();
}

const std::u16string& ListBox::List(int index) const {
    if (index < 0 || index >= ListCount())
        throw std::out_of_range("list box: no line with this index");
    return items_[static_cast<std::size_t>(index)];
}

void ListBox::SetListIndex(int index) {
    if (index < -1 || index >= ListCount())
        throw std::out_of_range("list box: no line with this index");
    if (index == listIndex_) return;
    listIndex_ = index;
    Invalidate();
    // Raised last, so handlers already read the new index.
    Change.Raise();
}

void ListBox::Compose(Surface& screen, Point origin, const Rect& clip) const {
    Surface look(Width(), Height(), kListBack);
    const int lineHeight = std::max(1, LineHeight());
    for (int i = 0; i < ListCount() && i * lineHeight < Height(); ++i) {
        const bool selected = i == listIndex_;
        if (selected) FillBox(look, 0, i * lineHeight, Width(), lineHeight, kListSelection);
        System().Fonts().Draw(look, 2, i * lineHeight, font_.Attributes(),
                              items_[static_cast<std::size_t>(i)],
                              selected ? kListBack : kListText);
    }
    const Rect area = Intersect(clip, Rect{origin.x, origin.y, Width(), Height()});
    BitBlt(screen, area.left, area.top, area.width, area.height, look, area.left - origin.x,
           area.top - origin.y);
}

}  // namespace bm
