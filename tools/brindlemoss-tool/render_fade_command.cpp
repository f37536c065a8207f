// render-fade OUT.png SET: the twelve break strips of block sheet SET, strip v at y = 48 v.
#include <cstdint>

#include "arguments.h"
#include "assets/png_codec.h"
#include "command.h"
#include "graphics/picture_stores.h"
#include "platform/raster/raster.h"

namespace bm::tool {
namespace {

int RenderFade(std::span<const std::string> args) {
    if (args.size() != 2) return UsageError("render-fade needs OUT.png SET");
    const auto set = ParseNumber<std::int32_t>(args[1]);
    if (!set || *set < 0 || *set > 2) return UsageError("render-fade: SET must be 0, 1 or 2");
    PictureStores pic;
    // Has to run before the PicFade calls below, which read the strips of the chosen set.
    pic.myMakeFade(*set);
    // Strip 0 gives the size for the whole picture, so the strips are taken to be equally large.
    const int width = pic.PicFade(0).Width();
    const int height = pic.PicFade(0).Height();
    Surface picture(width, height * PictureStores::kStrips);
    for (int v = 0; v < PictureStores::kStrips; ++v) {
        // With strips 48 pixels high, strip 3 starts at y = 144 and the picture is 12 * 48 = 576
        // high.
        BitBlt(picture, 0, height * v, width, height, pic.PicFade(v), 0, 0);
    }
    WritePng(picture, args[0]);
    return 0;
}

const CommandRegistration registration("render-fade", "render-fade OUT.png SET", RenderFade);

}  // namespace
}  // namespace bm::tool
