/*
 * Looks up the message language through a caller-supplied function, so the same rules work on the
 * process environment or on any other source of values.
 */
#include "platform/messages_locale.h"

#include <algorithm>

#include "platform/user_folders.h"

namespace bm {

std::optional<std::string> MessagesLocale(const EnvironmentLookup& lookup) {
    if (const std::optional<std::string> list = lookup("LANGUAGE")) {
        // Entries are separated by colons; an empty first entry (":en") leaves the next one.
        std::size_t start = 0;
        while (start <= list->size()) {
            // A missing colon gives npos, which min turns into the list's end. For ":en", the
            // first pass finds an empty entry at 0, and the second returns "en" from 1 to 3.
            const std::size_t end = std::min(list->find(':', start), list->size());
            if (end > start) return list->substr(start, end - start);
            start = end + 1;
        }
    }
    // Also reached when LANGUAGE is set but holds only empty entries.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::optional<std::string> value = lookup(name); value && !value->empty()) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<std::string> MessagesLocale() {
    return MessagesLocale([](const char* name) { return EnvironmentValue(name); });
}

}  // namespace bm
