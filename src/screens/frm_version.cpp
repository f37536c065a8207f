#include "screens/frm_version.h"

#include <string>

#include "platform/placement.h"
#include "platform/raster/raster.h"
#include "screens/ending_palette.h"
#include "util/cp932.h"
#include "util/numbers.h"

namespace bm {
namespace {

// Entry 0 of EndingLines is the blank one and 13 texts follow; the constructor indexes that list
// without a check, so it must hold at least this many.
constexpr int kLines = 14;
// The face the lines are written in; 30 pixels high is 22.5 points at 96 dots per inch.
constexpr double kTextPoints = 22.5;

}  // namespace

frmVersion::frmVersion(WindowSystem& system, const Window& over, Language language)
    : Window(system, {0, 0, 800, 600}, kBlack),
      PicBgv(*this, {0, 0, 800, 600}, kBackground),
      lbVersion([this](int) { return std::make_unique<Label>(*this); }),
      TimColor(system, 500, false) {
    SetKeyPreview(true);
    SetShowInTaskbar(false);
    PicBgv.SetVisible(false);
    PicBgv.Font().SetName(u"MS UI Gothic");
    PicBgv.Font().SetSize(kTextPoints);

    // Exactly over the main window, wherever it stands, even partly off the desktop.
    Move(over.Left(), over.Top(), 800, 600);
    PlaceControl(PicBgv, 0, 0, 800, 600, -1);
    const std::vector<std::u16string> lines = EndingLines(language);
    for (int i = 0; i < kLines; ++i) {
        Label& line = lbVersion.Load(i);
        line.SetVisible(false);
        line.SetCaption(lines[i]);
        line.Move(10, 10 + 40 * i, line.Width(), line.Height());
    }
    // A click closes the screen on its release, once every button pressed on it is up: the
    // capture keeps the whole click here, so nothing of it reaches the window beneath. A release
    // whose press came before the screen (the click that cleared the last level) is not one.
    Events().MouseDown.Connect([this](const MouseArgs& args) { heldButtons_ |= args.button; });
    Events().MouseUp.Connect([this](const MouseArgs& args) {
        if (heldButtons_ == 0) return;
        heldButtons_ &= ~args.button;
        if (heldButtons_ == 0) Close();
    });
    Events().KeyDown.Connect([this](KeyArgs&) { Close(); });
    // A closed screen is finished: its colours must not keep running while the object lives on.
    Unload.Connect([this] { TimColor.SetEnabled(false); });
    TimColor.Tick.Connect([this] { TimColor_Timer(); });
    TimColor.SetInterval(100);
    TimColor.SetEnabled(true);
}

void frmVersion::TimColor_Timer() {
    const std::vector<Color> palette = EndingPalette();
    auto phase = static_cast<int>(LeadingNumber(TimColor.Tag()));
    if (phase > 32) phase = 0;
    PicBgv.Cls();
    int j = phase;
    for (int i = 0; i < kLines; ++i) {
        if (++j > 32) j = 0;
        Label& line = lbVersion[i];
        line.SetForeColor(palette[j]);
        PicBgv.SetForeColor(palette[j]);
        PicBgv.TextOutA(line.Left(), line.Top(), ToCp932(line.Caption()));
    }
    TimColor.SetTag(FromUtf8(std::to_string(phase + 1)));
    BitBlt(Image(), 0, 0, 800, 600, PicBgv.Image(), 0, 0);
    Refresh();
    // Colours are compared, not indexes, so a palette that repeats colour 29 earlier would stop
    // the run sooner.
    if (lbVersion[0].ForeColor() == palette[kStopIndex]) TimColor.SetEnabled(false);
}

}  // namespace bm
