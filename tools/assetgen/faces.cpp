/*
 * Draws cartoon faces in layers, each painted over the one before: back hair, head, front hair or
 * hat, eyes or sunglasses, blush, mouth. DrawFace clips to the target square and maps the 45-unit
 * design square onto it, so the helpers use fixed design coordinates with y growing downwards. The
 * helpers share the context's path and colour, and each one fills or strokes its path away before
 * the next shape starts.
 */
#include "faces.h"

#include <numbers>

#include "canvas.h"

namespace bm::assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kUnit = 45.0;  // faces are designed on a 45-pixel square
constexpr double kHeadX = 22.5;
constexpr double kHeadY = 25.0;
constexpr double kHeadRadius = 15.0;

// The values match the expression index passed to DrawFace as an int, so their order must stay.
enum Expression { Neutral, Smiling, Sad, Surprised };

struct Character {
    Rgb hair;
    Rgb skin;
};

// Indexed by the character argument; DrawFace tests the same numbers to pick hair and eyewear, so
// reordering rows means changing those tests too.
constexpr Character kCharacters[kFaceCharacters] = {
    {Rgb255(150, 90, 45), Rgb255(255, 221, 190)},   // girl, brown hair
    {Rgb255(215, 50, 35), Rgb255(240, 195, 150)},   // man, red hair, sunglasses
    {Rgb255(70, 50, 35), Rgb255(245, 205, 165)},    // man in a green hat
    {Rgb255(60, 110, 230), Rgb255(255, 215, 180)},  // boy, blue hair
};
constexpr Rgb kInk = Rgb255(45, 30, 30);

