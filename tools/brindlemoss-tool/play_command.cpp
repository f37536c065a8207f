// play: runs the real start-up and main window without a display, applies pointer and key steps
// and writes what the main window shows as a PNG.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/frm_main.h"
#include "app/program.h"
#include "arguments.h"
#include "assets/png_codec.h"
#include "command.h"
#include "platform/headless/box_font_engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/posix_file_ops.h"
#include "records/records_file.h"

namespace bm::tool {
namespace {

struct Click {
    int x, y;
};
struct Move {
    int x, y;
};
struct KeyPress {
    int code;
};
using Step = std::variant<Click, Move, KeyPress>;

struct PlayArguments {
    std::string out;
    RecordsOptions records;
    std::vector<Step> steps;
};

std::optional<int> KeyCode(const std::string& name) {
    static const std::map<std::string, int> kNames = {
        {"Escape", key::kEscape}, {"Return", key::kReturn}, {"Enter", key::kReturn},
        {"Space", key::kSpace},   {"Delete", key::kDelete}, {"Back", key::kBack},
        {"Tab", key::kTab},       {"Left", key::kLeft},     {"Right", key::kRight},
        {"Up", key::kUp},         {"Down", key::kDown},     {"Home", key::kHome},
        {"End", key::kEnd},       {"PageUp", key::kPageUp}, {"PageDown", key::kPageDown},
    };
    if (const auto found = kNames.find(name); found != kNames.end()) return found->second;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        return std::toupper(static_cast<unsigned char>(name[0]));
    }
    return std::nullopt;
}

std::optional<Step> ParseStep(const std::string& word) {
    if (word.starts_with("key:")) {
        if (const auto code = KeyCode(word.substr(4))) return KeyPress{*code};
        return std::nullopt;
    }
    if (word.starts_with("move:")) {
        if (const auto point = ParsePoint(word.substr(5))) return Move{point->x, point->y};
        return std::nullopt;
    }
    if (const auto point = ParsePoint(word)) return Click{point->x, point->y};
    return std::nullopt;
}

// Fills `parsed`, or returns the one-line complaint.
std::optional<std::string> ParseArguments(std::span<const std::string> args,
                                          PlayArguments& parsed) {
    if (args.empty()) return std::string("play needs OUT.png");
    parsed.out = args[0];
    std::size_t i = 1;
    if (auto complaint = ParseRecordsOptions(args, i, parsed.records)) return complaint;
    for (; i < args.size(); ++i) {
        const std::optional<Step> step = ParseStep(args[i]);
        if (!step) return "not a step (X,Y, move:X,Y or key:NAME): " + args[i];
        parsed.steps.push_back(*step);
    }
    return std::nullopt;
}

// A folder of its own for the records the game reads and writes, so that an exit step never
// touches the file given with --records-in.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindlemoss-play-XXXXXX");
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void Apply(HeadlessBackend& backend, Window& window, const Step& step) {
    if (const auto* click = std::get_if<Click>(&step)) {
        backend.MovePointer(window, click->x, click->y);
        backend.ClickAt(window, click->x, click->y);
    } else if (const auto* move = std::get_if<Move>(&step)) {
        backend.MovePointer(window, move->x, move->y);
    } else {
        const int code = std::get<KeyPress>(step).code;
        backend.PressKey(window, code);
        backend.ReleaseKey(window, code);
    }
}

int RunPlay(std::span<const std::string> args) {
    PlayArguments parsed;
    if (const auto complaint = ParseArguments(args, parsed)) return UsageError(*complaint);

    const ScratchFolder scratch;
    const std::filesystem::path records = scratch.Path() / kRecordsFileName;
    if (parsed.records.in) std::filesystem::copy_file(*parsed.records.in, records);

    BoxFontEngine fonts;
    HeadlessBackend backend(fonts);
    WindowSystem system(backend);
    Program program(system, records);
    // The ending screen waits for the player: the tool closes it with a click once it stands.
    backend.onIdle = [&] {
        Window* ending = program.MainWindow().EndingScreen();
        if (!ending) throw std::runtime_error("the game waits for input that no step gives");
        backend.ClickAt(*ending, 10, 10);
    };
    program.Start();
    for (const Step& step : parsed.steps) {
        Apply(backend, program.MainWindow(), step);
        system.Pump();
    }
    WritePng(program.MainWindow().Screen(), parsed.out);
    const GameState& state = program.State();
    PosixFileOps files;
    if (parsed.records.out &&
        !SaveRecords(*parsed.records.out, state.RecordTable, state.BonusLevelCount, files)) {
        std::fprintf(stderr, "brindlemoss-tool: cannot write %s\n", parsed.records.out->c_str());
        return 1;
    }
    return 0;
}

const CommandRegistration kPlay{
    "play",
    "play OUT.png [--records-in FILE] [--records-out FILE] STEP... (X,Y | move:X,Y | key:NAME)",
    RunPlay};

}  // namespace
}  // namespace bm::tool
