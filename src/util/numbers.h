#pragma once

#include <cstdint>
#include <string_view>

namespace bm {

// Rounds to the nearest whole number, a half going to the even neighbour (2.5 gives 2).
// Values beyond the 64-bit range saturate; NaN gives 0.
std::int64_t RoundHalfEven(double value);

// The leading-number rule: skip leading blanks, then read an optional sign, digits and an
// optional decimal point with digits. Text without digits there gives 0.
double LeadingValue(std::u16string_view text);
double LeadingValue(std::string_view text);

// The leading number rounded to a whole number, halves to even.
inline std::int64_t LeadingNumber(std::u16string_view text) {
    return RoundHalfEven(LeadingValue(text));
}
inline std::int64_t LeadingNumber(std::string_view text) {
    return RoundHalfEven(LeadingValue(text));
}

}  // namespace bm
