/*
 * Announces font changes and turns code page 932 bytes into drawn text. The byte calls convert to
 * UTF-16 first and leave measuring and glyphs to the FontEngine they are given. DrawTextExA adds
 * layout: it splits the text into lines, places each one by the flags and draws them through a
 * scratch image.
 */
#include "platform/font.h"

#include <algorithm>
#include <vector>

#include "platform/raster/raster.h"
#include "util/cp932.h"

namespace bm {

// Stores before raising, as the other setters do, so a handler already reads the new value.
// Setting an equal value raises too.
void Font::SetName(std::u16string face) {
    attributes_.face = std::move(face);
    FontChanged.Raise("Name");
}

void Font::SetSize(double points) {
    attributes_.points = points;
    FontChanged.Raise("Size");
}

void Font::SetBold(bool bold) {
    attributes_.bold = bold;
    FontChanged.Raise("Bold");
}

void Font::SetItalic(bool italic) {
    attributes_.italic = italic;
    FontChanged.Raise("Italic");
}

Point GetTextExtentPoint32A(const FontEngine& engine, const FontAttributes& font,
                            std::string_view bytes) {
    return engine.Measure(font, FromCp932(bytes));
}

void TextOutA(Surface& target, const FontEngine& engine, const FontAttributes& font, Color color,
              int x, int y, std::string_view bytes) {
    engine.Draw(target, x, y, font, FromCp932(bytes), color);
}

namespace {

// Splits the text into lines: at line breaks, and when asked, at word breaks where a line would
// grow wider than the rectangle (a word wider than the rectangle stands alone on its line).
std::vector<std::u16string> LayoutLines(const FontEngine& engine, const FontAttributes& font,
                                        std::u16string_view text, int width, int flags) {
    std::vector<std::u16string> lines;
    // Breaks are dropped, not replaced by spaces: "a\r\nb" becomes "ab".
    if (flags & kTextSingleLine) {
        std::u16string line;
        for (char16_t c : text)
            if (c != u'\r' && c != u'\n') line += c;
        lines.push_back(line);
        return lines;
    }
    std::u16string line;
    std::size_t i = 0;
    // Runs one step past the last character so the final line is stored too; empty text therefore
    // gives one empty line.
    while (i <= text.size()) {
        if (i == text.size() || text[i] == u'\n') {
            if (!line.empty() && line.back() == u'\r') line.pop_back();
            lines.push_back(line);
            line.clear();
            ++i;
            continue;
        }
        if (!(flags & kTextWordBreak)) {
            line += text[i++];
            continue;
        }
        // The next word with the spaces in front of it.
        std::size_t end = i;
        while (end < text.size() && text[end] == u' ') ++end;
        while (end < text.size() && text[end] != u' ' && text[end] != u'\n') ++end;
        const std::u16string candidate = line + std::u16string(text.substr(i, end - i));
        // With 5-pixel characters and a width of 30, "aaa bbb" measures 35 and breaks before
        // "bbb". The check for an empty line keeps the loop moving: a word too wide for any line
        // is still taken.
        if (!line.empty() && engine.Measure(font, candidate).x > width) {
            lines.push_back(line);
            line.clear();
            while (i < text.size() && text[i] == u' ') ++i;
            continue;
        }
        line = candidate;
        i = end;
    }
    return lines;
}

}  // namespace

int DrawTextExA(Surface& target, const FontEngine& engine, const FontAttributes& font, Color color,
                const Rect& rect, std::string_view bytes, int flags) {
    const std::vector<std::u16string> lines =
        LayoutLines(engine, font, FromCp932(bytes), rect.width, flags);
    // Empty text still has the font's line height, so the engine must report it.
    const int lineHeight = engine.Measure(font, u"").y;
    const int total = lineHeight * static_cast<int>(lines.size());
    int y = rect.top;
    // Vertical placement applies to single lines only, as the platform's call does.
    if (flags & kTextSingleLine) {
        // Bottom wins when both flags are set. Centring a 12-pixel line in a height of 30 starts
        // it 9 pixels down.
        if (flags & kTextBottom)
            y = rect.Bottom() - total;
        else if (flags & kTextVCenter)
            y = rect.top + (rect.height - total) / 2;
    }
    // Draw through a scratch image so the text is clipped to the rectangle.
    Surface scratch(rect.width > 0 ? rect.width : 0, rect.height > 0 ? rect.height : 0);
    // The target's pixels are copied in first; glyphs leave the background alone, so copying back
    // would otherwise overwrite it with the scratch image's own.
    BitBlt(scratch, 0, 0, rect.width, rect.height, target, rect.left, rect.top);
    for (const std::u16string& line : lines) {
        const int w = engine.Measure(font, line).x;
        int x = 0;
        if (flags & kTextRight)
            x = rect.width - w;
        else if (flags & kTextCenter)
            x = (rect.width - w) / 2;
        engine.Draw(scratch, x, y - rect.top, font, line, color);
        y += lineHeight;
    }
    BitBlt(target, rect.left, rect.top, rect.width, rect.height, scratch, 0, 0);
    // Counts lines cut off by the rectangle too: five 12-pixel lines return 60 even in a height of
    // 30.
    return total;
}

}  // namespace bm
