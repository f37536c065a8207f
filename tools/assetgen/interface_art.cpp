// The pictures around the board: menu buttons, title strips, the text control's emblem, the cursor.
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "canvas.h"
#include "generators.h"
#include "text/texts.h"
#include "text_art.h"
#include "util/cp932.h"

namespace bm::assetgen {
namespace {

constexpr Rgb kWhite = Rgb255(255, 255, 255);
const std::string kLabelFont = "IPAPGothic";

// Paints from the origin of the current coordinates, fading from one colour at y = 0 to the other
// at the given height. The fill takes the whole current path and clears it, so the caller must not
// have a path pending.
void HorizontalBands(cairo_t* cr, double width, double height, Rgb top, Rgb bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, gradient);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
    // The context holds its own reference to the pattern while it is the source, so this gives up
    // only ours.
    cairo_pattern_destroy(gradient);
}

// The fill uses up the text's path, so the next drawing step starts with an empty one.
void Label(cairo_t* cr, const std::string& text, const TextStyle& style, double cx, double cy,
           Rgb color) {
    AddTextPath(cr, text, style, cx, cy);
    SetColor(cr, color);
    cairo_fill(cr);
}

// ---- menu buttons ----

constexpr int kButtonWidth = 55;
constexpr int kButtonHeight = 18;
constexpr double kLabelSize = 12.5;
// The captions in sheet order: records, previous, restart, next, exit, close, menu.
constexpr TextId kButtonLabels[] = {TextId::MenuRecords, TextId::MenuPrevious, TextId::MenuRestart,
                                    TextId::MenuNext,    TextId::MenuExit,     TextId::MenuClose,
                                    TextId::MenuMenu};
// Sets the sheet's width: 7 captions of 55 pixels make 385.
constexpr int kButtons = static_cast<int>(std::size(kButtonLabels));

// The order matters: each value is also the button's row in the sheet, so the rows start at y = 0,
// 18 and 36.
enum Look { Up, Hover, Pressed };

// Japanese captions are centred by their ink; Latin ones by their line box, so that descenders
// ("Retry") do not lift a caption above its neighbours.
TextStyle LabelStyle(Language language) {
    return {kLabelFont, kLabelSize, 1.0,
            language == Language::Japanese ? Centering::Ink : Centering::EmBox};
}

// A caption must stand inside the button's rim, pushed look included.
void CheckLabelFits(cairo_t* cr, const std::string& label, const TextStyle& style) {
    // The extents cover the whole current path, so anything left over from earlier drawing would
    // be measured too.
    cairo_new_path(cr);
    AddTextPath(cr, label, style, 0, 0);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_new_path(cr);
    // The ink may take 49 x 13 pixels. Centred on the pressed look's shifted middle at x = 28.5,
    // 49 pixels run from 4 to 53, just short of the rim's pixel at 54.
    if (x2 - x1 > kButtonWidth - 6 || y2 - y1 > kButtonHeight - 5) {
        throw std::runtime_error("the caption " + label + " does not fit its menu button");
    }
}

void Button(cairo_t* cr, const std::string& label, const TextStyle& style, Look look) {
    const double shade = look == Pressed ? 0.55 : look == Hover ? 1.2 : 1.0;
    // Rgb255 takes whole numbers, so the products lose their fractions: 116 * 1.2 = 139.2 becomes
    // 139. A brighter base colour must stay below 213, or the hover shade passes 255.
    auto scaled = [shade](int r, int g, int b) { return Rgb255(r * shade, g * shade, b * shade); };
    // The half-pixel inset puts the one-pixel rim exactly on the outermost pixels; on whole
    // coordinates it would blur over two.
    RoundedRectangle(cr, 0.5, 0.5, kButtonWidth - 1, kButtonHeight - 1, 3);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, kButtonHeight);
    const Rgb top = scaled(96, 100, 116);
    const Rgb bottom = scaled(34, 36, 46);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, gradient);
    // Keeps the path, because the rim below is stroked along the same outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    SetColor(cr, look == Hover ? Rgb255(235, 245, 255) : Rgb255(18, 18, 24));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    const double push = look == Pressed ? 1.0 : 0.0;
    Label(cr, label, style, kButtonWidth / 2.0 + push, kButtonHeight / 2.0 + push, kWhite);
}

