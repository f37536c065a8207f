// The 27 saved settings: their keys, write and read defaults, and the loading order.
#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

#include "controls/button/uc_button.h"

namespace bm {
namespace {

using Getter = PropertyValue (*)(const UcButton&);
using Setter = void (*)(UcButton&, const PropertyValue&);

struct SavedKey {
    std::string_view key;
    PropertyValue writeDefault;
    // A value equal to the write default is not stored and so loads as the read default.
    PropertyValue readDefault;
    Getter get;
    Setter set;
};

constexpr std::int32_t Grey(int n) {
    return static_cast<std::int32_t>(Rgb(n, n, n));
}

// Typed entries; a stored value of another type throws std::bad_variant_access, a failed step.
template <bool (UcButton::*Get)() const, void (UcButton::*Set)(bool)>
SavedKey BoolKey(std::string_view key, bool writeDefault, bool readDefault) {
    return {key, writeDefault, readDefault,
            [](const UcButton& b) -> PropertyValue { return (b.*Get)(); },
            [](UcButton& b, const PropertyValue& v) { (b.*Set)(std::get<bool>(v)); }};
}

template <std::int32_t (UcButton::*Get)() const, void (UcButton::*Set)(std::int32_t)>
SavedKey LongKey(std::string_view key, std::int32_t writeDefault, std::int32_t readDefault) {
    return {key, writeDefault, readDefault,
            [](const UcButton& b) -> PropertyValue { return (b.*Get)(); },
            [](UcButton& b, const PropertyValue& v) { (b.*Set)(std::get<std::int32_t>(v)); }};
}

// Colours are stored as Longs.
template <Color (UcButton::*Get)() const, void (UcButton::*Set)(Color)>
SavedKey ColorKey(std::string_view key, std::int32_t writeDefault, std::int32_t readDefault) {
    return {
        key, writeDefault, readDefault,
        [](const UcButton& b) -> PropertyValue { return static_cast<std::int32_t>((b.*Get)()); },
        [](UcButton& b, const PropertyValue& v) {
            (b.*Set)(static_cast<Color>(std::get<std::int32_t>(v)));
        }};
}

SavedKey CaptionKey() {
    return {"Caption", std::u16string(), std::u16string(),
            [](const UcButton& b) -> PropertyValue { return b.Caption(); },
            [](UcButton& b, const PropertyValue& v) { b.SetCaption(std::get<std::u16string>(v)); }};
}

// A button without shape data saves nothing: no value counts as the default 0.
SavedKey RgnKey() {
    return {"RGN", std::int32_t{0}, std::int32_t{0},
            [](const UcButton& b) -> PropertyValue {
                if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&b.RGN())) {
                    return *bytes;
                }
                if (const auto* number = std::get_if<std::int32_t>(&b.RGN())) return *number;
                return std::int32_t{0};
            },
            [](UcButton& b, const PropertyValue& v) {
                if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&v)) {
                    return b.SetRGN(*bytes);
                }
                b.SetRGN(std::get<std::int32_t>(v));
            }};
}

