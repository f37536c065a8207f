// Pictures decoded ahead on a second thread: the same pixels as a decode on the spot, each handed
// over once, errors passed on to the one who asks.
#include "assets/picture_preload.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "assets/asset_store.h"
#include "assets/png_codec.h"

namespace bm {
namespace {

Surface DecodedOnTheSpot(std::string_view name) {
    return DecodePng(AssetBytes(name));
}

TEST(PicturePreload, HandsOverEachPictureOnceWithTheSamePixels) {
    const PicturePreload preload({"blocks0.png", "faces.png"});
    EXPECT_EQ(PicturePreload::Current(), &preload);
    // Asked for out of order: the later one waits for its own decode only.
    EXPECT_EQ(LoadAssetPicture("faces.png"), DecodedOnTheSpot("faces.png"));
    EXPECT_EQ(LoadAssetPicture("blocks0.png"), DecodedOnTheSpot("blocks0.png"));
    // Handed over already, or never listed: decoded on the spot as without a preload.
    EXPECT_FALSE(PicturePreload::Current()->Take("blocks0.png"));
    EXPECT_EQ(LoadAssetPicture("blocks0.png"), DecodedOnTheSpot("blocks0.png"));
    EXPECT_FALSE(PicturePreload::Current()->Take("swatches.png"));
}

TEST(PicturePreload, PassesOnTheDecodeErrorAndEndsWithItsScope) {
    {
        // The glyph sheet is never asked for: the end waits for its decode and frees it.
        const PicturePreload preload({"missing.png", "chuo.wav", "glyphs.png"});
        EXPECT_THROW(LoadAssetPicture("missing.png"), std::runtime_error);
        EXPECT_THROW(LoadAssetPicture("chuo.wav"), std::runtime_error);  // not a PNG
        EXPECT_THROW(PicturePreload({"faces.png"}), std::logic_error);   // one at a time
    }
    EXPECT_EQ(PicturePreload::Current(), nullptr);
}

}  // namespace
}  // namespace bm
