#include "app/command_line.h"

namespace bm {
namespace {

constexpr std::string_view kUsage =
    "Usage: brindlemoss [--help | --version]\n"
    "Break matching blocks row by row until the board is empty.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "The game speaks the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); F1 in the game\n"
    "shows the rules and the keys. See brindlemoss(6).\n";

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> arguments,
                                                   std::string_view version) {
    if (arguments.empty()) return std::nullopt;
    if (arguments.size() == 1 && arguments[0] == "--help")
        return CommandLineAnswer{.status = 0, .out = std::string(kUsage), .err = {}};
    if (arguments.size() == 1 && arguments[0] == "--version")
        return CommandLineAnswer{
            .status = 0, .out = "Brindlemoss " + std::string(version) + "\n", .err = {}};
    // The first argument the game cannot take: an unknown one, or the one after a known one.
    const auto known = [](std::string_view a) { return a == "--help" || a == "--version"; };
    const std::string_view odd = known(arguments[0]) ? arguments[1] : arguments[0];
    const std::string what = odd.starts_with("-") ? "unknown option" : "unexpected argument";
    return CommandLineAnswer{
        .status = 2,
        .out = {},
        .err = "brindlemoss: " + what + " '" + std::string(odd) + "'\n" + std::string(kUsage)};
}

}  // namespace bm
