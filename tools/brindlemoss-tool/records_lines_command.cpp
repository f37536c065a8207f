// records-lines: the records screen's list after ReWriteScore, one line per list line, as the
// list stores it (codes included), in UTF-8.
#include <cstdio>
#include <string>

#include "arguments.h"
#include "command.h"
#include "game/first_position.h"
#include "platform/headless/box_font_engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/posix_file_ops.h"
#include "platform/window.h"
#include "platform/window_system.h"
#include "records/progress.h"
#include "records/records_file.h"
#include "screens/frm_score.h"
#include "util/cp932.h"

namespace bm::tool {
namespace {

int RunRecordsLines(std::span<const std::string> args) {
    RecordsOptions records;
    Language language = Language::Japanese;
    std::size_t i = 0;
    if (auto complaint = ParseRecordsOptions(args, i, records, &language))
        return UsageError(*complaint);
    // The shared parser accepts "--records-out" for every command, so it has to be refused here.
    if (records.out) return UsageError("records-lines writes no records");
    // Options end at the first word without "--", so "x --lang en" is refused at "x".
    if (i < args.size()) return UsageError("unexpected argument " + args[i]);

    Progress progress;
    PosixFileOps files;
    if (records.in)
        progress.BonusLevelCount =
            LoadRecords(*records.in, progress.RecordTable, files, SolverProvesUnclearable);

    // Each object here is built from earlier ones, so the order matters; destruction runs in
    // reverse, and the screen goes before the window, system, backend and fonts.
    BoxFontEngine fonts;
    HeadlessBackend backend(fonts);
    WindowSystem system(backend);
    const Window main(system, {0, 0, 800, 600});
    const Surface noButtons(330, 54);
    frmScore screen(
        system, progress, noButtons, main, language, [] {}, [] {});
    screen.ReWriteScore();
    for (std::int32_t line = 1; line <= screen.UCList1.lstCount; ++line) {
        std::fputs(ToUtf8(screen.UCList1.GetListALL(line)).c_str(), stdout);
        std::fputc('\n', stdout);
    }
    // The stream's error flag stays set, so a write that failed earlier in the loop still gives
    // status 1.
    return std::ferror(stdout) ? 1 : 0;
}

const CommandRegistration kRecordsLines{
    "records-lines", "records-lines [--lang ja|en] [--records-in FILE]", RunRecordsLines};

}  // namespace
}  // namespace bm::tool
