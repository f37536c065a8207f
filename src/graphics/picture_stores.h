#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/raster/indexed_image.h"
#include "platform/raster/surface.h"

namespace bm {

// The image stores of the hidden picture window frmPic: the three block sheets, the menu-button
// sheet and the break strips built from the sheet in use. Cells are 96 x 48: value v in state s
// lies at (96 v, 48 s).
class PictureStores {
  public:
    static constexpr int kCellWidth = 96;
    static constexpr int kCellHeight = 48;
    static constexpr int kStrips = 12;
    static constexpr int kFadeSteps = 10;

    // Loads the sheets from the embedded assets, each block sheet when it is first asked for; the
    // menu buttons from the embedded picture `menuSheet` (the captions are words, so each
    // language has its sheet).
    explicit PictureStores(std::string_view menuSheet = "menu_buttons.png");
    // The same with given sheets (tests use hand-made ones).
    PictureStores(std::array<Surface, 3> blockSheets, Surface menuButtons);

    const Surface& PicBlock(int set) const;
    const Surface& PicEnd() const { return PicEnd_; }
    // Strip v (0 to 11): 12 frames of 96 x 48 once built. Only strip 0 exists before the first
    // build. A strip's frames are drawn from its colour indices when it is first asked for: a
    // game shows a few of the twelve, and all of them would hold 2.6 MB.
    const Surface& PicFade(int v) const;
    int PicFadeCount() const { return static_cast<int>(PicFade_.size()); }

    // BlockSet + 1 of the sheet the strips were last built from or pointed at; 0 before.
    std::int32_t FadeBuiltFor() const { return FadeBuiltFor_; }
    // How many strips have been built since loading: a rebuild (the reduction to the colour
    // cube) is the costly part.
    int StripsBuilt() const { return stripsBuilt_; }

    // Brings the break strips in line with the sheet BlockSet (0 to 2); does nothing when
    // they already belong to it, built or put off.
    void myMakeFade(std::int32_t BlockSet);
    // Points the strips at the sheet BlockSet and puts off building them until a strip is first
    // asked for or BuildFade is called: only a break needs them, so the first frame need not
    // wait for them.
    void DeferFade(std::int32_t BlockSet);
    // Builds the strips a DeferFade put off; does nothing when they are built.
    void BuildFade() const;

    // Whether the block sheets carry their values' marks (block_marks.h). A change drops the
    // sheets and strips, to be loaded and built again as they are next asked for.
    bool Marks() const { return marks_; }
    void SetMarks(bool marks);
    // Takes the menu-button sheet from the embedded picture `menuSheet` (the player chose another
    // language); the buttons showing it keep their pointer to it.
    void UseMenuSheet(std::string_view menuSheet);

  private:
    // Points the strips at BlockSet, unbuilt; false when they already are at it.
    bool Retarget(std::int32_t BlockSet);
    const Surface& FadeSheet() const;

    mutable std::array<std::optional<Surface>, 3> PicBlock_;
    Surface PicEnd_;
    mutable std::vector<IndexedImage> fadeIndices_;  // one per strip once built
    mutable std::vector<std::optional<Surface>> PicFade_;
    std::int32_t FadeBuiltFor_ = 0;
    mutable bool fadeDeferred_ = false;
    mutable int stripsBuilt_ = 0;
    bool marks_ = false;
};

}  // namespace bm
