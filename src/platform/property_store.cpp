/*
 * Keeps settings in one ordered map. Keys pass through FoldKey both when stored and when looked
 * up, so "Left" and "LEFT" reach the same entry.
 */
#include "platform/property_store.h"

#include <algorithm>

namespace bm {
std::string FoldKey(std::string_view key) {
    std::string folded(key);
    std::transform(folded.begin(), folded.end(), folded.begin(), [](char c) {
        // Only ASCII letters change, whatever the locale; other bytes stay as they are.
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return folded;
}

void PropertyStore::Write(std::string_view key, const PropertyValue& value,
                          const PropertyValue& defaultValue) {
    // Variants of different types are unequal, so a Long 0 with a Boolean False default is stored.
    if (value == defaultValue) {
        entries_.erase(FoldKey(key));
    } else {
        entries_[FoldKey(key)] = value;
    }
}

PropertyValue PropertyStore::Read(std::string_view key, const PropertyValue& defaultValue) const {
    const auto it = entries_.find(FoldKey(key));
    return it == entries_.end() ? defaultValue : it->second;
}

void PropertyStore::Set(std::string_view key, const PropertyValue& value) {
    entries_[FoldKey(key)] = value;
}

bool PropertyStore::Contains(std::string_view key) const {
    return entries_.count(FoldKey(key)) != 0;
}

}  // namespace bm
