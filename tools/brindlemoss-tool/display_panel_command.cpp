// display-panel OUT.png [--modes WxHxB,... [--current WxHxB] [--stored WxHxB]] [STEP ...]: loads
// frmPic's display-mode panel on the headless backend with these modes, applies the steps and
// draws the panel as it would look if shown. Prints the list lines, the two labels and the three
// txtCrtBack texts, then one line per step.
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "arguments.h"
#include "assets/png_codec.h"
#include "command.h"
#include "graphics/frm_pic.h"
#include "platform/headless/headless_backend.h"
#include "platform/ttf/ttf_font_engine.h"
#include "platform/window_system.h"
#include "util/cp932.h"

namespace bm::tool {
namespace {

constexpr char kUsage[] =
    "display-panel OUT.png [--modes WxHxB,... [--current WxHxB] [--stored WxHxB]] [STEP...] "
    "(crtset:W,H,B | dispset:W,H,B | dispundo | select:N | set | check)";

// Keeps empty parts, since an empty text box is a meaningful value for crtset. An empty text gives
// no parts at all.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    // getline reports no part after a final separator, so it is added here: "640,480," gives
    // "640", "480" and an empty third part.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// Checks the shape only, three whole numbers, and not whether the mode is a listed one. The
// separator is a parameter because options write 640x480x16 while dispset writes 640,480,16.
std::optional<DisplayMode> ParseMode(const std::string& word, char separator = 'x') {
    const std::vector<std::string> parts = Split(word, separator);
    if (parts.size() != 3) return std::nullopt;
    const auto width = ParseNumber<int>(parts[0]);
    const auto height = ParseNumber<int>(parts[1]);
    const auto bits = ParseNumber<int>(parts[2]);
    if (!width || !height || !bits) return std::nullopt;
    return DisplayMode{*width, *height, *bits};
}

std::string ModeWord(const DisplayMode& mode) {
    return std::to_string(mode.width) + "x" + std::to_string(mode.height) + "x" +
           std::to_string(mode.bitsPerPixel);
}

void Say(const std::u16string& text) {
    std::printf("%s\n", ToUtf8(text).c_str());
}
void Say(const std::string& text) {
    std::printf("%s\n", text.c_str());
}

// Reads the options from args[i] on into `modes`, moving i past them; returns the complaint.
std::optional<std::string> ParseModeOptions(std::span<const std::string> args, std::size_t& i,
                                            HeadlessDisplayModes& modes) {
    // Both are held back until all options are read, so --current and --stored may stand before or
    // after --modes.
    std::optional<DisplayMode> current;
    std::optional<DisplayMode> stored;
    for (; i < args.size() && args[i].starts_with("--"); i += 2) {
        if (i + 1 >= args.size()) return args[i] + " needs a value";
        const std::string& value = args[i + 1];
        if (args[i] == "--modes") {
            // The option replaces the list, the backend's initial modes included; given twice, the
            // last one counts.
            modes.modes.clear();
            for (const std::string& word :
                 value.empty() ? std::vector<std::string>{} : Split(value, ',')) {
                const auto mode = ParseMode(word);
                if (!mode) return "not a mode WxHxB: " + word;
                modes.modes.push_back(*mode);
            }
        } else if (args[i] == "--current" || args[i] == "--stored") {
            const auto mode = ParseMode(value);
            if (!mode) return "not a mode WxHxB: " + value;
            (args[i] == "--current" ? current : stored) = mode;
        } else {
            return "unknown option " + args[i];
        }
    }
    // The current mode defaults to the first listed one, the stored mode to the current one.
    if (!current && !modes.modes.empty()) current = modes.modes.front();
    // With no listed mode and no --current, the backend's own current mode stays, and the stored
    // one follows it unless --stored was given.
    if (current) modes.current = *current;
    modes.stored = stored.value_or(modes.current);
    return std::nullopt;
}

// What the last step asked of the display: "WxHxB" (with " stored" when it was to last), or
// "none" when it asked nothing.
std::string Requested(const HeadlessDisplayModes& modes, std::size_t before) {
    // `before` is the number of requests counted ahead of the step, so an equal size means the
    // step added none. If it added several, only the last is reported.
    if (modes.requests.size() == before) return "none";
    const HeadlessDisplayModes::Request& last = modes.requests.back();
    return ModeWord(last.mode) + (last.how == ModeChange::AlsoStore ? " stored" : "");
}

// One parsed step word. Only the field noted for its kind carries a value; the others keep their
// defaults, and DispUndo, Set and Check need none.
struct Step {
    enum class Kind { CrtSet, DispSet, DispUndo, Select, Set, Check } kind = Kind::Set;
    std::vector<std::string> texts{};  // CrtSet: the three txtCRT texts
    DisplayMode mode{};                // DispSet
    int index = -1;                    // Select
};

std::optional<Step> ParseStep(const std::string& word) {
    using Kind = Step::Kind;
    if (word.starts_with("crtset:")) {
        // The three texts stay unparsed, so a step can put an empty or non-numeric text into the
        // boxes and show how CrtSet answers.
        std::vector<std::string> texts = Split(word.substr(7), ',');
        if (texts.size() != 3) return std::nullopt;
        return Step{.kind = Kind::CrtSet, .texts = std::move(texts)};
    }
    if (word.starts_with("dispset:")) {
        const auto mode = ParseMode(word.substr(8), ',');
        if (!mode) return std::nullopt;
        return Step{.kind = Kind::DispSet, .mode = *mode};
    }
    if (word.starts_with("select:")) {
        // Any whole number passes here; RunDisplayPanel checks the range, because it knows how
        // many modes there are.
        const auto index = ParseNumber<int>(word.substr(7));
        if (!index) return std::nullopt;
        return Step{.kind = Kind::Select, .index = *index};
    }
    if (word == "dispundo") return Step{.kind = Kind::DispUndo};
    if (word == "set") return Step{.kind = Kind::Set};
    if (word == "check") return Step{.kind = Kind::Check};
    return std::nullopt;
}

// Applies one step and prints its result.
void RunStep(const Step& step, frmPic& pic, HeadlessBackend& backend) {
    DisplayModePanel& panel = pic.Panel();
    HeadlessDisplayModes& modes = backend.Displays();
    // Must be taken before the step acts, or Requested could not tell its requests from earlier
    // ones.
    const std::size_t before = modes.requests.size();
    // Clicks the middle of the element through the backend, as a player would, instead of calling
    // its handler. Pumping comes before the caller reads the outcome.
    const auto clickOn = [&](Element& element) {
        const Rect at = element.WindowRect();
        backend.ClickAt(pic, at.left + at.width / 2, at.top + at.height / 2);
        pic.System().Pump();
    };
    switch (step.kind) {
        case Step::Kind::CrtSet: {
            for (int i = 0; i < 3; ++i) panel.txtCRT[i].SetText(FromUtf8(step.texts.at(i)));
            const bool found = pic.CrtSet();
            Say(std::string(found ? "true " : "false ") + Requested(modes, before));
            break;
        }
        case Step::Kind::DispSet:
            pic.DispSet(step.mode.width, step.mode.height, step.mode.bitsPerPixel);
            Say(Requested(modes, before));
            break;
        case Step::Kind::DispUndo: {
            const bool result = pic.DispUndo();
            Say(std::string(result ? "true " : "false ") + Requested(modes, before));
            break;
        }
        case Step::Kind::Select:
            panel.lstCrt.SetListIndex(step.index);
            // Index -1 stands for no selection and has no list line to read, so a fixed word is
            // printed.
            Say(step.index < 0 ? u"none" : panel.lstCrt.List(step.index));
            break;
        case Step::Kind::Set:
            clickOn(panel.CmdSetCRT);
            Say(Requested(modes, before));
            break;
        case Step::Kind::Check:
            // Clicks only when the box is not ticked, so repeating the step does not untick it.
            // The printed word is read back from the box afterwards.
            if (!panel.CkCRT.Value()) clickOn(panel.CkCRT);
            Say(panel.CkCRT.Value() ? "checked" : "unchecked");
            break;
    }
}

int RunDisplayPanel(std::span<const std::string> args) {
    if (args.empty()) return UsageError("display-panel needs OUT.png");
    // Declared in order of dependence: the backend uses the fonts, the window system the backend,
    // and the form the window system. Destruction runs in reverse, so each outlives its user.
    TtfFontEngine fonts;
    HeadlessBackend backend(fonts);
    std::size_t i = 1;
    // The modes have to be in the backend before Form_Load below, and before the select steps are
    // checked against their number.
    if (const auto complaint = ParseModeOptions(args, i, backend.Displays()))
        return UsageError(*complaint);
    std::vector<Step> steps;
    for (; i < args.size(); ++i) {
        const std::optional<Step> step = ParseStep(args[i]);
        // With three modes, select takes -1 to 2. Every step is parsed and checked before the form
        // is created, so a bad last word means that no earlier step runs.
        const int lines = static_cast<int>(backend.Displays().modes.size());
        if (!step ||
            (step->kind == Step::Kind::Select && (step->index < -1 || step->index >= lines)))
            return UsageError("not a step: " + args[i]);
        steps.push_back(*step);
    }
    WindowSystem system(backend);
    // Only the panel is wanted: the image stores stay empty.
    frmPic pic(system, PictureStores({}, {}));
    pic.Form_Load();
    pic.Show();
    DisplayModePanel& panel = pic.Panel();
    // Printed before any step runs, so these lines describe the panel as loaded.
    for (int line = 0; line < panel.lstCrt.ListCount(); ++line) Say(panel.lstCrt.List(line));
    Say(panel.lbCRTReg.Caption());
    Say(panel.lbCRTNow.Caption());
    for (int box = 0; box < 3; ++box) Say(panel.txtCrtBack[box].Text());
    for (const Step& step : steps) RunStep(step, pic, backend);
    // Drawn after the last step, so the picture shows the final state of the panel.
    WritePng(pic.Screen(), args[0]);
    return 0;
}

const CommandRegistration kDisplayPanel{"display-panel", kUsage, RunDisplayPanel};

}  // namespace
}  // namespace bm::tool