void FillAndOutline(cairo_t* cr, Rgb fill) {
    SetColor(cr, fill);
    // Preserving the path lets the stroke outline the same shape; the stroke then clears it.
    cairo_fill_preserve(cr);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void Head(cairo_t* cr, Rgb skin) {
    cairo_arc(cr, kHeadX, kHeadY, kHeadRadius, 0, 2 * kPi);
    FillAndOutline(cr, skin);
}

// Painted before the head, which covers its middle and leaves hair at both sides, down to the chin
// at y 40.
void GirlHairBack(cairo_t* cr, Rgb hair) {
    cairo_move_to(cr, 6, 40);
    cairo_curve_to(cr, 2, 20, 10, 6, 22.5, 6);
    cairo_curve_to(cr, 35, 6, 43, 20, 39, 40);
    cairo_close_path(cr);
    FillAndOutline(cr, hair);
}

void GirlBangs(cairo_t* cr, Rgb hair) {
    cairo_move_to(cr, 7.5, 26);
    cairo_curve_to(cr, 7, 12, 15, 9, 22.5, 9);
    cairo_curve_to(cr, 31, 9, 38, 12, 37.5, 26);
    cairo_curve_to(cr, 33, 18, 28, 17, 24, 19);
    cairo_curve_to(cr, 20, 16, 12, 17, 7.5, 26);
    cairo_close_path(cr);
    FillAndOutline(cr, hair);
    // a red ribbon
    cairo_move_to(cr, 30, 9);
    cairo_line_to(cr, 37, 4);
    cairo_line_to(cr, 38, 12);
    cairo_close_path(cr);
    // Both loops of the ribbon go into one path, meeting at (30, 9), so a single call paints them.
    cairo_move_to(cr, 30, 9);
    cairo_line_to(cr, 26, 3);
    cairo_line_to(cr, 24, 11);
    cairo_close_path(cr);
    FillAndOutline(cr, Rgb255(230, 40, 80));
}

void SpikyHair(cairo_t* cr, Rgb hair, double spikeHeight) {
    cairo_move_to(cr, 7.5, 24);
    const double tips[][2] = {{6, 10},  {12, 14}, {14, 4},  {19, 12}, {24, 2},
                              {27, 12}, {33, 5},  {33, 14}, {40, 11}};
    // A height of 4 uses the tips as listed and each unit less lowers them by 2: at height 3 the
    // tip at y 2 moves to y 4.
    for (const auto& tip : tips) cairo_line_to(cr, tip[0], tip[1] + (4 - spikeHeight) * 2);
    cairo_line_to(cr, 37.5, 24);
    // The return curve is the hairline, rising from y 24 at the sides of the head to 18 in the
    // middle.
    cairo_curve_to(cr, 33, 16, 12, 16, 7.5, 24);
    cairo_close_path(cr);
    FillAndOutline(cr, hair);
}

void GreenHat(cairo_t* cr, Rgb hair) {
    // short hair showing at the sides
    cairo_rectangle(cr, 8, 17, 4, 10);
    cairo_rectangle(cr, 33, 17, 4, 10);
    FillAndOutline(cr, hair);
    // The crown and then the brim cover the tops of the side hair, which shows only below the
    // brim, from about y 21 to 27.
    cairo_move_to(cr, 9, 18);
    cairo_curve_to(cr, 9, 4, 36, 4, 36, 18);
    cairo_close_path(cr);
    FillAndOutline(cr, Rgb255(50, 160, 70));
    RoundedRectangle(cr, 4, 16, 37, 5, 2.5);
    FillAndOutline(cr, Rgb255(30, 110, 45));
}

void Eyes(cairo_t* cr, int expression) {
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    // The sign mirrors each eye about the centre line, giving x 16.5 and 28.5.
    for (double side : {-1.0, 1.0}) {
        const double ex = kHeadX + side * 6.0;
        const double ey = 25.0;
        switch (expression) {
            case Smiling:  // closed, happy arcs
                // With y downwards, angles from 1.1 to 1.9 pi pass over the top of the circle, so
                // the arc bulges upwards.
                cairo_arc(cr, ex, ey + 1, 2.6, kPi * 1.1, kPi * 1.9);
                cairo_stroke(cr);
                break;
            case Surprised:
                cairo_arc(cr, ex, ey, 2.8, 0, 2 * kPi);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_fill_preserve(cr);
                SetColor(cr, kInk);
                cairo_stroke(cr);
                cairo_arc(cr, ex, ey, 1.1, 0, 2 * kPi);
                cairo_fill(cr);
                break;
            default:
                cairo_arc(cr, ex, ey, 1.9, 0, 2 * kPi);
                cairo_fill(cr);
                break;
        }
        if (expression == Sad) {  // brows lifted towards the middle
            // For the left eye at x 16.5 the brow runs from (20, 20) near the nose to (14, 22)
            // outside.
            cairo_move_to(cr, ex - side * 3.5, ey - 5);
            cairo_line_to(cr, ex + side * 2.5, ey - 3);
            cairo_stroke(cr);
        }
    }
}

void Sunglasses(cairo_t* cr, int expression) {
    SetColor(cr, Rgb255(20, 20, 30));
    RoundedRectangle(cr, 11, 21.5, 10, 6, 2);
    RoundedRectangle(cr, 24, 21.5, 10, 6, 2);
    cairo_fill(cr);
    cairo_rectangle(cr, 20, 22.5, 5, 1.5);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_rectangle(cr, 13, 22.5, 3, 1.3);
    cairo_rectangle(cr, 26, 22.5, 3, 1.3);
    cairo_fill(cr);
    // The lenses hide the eyes, so brows carry these two expressions: sad ones climb from y 18.5
    // to 17 towards the nose, surprised ones lie flat at 16.5.
    if (expression == Sad || expression == Surprised) {
        SetColor(cr, kInk);
        cairo_set_line_width(cr, 1.5);
        const double lift = expression == Surprised ? -2 : 0;
        cairo_move_to(cr, 12, 18.5 + lift);
        cairo_line_to(cr, 20, expression == Sad ? 17 : 18.5 + lift);
        cairo_move_to(cr, 33, 18.5 + lift);
        cairo_line_to(cr, 25, expression == Sad ? 17 : 18.5 + lift);
        cairo_stroke(cr);
    }
}

void Mouth(cairo_t* cr, int expression) {
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    const double my = 33.0;
    switch (expression) {
        case Smiling:
            cairo_move_to(cr, kHeadX - 5, my - 1);
            cairo_curve_to(cr, kHeadX - 3, my + 4, kHeadX + 3, my + 4, kHeadX + 5, my - 1);
            cairo_close_path(cr);
            SetColor(cr, Rgb255(200, 60, 60));
            cairo_fill_preserve(cr);
            SetColor(cr, kInk);
            cairo_stroke(cr);
            break;
        case Sad:
            cairo_move_to(cr, kHeadX - 4, my + 2);
            // Both control points lie above the ends, so the middle rises to about y 32.4 while
            // the corners stay at 35.
            cairo_curve_to(cr, kHeadX - 2, my - 1.5, kHeadX + 2, my - 1.5, kHeadX + 4, my + 2);
            cairo_stroke(cr);
            break;
        case Surprised:
            cairo_save(cr);
            cairo_translate(cr, kHeadX, my + 0.5);
            cairo_scale(cr, 2.2, 3.0);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            // Restoring before the stroke keeps the ellipse, whose points are already transformed,
            // but gives the outline an even width instead of one stretched by the scale.
            cairo_restore(cr);
            SetColor(cr, Rgb255(150, 40, 40));
            cairo_fill_preserve(cr);
            SetColor(cr, kInk);
            cairo_stroke(cr);
            break;
        default:
            cairo_move_to(cr, kHeadX - 3.5, my);
            cairo_line_to(cr, kHeadX + 3.5, my);
            cairo_stroke(cr);
            break;
    }
}

void Blush(cairo_t* cr) {
    cairo_set_source_rgba(cr, 1.0, 0.45, 0.45, 0.45);
    cairo_arc(cr, kHeadX - 9, 30, 2.2, 0, 2 * kPi);
    // Cairo links the two circles with a line, but it runs out and back along y 30 and adds no
    // area to the fill.
    cairo_arc(cr, kHeadX + 9, 30, 2.2, 0, 2 * kPi);
    cairo_fill(cr);
}

}  // namespace

// The character must be 0 to 3, as it indexes the table unchecked; an expression outside the enum
// gives the neutral face.
void DrawFace(cairo_t* cr, int character, int expression, double x, double y, double size) {
    SavedState saved(cr);
    // This adds to the current path, so the caller must leave none pending or it would widen the
    // clip.
    cairo_rectangle(cr, x, y, size, size);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    // Scaling follows the translation so that x and y stay in the caller's units; a size of 90
    // doubles everything, line widths included.
    cairo_scale(cr, size / kUnit, size / kUnit);
    const Character& who = kCharacters[character];
    if (character == 0) GirlHairBack(cr, who.hair);
    Head(cr, who.skin);
    switch (character) {
        case 0:
            GirlBangs(cr, who.hair);
            break;
        case 1:
            SpikyHair(cr, who.hair, 3);
            break;
        case 2:
            GreenHat(cr, who.hair);
            break;
        default:
            SpikyHair(cr, who.hair, 4);
            break;
    }
    // Eyes and eyewear come after the hair because the brows can overlap the hairline or the hat
    // brim.
    if (character == 1) {
        Sunglasses(cr, expression);
    } else {
        Eyes(cr, expression);
    }
    if (character == 0 && expression == Smiling) Blush(cr);
    Mouth(cr, expression);
}

}  // namespace bm::assetgen
