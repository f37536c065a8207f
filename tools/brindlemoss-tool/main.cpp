// brindlemoss-tool: looks at what the game computes, without a window.
#include <cstdio>
#include <map>
#include <vector>

#include "command.h"

namespace bm::tool {
namespace {

struct Command {
    std::string usage;
    CommandFunction run;
};

// The map is a local static, built on the first call, so CommandRegistration objects in other
// source files can add to it during start-up in whatever order they are constructed.
std::map<std::string, Command, std::less<>>& Commands() {
    static std::map<std::string, Command, std::less<>> commands;
    return commands;
}

void PrintUsage() {
    std::fputs("usage: brindlemoss-tool COMMAND ARGS...\n", stderr);
    for (const auto& [name, command] : Commands())
        std::fprintf(stderr, "  %s\n", command.usage.c_str());
}

}  // namespace

CommandRegistration::CommandRegistration(std::string_view name, std::string_view usage,
                                         CommandFunction run) {
    // emplace leaves an existing entry alone, so a second registration under the same name has no
    // effect.
    Commands().emplace(std::string(name), Command{std::string(usage), run});
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "brindlemoss-tool: %s\n", message.c_str());
    return kUsageError;
}

}  // namespace bm::tool

int main(int argc, char** argv) {
    using namespace bm::tool;
    if (argc < 2) {
        PrintUsage();
        return kUsageError;
    }
    // std::less<> lets the map compare its string keys with a string_view directly.
    auto found = Commands().find(std::string_view(argv[1]));
    if (found == Commands().end()) return UsageError(std::string("unknown command: ") + argv[1]);
    // Skips the program's and the command's names; with argc == 2 the list is empty.
    std::vector<std::string> args(argv + 2, argv + argc);
    try {
        return found->second.run(args);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brindlemoss-tool: %s\n", error.what());
        return 1;
    }
}
