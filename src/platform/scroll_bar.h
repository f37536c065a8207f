#pragma once

#include <optional>

#include "platform/element.h"

namespace bm {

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
    void SetRange(int min, int max);

    // While the thumb is held: where along the thumb it was grabbed.
    std::optional<int> grip_;

    Orientation orientation_;
    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
};

}  // namespace bm
