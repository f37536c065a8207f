/*
 * Reads the number at the start of a text and rounds doubles to 64-bit integers. Both LeadingValue
 * overloads share one template, which gathers sign, digits and fraction before strtod sees them.
 */
#include "util/numbers.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace bm {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Collects the number at the start of text as plain ASCII for strtod.
template <typename Char>
double Leading(std::basic_string_view<Char> text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number += static_cast<char>(text[i++]);
    bool digits = false;
    for (; i < text.size() && IsDigit(text[i]); ++i, digits = true)
        number += static_cast<char>(text[i]);
    // A point counts only with a digit after it: "5." reads as 5, ".5" as 0.5.
    if (i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1])) {
        number += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i, digits = true) {
            number += static_cast<char>(text[i]);
        }
    }
    // Exponents are not gathered, so "1e3" gives 1; a lone sign or empty text gives 0.
    return digits ? std::strtod(number.c_str(), nullptr) : 0.0;
}

}  // namespace

std::int64_t RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    // nearbyint follows the default rounding mode, which rounds halves to even.
    const double rounded = std::nearbyint(value);
    // As a double this literal is 2^63, one above the largest int64, so >= also stops the first
    // value the cast could not hold.
    constexpr double kLimit = 9223372036854775807.0;
    if (rounded >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (rounded <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

double LeadingValue(std::u16string_view text) {
    return Leading(text);
}
double LeadingValue(std::string_view text) {
    return Leading(text);
}

}  // namespace bm