// ---- title strips ----

void StripBackground(cairo_t* cr, double width) {
    HorizontalBands(cr, width, 24, Rgb255(92, 92, 100), Rgb255(42, 42, 48));
    cairo_set_line_width(cr, 1.0);
    SetColor(cr, Rgb255(150, 150, 160));
    // A one-pixel line at y = 0.5 fills row 0 sharply; the dark one at 23.5 does the same for row
    // 23, the last of the strip.
    cairo_move_to(cr, 0, 0.5);
    cairo_line_to(cr, width, 0.5);
    cairo_stroke(cr);
    SetColor(cr, Rgb255(16, 16, 20));
    cairo_move_to(cr, 0, 23.5);
    cairo_line_to(cr, width, 23.5);
    cairo_stroke(cr);
}

// Three tiny stacked bars: the game's mark, in front of its name.
void Mark(cairo_t* cr, double x) {
    const Rgb colors[] = {Rgb255(225, 30, 30), Rgb255(245, 215, 25), Rgb255(40, 95, 235)};
    for (int i = 0; i < 3; ++i) {
        // The bars start at y = 4, 9.5 and 15, one pixel apart, and the last ends at 19.5 within
        // the 24-pixel strip.
        RoundedRectangle(cr, x, 4 + i * 5.5, 18, 4.5, 2);
        SetColor(cr, colors[i]);
        cairo_fill(cr);
    }
}

// Text is placed by its centre, but a title has to begin at a given x, so the ink is measured
// first and the centre worked out from it.
void ShadowedText(cairo_t* cr, const std::string& text, const std::string& font, double size,
                  double left) {
    TextStyle style{font, size, 1.0, Centering::Ink};
    // measure by laying the path out once, then draw it with its left edge at `left`
    cairo_new_path(cr);
    AddTextPath(cr, text, style, 0, 12);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    // Drops the measured copy; otherwise the shadow's fill would paint it as well.
    cairo_new_path(cr);
    // With the centre at 0 the ink begins at x1, usually negative. If x1 is -50 and the left edge
    // should be 34, the centre goes to 84.
    const double cx = left - x1;
    // The shadow lies 1.5 pixels right and down, and must come first so that the text covers it.
    AddTextPath(cr, text, style, cx + 1.5, 13.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
    cairo_fill(cr);
    AddTextPath(cr, text, style, cx, 12);
    SetColor(cr, Rgb255(250, 250, 255));
    cairo_fill(cr);
}

// ---- emblem and cursor ----

void Emblem(cairo_t* cr) {
    RoundedRectangle(cr, 1, 1, 26, 26, 5);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, 28);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0.15, 0.35, 0.85);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.03, 0.1, 0.35);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    SetColor(cr, Rgb255(200, 220, 255));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    AddTextPath(cr, "字", {"IPAGothic", 19, 1.0, Centering::Ink}, 14, 14);
    PaintOutlinedPath(cr, kWhite, Rgb255(102, 102, 102), 3.0, 0.5);
}

// A white pointing hand with a black edge; the index fingertip is the hot spot.
constexpr int kHotSpotX = 11;
// The finger spans x = 8.5 to 14.5 and its edge reaches up to y = 0.5, so pixel (11, 1) lies at
// the tip. Moving the finger in Hand means changing both numbers.
constexpr int kHotSpotY = 1;

