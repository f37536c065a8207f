#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bm {

// What the command line asks for. The game takes no options but these two.
struct CommandLineAnswer {
    int status = 0;   // the exit status
    std::string out;  // for stdout
    std::string err;  // for stderr
};

// `arguments` without the program's name. Nothing when the game is to start; else what to print
// and the status to exit with: --help gives the usage, --version the name and `version` (both
// status 0), anything else one line naming the fault and the usage (status 2).
std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> arguments,
                                                   std::string_view version);

}  // namespace bm
