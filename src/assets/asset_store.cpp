/*
 * Looks embedded files up by name and decodes the PNG ones. AssetBytes answers an absent name with
 * an empty span, which the loaders turn into an exception through RequiredBytes. LoadAssetPicture
 * first asks a running preload and decodes on the calling thread only when that gives nothing.
 */
#include "assets/asset_store.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "assets/embedded_asset.h"
#include "assets/picture_preload.h"
#include "assets/png_codec.h"

namespace bm {
namespace {

std::span<const std::uint8_t> RequiredBytes(std::string_view fileName) {
    auto bytes = AssetBytes(fileName);
    // A file embedded with zero bytes counts as missing too, since both cases give an empty span.
    if (bytes.empty()) throw std::runtime_error("no embedded asset " + std::string(fileName));
    return bytes;
}

}  // namespace

std::span<const std::uint8_t> AssetBytes(std::string_view fileName) {
    const auto& table = EmbeddedAssets();
    auto found = std::find_if(table.begin(), table.end(),
                              [fileName](const EmbeddedAsset& a) { return a.name == fileName; });
    if (found == table.end()) return {};
    return {found->begin, found->end};
}

std::vector<std::string_view> AssetNames() {
    std::vector<std::string_view> names;
    for (const EmbeddedAsset& asset : EmbeddedAssets()) names.push_back(asset.name);
    return names;
}

Surface LoadAssetPicture(std::string_view fileName) {
    if (PicturePreload* preload = PicturePreload::Current()) {
        // Take gives a listed entry out once, so loading the same name again falls through to a
        // fresh decode.
        if (std::optional<Surface> picture = preload->Take(fileName)) return std::move(*picture);
    }
    return DecodePng(RequiredBytes(fileName));
}

RgbaPicture LoadAssetRgba(std::string_view fileName) {
    return DecodePngRgba(RequiredBytes(fileName));
}

CursorPicture LoadHandCursor() {
    RgbaPicture picture = DecodePngRgba(RequiredBytes("hand_cursor.png"));
    auto hotSpotText = RequiredBytes("hand_cursor.hotspot");
    std::istringstream hotSpot(std::string(hotSpotText.begin(), hotSpotText.end()));
    CursorPicture cursor{picture.width, picture.height, std::move(picture.rgba), 0, 0};
    // Two whitespace-separated integers, x first: "5 3" gives hotSpotX 5 and hotSpotY 3, and any
    // text after them is ignored.
    if (!(hotSpot >> cursor.hotSpotX >> cursor.hotSpotY)) {
        throw std::runtime_error("hand_cursor.hotspot does not hold two numbers");
    }
    return cursor;
}

}  // namespace bm
