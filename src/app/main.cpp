// brindlemoss: the game. It takes no command line.
#include <array>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/program.h"
#include "app/records_location.h"
#include "assets/asset_store.h"
#include "assets/picture_preload.h"
#include "platform/instance_guard.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ttf/ttf_font_engine.h"
#include "platform/window_system.h"

namespace {

// In the order the start-up asks for them.
constexpr std::array<std::string_view, 6> kFirstFramePictures = {
    "menu_buttons.png", "blocks0.png", "glyphs.png", "swatches.png", "faces.png", "title_main.png"};

}  // namespace

int main() {
    const auto recordsFile = bm::PrepareRecordsFile();
    if (!recordsFile) {
        std::fputs(
            "brindlemoss: no home folder to keep the records in (HOME is not set and the "
            "password database names none)\n",
            stderr);
        return 1;
    }
    // A second start while the game runs ends at once, silently.
    const auto guard = bm::InstanceGuard::Acquire("brindlemoss");
    if (!guard) return 0;
    try {
        // The first frame's pictures decode on the second core while SDL connects to the display.
        std::optional<bm::PicturePreload> preload(
            std::in_place,
            std::vector<std::string_view>{kFirstFramePictures.begin(), kFirstFramePictures.end()});
        bm::TtfFontEngine fonts;
        bm::SdlBackend backend(fonts);
        bm::RgbaPicture icon = bm::LoadAssetRgba("brindlemoss-64.png");
        backend.SetIcon(icon.width, icon.height, std::move(icon.rgba));
        bm::WindowSystem system(backend);
        bm::Program program(system, *recordsFile);
        program.Start();
        preload.reset();
        return program.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brindlemoss: %s\n", error.what());
        return 1;
    }
}
