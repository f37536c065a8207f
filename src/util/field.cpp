/*
 * Finds a field by stepping over n - 1 separators, then copying up to the next one.
 */
#include "util/field.h"

namespace bm {

std::u16string FieldOf(std::u16string_view text, int n, std::u16string_view separator) {
    std::size_t start = 0;
    int i = 1;
    while (i <= n - 1) {
        const std::size_t found = text.find(separator, start);
        if (found == std::u16string_view::npos) break;
        ++i;
        start = found + separator.size();
    }
    const std::size_t found = text.find(separator, start);
    if (found != std::u16string_view::npos)
        return std::u16string(text.substr(start, found - start));
    // For "a,b", n = 2 ends with i = 2 and gives "b"; n = 3 also stops at i = 2 and gives "".
    if (i > n - 1) return std::u16string(text.substr(start));
    return {};
}

}  // namespace bm
