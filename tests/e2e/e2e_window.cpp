// A small program on the real SDL backend for the end-to-end test: an 800 x 600 borderless window
// centred on the desktop, with a title strip that drags it and a surface of known pixels. Every
// reaction is printed on its own line, so the test script can follow along.
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/picture_box.h"
#include "platform/placement.h"
#include "platform/raster/raster.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ttf/ttf_font_engine.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace {

using namespace bm;

void Say(const char* format, int a = 0, int b = 0, int c = 0) {
    std::printf(format, a, b, c);
    std::printf("\n");
    std::fflush(stdout);
}

// A third of a second of an 8-bit mono 11025 Hz square wave, as a wave file image.
std::shared_ptr<const std::vector<std::uint8_t>> MakeBeep() {
    const std::uint32_t samples = 3675;
    std::vector<std::uint8_t> v;
    auto put = [&v](std::uint32_t x, int bytes) {
        for (int i = 0; i < bytes; ++i) v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
    };
    auto tag = [&v](const char* t) { v.insert(v.end(), t, t + 4); };
    tag("RIFF");
    put(36 + samples, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);     // format chunk size
    put(1, 2);      // PCM
    put(1, 2);      // mono
    put(11025, 4);  // samples per second
    put(11025, 4);  // bytes per second
    put(1, 2);      // bytes per sample frame
    put(8, 2);      // bits per sample
    tag("data");
    put(samples, 4);
    for (std::uint32_t i = 0; i < samples; ++i) v.push_back((i / 25) % 2 ? 96 : 160);
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(v));
}

class TestWindow : public Window {
  public:
    explicit TestWindow(WindowSystem& ws) : Window(ws) {
        SetCaption(u"Brindlemoss e2e");
        SetKeyPreview(true);
        PlaceForm(*this, 800, 600, false, -1, -1);
        Events().KeyDown.Connect([this](KeyArgs& k) {
            Say("key %d", k.keyCode);
            if (k.keyCode == key::kEscape) Close();
            if (k.keyCode == 'Q') {
                const bool yes = System().AskYesNo(
                    this, {u"確認", u"消しますか?", MessageIcon::Information, u"はい", u"いいえ"});
                Say(yes ? "answer yes" : "answer no");
            }
            // A new picture after the mapping: exposures must show it, not the first frame.
            if (k.keyCode == 'C') {
                FillBox(board.Image(), 0, 96, 768, 432, 0x00FFFF);
                board.Refresh();
                Say("filled");
            }
            if (k.keyCode == 'S') {
                System().GetBackend().PlayWave(beep_);
                Say("sound");
            }
        });
        strip.Events().MouseDown.Connect([this](const MouseArgs&) {
            DragWindow(*this);
            Say("dragged %d %d", Left(), Top());
        });
        ElementEvents& events = board.Events();
        events.MouseDown.Connect(
            [](const MouseArgs& m) { Say("down %d %d %d", m.button, m.x, m.y); });
        events.MouseUp.Connect([](const MouseArgs& m) { Say("up %d %d %d", m.button, m.x, m.y); });
        events.Click.Connect([] { Say("click"); });
        events.DblClick.Connect([] { Say("dblclick"); });
        // Known pixels: a red, a green and a blue cell in the board's top-left corner, and the
        // strip's text drawn through the real fonts.
        FillBox(board.Image(), 0, 0, 96, 48, 0x0000FF);
        FillBox(board.Image(), 96, 0, 96, 48, 0x00FF00);
        FillBox(board.Image(), 0, 48, 96, 48, 0xFF0000);
        strip.SetForeColor(kWhite);
        strip.Font().SetName(u"MS UI Gothic");
        strip.Font().SetSize(12);
        strip.TextOutA(8, 4, "Brindlemoss");
    }

    PictureBox board{*this, {16, 48, 768, 528}, kBlack};
    PictureBox strip{*this, {0, 0, 800, 24}, 0x404040};

  private:
    std::shared_ptr<const std::vector<std::uint8_t>> beep_ = MakeBeep();
};

}  // namespace

int main() {
    TtfFontEngine fonts;
    SdlBackend backend(fonts, 800, 600);
    WindowSystem system(backend);
    TestWindow window(system);
    // A close request from the desktop or SIGTERM reaches the program as a request it answers.
    system.QuitRequested.Connect([&window] {
        Say("quit requested");
        window.Close();
    });
    window.Show();
    DisplayModeService& modes = backend.DisplayModes();
    for (const DisplayMode& mode : modes.List())
        Say("mode %d %d %d", mode.width, mode.height, mode.bitsPerPixel);
    const DisplayMode current = modes.Current();
    Say("current mode %d %d %d", current.width, current.height, current.bitsPerPixel);
    const DisplayMode stored = modes.Stored();
    Say("stored mode %d %d %d", stored.width, stored.height, stored.bitsPerPixel);
    Say("ready %d %d", window.Left(), window.Top());
    system.Run();
    Say("bye");
    return 0;
}
