#pragma once

#include <string>
#include <string_view>

namespace bm {

// Code page 932 (Shift-JIS with the vendor extensions), through glibc's iconv.
// A character without a form in the code page becomes "?".
std::string ToCp932(std::u16string_view text);
// Bytes that are not valid code page 932 become U+FFFD, one per byte; the rest still converts.
std::u16string FromCp932(std::string_view bytes);
// How many bytes the character takes in code page 932: 1 or 2.
int Cp932Length(char16_t c);

std::u16string FromUtf8(std::string_view bytes);
std::string ToUtf8(std::u16string_view text);

}  // namespace bm
