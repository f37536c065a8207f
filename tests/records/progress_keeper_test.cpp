// The records file as a hostile newcomer leaves it: each case prepares the folder, starts (reads)
// and saves, then checks that nothing the reader took was lost and that the old bytes survive
// wherever the save could not complete.
#include "records/progress_keeper.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/posix_file_ops.h"
#include "platform/scratch_folder.h"
#include "records/records_file.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string; no error is raised.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// The stream is a temporary, so it is flushed and closed at the end of the statement and the bytes
// are in the file before the caller goes on.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Every level 1 to 999 cleared once, as a player who has seen the ending has it.
std::string FullFile() {
    // The best score equals the level number, so a record that ends up in the wrong row shows in a
    // comparison. Level 250, for instance, is written as "250,2,1,1,250,,".
    RecordTable table;
    for (int level = 1; level <= LastLevel(kBonusLevels); ++level) {
        table[level] = {1, level, u"", u"", 2};
    }
    return FormatRecords(table, kBonusLevels);
}

// `file` with line `level` replaced by `line`.
std::string WithLine(std::string file, int level, const std::string& line) {
    // Relies on line n holding level n, as FormatRecords writes it. It steps over level - 1 line
    // ends and replaces the text up to the next one, so the CR LF itself stays. The file must have
    // that line.
    std::size_t start = 0;
    for (int i = 1; i < level; ++i) start = file.find("\r\n", start) + 2;
    const std::size_t end = file.find("\r\n", start);
    return file.replace(start, end - start, line);
}

// Runs `body` as the user nobody in a child process, since root reads and writes everything;
// an unprivileged user runs it as is. Returns what the body returned (0 for success).
int AsUnprivileged(const std::function<int()>& body) {
    // In the forked case the body runs in a copy of the process: a failed EXPECT in there would be
    // recorded in the copy and lost. Just the exit status comes back, which is why StartAndSave
    // reports a number instead of using the test macros.
    if (geteuid() != 0) return body();
    const pid_t child = fork();
    if (child == 0) {
        // Groups go first and the user last, because after setuid the process no longer has the
        // right to change its groups. Dropping the supplementary groups matters too, or the child
        // would keep root's. Status 90 tells a failed switch from the steps 1 to 5 of
        // StartAndSave.
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
            setuid(nobody->pw_uid) != 0)
            _exit(90);
        // _exit skips the exit handlers and the flushing of output buffers copied from the parent,
        // which would otherwise print the same text twice.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 99 stands for a child that did not exit by itself, for example one ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// The scratch folder of one test and the path of the records file in it; the file need not exist
// until a case prepares it.
struct Folder {
    fs::path path;
    fs::path file;
};

// One state of the folder and what must come of it. `prepare` sets the state up, `outcome` says
// how far the start and the save may get, and `check`, if there is one, looks at the result after
// the common expectations.
struct BadFileCase {
    const char* name;
    std::function<void(const Folder&)> prepare;
    // Permission bits do not hold root back, so a case that depends on a refused access has to run
    // as another user.
    bool asUnprivileged = false;
    // What the start and the save must do.
    enum Outcome { kSaves, kSaveFails, kStartRefused } outcome = kSaves;
    // Whether a ".bak" with the old bytes must be there afterwards. The cases that expect one have
    // a line the reader cannot take; in the others a backup is an error.
    bool backupKept = false;
    // Gets the table parsed from the file on disk after the run, not the one the keeper held.
    std::function<void(const Folder&, const RecordTable&)> check = nullptr;
};

// GoogleTest finds this by argument lookup and shows the case's name instead of the raw bytes of
// the struct.
void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.name;
}

