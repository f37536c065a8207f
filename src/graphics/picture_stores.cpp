#include "graphics/picture_stores.h"

#include <string>
#include <utility>

#include "assets/asset_store.h"
#include "graphics/fade_strip.h"
#include "platform/raster/raster.h"

namespace bm {

PictureStores::PictureStores() : PicEnd_(LoadAssetPicture("menu_buttons.png")), PicFade_(1) {}

PictureStores::PictureStores(std::array<Surface, 3> blockSheets, Surface menuButtons)
    : PicEnd_(std::move(menuButtons)), PicFade_(1) {
    for (int set = 0; set < 3; ++set) PicBlock_[set] = std::move(blockSheets[set]);
}

const Surface& PictureStores::PicBlock(int set) const {
    std::optional<Surface>& sheet = PicBlock_.at(set);
    // A sheet is decoded when a level of its set first needs it: level 1 needs only set 0.
    if (!sheet) sheet = LoadAssetPicture("blocks" + std::to_string(set) + ".png");
    return *sheet;
}

void PictureStores::myMakeFade(std::int32_t BlockSet) {
    if (FadeBuiltFor_ == BlockSet + 1) return;
    FadeBuiltFor_ = BlockSet + 1;
    // A set outside 0 to 2 has no sheet: its strips are built from black.
    static const Surface kNoSheet;
    const Surface& sheet = BlockSet >= 0 && BlockSet < 3 ? PicBlock(BlockSet) : kNoSheet;
    PicFade_.resize(kStrips);
    for (int v = 0; v < kStrips; ++v) {
        Surface& strip = PicFade_[v];
        strip.Resize(10 * kCellWidth, kCellHeight);
        // The hover cell is the first frame; the sheets have no column 11, so strip 11 is black.
        BitBlt(strip, 0, 0, kCellWidth, kCellHeight, sheet, kCellWidth * v, kCellHeight);
        BuildFadeStrip(strip, kCellWidth, kCellHeight, kFadeSteps);
        ++stripsBuilt_;
    }
}

}  // namespace bm
