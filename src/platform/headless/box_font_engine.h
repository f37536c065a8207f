#pragma once

#include "platform/font.h"

namespace bm {

// A font engine with fixed cells and no font files, for tests that want exact, stable metrics:
// a character is a filled box, `points` pixels high, half as wide for a one-byte character of
// code page 932 and as wide for a two-byte one. Every face name is accepted.
class BoxFontEngine final : public FontEngine {
  public:
    bool HasFace(std::u16string_view) const override { return true; }
    Point Measure(const FontAttributes& font, std::u16string_view text) const override;
    void Draw(Surface& target, int x, int y, const FontAttributes& font, std::u16string_view text,
              Color color) const override;
    // Nothing to load; counted, so tests can see when the program asks for the fonts early.
    void Prepare() const override { ++preparations_; }
    int Preparations() const { return preparations_; }

  private:
    mutable int preparations_ = 0;
};

}  // namespace bm