class BadRecordsFile : public testing::TestWithParam<BadFileCase> {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the string has to be writable and holds the
        // real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "bm-keeper-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = {pattern, fs::path(pattern) / kRecordsFileName};
        // Open to the unprivileged user of the cases that need one.
        fs::permissions(folder_.path, fs::perms::all);
    }
    void TearDown() override {
        // A case may have taken the write permission from the folder, and without it its entries
        // could not be removed.
        fs::permissions(folder_.path, fs::perms::all);
        fs::remove_all(folder_.path);
    }

    // Starts and saves as the game does; 0 when every expectation held, else the failed step.
    static int StartAndSave(const Folder& folder, BadFileCase::Outcome outcome) {
        // The failed steps are: 1 an unexpected refusal or one whose Why() gives nothing, 2 a
        // start that should have been refused, 3 a save that ended the other way than expected, 4
        // different records and 5 a different number of bonus levels after reading back.
        PosixFileOps system;
        ProgressKeeper keeper(folder.file, system);
        try {
            keeper.Load();
        } catch (const RecordsUnreadable& error) {
            return outcome == BadFileCase::kStartRefused && error.Why() ? 0 : 1;
        }
        if (outcome == BadFileCase::kStartRefused) return 2;
        const bool saved = !keeper.Save().error;
        if (saved != (outcome == BadFileCase::kSaves)) return 3;
        // An expected failure ends here: the file still has the old bytes, so there is no saved
        // progress to compare.
        if (!saved) return 0;
        // Nothing the reader took is lost: the saved file reads back to the same progress.
        ProgressKeeper reread(folder.file, system);
        // A second keeper starts from the disk alone, so the comparison cannot be met by what the
        // first one still has in memory.
        reread.Load();
        const Progress& before = keeper.Progress();
        const Progress& after = reread.Progress();
        if (after.RecordTable != before.RecordTable) return 4;
        return after.BonusLevelCount == before.BonusLevelCount ? 0 : 5;
    }

    Folder folder_;
};

TEST_P(BadRecordsFile, KeepsEveryRecordItRead) {
    const BadFileCase& c = GetParam();
    c.prepare(folder_);
    // Reads regular files only, links to them included: opening the FIFO would block the test and
    // /dev/zero would never end.
    const auto contents = [&] {
        return fs::is_regular_file(folder_.file) ? ReadBytes(folder_.file) : std::string();
    };
    // Looks at the link itself, not at its target, so a link replaced by a plain file counts as a
    // change. Kind and contents must both be taken before the run, since the run may replace the
    // file.
    const fs::file_type kind = fs::symlink_status(folder_.file).type();
    const std::string before = contents();
    const auto run = [&] { return StartAndSave(folder_, c.outcome); };
    EXPECT_EQ(c.asUnprivileged ? AsUnprivileged(run) : run(), 0);

    // After a completed save the bytes may differ, so this comparison is for refused starts and
    // failed saves.
    if (c.outcome != BadFileCase::kSaves) {
        EXPECT_EQ(fs::symlink_status(folder_.file).type(), kind);
        EXPECT_EQ(contents(), before) << "the old bytes must survive";
    }
    const fs::path backup = folder_.file.string() + ".bak";
    EXPECT_EQ(fs::exists(backup), c.backupKept);
    if (c.backupKept) {
        // The backup must be the file as the case prepared it, with the lines that the reader set
        // aside.
        EXPECT_EQ(ReadBytes(backup), before);
    }
    if (c.check) {
        // Parsed anew from the disk, because the keeper may have lived in a child process whose
        // memory is gone.
        RecordTable table;
        if (fs::is_regular_file(folder_.file)) ParseRecords(ReadBytes(folder_.file), table);
        c.check(folder_, table);
    }
    // Comes after the check on purpose: the case "LeftoverTemporaryLink" removes its own link
    // there, and this search would otherwise report it.
    for (const auto& entry : fs::directory_iterator(folder_.path)) {
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos)
            << "a temporary file was left: " << entry.path();
    }
}

const std::string kHugeLine(5'000'000, '7');

INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecordsFile,
    testing::Values(
        BadFileCase{"Unreadable",
                    [](const Folder& f) {
                        WriteBytes(f.file, "1,5,1,1,30,,\r\n");
                        fs::permissions(f.file, fs::perms::none);
                    },
                    true, BadFileCase::kStartRefused},
        BadFileCase{"FolderInPlaceOfTheFile", [](const Folder& f) { fs::create_directory(f.file); },
                    false, BadFileCase::kStartRefused},
        // Neither may hold up the start: a FIFO blocks an open, a device never ends.
        BadFileCase{"Fifo", [](const Folder& f) { ASSERT_EQ(mkfifo(f.file.c_str(), 0600), 0); },
                    false, BadFileCase::kStartRefused},
        BadFileCase{"LinkToAnEndlessDevice",
                    [](const Folder& f) { fs::create_symlink("/dev/zero", f.file); }, false,
                    BadFileCase::kStartRefused},
        // A save killed midway left its temporary file: the start removes it (the check below
        // finds no temporary file).
        BadFileCase{"LeftoverOfAKilledSave",
                    [](const Folder& f) {
                        WriteBytes(f.file, "2,1,0,0,5,,\r\n");
                        const pid_t gone = fork();
                        if (gone == 0) _exit(0);
                        waitpid(gone, nullptr, 0);
                        WriteBytes(f.file.string() + ".tmp" + std::to_string(gone) + "-0", "2,1");
                    },
                    false, BadFileCase::kSaves},
        BadFileCase{"LinkToARecordsFileElsewhere",
                    [](const Folder& f) {
                        WriteBytes(f.path / "kept.ini", "4,2,1,1,12,,\r\n");
                        fs::create_symlink(f.path / "kept.ini", f.file);
                    },
                    false, BadFileCase::kSaves, false,
                    [](const Folder& f, const RecordTable& t) {
                        EXPECT_TRUE(fs::is_symlink(f.file)) << "the link itself stays";
                        EXPECT_EQ(t[4], (LevelRecord{1, 12, u"", u"", 2}));
                    }},
        BadFileCase{"ByteOrderMark",
                    [](const Folder& f) {
                        WriteBytes(f.file,
                                   "\xEF\xBB\xBF"
                                   "1,5,1,1,30,,\r\n");
                    },
                    false, BadFileCase::kSaves, false,
                    [](const Folder&, const RecordTable& t) {
                        EXPECT_EQ(t[1], (LevelRecord{1, 30, u"", u"", 5}));
                    }},
        BadFileCase{"MalformedLineAmong999",
                    [](const Folder& f) {
                        WriteBytes(f.file, WithLine(FullFile(), 250, "250,2,1,1,99999999999,,"));
                    },
                    false, BadFileCase::kSaves, true,
                    [](const Folder& f, const RecordTable& t) {
                        EXPECT_EQ(t[999], (LevelRecord{1, 999, u"", u"", 2}));
                        EXPECT_EQ(t[250], LevelRecord{});
                        EXPECT_EQ(ReadBytes(f.file).size(),
                                  FullFile().size() - std::string("250,2,1,1,250,,").size() +
                                      std::string("250,0,0,0,0,,").size());
                    }},
        BadFileCase{"HugeLine",
                    [](const Folder& f) { WriteBytes(f.file, kHugeLine + "\r\n3,4,1,1,20,,\r\n"); },
                    false, BadFileCase::kSaves, true,
                    [](const Folder&, const RecordTable& t) {
                        EXPECT_EQ(t[3], (LevelRecord{1, 20, u"", u"", 4}));
                    }},
        BadFileCase{
            "SymbolicLink",
            [](const Folder& f) {
                WriteBytes(f.path / "kept.txt", "2,3,0,0,9,,\r\n");
                fs::create_symlink("kept.txt", f.file);
            },
            false, BadFileCase::kSaves, false,
            [](const Folder& f, const RecordTable& t) {
                EXPECT_TRUE(fs::is_symlink(f.file)) << "the link was replaced";
                EXPECT_EQ(t[2], (LevelRecord{0, 9, u"", u"", 3}));
                EXPECT_TRUE(
                    ReadBytes(f.path / "kept.txt").starts_with("1,0,0,0,0,,\r\n2,3,0,0,9,,\r\n"));
            }},
        // A link whose file is not there yet: the save makes the file where it leads.
        BadFileCase{"DanglingLink",
                    [](const Folder& f) { fs::create_symlink("later.ini", f.file); }, false,
                    BadFileCase::kSaves, false,
                    [](const Folder& f, const RecordTable&) {
                        EXPECT_TRUE(fs::is_symlink(f.file)) << "the link was replaced";
                        EXPECT_TRUE(fs::is_regular_file(f.path / "later.ini"));
                        EXPECT_TRUE(ReadBytes(f.path / "later.ini").starts_with("1,0,0,0,0,,\r\n"));
                    }},
        BadFileCase{"LeftoverTemporaryLink",
                    [](const Folder& f) {
                        WriteBytes(f.path / "victim", "precious");
                        fs::create_symlink(f.path / "victim", f.file.string() + ".tmp");
                    },
                    false, BadFileCase::kSaves, false,
                    [](const Folder& f, const RecordTable&) {
                        EXPECT_EQ(ReadBytes(f.path / "victim"), "precious");
                        fs::remove(f.file.string() + ".tmp");
                    }},
        BadFileCase{"ReadOnlyFileKeepsItsMode",
                    [](const Folder& f) {
                        WriteBytes(f.file, "1,5,1,1,30,,\r\n");
                        fs::permissions(f.file, fs::perms::owner_read | fs::perms::group_read);
                    },
                    false, BadFileCase::kSaves, false,
                    [](const Folder& f, const RecordTable&) {
                        EXPECT_EQ(fs::status(f.file).permissions(),
                                  fs::perms::owner_read | fs::perms::group_read);
                    }},
        BadFileCase{"ReadOnlyFolder",
                    [](const Folder& f) {
                        WriteBytes(f.file, "1,5,1,1,30,,\r\n");
                        fs::permissions(f.file, fs::perms::all);
                        fs::permissions(f.path, fs::perms::owner_all | fs::perms::group_read |
                                                    fs::perms::group_exec | fs::perms::others_read |
                                                    fs::perms::others_exec);
                    },
                    true, BadFileCase::kSaveFails}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

// The keeper holds what it read: the records, the levels they open and, until the game changes
// it, level 1 in play; a save writes back the same progress.
TEST(ProgressKeeper, LoadsTheProgressItSaves) {
    const ScratchFolder folder("bm-keeper");
    const fs::path file = folder.Path() / kRecordsFileName;
    WriteBytes(file, FullFile());
    PosixFileOps system;
    ProgressKeeper keeper(file, system);
    keeper.Load();
    const Progress& progress = keeper.Progress();
    EXPECT_EQ(progress.BonusLevelCount, kBonusLevels) << "every level 1 to 500 is cleared";
    EXPECT_EQ(progress.CurrentLevel, 1);
    EXPECT_EQ(progress.RecordTable[999], (LevelRecord{1, 999, u"", u"", 2}));

    keeper.Progress().RecordTable[3].PlayCount = 7;
    ASSERT_FALSE(keeper.Save().error);
    EXPECT_FALSE(fs::exists(keeper.BackupFile())) << "nothing was set aside";
    ProgressKeeper reread(file, system);
    reread.Load();
    EXPECT_EQ(reread.Progress().RecordTable, progress.RecordTable);
    EXPECT_EQ(reread.Progress().BonusLevelCount, kBonusLevels);
}

// Two copies of the game on one records file (the lock file was deleted while the first ran):
// each save merges what the other saved since, so no record of either is lost. A file that
// only this run wrote is written as it stands: a clear count set back to 0 stays 0.
TEST(ProgressKeeper, MergesWhatAnotherCopySavedSinceItsLastReadOrWrite) {
    const ScratchFolder folder("bm-keeper-two");
    const fs::path file = folder.Path() / kRecordsFileName;
    RecordTable start;
    start[1] = {1, 10, u"2026/03/14(土) 06:00:00", u"2026/03/14(土) 06:00:00", 1};
    WriteBytes(file, FormatRecords(start, 0));
    PosixFileOps system;
    ProgressKeeper first(file, system);
    first.Load();
    ProgressKeeper second(file, system);
    second.Load();

    second.Progress().RecordTable[2] = {1, 40, u"2026/03/14(土) 07:00:00",
                                        u"2026/03/14(土) 07:00:00", 3};
    ASSERT_FALSE(second.Save().error);
    first.Progress().RecordTable[1] = {1, 25, u"2026/03/14(土) 06:30:00",
                                       u"2026/03/14(土) 06:30:00", 2};
    first.Progress().RecordTable[2].PlayCount = 1;
    ASSERT_FALSE(first.Save().error);

    ProgressKeeper reread(file, system);
    reread.Load();
    EXPECT_EQ(reread.Progress().RecordTable[1],
              (LevelRecord{1, 25, u"2026/03/14(土) 06:30:00", u"2026/03/14(土) 06:30:00", 2}));
    EXPECT_EQ(reread.Progress().RecordTable[2],
              (LevelRecord{1, 40, u"2026/03/14(土) 07:00:00", u"2026/03/14(土) 07:00:00", 3}))
        << "the other copy's attempt and best score are kept";

    // Nobody else wrote since: the first copy's own change stands.
    first.Progress().RecordTable[2].ClearCount = 0;
    ASSERT_FALSE(first.Save().error);
    ProgressKeeper again(file, system);
    again.Load();
    EXPECT_EQ(again.Progress().RecordTable[2].ClearCount, 0);
}

TEST(ProgressKeeper, ChecksBeforeEverySave) {
    const ScratchFolder folder("bm-keeper-check");
    PosixFileOps system;
    ProgressKeeper keeper(folder.Path() / kRecordsFileName, system);
    keeper.Load();
    int checks = 0;
    keeper.BeforeEachSave([&] {
        EXPECT_EQ(fs::exists(keeper.File()), checks > 0) << "the check comes before the write";
        ++checks;
    });
    ASSERT_FALSE(keeper.Save().error);
    ASSERT_FALSE(keeper.Save().error);
    EXPECT_EQ(checks, 2);
}

}  // namespace
}  // namespace bm
