// The display-mode panel on the real SDL backend, for the end-to-end test: loads frmPic hidden,
// as the game does, and prints its list lines and labels, one per line. With "change" it then
// asks for the mode in force again, directly and through DispSet, and prints the outcome.
#include <cstdio>
#include <cstring>

#include "graphics/frm_pic.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ttf/ttf_font_engine.h"
#include "platform/window_system.h"
#include "util/cp932.h"

namespace {

void Say(const std::u16string& text) {
    std::printf("%s\n", bm::ToUtf8(text).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bm;
    TtfFontEngine fonts;
    SdlBackend backend(fonts, 800, 600);
    WindowSystem system(backend);
    frmPic pic(system, PictureStores({}, {}));
    pic.Form_Load();
    DisplayModePanel& panel = pic.Panel();
    for (int i = 0; i < panel.lstCrt.ListCount(); ++i) Say(u"entry " + panel.lstCrt.List(i));
    Say(u"stored " + panel.lbCRTReg.Caption());
    Say(u"current " + panel.lbCRTNow.Caption());
    if (argc > 1 && std::strcmp(argv[1], "change") == 0) {
        DisplayModeService& modes = backend.DisplayModes();
        const DisplayMode current = modes.Current();
        Say(modes.Change(current, ModeChange::Temporary) ? u"changed" : u"refused");
        pic.DispSet(current.width, current.height, current.bitsPerPixel);
        Say(u"after dispset " + panel.lbCRTNow.Caption());
    }
    std::fflush(stdout);
    return 0;
}
