#include "graphics/picture_stores.h"

#include <utility>

#include "assets/asset_store.h"
#include "graphics/fade_strip.h"
#include "platform/raster/raster.h"

namespace bm {

PictureStores::PictureStores()
    : PictureStores({LoadAssetPicture("blocks0.png"), LoadAssetPicture("blocks1.png"),
                     LoadAssetPicture("blocks2.png")},
                    LoadAssetPicture("menu_buttons.png")) {}

PictureStores::PictureStores(std::array<Surface, 3> blockSheets, Surface menuButtons)
    : PicBlock_(std::move(blockSheets)), PicEnd_(std::move(menuButtons)), PicFade_(1) {}

void PictureStores::myMakeFade(std::int32_t BlockSet) {
    if (FadeBuiltFor_ == BlockSet + 1) return;
    FadeBuiltFor_ = BlockSet + 1;
    // A set outside 0 to 2 has no sheet: its strips are built from black.
    static const Surface kNoSheet;
    const Surface& sheet = BlockSet >= 0 && BlockSet < 3 ? PicBlock_[BlockSet] : kNoSheet;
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
