// The artwork of the three block sets: glossy bars, green symbols, slot-machine symbols.
#include "block_art.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "canvas.h"
#include "text_art.h"

namespace bm::assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
// The centre of a block. The shapes mix offsets from it with fixed coordinates, so a changed block
// size would move only part of each drawing.
constexpr double kCx = kBlockWidth / 2.0;
constexpr double kCy = kBlockHeight / 2.0;

// Sets the source without touching the current path, so it can be called between building a path
// and filling it. The source keeps its own reference to the pattern, which is why the pattern can
// be released at once.
void VerticalGradient(cairo_t* cr, double top, double bottom, Rgb upper, Rgb lower) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(gradient, 0, upper.r, upper.g, upper.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, lower.r, lower.g, lower.b);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

// Paints the current path and uses it up: the fill preserves it for the outline, and the stroke
// then clears it, so the next shape starts empty. The outline comes second and lies half inside
// and half outside the shape. top and bottom should span the shape for the full gradient to show.
void FillStroke(cairo_t* cr, double top, double bottom, Rgb upper, Rgb lower, Rgb edge,
                double width) {
    VerticalGradient(cr, top, bottom, upper, lower);
    cairo_fill_preserve(cr);
    SetColor(cr, edge);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// ---- set 0: glossy bars ----

constexpr Rgb kBarColors[kBlockValues] = {
    Rgb255(40, 95, 235),   Rgb255(225, 30, 30),  Rgb255(205, 45, 215),  Rgb255(35, 180, 55),
    Rgb255(25, 205, 225),  Rgb255(245, 215, 25), Rgb255(236, 236, 236), Rgb255(250, 135, 15),
    Rgb255(255, 140, 190), Rgb255(135, 80, 35),
};

// value runs from 1 and is not checked against the table. The shades are all mixed from one base
// colour, so changing a bar's colour takes one table entry.
void GlossyBar(cairo_t* cr, int value) {
    const Rgb base = kBarColors[value - 1];
    const Rgb white = Rgb255(255, 255, 255);
    const Rgb black = Rgb255(0, 0, 0);
    RoundedRectangle(cr, 5, 7, 86, 34, 9);
    FillStroke(cr, 7, 41, Mix(base, white, 0.35), Mix(base, black, 0.25), Mix(base, black, 0.6),
               1.5);
    // the gloss: a soft white band over the upper half
    RoundedRectangle(cr, 10, 9.5, 76, 13, 6.5);
    // This gradient fades in opacity, from 0.85 to 0.12, which VerticalGradient cannot do because
    // its colours are opaque. It spans the band's own height, 9.5 to 22.5.
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 9.5, 0, 22.5);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.12);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    // a reflected glow along the bottom edge
    RoundedRectangle(cr, 14, 33, 68, 5, 2.5);
    SetColor(cr, Mix(base, white, 0.5), 0.45);
    cairo_fill(cr);
}

// ---- set 1: green symbols ----

void StarFlower(cairo_t* cr) {
    for (int petal = 0; petal < 5; ++petal) {
        // The first petal points straight up, because y grows downwards; the others follow every
        // 72 degrees.
        const double angle = -kPi / 2 + petal * 2 * kPi / 5;
        // Undoes the transformation after each petal, so that the next starts from the block's own
        // axes. The path is not part of the saved state and keeps growing.
        SavedState saved(cr);
        cairo_translate(cr, kCx + 9 * std::cos(angle), kCy + 1 + 9 * std::sin(angle));
        cairo_rotate(cr, angle);
        // Flattens the circle across the petal's direction: 9 long and about 5.6 wide from its
        // middle.
        cairo_scale(cr, 1.0, 0.62);
        cairo_arc(cr, 0, 0, 9, 0, 2 * kPi);
        cairo_close_path(cr);
    }
}

void Drop(cairo_t* cr) {
    cairo_move_to(cr, kCx, 4);
    cairo_curve_to(cr, kCx + 6, 16, kCx + 14, 22, kCx + 14, 31);
    // With y growing downwards, 0 to pi runs from the right side through the bottom to the left,
    // so the drop reaches down to 31 + 14 = 45.
    cairo_arc(cr, kCx, 31, 14, 0, kPi);
    cairo_curve_to(cr, kCx - 14, 22, kCx - 6, 16, kCx, 4);
    cairo_close_path(cr);
}

