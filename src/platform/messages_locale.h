#pragma once

#include <functional>
#include <optional>
#include <string>

namespace bm {

// Reads one environment variable: its value, or nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The locale that names the language of messages, chosen as gettext chooses it: the first of
// LANGUAGE (its first entry of the colon-separated list), LC_ALL, LC_MESSAGES and LANG that is
// set and holds more than blanks. Nothing when none is.
std::optional<std::string> MessagesLocale(const EnvironmentLookup& lookup);
// The same from the process environment.
std::optional<std::string> MessagesLocale();

}  // namespace bm
