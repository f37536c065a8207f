// The 12 saved settings of the list: their keys (two are read and written with different
// capitals, which the store's case-folding makes the same entry), defaults and orders.
#include <string_view>
#include <variant>

#include "controls/list/uclist.h"

namespace bm {
namespace {

struct SavedKey {
    std::string_view readKey;
    std::string_view writeKey;
    PropertyValue defaultValue;
    PropertyValue (*get)(const UCList&);
    void (*set)(UCList&, const PropertyValue&);
};

template <std::int32_t (UCList::*Get)() const, void (UCList::*Set)(std::int32_t)>
SavedKey LongKey(std::string_view read, std::string_view write, std::int32_t def) {
    return {read, write, def, [](const UCList& l) -> PropertyValue { return (l.*Get)(); },
            [](UCList& l, const PropertyValue& v) { (l.*Set)(std::get<std::int32_t>(v)); }};
}

// Colours are stored as Longs.
template <Color (UCList::*Get)() const, void (UCList::*Set)(Color)>
SavedKey ColorKey(std::string_view read, std::string_view write, Color def) {
    return {read, write, static_cast<std::int32_t>(def),
            [](const UCList& l) -> PropertyValue { return static_cast<std::int32_t>((l.*Get)()); },
            [](UCList& l, const PropertyValue& v) {
                (l.*Set)(static_cast<Color>(std::get<std::int32_t>(v)));
            }};
}

template <bool (UCList::*Get)() const, void (UCList::*Set)(bool)>
SavedKey BoolKey(std::string_view read, std::string_view write, bool def) {
    return {read, write, def, [](const UCList& l) -> PropertyValue { return (l.*Get)(); },
            [](UCList& l, const PropertyValue& v) { (l.*Set)(std::get<bool>(v)); }};
}

// In loading order.
const SavedKey kKeys[] = {
    LongKey<&UCList::StartLine, &UCList::SetStartLine>("StartLine", "StartLine", 1),
    LongKey<&UCList::PitchH, &UCList::SetPitchH>("PitchH", "PitchH", 18),
    LongKey<&UCList::PitchW, &UCList::SetPitchW>("PitchW", "PitchW", 8),
    LongKey<&UCList::PitchX, &UCList::SetPitchX>("PitchX", "PitchX", 4),
    LongKey<&UCList::PictureKz, &UCList::SetPictureKz>("PictureKz", "PictureKz", 1),
    LongKey<&UCList::BaseFontSize, &UCList::SetBaseFontSize>("BaseFontSize", "BaseFontSize", 10),
    ColorKey<&UCList::BaseBackColor, &UCList::SetBaseBackColor>("BaseBackColor", "BaseBackColor",
                                                                kBlack),
    ColorKey<&UCList::BaseForeColor, &UCList::SetBaseForeColor>("BaseforeColor", "BaseForeColor",
                                                                kWhite),
    BoolKey<&UCList::USESelect, &UCList::SetUSESelect>("USESelect", "UseSelect", true),
    BoolKey<&UCList::USEEdit, &UCList::SetUSEEdit>("USEEdit", "USEEdit", true),
    BoolKey<&UCList::HscVisible, &UCList::SetHscVisible>("HScVisible", "HScVisible", false),
    BoolKey<&UCList::VscVisible, &UCList::SetVscVisible>("VScVisible", "VScVisible", false),
};

// Saving writes BaseFontSize before PictureKz; otherwise the loading order.
constexpr int kSaveOrder[] = {0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11};

}  // namespace

// A freshly placed list takes the defaults, as a load from an empty store does.
void UCList::InitProperties() {
    ReadProperties(PropertyStore());
}

void UCList::ReadProperties(const PropertyStore& store) {
    for (const SavedKey& key : kKeys) {
        // Each read stands alone: a value of the wrong type leaves the property as it was.
        try {
            key.set(*this, store.Read(key.readKey, key.defaultValue));
        } catch (const std::bad_variant_access&) {
        }
    }
}

void UCList::WriteProperties(PropertyStore& store) const {
    for (int index : kSaveOrder) {
        const SavedKey& key = kKeys[index];
        store.Write(key.writeKey, key.get(*this), key.defaultValue);
    }
}

}  // namespace bm