void Triangle(cairo_t* cr) {
    cairo_move_to(cr, kCx, 5);
    cairo_line_to(cr, kCx + 21, 42);
    cairo_line_to(cr, kCx - 21, 42);
    cairo_close_path(cr);
}

// Two bars turned 45 degrees either way about the centre, added to one path. They overlap in the
// middle, which stays filled only under the winding rule set in GreenSymbol.
void Cross(cairo_t* cr) {
    for (double angle : {kPi / 4, -kPi / 4}) {
        SavedState saved(cr);
        cairo_translate(cr, kCx, kCy);
        cairo_rotate(cr, angle);
        RoundedRectangle(cr, -22, -6, 44, 12, 4);
    }
}

void Square(cairo_t* cr) {
    RoundedRectangle(cr, kCx - 17, kCy - 17, 34, 34, 3);
}

void Circle(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, kCx, kCy, 18, 0, 2 * kPi);
}

void Diamond(cairo_t* cr) {
    cairo_move_to(cr, kCx, 3);
    cairo_line_to(cr, kCx + 17, kCy);
    cairo_line_to(cr, kCx, 45);
    cairo_line_to(cr, kCx - 17, kCy);
    cairo_close_path(cr);
}

// The outline is laid out from the notch at 0.3 * size to the tip at size. For pointUp the origin
// moves down by size and the y axis is mirrored, so the tip lands on top and the figure fills the
// same height. Only the path is left behind; the caller paints it after the axes are restored, so
// the line width is not affected.
void HeartShape(cairo_t* cr, double cx, double top, double size, bool pointUp) {
    SavedState saved(cr);
    cairo_translate(cr, cx, top + (pointUp ? size : 0));
    if (pointUp) cairo_scale(cr, 1, -1);
    cairo_move_to(cr, 0, 0.3 * size);
    cairo_curve_to(cr, 0.15 * size, -0.05 * size, 0.65 * size, -0.05 * size, 0.6 * size,
                   0.35 * size);
    cairo_curve_to(cr, 0.55 * size, 0.65 * size, 0.15 * size, 0.8 * size, 0, size);
    cairo_curve_to(cr, -0.15 * size, 0.8 * size, -0.55 * size, 0.65 * size, -0.6 * size,
                   0.35 * size);
    cairo_curve_to(cr, -0.65 * size, -0.05 * size, -0.15 * size, -0.05 * size, 0, 0.3 * size);
    cairo_close_path(cr);
}

// Adds a foot that widens from 5 to 14 pixels to the current path without painting it, so it gets
// the same fill and outline as the symbol above.
void Stem(cairo_t* cr) {
    cairo_move_to(cr, kCx - 2.5, 30);
    cairo_line_to(cr, kCx + 2.5, 30);
    cairo_line_to(cr, kCx + 7, 44);
    cairo_line_to(cr, kCx - 7, 44);
    cairo_close_path(cr);
}

void Spade(cairo_t* cr) {
    HeartShape(cr, kCx, 3, 36, true);
    Stem(cr);
}

void Heart(cairo_t* cr) {
    HeartShape(cr, kCx, 6, 38, false);
}

void Club(cairo_t* cr) {
    for (auto [x, y] :
         {std::pair{kCx, 12.5}, std::pair{kCx - 10, 25.0}, std::pair{kCx + 10, 25.0}}) {
        // Without a new sub-path each circle would be joined to the previous one by a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 9, 0, 2 * kPi);
    }
    Stem(cr);
}

using ShapePath = void (*)(cairo_t*);
// The position decides the value, starting with 1. GreenSymbol treats value 1 specially, so moving
// the flower means changing that test as well.
constexpr ShapePath kGreenShapes[kBlockValues] = {StarFlower, Drop,    Triangle, Cross, Square,
                                                  Circle,     Diamond, Spade,    Heart, Club};

