// play: runs the real start-up and main window without a display, applies pointer and key steps
// and writes what the player would see in the main window's place on the desktop as a PNG.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/frm_main.h"
#include "app/program.h"
#include "app/records_location.h"
#include "arguments.h"
#include "assets/png_codec.h"
#include "command.h"
#include "game/play_state.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/pixel_scale.h"
#include "platform/posix_file_ops.h"
#include "platform/raster/raster.h"
#include "platform/scratch_folder.h"
#include "platform/ttf/ttf_font_engine.h"
#include "platform/window_system.h"
#include "records/records_file.h"
#include "records/settings_file.h"

namespace bm::tool {
namespace {

struct Click {
    int x, y;
};
struct DoubleClick {
    int x, y;
};
struct Hold {
    int x, y, ms;
};
struct Move {
    int x, y;
};
struct KeyPress {
    int code;
    int shift;  // ShiftMask
};
struct Answer {
    bool yes;
};
using Step = std::variant<Click, DoubleClick, Hold, Move, KeyPress, Answer>;
constexpr std::string_view kStepForms =
    "X,Y | dbl:X,Y | hold:X,Y,MS | move:X,Y | key:[Ctrl+][Shift+][Alt+][Super+]NAME | answer:yes | "
    "answer:no";

struct PlayArguments {
    std::string out;
    RecordsOptions records;
    std::optional<std::string> settingsIn;
    RecordsOptions playState;  // --play-in, --play-out
    Language language = Language::Japanese;
    std::vector<Step> steps;
};

std::optional<int> KeyCode(const std::string& name) {
    static const std::map<std::string, int> kNames = {
        {"Escape", key::kEscape},     {"Return", key::kReturn},  {"Enter", key::kReturn},
        {"Space", key::kSpace},       {"Delete", key::kDelete},  {"Insert", key::kInsert},
        {"Back", key::kBack},         {"Tab", key::kTab},        {"Left", key::kLeft},
        {"Right", key::kRight},       {"Up", key::kUp},          {"Down", key::kDown},
        {"Home", key::kHome},         {"End", key::kEnd},        {"PageUp", key::kPageUp},
        {"PageDown", key::kPageDown}, {"Backspace", key::kBack}, {"Comma", key::kComma},
    };
    if (const auto found = kNames.find(name); found != kNames.end()) return found->second;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        return std::toupper(static_cast<unsigned char>(name[0]));
    }
    if (name.starts_with('F')) {
        const auto number = ParseNumber<int>(name.substr(1));
        if (number && *number >= 1 && *number <= 12) return key::kF1 + *number - 1;
    }
    return std::nullopt;
}

// "Ctrl+Shift+Z": the modifiers, in any order, then the key's name.
std::optional<KeyPress> ParseKey(std::string name) {
    static const std::pair<std::string_view, int> kModifiers[] = {
        {"Ctrl+", kCtrlKey}, {"Shift+", kShiftKey}, {"Alt+", kAltKey}, {"Super+", kSuperKey}};
    int shift = 0;
    for (bool more = true; more;) {
        more = false;
        for (const auto& [prefix, mask] : kModifiers) {
            if (name.size() <= prefix.size() || !name.starts_with(prefix)) continue;
            shift |= mask;
            name.erase(0, prefix.size());
            more = true;
        }
    }
    const std::optional<int> code = KeyCode(name);
    if (!code) return std::nullopt;
    return KeyPress{*code, shift};
}

// "X,Y,MS": a point and a duration of at least 0 milliseconds.
std::optional<Hold> ParseHold(const std::string& word) {
    const std::size_t comma = word.rfind(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto point = ParsePoint(word.substr(0, comma));
    const auto ms = ParseNumber<int>(word.substr(comma + 1));
    if (!point || !ms || *ms < 0) return std::nullopt;
    return Hold{point->x, point->y, *ms};
}

std::optional<Step> ParseStep(const std::string& word) {
    const auto point = [&word](std::size_t prefix) { return ParsePoint(word.substr(prefix)); };
    if (word.starts_with("key:")) {
        if (const auto key = ParseKey(word.substr(4))) return *key;
    } else if (word.starts_with("move:")) {
        if (const auto at = point(5)) return Move{at->x, at->y};
    } else if (word.starts_with("dbl:")) {
        if (const auto at = point(4)) return DoubleClick{at->x, at->y};
    } else if (word.starts_with("hold:")) {
        if (const auto hold = ParseHold(word.substr(5))) return *hold;
    } else if (word == "answer:yes" || word == "answer:no") {
        return Answer{word == "answer:yes"};
    } else if (const auto at = point(0)) {
        return Click{at->x, at->y};
    }
    return std::nullopt;
}

// Fills `parsed`, or returns the one-line complaint.
std::optional<std::string> ParseArguments(std::span<const std::string> args,
                                          PlayArguments& parsed) {
    if (args.empty()) return std::string("play needs OUT.png");
    parsed.out = args[0];
    std::size_t i = 1;
    if (auto complaint = ParseRecordsOptions(args, i, parsed.records, &parsed.language,
                                             &parsed.settingsIn, &parsed.playState))
        return complaint;
    for (; i < args.size(); ++i) {
        const std::optional<Step> step = ParseStep(args[i]);
        if (!step) return "not a step (" + std::string(kStepForms) + "): " + args[i];
        parsed.steps.push_back(*step);
    }
    return std::nullopt;
}

// The open window in front at this point of the desktop, or the main window when none is.
Window& WindowAt(WindowSystem& system, Window& main, Point desktop) {
    const std::vector<Window*>& open = system.OpenWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if ((*it)->Bounds().Contains(desktop.x, desktop.y)) return **it;
    }
    return main;
}

// Runs one step. Points are the main window's pixels and go to the window the player sees
// there; keys go to the window in front, which has the keyboard.
void Apply(HeadlessBackend& backend, WindowSystem& system, Window& main, const Step& step) {
    const auto target = [&](int x, int y) -> std::pair<Window&, Point> {
        const Point desktop{main.Left() + x, main.Top() + y};
        Window& window = WindowAt(system, main, desktop);
        return {window, {desktop.x - window.Left(), desktop.y - window.Top()}};
    };
    if (const auto* click = std::get_if<Click>(&step)) {
        auto [window, at] = target(click->x, click->y);
        backend.MovePointer(window, at.x, at.y);
        backend.ClickAt(window, at.x, at.y);
    } else if (const auto* dbl = std::get_if<DoubleClick>(&step)) {
        auto [window, at] = target(dbl->x, dbl->y);
        backend.MovePointer(window, at.x, at.y);
        backend.ClickAt(window, at.x, at.y);
        backend.ClickAt(window, at.x, at.y);
    } else if (const auto* hold = std::get_if<Hold>(&step)) {
        auto [window, at] = target(hold->x, hold->y);
        const std::int64_t start = system.Milliseconds();
        backend.MovePointer(window, at.x, at.y);
        backend.PressButton(window, at.x, at.y);
        // Polling sees the button held for the whole time, whatever the queue holds meanwhile.
        backend.ScheduleHeldButtons(start, kLeftButton);
        backend.ScheduleHeldButtons(start + hold->ms, kNoButton);
        backend.ReleaseButton(window, at.x, at.y);
        system.Pump();
        const std::int64_t left = start + hold->ms - system.Milliseconds();
        if (left > 0) backend.Virtual().AdvanceMilliseconds(static_cast<double>(left));
    } else if (const auto* move = std::get_if<Move>(&step)) {
        auto [window, at] = target(move->x, move->y);
        backend.MovePointer(window, at.x, at.y);
    } else if (const auto* answer = std::get_if<Answer>(&step)) {
        backend.answers.push_back(answer->yes);
    } else {
        const KeyPress& key = std::get<KeyPress>(step);
        const std::vector<Window*>& open = system.OpenWindows();
        Window& front = open.empty() ? main : *open.back();
        backend.PressKey(front, key.code, key.shift);
        backend.ReleaseKey(front, key.code, key.shift);
    }
}

// What the player sees in the main window's rectangle of the desktop: every open window in
// z-order over the black desktop (the main window's last picture when it has closed).
Surface Desktop(const WindowSystem& system, const Window& main) {
    Surface picture(main.Width(), main.Height(), kBlack);
    const auto paint = [&](const Window& window) {
        BitBlt(picture, window.Left() - main.Left(), window.Top() - main.Top(), window.Width(),
               window.Height(), window.Screen(), 0, 0);
    };
    if (!main.IsOpen()) paint(main);
    for (const Window* window : system.OpenWindows()) paint(*window);
    return picture;
}

// The picture as the screen shows it at the size the settings chose (pixel_scale.h).
Surface AtSize(const Surface& picture, int percent) {
    if (percent == 100) return picture;
    const PixelScale scale(percent);
    const Rect screen = scale.ScreenArea({0, 0, picture.Width(), picture.Height()});
    std::vector<std::uint32_t> words(static_cast<std::size_t>(screen.width * screen.height));
    scale.Draw(picture, screen, words.data());
    Surface shown(screen.width, screen.height);
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            const std::uint32_t word = words[static_cast<std::size_t>(y * screen.width + x)];
            shown.SetPixel(x, y, Rgb(word >> 16 & 0xFF, word >> 8 & 0xFF, word & 0xFF));
        }
    }
    return shown;
}

