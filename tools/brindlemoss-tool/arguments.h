#pragma once

#include <charconv>
#include <optional>
#include <string>

namespace bm::tool {

// A whole command-line word as a number; nothing when any of it is not part of the number.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& word) {
    Number value{};
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end || word.empty()) return std::nullopt;
    return value;
}

}  // namespace bm::tool
