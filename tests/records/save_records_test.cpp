/*
 * Runs loading, saving and the clearing of leftover temporaries against real files in a scratch
 * folder. The plain tests go through PosixFileOps and follow the number of bonus levels from
 * LoadRecords into SaveRecords, where it decides how many lines are written. The FailedSave tests
 * put FailingOps in its place, which breaks one chosen system call, and expect the old file to be
 * untouched and alone in the folder each time.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/posix_file_ops.h"
#include "platform/scratch_folder.h"
#include "records/records_file.h"
#include "records/replace_file.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class RecordsFolder : public testing::Test {
  protected:
    // The temporary stream closes at the end of the statement, so the bytes are in the file when
    // the function returns.
    void WriteFile(const std::string& bytes) { std::ofstream(file_, std::ios::binary) << bytes; }
    std::string ReadFile() const {
        std::ifstream in(file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Counts every entry, folders and links too, so a forgotten temporary file or backup shows as
    // a number above 1.
    int FilesInFolder() const {
        return static_cast<int>(
            std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    // The order of these members matters: they are initialised from top to bottom, folder_ from
    // scratch_ and file_ from folder_.
    ScratchFolder scratch_{"bm-records"};
    fs::path folder_ = scratch_.Path();
    fs::path file_ = folder_ / kRecordsFileName;
    PosixFileOps system_;
};

// The id of a process that has ended and been reaped.
int DeadProcessId() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    // Until it is reaped, an ended child keeps its id and would still look like an existing
    // process.
    waitpid(child, nullptr, 0);
    return child;
}

// A save killed midway leaves its temporary file; the next start removes it, and only it.
TEST_F(RecordsFolder, LeftoverTemporariesOfDeadProcessesGoAndNothingElse) {
    const std::string dead = std::to_string(DeadProcessId());
    const std::string live = std::to_string(getpid());
    const std::string name = kRecordsFileName;
    // A leftover is the file's name, ".tmp", the id of a dead process, a dash and a number, with
    // nothing behind it. The rows that stay each miss one part: a living process, no number, a
    // further ending, no dash, or another file's name.
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {name + ".tmp" + dead + "-0", true},     {name + ".tmp" + dead + "-17", true},
        {name + ".bak.tmp" + dead + "-3", true}, {name + ".tmp" + live + "-0", false},
        {name + ".tmp" + dead + "-", false},     {name + ".tmp" + dead + "-1.old", false},
        {name + ".tmp" + dead, false},           {name + ".tmpx-1", false},
        {"Other.ini.tmp" + dead + "-0", false},  {name, false},
    };
    for (const auto& c : cases) std::ofstream(folder_ / c.name) << "x";
    // A link under a leftover's name is no file of ours.
    fs::create_symlink(folder_ / name, folder_ / (name + ".tmp" + dead + "-5"));

    RemoveLeftoverTemporaries(file_, system_);
    // The backup has temporaries of its own name, which the first call leaves alone; this one
    // accounts for the ".bak.tmp" row.
    RemoveLeftoverTemporaries(file_.string() + ".bak", system_);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(folder_ / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_symlink(folder_ / (name + ".tmp" + dead + "-5")));
}

TEST_F(RecordsFolder, MissingFileLeavesRecordsAtZeroAndLevelsLocked) {
    RecordTable table;
    // No file is a normal first start: the result is 0 bonus levels and no exception, unlike the
    // folder in the next test.
    EXPECT_EQ(LoadRecords(file_, table, system_), 0);
    EXPECT_EQ(table, RecordTable{});
}

TEST_F(RecordsFolder, FolderInPlaceOfTheFileCannotBeRead) {
    fs::create_directory(file_);
    RecordTable table;
    EXPECT_THROW(LoadRecords(file_, table, system_), RecordsUnreadable);
}

TEST_F(RecordsFolder, FileWithEveryRegularLevelClearedOpensBonusLevels) {
    RecordTable cleared;
    for (int level = 1; level <= kRegularLevels; ++level) cleared[level].ClearCount = 1;
    // Written with 0 bonus levels, so the file stops at level 500 and the clear counts alone must
    // open the rest.
    WriteFile(FormatRecords(cleared, 0));

    RecordTable table;
    const int bonus = LoadRecords(file_, table, system_);
    EXPECT_EQ(bonus, kBonusLevels);
    ASSERT_TRUE(SaveRecords(file_, table, bonus, system_));
    RecordTable reread;
    EXPECT_EQ(LoadRecords(file_, reread, system_), kBonusLevels);
    EXPECT_TRUE(ReadFile().ends_with("\r\n999,0,0,0,0,,\r\n"));
}

TEST_F(RecordsFolder, ResetClearCountKeepsLevelsOpenOnlyForTheRun) {
    RecordTable table;
    for (int level = 1; level <= kRegularLevels; ++level) table[level].ClearCount = 1;
    table[3].ClearCount = 0;  // reset on the records screen after the levels opened
    // The caller passes the number of open levels, and the save does not work it out again: all
    // 999 lines are written although level 3 is back at 0.
    ASSERT_TRUE(SaveRecords(file_, table, kBonusLevels, system_));
    EXPECT_TRUE(ReadFile().ends_with("\r\n999,0,0,0,0,,\r\n"));

    RecordTable next;
    // Loading does apply the rule anew, and the 0 of level 3 closes the bonus levels. The next
    // save therefore ends at level 500, with its clear count of 1 written twice.
    const int bonus = LoadRecords(file_, next, system_);
    EXPECT_EQ(bonus, 0);
    ASSERT_TRUE(SaveRecords(file_, next, bonus, system_));
    EXPECT_TRUE(ReadFile().ends_with("\r\n500,0,1,1,0,,\r\n"));
}

TEST_F(RecordsFolder, SaveReplacesTheFileAndLeavesNothingElse) {
    // Not a record at all, so any of it left in the file would break the comparison below.
    WriteFile("old contents");
    RecordTable table;
    table[4] = {1, 10, u"2026/12/13(日) 18:44:31", u"2026/12/13(日) 18:45:00", 2};
    ASSERT_TRUE(SaveRecords(file_, table, 0, system_));
    EXPECT_EQ(ReadFile(), FormatRecords(table, 0));
    EXPECT_EQ(FilesInFolder(), 1);

    RecordTable reread;
    LoadRecords(file_, reread, system_);
    EXPECT_EQ(reread, table);
}

TEST_F(RecordsFolder, SaveIntoMissingFolderFails) {
    // The folder is never created, so there is no place for a new file and the save has to report
    // failure, not make the folder.
    EXPECT_FALSE(SaveRecords(folder_ / "missing" / kRecordsFileName, RecordTable{}, 0, system_));
}

// The points at which a save can break, in the order of the system calls.
enum class Step { kOpen, kWriteHalfway, kSync, kClose, kRename };

// Lets every system call through except the chosen step, which fails as the disk would.
class FailingOps : public PosixFileOps {
  public:
    explicit FailingOps(Step step) : step_(step) {}

    int Open(const char* path, int flags, mode_t mode) override {
        if (step_ == Step::kOpen) return Fail(-1);
        return PosixFileOps::Open(path, flags, mode);
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (step_ != Step::kWriteHalfway) return PosixFileOps::Write(fd, data, size);
        // The first write takes half of the data and reports that smaller number, which is no
        // error by itself. The save has to come back for the rest, and this second call fails.
        if (writes_++ > 0) return Fail(-1);
        return PosixFileOps::Write(
            fd, data,
            size / 2);  // half the bytes reach the file, then the disk is full
    }
    int Sync(int fd) override { return step_ == Step::kSync ? Fail(-1) : PosixFileOps::Sync(fd); }
    int Close(int fd) override {
        const int result = PosixFileOps::Close(fd);  // the descriptor is gone either way
        return step_ == Step::kClose ? Fail(-1) : result;
    }
    int Rename(const char* from, const char* to) override {
        return step_ == Step::kRename ? Fail(-1) : PosixFileOps::Rename(from, to);
    }

  private:
    // Sets errno as a failing system call does, since a caller may read the reason from there.
    static int Fail(int result) {
        errno = EIO;
        return result;
    }

    Step step_;
    int writes_ = 0;
};

class FailedSave : public RecordsFolder, public testing::WithParamInterface<Step> {};

TEST_P(FailedSave, KeepsTheOldFile) {
    const std::string old = "1,5,1,1,30,,\r\n";
    WriteFile(old);
    RecordTable table;
    // Differs from the 5 plays in the old file, so a save that got through in spite of the error
    // would show in the bytes.
    table[1].PlayCount = 6;
    FailingOps ops(GetParam());
    EXPECT_FALSE(SaveRecords(file_, table, 0, ops));
    EXPECT_EQ(ReadFile(), old);
    EXPECT_EQ(FilesInFolder(), 1) << "the temporary file was left behind";
}

// Serves the printed parameter and the test name alike. GoogleTest allows letters, digits and
// underscores there, so the names have no spaces.
const char* StepName(Step step) {
    switch (step) {
        case Step::kOpen:
            return "Open";
        case Step::kWriteHalfway:
            return "WriteHalfway";
        case Step::kSync:
            return "Sync";
        case Step::kClose:
            return "Close";
        case Step::kRename:
            return "Rename";
    }
    return "Unknown";
}

void PrintTo(Step step, std::ostream* out) {
    *out << StepName(step);
}

INSTANTIATE_TEST_SUITE_P(EachStep, FailedSave,
                         testing::Values(Step::kOpen, Step::kWriteHalfway, Step::kSync,
                                         Step::kClose, Step::kRename),
                         [](const testing::TestParamInfo<Step>& info) {
                             return std::string(StepName(info.param));
                         });

}  // namespace
}  // namespace bm
