#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/drawing_surface.h"

namespace bm {

// A drawing surface (`Pic...`): takes focus when pressed and may hold child elements.
class PictureBox : public DrawingSurface {
  public:
    explicit PictureBox(Element& parent, Rect bounds = {}, Color backColor = 0xC0C0C0);
    bool CanFocus() const override { return true; }
};

// A text label (`lb...`). A transparent label draws only its text.
class Label : public Element {
  public:
    explicit Label(Element& parent, Rect bounds = {});

    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bm::Font& Font() { return font_; }

    void Compose(Surface& screen, Point origin, const Rect& clip) const override;

  private:
    std::u16string caption_;
    Color foreColor_ = kBlack;
    Color backColor_ = 0xC0C0C0;
    bool transparent_ = false;
    bm::Font font_;
};

// A scroll bar (`VSc`, `HSc`). The value stays within [Min, Max] (either order); the arrows step
// by SmallChange, the track by LargeChange. Change is raised whenever the value changes.
class ScrollBar : public Element {
  public:
    enum class Orientation { Vertical, Horizontal };
    ScrollBar(Element& parent, Orientation orientation, Rect bounds = {});

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    int SmallChange() const { return smallChange_; }
    int LargeChange() const { return largeChange_; }
    void SetMin(int min);
    void SetMax(int max);
    void SetValue(int value);
    void SetSmallChange(int step) { smallChange_ = step; }
    void SetLargeChange(int step) { largeChange_ = step; }

    Event<> Change;

    bool CanFocus() const override { return true; }
    void Compose(Surface& screen, Point origin, const Rect& clip) const override;

  private:
    int Length() const;     // along the bar
    int Thickness() const;  // across it
    int ArrowLength() const;
    Rect ThumbRect() const;  // in the bar's pixels
    int Along(const MouseArgs& args) const;
    void Press(const MouseArgs& args);
    void DragThumb(const MouseArgs& args);
    int Clamp(int value) const;

    // While the thumb is held: where along the thumb it was grabbed.
    std::optional<int> grip_;
    MouseArgs lastPress_;

    Orientation orientation_;
    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
};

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

// A shape outline (`Shp...`): a rectangle frame drawn by XOR over what lies below it, so drawing
// it twice restores the picture. It takes no input.
class Shape : public Element {
  public:
    explicit Shape(Element& parent, Rect bounds = {});

    Color BorderColor() const { return borderColor_; }
    void SetBorderColor(Color color);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    bool TakesPointer() const override { return false; }

    void Compose(Surface& screen, Point origin, const Rect& clip) const override;

  private:
    Color borderColor_ = kWhite;
    int borderWidth_ = 1;
};

// An image element (`img...`): shows a picture at its top-left; the list uses one as the source
// of its manual drag.
class ImageBox : public Element {
  public:
    explicit ImageBox(Element& parent, Rect bounds = {});

    void SetPicture(std::shared_ptr<const Surface> picture);
    // Begins or ends a manual drag with this element as its source (see WindowSystem).
    void BeginDrag();
    void EndDrag();

    void Compose(Surface& screen, Point origin, const Rect& clip) const override;

  private:
    std::shared_ptr<const Surface> picture_;
};

}  // namespace bm