int RunPlay(std::span<const std::string> args) {
    PlayArguments parsed;
    if (const auto complaint = ParseArguments(args, parsed)) return UsageError(*complaint);

    // A folder of its own for the records the game reads and writes, so that an exit step never
    // touches the file given with --records-in.
    const ScratchFolder scratch("brindlemoss-play");
    const std::filesystem::path records = scratch.Path() / kRecordsFileName;
    if (parsed.records.in) std::filesystem::copy_file(*parsed.records.in, records);
    const std::filesystem::path settingsFile = scratch.Path() / kSettingsFileName;
    if (parsed.settingsIn) std::filesystem::copy_file(*parsed.settingsIn, settingsFile);
    PosixFileOps files;
    SettingsKeeper settings(settingsFile, files);
    if (const auto refused = settings.Load()) {
        std::fprintf(stderr, "brindlemoss-tool: %s is no settings file (%s); the defaults hold\n",
                     parsed.settingsIn->c_str(), refused->c_str());
    }
    // The same for the play state: the game starts from a copy and keeps its own.
    std::optional<std::filesystem::path> playState;
    if (parsed.playState.in || parsed.playState.out)
        playState = scratch.Path() / kPlayStateFileName;
    if (parsed.playState.in) std::filesystem::copy_file(*parsed.playState.in, *playState);

    // The faces the game itself draws with, so the picture is what the player sees.
    TtfFontEngine fonts;
    HeadlessBackend backend(fonts);
    // A size the settings ask for is drawn: the desktop is one that holds it.
    if (settings.Current().size > 100) backend.SetDisplays({{0, 0, 3840, 2160}});
    WindowSystem system(backend);
    // --lang is the desktop's language; the settings may choose another.
    Program program(system, records, parsed.language, settings, {.playStateFile = playState});
    // The ending screen waits for the player: the tool closes it with a click once it stands.
    backend.onIdle = [&] {
        Window* ending = program.MainWindow().EndingScreen();
        if (!ending) throw std::runtime_error("the game waits for input that no step gives");
        backend.ClickAt(*ending, 10, 10);
    };
    program.Start();
    for (const Step& step : parsed.steps) {
        Apply(backend, system, program.MainWindow(), step);
        system.Pump();
    }
    WritePng(AtSize(Desktop(system, program.MainWindow()), backend.SizePercent()), parsed.out);
    const Progress& progress = program.Player();
    if (parsed.records.out &&
        !SaveRecords(*parsed.records.out, progress.RecordTable, progress.BonusLevelCount, files)) {
        std::fprintf(stderr, "brindlemoss-tool: cannot write %s\n", parsed.records.out->c_str());
        return 1;
    }
    if (parsed.playState.out &&
        WritePlayStateFile(*parsed.playState.out, program.MainWindow().CurrentPlayState(), files)) {
        std::fprintf(stderr, "brindlemoss-tool: cannot write %s\n", parsed.playState.out->c_str());
        return 1;
    }
    return 0;
}

const CommandRegistration kPlay{
    "play",
    "play OUT.png [--lang ja|en] [--records-in FILE] [--records-out FILE] [--settings-in FILE] "
    "[--play-in FILE] [--play-out FILE] "
    "STEP... (" +
        std::string(kStepForms) + ")",
    RunPlay};

}  // namespace
}  // namespace bm::tool
