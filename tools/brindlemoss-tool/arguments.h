#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>

#include "text/texts.h"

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

namespace bm::tool {

// The records files a command reads from and writes to.
struct RecordsOptions {
    std::optional<std::string> in;
    std::optional<std::string> out;
};

// "ja" or "en": the language the game's texts are shown in.
inline std::optional<Language> ParseLanguage(const std::string& word) {
    if (word == "ja") return Language::Japanese;
    if (word == "en") return Language::English;
    return std::nullopt;
}

// Reads "--records-in FILE" and "--records-out FILE" from args[i] on, "--lang ja|en" when the
// command takes a `language`, "--settings-in FILE" when it takes `settingsIn` and "--play-in
// FILE" and "--play-out FILE" when it takes a `playState`, and moves i past them; returns the
// one-line complaint about a bad option.
inline std::optional<std::string> ParseRecordsOptions(
    std::span<const std::string> args, std::size_t& i, RecordsOptions& options,
    Language* language = nullptr, std::optional<std::string>* settingsIn = nullptr,
    RecordsOptions* playState = nullptr) {
    for (; i < args.size() && args[i].starts_with("--"); i += 2) {
        if (i + 1 >= args.size()) return args[i] + " needs a value";
        if (args[i] == "--records-in") {
            options.in = args[i + 1];
        } else if (args[i] == "--records-out") {
            options.out = args[i + 1];
        } else if (args[i] == "--settings-in" && settingsIn) {
            *settingsIn = args[i + 1];
        } else if (args[i] == "--play-in" && playState) {
            playState->in = args[i + 1];
        } else if (args[i] == "--play-out" && playState) {
            playState->out = args[i + 1];
        } else if (args[i] == "--lang" && language) {
            const std::optional<Language> chosen = ParseLanguage(args[i + 1]);
            if (!chosen) return "--lang takes ja or en, not " + args[i + 1];
            *language = *chosen;
        } else {
            return "unknown option " + args[i];
        }
    }
    return std::nullopt;
}

}  // namespace bm::tool
