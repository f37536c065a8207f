// render-text OUT.png TEXT X Y [SX SY PITCH]: FontWrite of TEXT onto a black board-sized surface.
#include <cstdint>

#include "arguments.h"
#include "assets/png_codec.h"
#include "command.h"
#include "text/uc_font.h"
#include "util/cp932.h"

namespace bm::tool {
namespace {

constexpr int kBoardWidth = 768;
constexpr int kBoardHeight = 528;

int RenderText(std::span<const std::string> args) {
    if (args.size() != 4 && args.size() != 7) {
        return UsageError("render-text needs OUT.png TEXT X Y [SX SY PITCH]");
    }
    const auto x = ParseNumber<std::int32_t>(args[2]);
    const auto y = ParseNumber<std::int32_t>(args[3]);
    std::optional<float> scaleX = 1.0f;
    std::optional<float> scaleY = 1.0f;
    std::optional<std::int32_t> pitch = 48;
    if (args.size() == 7) {
        scaleX = ParseNumber<float>(args[4]);
        scaleY = ParseNumber<float>(args[5]);
        pitch = ParseNumber<std::int32_t>(args[6]);
    }
    if (!x || !y || !scaleX || !scaleY || !pitch) {
        return UsageError("render-text: X, Y and PITCH must be whole numbers, SX and SY numbers");
    }
    UCFont font;
    font.Init();
    Surface board(kBoardWidth, kBoardHeight);
    font.FontWrite(board, FromUtf8(args[1]), *x, *y, *scaleX, *scaleY, *pitch);
    WritePng(board, args[0]);
    return 0;
}

const CommandRegistration registration("render-text", "render-text OUT.png TEXT X Y [SX SY PITCH]",
                                       RenderText);

}  // namespace
}  // namespace bm::tool
