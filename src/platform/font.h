#pragma once

#include <string>
#include <string_view>

#include "platform/event.h"
#include "platform/geometry.h"
#include "platform/raster/surface.h"

namespace bm {

// What a font is: face name, size in points, weight and slant.
struct FontAttributes {
    std::u16string face = u"MS UI Gothic";
    double points = 9.0;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontAttributes&) const = default;
};

// A font object whose every attribute change is announced (FontChanged carries the attribute's
// name: "Name", "Size", "Bold" or "Italic"), so the surface using it can follow at once.
class Font {
  public:
    Font() = default;
    explicit Font(FontAttributes attributes) : attributes_(std::move(attributes)) {}
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const FontAttributes& Attributes() const { return attributes_; }
    const std::u16string& Name() const { return attributes_.face; }
    double Size() const { return attributes_.points; }
    bool Bold() const { return attributes_.bold; }
    bool Italic() const { return attributes_.italic; }

    void SetName(std::u16string face);
    void SetSize(double points);
    void SetBold(bool bold);
    void SetItalic(bool italic);

    Event<std::string_view> FontChanged;

  private:
    FontAttributes attributes_;
};

// Turns text into pixels. The SDL_ttf engine is the real one; tests may use a fixed-cell one.
class FontEngine {
  public:
    virtual ~FontEngine() = default;
    // Whether a face of this name can be used (directly or through an alias).
    virtual bool HasFace(std::u16string_view face) const = 0;
    // The size of the text's box in pixels: advance width and line height.
    virtual Point Measure(const FontAttributes& font, std::u16string_view text) const = 0;
    // Draws the glyphs with the top-left of the text box at (x, y); the background stays.
    virtual void Draw(Surface& target, int x, int y, const FontAttributes& font,
                      std::u16string_view text, Color color) const = 0;
    // Text is soon to come: starts what its first use would wait for (opening libraries, reading
    // configuration) on a thread of its own, so that the caller's other work overlaps it. The
    // first text waits for what is left. Later calls, and engines with nothing to start, do
    // nothing.
    virtual void Prepare() const {}
};

// Layout flags of DrawTextExA.
enum TextFlags : int {
    kTextLeft = 0,
    kTextCenter = 1,
    kTextRight = 2,
    kTextVCenter = 4,
    kTextBottom = 8,
    kTextWordBreak = 16,
    kTextSingleLine = 32,
};

// The multi-byte text calls, on code page 932 bytes. Each draws with a transparent background.
// Measures `count` bytes of text: width and height in pixels.
Point GetTextExtentPoint32A(const FontEngine& engine, const FontAttributes& font,
                            std::string_view bytes);
// Draws the text with the top-left of its first character cell at (x, y).
void TextOutA(Surface& target, const FontEngine& engine, const FontAttributes& font, Color color,
              int x, int y, std::string_view bytes);
// Lays the text out inside the rectangle by the flags above and draws it clipped to the
// rectangle; returns the height of the text drawn.
int DrawTextExA(Surface& target, const FontEngine& engine, const FontAttributes& font, Color color,
                const Rect& rect, std::string_view bytes, int flags);

}  // namespace bm