void GreenSymbol(cairo_t* cr, int value) {
    RoundedRectangle(cr, 3, 2, 90, 44, 7);
    FillStroke(cr, 2, 46, Rgb255(28, 58, 32), Rgb255(10, 26, 12), Rgb255(55, 105, 60), 1.2);
    kGreenShapes[value - 1](cr);
    // Parts that overlap and run the same way, such as the bars of the cross, stay solid; the
    // even-odd rule would cut a hole there.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillStroke(cr, 3, 45, Rgb255(170, 250, 140), Rgb255(20, 135, 45), Rgb255(5, 70, 20), 1.6);
    if (value == 1) {  // the flower's heart
        cairo_arc(cr, kCx, kCy + 1, 4.5, 0, 2 * kPi);
        FillStroke(cr, 20, 30, Rgb255(255, 250, 170), Rgb255(200, 190, 60), Rgb255(90, 90, 20),
                   1.0);
    }
}

// ---- set 2: slot-machine symbols ----

void Seven(cairo_t* cr, Rgb upper, Rgb lower, Rgb edge) {
    // The outline is painted first here, the reverse of FillStroke. The fill then covers its inner
    // half, leaving about 2.5 of the 5 pixels around the digit and its full shape in colour.
    AddTextPath(cr, "7", {"DejaVu Serif Bold", 46, 1.0, Centering::Ink}, kCx, kCy);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, edge);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    VerticalGradient(cr, 5, 43, upper, lower);
    cairo_fill(cr);
}

void Bird(cairo_t* cr) {
    const Rgb ink = Rgb255(60, 30, 10);
    cairo_save(cr);
    cairo_translate(cr, kCx - 2, kCy + 3);
    cairo_scale(cr, 1.35, 1.0);
    cairo_arc(cr, 0, 0, 13, 0, 2 * kPi);
    // Restored before painting, so the body is an oval but its outline has an even width. The
    // parts that follow are painted over it in turn: head, beak, wing and eye.
    cairo_restore(cr);
    FillStroke(cr, 10, 40, Rgb255(255, 215, 60), Rgb255(230, 120, 20), ink, 1.5);
    cairo_arc(cr, kCx + 14, kCy - 8, 8, 0, 2 * kPi);  // head
    FillStroke(cr, 8, 24, Rgb255(255, 225, 80), Rgb255(240, 150, 30), ink, 1.5);
    cairo_move_to(cr, kCx + 21, kCy - 10);  // beak
    cairo_line_to(cr, kCx + 30, kCy - 7);
    cairo_line_to(cr, kCx + 21, kCy - 4);
    cairo_close_path(cr);
    FillStroke(cr, 12, 22, Rgb255(255, 120, 40), Rgb255(210, 60, 20), ink, 1.2);
    cairo_move_to(cr, kCx - 14, kCy);  // wing
    cairo_curve_to(cr, kCx - 6, kCy - 12, kCx + 6, kCy - 2, kCx + 2, kCy + 6);
    cairo_curve_to(cr, kCx - 4, kCy + 9, kCx - 12, kCy + 6, kCx - 14, kCy);
    FillStroke(cr, 16, 32, Rgb255(250, 170, 40), Rgb255(200, 90, 20), ink, 1.2);
    cairo_arc(cr, kCx + 16, kCy - 10, 1.8, 0, 2 * kPi);
    SetColor(cr, ink);
    cairo_fill(cr);
}

void VEmblem(cairo_t* cr) {
    cairo_move_to(cr, kCx - 17, 4);  // a shield
    cairo_line_to(cr, kCx + 17, 4);
    cairo_curve_to(cr, kCx + 17, 26, kCx + 8, 38, kCx, 45);
    cairo_curve_to(cr, kCx - 8, 38, kCx - 17, 26, kCx - 17, 4);
    cairo_close_path(cr);
    FillStroke(cr, 4, 45, Rgb255(255, 235, 120), Rgb255(200, 140, 10), Rgb255(110, 70, 0), 1.8);
    // Centred at 21, above the shield's middle, where the shield is still wide enough for the
    // letter.
    AddTextPath(cr, "V", {"DejaVu Sans Bold", 28, 1.0, Centering::Ink}, kCx, 21);
    FillStroke(cr, 10, 34, Rgb255(40, 90, 230), Rgb255(10, 30, 140), Rgb255(255, 255, 255), 1.2);
}

