#include "graphics/picture_stores.h"

#include <string>
#include <utility>

#include "assets/asset_store.h"
#include "graphics/block_marks.h"
#include "graphics/fade_strip.h"
#include "platform/raster/raster.h"

namespace bm {

PictureStores::PictureStores(std::string_view menuSheet)
    : PicEnd_(LoadAssetPicture(menuSheet)), PicFade_{Surface()} {}

PictureStores::PictureStores(std::array<Surface, 3> blockSheets, Surface menuButtons)
    : PicEnd_(std::move(menuButtons)), PicFade_{Surface()} {
    for (int set = 0; set < 3; ++set) PicBlock_[set] = std::move(blockSheets[set]);
}

const Surface& PictureStores::PicBlock(int set) const {
    std::optional<Surface>& sheet = PicBlock_.at(set);
    // A sheet is decoded when a level of its set first needs it: level 1 needs only set 0.
    if (!sheet) {
        sheet = LoadAssetPicture("blocks" + std::to_string(set) + ".png");
        if (marks_) DrawBlockMarks(*sheet);
    }
    return *sheet;
}

void PictureStores::SetMarks(bool marks) {
    if (marks == marks_) return;
    marks_ = marks;
    for (auto& sheet : PicBlock_) sheet.reset();
    // The next build starts from the sheet as it now is.
    const std::int32_t builtFor = FadeBuiltFor_;
    FadeBuiltFor_ = 0;
    if (builtFor > 0) myMakeFade(builtFor - 1);
}

void PictureStores::UseMenuSheet(std::string_view menuSheet) {
    PicEnd_ = LoadAssetPicture(menuSheet);
}

const Surface& PictureStores::FadeSheet() const {
    // A set outside 0 to 2 has no sheet: its strips are built from black.
    static const Surface kNoSheet;
    const int set = FadeBuiltFor_ - 1;
    return set >= 0 && set < 3 ? PicBlock(set) : kNoSheet;
}

void PictureStores::myMakeFade(std::int32_t BlockSet) {
    if (FadeBuiltFor_ == BlockSet + 1) return;
    FadeBuiltFor_ = BlockSet + 1;
    const Surface& sheet = FadeSheet();
    fadeIndices_.clear();
    PicFade_.assign(kStrips, std::nullopt);
    for (int v = 0; v < kStrips; ++v) {
        // The hover cell is the first frame; the sheets have no column 11, so strip 11 is black.
        fadeIndices_.push_back(
            FadeIndices(sheet, kCellWidth * v, kCellHeight, kCellWidth, kCellHeight, kFadeSteps));
        ++stripsBuilt_;
    }
}

const Surface& PictureStores::PicFade(int v) const {
    std::optional<Surface>& strip = PicFade_.at(v);
    if (!strip) {
        strip.emplace(kCellWidth, kCellHeight);
        BitBlt(*strip, 0, 0, kCellWidth, kCellHeight, FadeSheet(), kCellWidth * v, kCellHeight);
        DrawFadeFrames(*strip, fadeIndices_.at(v), kFadeSteps);
    }
    return *strip;
}

}  // namespace bm
