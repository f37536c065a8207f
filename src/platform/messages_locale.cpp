#include "platform/messages_locale.h"

#include <algorithm>
#include <string_view>

#include "platform/user_folders.h"

namespace bm {
namespace {

// A value of blanks names no locale, as an empty one does not.
bool Names(std::string_view value) {
    return value.find_first_not_of(" \t") != std::string_view::npos;
}

}  // namespace

std::optional<std::string> MessagesLocale(const EnvironmentLookup& lookup) {
    if (const std::optional<std::string> list = lookup("LANGUAGE")) {
        // Entries are separated by colons; an empty first entry (":en") leaves the next one.
        std::size_t start = 0;
        while (start <= list->size()) {
            const std::size_t end = std::min(list->find(':', start), list->size());
            const std::string entry = list->substr(start, end - start);
            if (Names(entry)) return entry;
            start = end + 1;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::optional<std::string> value = lookup(name); value && Names(*value)) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<std::string> MessagesLocale() {
    return MessagesLocale([](const char* name) { return EnvironmentValue(name); });
}

}  // namespace bm