void BarPlate(cairo_t* cr) {
    RoundedRectangle(cr, 12, 10, 72, 28, 4);
    FillStroke(cr, 10, 38, Rgb255(70, 70, 80), Rgb255(15, 15, 20), Rgb255(230, 230, 230), 2.0);
    AddTextPath(cr, "BAR", {"DejaVu Sans Bold", 21, 1.0, Centering::Ink}, kCx, kCy);
    FillStroke(cr, 14, 34, Rgb255(255, 255, 255), Rgb255(190, 190, 200), Rgb255(255, 255, 255),
               0.5);
}

void OvalBadge(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, kCx, kCy);
    cairo_scale(cr, 1.55, 1.0);
    cairo_arc(cr, 0, 0, 19, 0, 2 * kPi);
    cairo_restore(cr);
    FillStroke(cr, 5, 43, Rgb255(140, 230, 255), Rgb255(20, 110, 190), Rgb255(10, 50, 100), 1.8);
    // The inner ring gets the same stretch as the badge and so keeps its proportions; again the
    // stretch ends before the stroke.
    cairo_save(cr);
    cairo_translate(cr, kCx, kCy);
    cairo_scale(cr, 1.55, 1.0);
    cairo_arc(cr, 0, 0, 13, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, Rgb255(255, 255, 255));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    AddTextPath(cr, "★", {"DejaVu Sans", 20, 1.0, Centering::Ink}, kCx, kCy);
    FillStroke(cr, 14, 34, Rgb255(255, 250, 200), Rgb255(255, 200, 40), Rgb255(120, 80, 0), 1.0);
}

