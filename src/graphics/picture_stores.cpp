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
    // The next build starts from the sheet as it now is; one put off stays put off.
    const std::int32_t builtFor = FadeBuiltFor_;
    FadeBuiltFor_ = 0;
    if (builtFor == 0) return;
    if (fadeDeferred_) {
        DeferFade(builtFor - 1);
    } else {
        myMakeFade(builtFor - 1);
    }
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

bool PictureStores::Retarget(std::int32_t BlockSet) {
    if (FadeBuiltFor_ == BlockSet + 1) return false;
    FadeBuiltFor_ = BlockSet + 1;
    fadeIndices_.clear();
    PicFade_.assign(kStrips, std::nullopt);
    fadeDeferred_ = true;
    return true;
}

void PictureStores::myMakeFade(std::int32_t BlockSet) {
    if (Retarget(BlockSet)) BuildFade();
}

void PictureStores::DeferFade(std::int32_t BlockSet) {
    Retarget(BlockSet);
}

void PictureStores::BuildFade() const {
    if (!fadeDeferred_) return;
    fadeDeferred_ = false;
    const Surface& sheet = FadeSheet();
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
        BuildFade();
        strip.emplace(kCellWidth, kCellHeight);
        BitBlt(*strip, 0, 0, kCellWidth, kCellHeight, FadeSheet(), kCellWidth * v, kCellHeight);
        DrawFadeFrames(*strip, fadeIndices_.at(v), kFadeSteps);
    }
    return *strip;
}

}  // namespace bm
