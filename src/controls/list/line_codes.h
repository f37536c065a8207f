#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bm {

// The five-character codes a list line may carry, recognised by their first two characters.
enum class LineCode {
    None,
    Color,    // "{%": characters 3 and 4 name a palette entry for the rest of the line
    Picture,  // "{&": characters 4 and 5 name the line's background picture row, from 1
    Hide,     // "{#": nothing from here on is drawn
};
inline constexpr std::size_t kCodeLength = 5;

// The code that starts at `at`, if any.
LineCode CodeAt(std::u16string_view line, std::size_t at);
// The palette entry of the colour code at `at` (the leading-number rule on characters 3 and 4).
std::int64_t ColorNumber(std::u16string_view line, std::size_t at);
// The line's background picture row counted from 0: from its first picture code, 0 without one.
std::int64_t PictureRow(std::u16string_view line);
// The line without its codes; the text after a hide code is kept.
std::u16string WithoutCodes(std::u16string_view line);
// The cells the line takes when drawn: the code page 932 bytes of its characters up to a hide
// code; codes take none.
std::size_t DrawnCells(std::u16string_view line);

// The number in the `count` characters after the first occurrence of `key` in `text`, compared
// in upper case with the text's full-width characters made narrow; -1 when the key is absent,
// 0 when no number follows it. A negative count throws std::invalid_argument, a number beyond
// 32 bits std::overflow_error.
std::int32_t NumberAfterKey(std::u16string_view text, std::u16string_view key, std::int32_t count);

}  // namespace bm