// In saving order.
const std::array<SavedKey, 27>& SavedKeys() {
    using B = UcButton;
    static const std::array<SavedKey, 27> keys = {
        BoolKey<&B::Enabled, &B::SetEnabled>("Enabled", true, true),
        CaptionKey(),
        LongKey<&B::CapSize, &B::SetCapSize>("CapSize", 16, 16),
        LongKey<&B::ButtonKazu, &B::SetButtonKazu>("ButtonKazu", 3, 3),
        LongKey<&B::ButtonMuki, &B::SetButtonMuki>("ButtonMuki", 1, 1),
        LongKey<&B::ButtonWidth, &B::SetButtonWidth>("ButtonWidth", 96, 96),
        LongKey<&B::ButtonHeight, &B::SetButtonHeight>("ButtonHeight", 32, 32),
        LongKey<&B::ButtonLeft, &B::SetButtonLeft>("ButtonLeft", 0, 0),
        LongKey<&B::ButtonTop, &B::SetButtonTop>("ButtonTop", 0, 0),
        LongKey<&B::ButtonMaru, &B::SetButtonMaru>("ButtonMaru", -1, 0),
        ColorKey<&B::ForeColorUp, &B::SetForeColorUp>("ForeColorUp", 0xFFFFFF, 0xFFFFFF),
        ColorKey<&B::ForeColorMove, &B::SetForeColorMove>("ForeColorMove", 0x00FFFF, 0x00FFFF),
        ColorKey<&B::ForeColorDown, &B::SetForeColorDown>("ForeColorDown", 0xFF0000, 0xFF0000),
        LongKey<&B::Response, &B::SetResponse>("Response", 7, 7),
        LongKey<&B::MousePointer, &B::SetMousePointer>("MousePointer", 0, 0),
        RgnKey(),
        LongKey<&B::BorderWidth, &B::SetBorderWidth>("BorderWidth", 1, 1),
        ColorKey<&B::BorderColorU, &B::SetBorderColorU>("BorderColorU", Grey(240), Grey(244)),
        ColorKey<&B::BorderColorD, &B::SetBorderColorD>("BorderColorD", Grey(80), Grey(40)),
        BoolKey<&B::BorderEffect, &B::SetBorderEffect>("BorderEffect", false, false),
        ColorKey<&B::BackColorUp, &B::SetBackColorUp>("BackColorUp", Grey(220), Grey(220)),
        ColorKey<&B::BackColorMove, &B::SetBackColorMove>("BackColorMove", Grey(230), Grey(230)),
        ColorKey<&B::BackColorDown, &B::SetBackColorDown>("BackColorDown", Grey(190), Grey(190)),
        LongKey<&B::CapAlign, &B::SetCapAlign>("CapAlign", 37, 37),
        BoolKey<&B::FocusGotUse, &B::SetFocusGotUse>("FocusGotUse", false, false),
        BoolKey<&B::FocusLostUse, &B::SetFocusLostUse>("FocusLostUse", false, false),
        BoolKey<&B::KeyBordUse, &B::SetKeyBordUse>("KeyBordUse", false, false),
    };
    return keys;
}

// Loading applies each value through its setter, in this order, so that sizes come before the
// rounded shape and the caption font is fitted to the loaded size.
constexpr std::array<std::string_view, 27> kLoadOrder = {
    "Enabled",       "Caption",       "ButtonKazu",    "ButtonMuki",  "ButtonWidth",
    "ButtonHeight",  "ButtonLeft",    "ButtonTop",     "ButtonMaru",  "CapSize",
    "ForeColorUp",   "ForeColorMove", "ForeColorDown", "BackColorUp", "BackColorMove",
    "BackColorDown", "Response",      "MousePointer",  "CapAlign",    "BorderEffect",
    "BorderWidth",   "BorderColorU",  "BorderColorD",  "FocusGotUse", "FocusLostUse",
    "KeyBordUse",    "RGN",
};

const SavedKey& KeyNamed(std::string_view key) {
    const auto& keys = SavedKeys();
    return *std::find_if(keys.begin(), keys.end(),
                         [key](const SavedKey& k) { return k.key == key; });
}

}  // namespace

void UcButton::WriteProperties(PropertyStore& store) const {
    for (const SavedKey& k : SavedKeys()) store.Write(k.key, k.get(*this), k.writeDefault);
}

// Each key is a step of its own: one that cannot be read, converted or applied is skipped, the
// property keeps what it reached, and loading goes on with the next key.
void UcButton::ReadProperties(const PropertyStore& store) {
    for (std::string_view name : kLoadOrder) {
        const SavedKey& k = KeyNamed(name);
        try {
            k.set(*this, store.Read(k.key, k.readDefault));
        } catch (const std::exception&) {
        }
    }
}

PropertyStore TitleStripButtonSettings() {
    PropertyStore store;
    const auto save = [&store](std::string_view key, std::int32_t value) {
        store.Write(key, value, KeyNamed(key).writeDefault);
    };
    save("ButtonMaru", 0);
    save("BorderColorU", Grey(244));
    save("BorderColorD", Grey(40));
    return store;
}

}  // namespace bm