void Cherries(cairo_t* cr) {
    const Rgb stem = Rgb255(40, 120, 30);
    SetColor(cr, stem);
    cairo_set_line_width(cr, 2.2);
    // Both stems end at the point where the leaf begins. They are painted before the cherries,
    // which cover their lower ends.
    cairo_move_to(cr, kCx - 10, 30);
    cairo_curve_to(cr, kCx - 8, 18, kCx, 10, kCx + 6, 5);
    cairo_move_to(cr, kCx + 11, 32);
    cairo_curve_to(cr, kCx + 10, 20, kCx + 8, 12, kCx + 6, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, kCx + 6, 5);  // leaf
    cairo_curve_to(cr, kCx + 14, 0, kCx + 24, 4, kCx + 26, 9);
    cairo_curve_to(cr, kCx + 18, 12, kCx + 10, 10, kCx + 6, 5);
    FillStroke(cr, 0, 12, Rgb255(120, 220, 80), Rgb255(30, 130, 30), Rgb255(20, 70, 10), 1.0);
    for (double x : {kCx - 10, kCx + 11}) {
        cairo_arc(cr, x, 34, 9, 0, 2 * kPi);
        FillStroke(cr, 25, 43, Rgb255(255, 80, 80), Rgb255(150, 0, 10), Rgb255(80, 0, 0), 1.4);
        cairo_arc(cr, x - 3, 31, 2.2, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
    }
}

void Bell(cairo_t* cr) {
    cairo_move_to(cr, kCx, 4);
    cairo_curve_to(cr, kCx + 12, 4, kCx + 14, 14, kCx + 14, 24);
    cairo_curve_to(cr, kCx + 14, 32, kCx + 20, 35, kCx + 20, 38);
    cairo_line_to(cr, kCx - 20, 38);
    cairo_curve_to(cr, kCx - 20, 35, kCx - 14, 32, kCx - 14, 24);
    cairo_curve_to(cr, kCx - 14, 14, kCx - 12, 4, kCx, 4);
    cairo_close_path(cr);
    FillStroke(cr, 4, 38, Rgb255(255, 240, 140), Rgb255(210, 150, 10), Rgb255(110, 70, 0), 1.6);
    // Painted after the bell, so the clapper's top edge at 37 overlaps the rim at 38.
    cairo_arc(cr, kCx, 41, 4, 0, 2 * kPi);
    FillStroke(cr, 37, 45, Rgb255(255, 230, 120), Rgb255(180, 120, 10), Rgb255(110, 70, 0), 1.2);
    cairo_move_to(cr, kCx - 6, 10);
    cairo_curve_to(cr, kCx - 10, 16, kCx - 10, 24, kCx - 9, 30);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// Draws in its own axes, with the origin at (x, 24) and the carrot upright, and the rotation tilts
// the whole, gradients included.
void Carrot(cairo_t* cr, double x, double angle) {
    SavedState saved(cr);
    cairo_translate(cr, x, 24);
    cairo_rotate(cr, angle);
    // The leaves start at one point and fan out to tips at -8, 0 and 8. They are painted before
    // the root, which covers their base.
    for (double leaf : {-5.0, 0.0, 5.0}) {
        cairo_move_to(cr, 0, -12);
        cairo_curve_to(cr, leaf - 2, -17, leaf * 1.6 - 3, -21, leaf * 1.6, -22);
        cairo_curve_to(cr, leaf * 1.6 + 3, -20, leaf + 2, -16, 0, -12);
    }
    FillStroke(cr, -22, -12, Rgb255(120, 220, 80), Rgb255(30, 130, 30), Rgb255(20, 70, 10), 1.0);
    cairo_move_to(cr, -7, -12);
    cairo_curve_to(cr, -7, -15, 7, -15, 7, -12);
    cairo_curve_to(cr, 6, 2, 2, 14, 0, 21);
    cairo_curve_to(cr, -2, 14, -6, 2, -7, -12);
    cairo_close_path(cr);
    FillStroke(cr, -14, 21, Rgb255(255, 170, 60), Rgb255(220, 90, 10), Rgb255(110, 40, 0), 1.3);
}

// The tilt of about 20 degrees each way spreads the leaves and brings the tips together near the
// centre. The right carrot is painted over the left where they meet.
void Carrots(cairo_t* cr) {
    Carrot(cr, kCx - 9, -0.35);
    Carrot(cr, kCx + 9, 0.35);
}

void RedSeven(cairo_t* cr) {
    Seven(cr, Rgb255(255, 90, 70), Rgb255(200, 0, 0), Rgb255(90, 0, 0));
}
void BlueSeven(cairo_t* cr) {
    Seven(cr, Rgb255(110, 170, 255), Rgb255(10, 50, 210), Rgb255(0, 20, 90));
}
// Unlike the other two sevens, this one has an edge lighter than its fill.
void DarkRedSeven(cairo_t* cr) {
    Seven(cr, Rgb255(150, 20, 40), Rgb255(80, 0, 15), Rgb255(240, 190, 60));
}

// Position n holds the symbol of value n + 1, so reordering the list changes which picture a value
// shows.
constexpr ShapePath kSlotSymbols[kBlockValues] = {
    RedSeven, BlueSeven, Bird, VEmblem, BarPlate, OvalBadge, Cherries, Bell, Carrots, DarkRedSeven};

void SlotSymbol(cairo_t* cr, int value) {
    RoundedRectangle(cr, 3, 1, 90, 46, 6);  // the reel's cream face
    FillStroke(cr, 1, 47, Rgb255(255, 252, 238), Rgb255(215, 205, 180), Rgb255(120, 110, 90), 1.2);
    kSlotSymbols[value - 1](cr);
}

}  // namespace

// Draws one block with its top left at the current origin. value must lie between 1 and
// kBlockValues, since it indexes the tables directly; a set other than 0 or 1 gets the slot
// symbols. The saved state keeps line widths, joins, the fill rule and colours from reaching the
// next block.
void DrawBlockArt(cairo_t* cr, int set, int value) {
    SavedState saved(cr);
    switch (set) {
        case 0:
            GlossyBar(cr, value);
            break;
        case 1:
            GreenSymbol(cr, value);
            break;
        default:
            SlotSymbol(cr, value);
            break;
    }
}

}  // namespace bm::assetgen
