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

namespace bm::tool {

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// "X,Y" as two whole numbers.
inline std::optional<PixelPoint> ParsePoint(const std::string& word) {
    const std::size_t comma = word.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto x = ParseNumber<int>(word.substr(0, comma));
    const auto y = ParseNumber<int>(word.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return PixelPoint{*x, *y};
}

}  // namespace bm::tool
