#pragma once

#include <span>
#include <string>
#include <string_view>

namespace bm::tool {

// A subcommand receives the words after its name and returns the exit status.
using CommandFunction = int (*)(std::span<const std::string> args);

// Bad arguments: the message goes to stderr as one line and the tool exits with this status.
inline constexpr int kUsageError = 2;

// A subcommand file registers itself with a static instance of this.
struct CommandRegistration {
    CommandRegistration(std::string_view name, std::string_view usage, CommandFunction run);
};

int UsageError(const std::string& message);

}  // namespace bm::tool
