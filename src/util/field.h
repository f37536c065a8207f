#pragma once

#include <string>
#include <string_view>

namespace bm {

// The n-th field (counted from 1) of a text split at separator. Any n of 1 or less gives the
// first field; a text with fewer than n - 1 separators gives "".
std::u16string FieldOf(std::u16string_view text, int n, std::u16string_view separator);

}  // namespace bm
