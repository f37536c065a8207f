#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bm {

// A key as the store keeps it: in lower case.
std::string FoldKey(std::string_view key);

// A stored setting: a Boolean, a Long, a text, or a block of bytes (a window shape).
using PropertyValue = std::variant<bool, std::int32_t, std::u16string, std::vector<std::uint8_t>>;

// The per-control property store that keeps a custom control's settings in its container. Keys
// match without regard to letter case and are kept in lower case.
class PropertyStore {
  public:
    // Stores the value only when it differs from the default; a value equal to the default removes
    // the key, so the store never keeps a stale setting.
    void Write(std::string_view key, const PropertyValue& value, const PropertyValue& defaultValue);
    // The stored value, or the default when the key is absent.
    PropertyValue Read(std::string_view key, const PropertyValue& defaultValue) const;
    // Stores the value whatever it is (for settings a container was designed with).
    void Set(std::string_view key, const PropertyValue& value);

    bool Contains(std::string_view key) const;
    // Every stored key (lower case) with its value, in key order.
    const std::map<std::string, PropertyValue>& Entries() const { return entries_; }

  private:
    std::map<std::string, PropertyValue> entries_;
};

// Typed reads for control loaders: a stored value of another type throws std::bad_variant_access,
// which the loader treats as a failed step.
inline bool ReadBool(const PropertyStore& s, std::string_view key, bool def) {
    return std::get<bool>(s.Read(key, def));
}
inline std::int32_t ReadLong(const PropertyStore& s, std::string_view key, std::int32_t def) {
    return std::get<std::int32_t>(s.Read(key, def));
}
inline std::u16string ReadText(const PropertyStore& s, std::string_view key,
                               const std::u16string& def) {
    return std::get<std::u16string>(s.Read(key, def));
}

}  // namespace bm
