// brindlemoss: the game. It takes no command line.
#include <cstdio>
#include <exception>
#include <utility>

#include "app/program.h"
#include "app/records_location.h"
#include "loader/asset_store.h"
#include "platform/instance_guard.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ttf/ttf_font_engine.h"
#include "platform/window_system.h"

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
        bm::TtfFontEngine fonts;
        bm::SdlBackend backend(fonts);
        bm::RgbaPicture icon = bm::LoadAssetRgba("brindlemoss-64.png");
        backend.SetIcon(icon.width, icon.height, std::move(icon.rgba));
        bm::WindowSystem system(backend);
        bm::Program program(system, *recordsFile);
        program.Start();
        return program.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brindlemoss: %s\n", error.what());
        return 1;
    }
}
