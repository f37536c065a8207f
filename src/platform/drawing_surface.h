#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/element.h"
#include "platform/font.h"

namespace bm {

// A drawing surface with a persistent image: drawing goes into Image() and stays there; the
// screen shows it after Refresh(). DrawOnScreen() instead draws straight onto the screen, leaving
// the persistent image untouched; what it drew shows over the image until the next Refresh().
class DrawingSurface : public Element {
  public:
    // The image is made when first asked for; until then the surface shows the one colour it
    // holds (a window covered by its controls never needs 1.9 MB of its own).
    Surface& Image();
    const Surface& Image() const;

    // The colour a clear fills the image with. Setting it does not clear.
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color) { backColor_ = color; }
    // The colour of text drawn on the surface.
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color) { foreColor_ = color; }
    // The surface's drawing font; its changes apply to the next text drawn.
    bm::Font& Font() { return font_; }
    const bm::Font& Font() const { return font_; }

    // Fills the persistent image with the background colour.
    void Cls();
    // Shows the persistent image on the screen, ending any straight-to-screen drawing.
    void Refresh();
    // As Refresh(), for a persistent image changed only within `area` (surface pixels) since the
    // screen last showed it.
    void Refresh(const Rect& area);
    // Draws straight onto the screen within `area` (surface pixels): `paint` receives that area
    // alone, its top-left pixel at (0, 0), as the screen shows it (the persistent image under any
    // earlier straight drawing), and the result is shown at once. Only the areas drawn are kept:
    // a break animation holds one cell, not a second copy of the board.
    void DrawOnScreen(const Rect& area, const std::function<void(Surface&)>& paint);

    // The multi-byte text calls on the persistent image, in the surface's font and fore colour.
    void TextOutA(int x, int y, std::string_view bytes);
    int DrawTextExA(const Rect& rect, std::string_view bytes, int flags);
    Point GetTextExtentPoint32A(std::string_view bytes) const;

    void Compose(Surface& screen, Point origin, const Rect& clip) const override;
    // Draws the persistent image alone, its top-left at `origin` of `screen`, within `clip`: an
    // image of one colour is filled in, not made.
    void ComposeImage(Surface& screen, Point origin, const Rect& clip) const;

  protected:
    DrawingSurface(Element* parent, Rect bounds, Color backColor);
    void Resized() override;

  private:
    // An area drawn straight onto the screen, shown over the image and the areas drawn before it.
    struct Patch {
        Rect area;
        Surface pixels;
    };
    Patch& PatchFor(const Rect& area);

    mutable std::optional<Surface> image_;
    // The size and the one colour of the image while it is not made yet.
    int imageWidth_;
    int imageHeight_;
    Color imageColor_;
    std::vector<Patch> onScreen_;  // in the order drawn; empty once the image is shown again
    Color backColor_;
    Color foreColor_ = kBlack;
    bm::Font font_;
};

}  // namespace bm
