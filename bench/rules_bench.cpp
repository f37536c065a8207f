// Level generation and the records file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/level.h"
#include "platform/posix_file_ops.h"
#include "records/records_file.h"

namespace bm {
namespace {

// Every generated level 18 to 999 once per iteration; the rate is levels per second.
void BM_GenerateEveryLevel(benchmark::State& benchmarkState) {
    Game game;
    Progress progress;
    progress.BonusLevelCount = kBonusLevels;
    for (auto _ : benchmarkState) {
        for (int level = 18; level <= 999; ++level) {
            // Game and progress are reused, so each level is built over the one before and their
            // construction stays untimed.
            progress.CurrentLevel = level;
            BuildLevel(game, progress);
            benchmark::DoNotOptimize(game.position.Board);
        }
    }
    // Both ends count, 982 levels an iteration; this must follow the loop's bounds or the rate is
    // wrong.
    benchmarkState.SetItemsProcessed(benchmarkState.iterations() * (999 - 18 + 1));
}
BENCHMARK(BM_GenerateEveryLevel)->Unit(benchmark::kMillisecond);

// The numbers vary with the level but repeat exactly from run to run: level 10 gets 2, 70 and 11.
RecordTable FullTable() {
    RecordTable table;
    for (int level = 1; level <= 999; ++level) {
        table[level] = {level % 3 + 1, level * 7, u"2026/12/13(日) 18:44:31",
                        u"2026/12/14(月) 09:00:00", level % 11 + 1};
    }
    return table;
}

// A folder of its own for the file benchmarks.
struct ScratchFile {
    ScratchFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bm-bench-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in place, so the pattern must be a writable
        // string.
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
    }
    ~ScratchFile() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    PosixFileOps files;
    std::filesystem::path file() const { return folder / kRecordsFileName; }
};

void BM_LoadFullRecordsFile(benchmark::State& benchmarkState) {
    ScratchFile scratch;
    // Written once before the timing starts; without the abort a failed save would leave the loop
    // timing loads of no valid file.
    if (!SaveRecords(scratch.file(), FullTable(), kBonusLevels, scratch.files)) std::abort();
    for (auto _ : benchmarkState) {
        // A new table each time, so no load finds entries from the last one; building and
        // destroying it is timed too.
        RecordTable table;
        benchmark::DoNotOptimize(LoadRecords(scratch.file(), table, scratch.files));
    }
}
BENCHMARK(BM_LoadFullRecordsFile)->Unit(benchmark::kMicrosecond);

// Includes the fsync of the file and its folder, as the game's save does.
void BM_SaveFullRecordsFile(benchmark::State& benchmarkState) {
    ScratchFile scratch;
    const RecordTable table = FullTable();
    for (auto _ : benchmarkState) {
        // Every save after the first meets the file already there. A failed one ends the run
        // instead of counting as a fast save.
        if (!SaveRecords(scratch.file(), table, kBonusLevels, scratch.files)) std::abort();
    }
}
BENCHMARK(BM_SaveFullRecordsFile)->Unit(benchmark::kMicrosecond);

void BM_FormatAndParseFullRecords(benchmark::State& benchmarkState) {
    const RecordTable table = FullTable();
    for (auto _ : benchmarkState) {
        RecordTable reread;
        // The round trip stays in memory, which leaves the disk out of the figure.
        ParseRecords(FormatRecords(table, kBonusLevels), reread);
        benchmark::DoNotOptimize(reread);
    }
}
BENCHMARK(BM_FormatAndParseFullRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bm
