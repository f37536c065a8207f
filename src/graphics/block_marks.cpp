/*
 * Paints each block's value into the sheet as small two-tone digits. DrawBlockMarks picks the cell
 * and offset, DrawMark colours the pixels around that corner, and Inked answers from the digit
 * table whether a pixel belongs to a stroke, so the outline is derived rather than stored.
 */
#include "graphics/block_marks.h"

#include <array>
#include <string>

#include "graphics/picture_stores.h"

namespace bm {
namespace {

// The digits 0 to 9 in 3 x 5 pixels, a row a string, drawn at twice that size.
constexpr std::array<std::array<const char*, 5>, 10> kDigits{{
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", ".##", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
}};
constexpr int kDot = 2;
// Three dots of ink and one blank: 8 pixels from one digit to the next.
constexpr int kDigitPitch = 4 * kDot;
constexpr Color kMarkColor = 0xFFFFFF;
constexpr Color kOutlineColor = 0x101010;

bool Inked(const std::string& digits, int x, int y) {
    // Division truncates toward zero, so without this test x = -1 would fall in column 0 of the
    // first digit.
    if (x < 0 || y < 0 || y >= 5 * kDot) return false;
    const int digit = x / kDigitPitch;
    const int column = (x % kDigitPitch) / kDot;
    // For "10", x = 6 is column 3, the gap, and x = 16 is past the last digit.
    if (digit >= static_cast<int>(digits.size()) || column >= 3) return false;
    return kDigits[static_cast<std::size_t>(digits[digit] - '0')][y / kDot][column] == '#';
}

void DrawMark(Surface& sheet, int left, int top, const std::string& digits) {
    const int width = kDigitPitch * static_cast<int>(digits.size());
    // Starts at -1 and runs through the far bound to leave room for the outline.
    for (int y = -1; y <= 5 * kDot; ++y) {
        for (int x = -1; x <= width; ++x) {
            bool edge = false;
            // Diagonal neighbours count too, which closes the outline at corners; pixels away from
            // ink keep the block's picture.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) edge = edge || Inked(digits, x + dx, y + dy);
            if (Inked(digits, x, y))
                sheet.SetPixel(left + x, top + y, kMarkColor);
            else if (edge)
                sheet.SetPixel(left + x, top + y, kOutlineColor);
        }
    }
}

}  // namespace

void DrawBlockMarks(Surface& sheet) {
    constexpr int kWidth = PictureStores::kCellWidth;
    constexpr int kHeight = PictureStores::kCellHeight;
    for (int value = 1; value <= 10; ++value) {
        for (int look = 0; look < 3; ++look) {
            const int push = look == 2 ? kPressedPush : 0;
            DrawMark(sheet, kWidth * value + kMarkLeft + push, kHeight * look + kMarkTop + push,
                     std::to_string(value));
        }
    }
}

}  // namespace bm