// All the parts go into one path, so that they get a common edge and read as a single shape.
void Hand(cairo_t* cr) {
    RoundedRectangle(cr, 8.5, 1.5, 6, 17, 3);   // index finger
    RoundedRectangle(cr, 14, 10, 5.5, 9, 2.7);  // middle finger
    RoundedRectangle(cr, 19, 11, 5.5, 8, 2.7);  // ring finger
    RoundedRectangle(cr, 24, 12.5, 5, 7, 2.5);  // little finger
    RoundedRectangle(cr, 8.5, 14, 21, 14, 5);   // palm
    cairo_move_to(cr, 9, 24);                   // thumb
    cairo_curve_to(cr, 6, 22, 2, 18, 3, 15);
    cairo_curve_to(cr, 4, 13, 7, 14, 10, 17);
    cairo_close_path(cr);
    // Under the even-odd rule, places where two parts overlap would become holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 2.0);
    // The stroke must precede the white fill, which then hides its inner half and the edges
    // crossing the hand. About one pixel of black remains outside.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);  // creases between the fingers
    cairo_set_line_width(cr, 1.0);
    for (double x : {14.5, 19.5, 24.5}) {
        cairo_move_to(cr, x, 12);
        cairo_line_to(cr, x, 18);
    }
    cairo_stroke(cr);
}

}  // namespace

// Throws if a caption is too wide or too high. The sheets are written one after the other, so a
// failure in the English one leaves the Japanese one already in the folder.
void WriteMenuButtons(const std::filesystem::path& folder) {
    // One sheet per language, the same layout: the game picks the sheet of the player's language.
    for (auto [language, name] : {std::pair{Language::Japanese, "menu_buttons.png"},
                                  std::pair{Language::English, "menu_buttons_en.png"}}) {
        Canvas sheet(kButtons * kButtonWidth, 3 * kButtonHeight);
        cairo_t* cr = sheet.Context();
        const TextStyle style = LabelStyle(language);
        for (int column = 0; column < kButtons; ++column) {
            const std::string label = ToUtf8(Text(kButtonLabels[column], language));
            // One check serves all three looks, since they share the label and style; both must be
            // the ones passed to Button.
            CheckLabelFits(cr, label, style);
            for (Look look : {Up, Hover, Pressed}) {
                // Undoes the translation after each cell; without it the offsets would add up. The
                // last cell, column 6 pressed, starts at (330, 36).
                SavedState saved(cr);
                cairo_translate(cr, column * kButtonWidth, look * kButtonHeight);
                Button(cr, label, style, look);
            }
        }
        sheet.WritePng(folder / name);
    }
}

void WriteTitleStrips(const std::filesystem::path& folder) {
    Canvas main(800, 24);
    StripBackground(main.Context(), 800);
    Mark(main.Context(), 8);
    // The mark covers x = 8 to 26, so a name starting at 34 leaves a gap of 8 pixels.
    ShadowedText(main.Context(), "Brindlemoss", "DejaVu Serif Bold Italic", 17, 34);
    main.WritePng(folder / "title_main.png");

    Canvas score(400, 24);
    HorizontalBands(score.Context(), 400, 24, Rgb255(48, 48, 56), Rgb255(20, 20, 26));
    ShadowedText(score.Context(), "SCORE DATA", "DejaVu Sans Bold", 13, 10);
    score.WritePng(folder / "title_score.png");
}

void WriteFontEmblem(const std::filesystem::path& folder) {
    Canvas emblem(28, 28);
    Emblem(emblem.Context());
    emblem.WritePng(folder / "font_emblem.png");
}

void WriteHandCursor(const std::filesystem::path& folder) {
    // Transparent, so that everything around the hand stays clear.
    Canvas cursor(32, 32, Canvas::Kind::Transparent);
    Hand(cursor.Context());
    cursor.WritePng(folder / "hand_cursor.png");
    // The hot spot goes into a small text file beside the picture, x first: "11 1".
    std::ofstream hotSpot(folder / "hand_cursor.hotspot");
    hotSpot << kHotSpotX << ' ' << kHotSpotY << '\n';
    if (!hotSpot) throw std::runtime_error("cannot write the cursor's hot spot");
}

}  // namespace bm::assetgen
