#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/files.h"
#include "platform/instance_guard.h"
#include "platform/local_time.h"
#include "platform/scratch_folder.h"
#include "platform/startup_signals.h"

namespace bm {
namespace {

// The process id in the name keeps two runs at the same time from meeting on one lock file. The
// file is not removed here; each caller does that.
std::string TempLock(const char* name) {
    return (std::filesystem::temp_directory_path() /
            (std::string(name) + "-" + std::to_string(getpid()) + ".lock"))
        .string();
}

TEST(InstanceGuard, ASecondGuardIsRefusedWhileTheFirstLives) {
    const std::string path = TempLock("bm-guard");
    {
        // The block ends the first guard's life before the last attempt. The attempt inside it
        // comes from the same process, so the lock has to refuse its own process too, not just
        // others.
        auto first = InstanceGuard::AcquireFile(path);
        ASSERT_TRUE(first.has_value());
        EXPECT_FALSE(InstanceGuard::AcquireFile(path).has_value());
    }
    EXPECT_TRUE(InstanceGuard::AcquireFile(path).has_value()) << "released with the first";
    std::filesystem::remove(path);
}

TEST(InstanceGuard, TheKernelReleasesTheLockOfADeadProcess) {
    const std::string path = TempLock("bm-guard-dead");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Takes the guard and dies without any clean-up.
        auto guard = InstanceGuard::AcquireFile(path);
        // _exit runs no destructors, so the guard is still held when the process ends and only the
        // kernel can let go of it.
        _exit(guard ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Status 0 says the child really had the lock. Without this check the parent's success below
    // would prove nothing.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(InstanceGuard::AcquireFile(path).has_value());
    std::filesystem::remove(path);
}

TEST(InstanceGuard, TheHolderIsNamedToASecondStart) {
    const std::string path = TempLock("bm-guard-pid");
    auto first = InstanceGuard::AcquireFile(path);
    ASSERT_TRUE(first.has_value());
    // Zero is not this process's id, so a match below can only come from the refused call filling
    // it in.
    int holder = 0;
    EXPECT_FALSE(InstanceGuard::AcquireFile(path, &holder).has_value());
    EXPECT_EQ(holder, getpid());
    std::filesystem::remove(path);
}

// Another program deleted the lock file, or put another file in its place, while the game ran:
// the next check takes the lock again, so that a copy started later gives way. A copy that took
// the new file first keeps it.
TEST(InstanceGuard, ALockFileDeletedOrReplacedMeanwhileIsTakenAgain) {
    namespace fs = std::filesystem;
    const ScratchFolder scratch("bm-guard-renew");
    const std::string path = (scratch.Path() / "Brindlemoss.ini.lock").string();
    auto guard = InstanceGuard::AcquireFile(path);
    ASSERT_TRUE(guard.has_value());
    EXPECT_EQ(guard->Renew(), InstanceGuard::Renewal::Held);

    const struct {
        const char* what;
        std::function<void()> meddle;
    } cases[] = {
        {"deleted", [&] { fs::remove(path); }},
        {"replaced",
         [&] {
             fs::remove(path);
             std::ofstream(path) << "1\n";
         }},
    };
    for (const auto& c : cases) {
        c.meddle();
        EXPECT_EQ(guard->Renew(), InstanceGuard::Renewal::Retaken) << c.what;
        int holder = 0;
        EXPECT_FALSE(InstanceGuard::AcquireFile(path, &holder).has_value()) << c.what;
        EXPECT_EQ(holder, getpid()) << c.what;
        EXPECT_EQ(guard->Renew(), InstanceGuard::Renewal::Held) << c.what;
    }

    fs::remove(path);
    auto other = InstanceGuard::AcquireFile(path);
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(guard->Renew(), InstanceGuard::Renewal::HeldByAnother);
}

// One records file, one lock, whatever name it is reached by; two records files, two locks.
TEST(InstanceGuard, TheLockIsKeyedToTheRecordsFile) {
    namespace fs = std::filesystem;
    const ScratchFolder scratch("bm-guard");
    const fs::path& folder = scratch.Path();
    fs::create_directory(folder / "a");
    fs::create_directory(folder / "b");
    fs::create_directory_symlink(folder / "a", folder / "link");
    EXPECT_EQ(InstanceGuard::LockPath(folder / "a" / "Brindlemoss.ini"),
              (folder / "a" / "Brindlemoss.ini.lock").string());
    // A link to a records file not made yet: the lock is where the file will be.
    fs::create_symlink("later.ini", folder / "b" / "dangling.ini");
    EXPECT_EQ(InstanceGuard::LockPath(folder / "b" / "dangling.ini"),
              (folder / "b" / "later.ini.lock").string());
    // A device is no records file: no lock goes beside it.
    fs::create_symlink("/dev/null", folder / "b" / "Brindlemoss.ini");
    EXPECT_EQ(InstanceGuard::LockPath(folder / "b" / "Brindlemoss.ini"),
              (folder / "b" / "Brindlemoss.ini.lock").string());
    {
        auto first = InstanceGuard::ForRecords(folder / "a" / "Brindlemoss.ini");
        ASSERT_TRUE(first.has_value());
        EXPECT_FALSE(InstanceGuard::ForRecords(folder / "link" / "Brindlemoss.ini").has_value());
        EXPECT_TRUE(InstanceGuard::ForRecords(folder / "b" / "Brindlemoss.ini").has_value());
    }
}

// What a start makes of the lock file, as an unprivileged player: it runs with the lock, gives
// way to a running copy, refuses to start, or runs unguarded where no file can be saved at all.
enum class LockOutcome { Held, RunningCopy, Refused, Unguarded };

// One row of the table: what stands at the lock's path, the conditions of the start, and the
// outcome it must have.
struct LockCase {
    // Also becomes the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Puts something at the lock's path before the player's start (as root where it matters).
    std::function<void(const std::filesystem::path& folder, const std::filesystem::path& lock)>
        plant;
    bool folderWritable;  // by the player
    bool copyRunning;     // the player's own other copy holds the lock
    bool needsRoot;       // only root can plant it for another user
    LockOutcome expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in messages instead
// of the struct's bytes.
void PrintTo(const LockCase& c, std::ostream* out) {
    *out << c.name;
}

// Serves as both the user id and the group id when the child gives up root.
constexpr uid_t kPlayer = 65534;  // nobody

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next step looks at it.
    std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened gives an empty string, so a comparison with expected text fails for
// a missing file as well.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `body` as the player in a child of its own; its result is the exit status.
int RunAsPlayer(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kPlayer) != 0 || setuid(kPlayer) != 0))
            _exit(20);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 22;
}

// The exit status carries the outcome.
LockOutcome AcquireAsPlayer(const std::filesystem::path& lock, bool copyRunning) {
    return static_cast<LockOutcome>(RunAsPlayer([&] {
        try {
            const auto other =
                copyRunning ? InstanceGuard::AcquireFile(lock.string()) : std::nullopt;
            const auto guard = InstanceGuard::AcquireFile(lock.string());
            if (!guard) return static_cast<int>(LockOutcome::RunningCopy);
            return static_cast<int>(guard->Unguarded() ? LockOutcome::Unguarded
                                                       : LockOutcome::Held);
        } catch (const LockUnavailable& refusal) {
            // The refusal names the file it could not take.
            return refusal.File() == lock.string() &&
                           std::string(refusal.what()).find(lock.string()) != std::string::npos
                       ? static_cast<int>(LockOutcome::Refused)
                       : 21;
        }
    }));
}

class LockCases : public testing::TestWithParam<LockCase> {};

TEST_P(LockCases, OnlyARunningCopyOrAFolderThatTakesNoFilesLetsTheStartGoOn) {
    namespace fs = std::filesystem;
    const LockCase& c = GetParam();
    if (c.needsRoot && geteuid() != 0) GTEST_SKIP() << "only root can plant another user's file";
    const ScratchFolder scratch("bm-lock");
    // When root runs the test, the player is another user and needs the execute right here to
    // reach the game folder below. Listing the scratch folder stays with the owner.
    fs::permissions(scratch.Path(),
                    fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    const fs::path folder = scratch.Path() / "game";
    fs::create_directory(folder);
    const fs::path lock = folder / "Brindlemoss.ini.lock";
    const fs::path outside = scratch.Path() / "elsewhere";
    // The target for the symbolic link case. It lies outside the game folder, and its text shows
    // afterwards whether anything was written through the link.
    WriteFile(outside, "kept\n");
    // Planting comes before the rights change, because a read-only folder would not let an
    // ordinary user create the entry.
    if (c.plant) c.plant(folder, lock);
    if (!c.folderWritable) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_exec | fs::perms::others_exec |
                                    fs::perms::group_read | fs::perms::others_read);
    } else if (geteuid() == 0) {
        // Root made the folder, so the player could not create a lock in it. Only the folder
        // changes hands: an entry planted before this still belongs to root.
        ASSERT_EQ(chown(folder.c_str(), kPlayer, kPlayer), 0);
    }

    EXPECT_EQ(AcquireAsPlayer(lock, c.copyRunning), c.expected);
    EXPECT_EQ(FileText(outside), "kept\n") << "a planted link must not lead the lock elsewhere";
    // Without the write right an ordinary user could not delete what is inside the folder.
    fs::permissions(folder, fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LockCases,
    testing::Values(
        LockCase{"NoFileYet", nullptr, true, false, false, LockOutcome::Held},
        LockCase{"RunningCopy", nullptr, true, true, false, LockOutcome::RunningCopy},
        LockCase{"Directory",
                 [](const std::filesystem::path&, const std::filesystem::path& lock) {
                     std::filesystem::create_directory(lock);
                 },
                 true, false, false, LockOutcome::Refused},
        LockCase{"SymbolicLink",
                 [](const std::filesystem::path& folder, const std::filesystem::path& lock) {
                     // The folder's parent is the scratch folder, where the test has already
                     // written "elsewhere".
                     std::filesystem::create_symlink(folder.parent_path() / "elsewhere", lock);
                 },
                 true, false, false, LockOutcome::Refused},
        LockCase{"Fifo",
                 [](const std::filesystem::path&, const std::filesystem::path& lock) {
                     // Opening a FIFO for reading or writing alone normally waits for the other
                     // end. The start must refuse it and not hang.
                     ASSERT_EQ(mkfifo(lock.c_str(), 0666), 0);
                 },
                 true, false, false, LockOutcome::Refused},
        LockCase{"AnotherUsersPrivateFile",
                 [](const std::filesystem::path&, const std::filesystem::path& lock) {
                     WriteFile(lock, "1\n");
                     // Mode 0600 on a file owned by root: the player may create files in the
                     // folder but cannot open this one.
                     std::filesystem::permissions(lock, std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_write);
                 },
                 true, false, true, LockOutcome::Refused},
        LockCase{"FolderTakesNoFiles", nullptr, false, false, false, LockOutcome::Unguarded},
        LockCase{"DirectoryInAFolderThatTakesNoFiles",
                 [](const std::filesystem::path&, const std::filesystem::path& lock) {
                     // The same obstacle as in the "Directory" case, which is refused. Here the
                     // folder is read-only, and that decides: the start goes on unguarded.
                     std::filesystem::create_directory(lock);
                 },
                 false, false, false, LockOutcome::Unguarded}),
    [](const testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

// A home the player may not write: the records folder in it could not be made, and the lock's
// failure says why, not merely that the folder is missing.
TEST(InstanceGuard, AHomeThatTakesNoFilesIsReportedAsSuch) {
    namespace fs = std::filesystem;
    const ScratchFolder scratch("bm-lock-home");
    fs::permissions(scratch.Path(),
                    fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    const fs::path home = scratch.Path() / "home";
    fs::create_directory(home);
    fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec |
                              fs::perms::others_exec | fs::perms::others_read);
    const fs::path lock = home / ".local/share/brindlemoss/Brindlemoss.ini.lock";
    const std::string denied = std::strerror(EACCES);
    EXPECT_EQ(RunAsPlayer([&] {
                  const auto guard = InstanceGuard::AcquireFile(lock.string());
                  if (!guard || !guard->Unguarded()) return 1;
                  return guard->UnguardedWhy() == denied ? 0 : 2;
              }),
              0);
    fs::permissions(home, fs::perms::owner_all);
}

// The running game's handler (SDL's, turning the signal into a quit event) stands for itself.
volatile sig_atomic_t handledSignal = 0;
// Only stores to a volatile sig_atomic_t, one of the few things a signal handler may do.
void NoteSignal(int signal) {
    handledSignal = signal;
}

// In a child: the game's handler is set, the start may be under way, and the signal comes.
// The exit status is the signal handled; a death by the signal shows as that.
int SignalDuringStart(int signal, bool starting) {
    const pid_t child = fork();
    if (child == 0) {
        ::signal(signal, NoteSignal);
        {
            // Optional, so that one code path serves both cases. The game's handler is set before
            // it, and the block ends its life before the second raise.
            std::optional<CloseSignalsEndStart> start;
            if (starting) start.emplace();
            // With the start under way this raise must kill the child, so the lines below are not
            // reached. Otherwise NoteSignal handles it and the child runs on to exit 0.
            raise(signal);
        }
        raise(signal);  // once the game runs, its own handler has it
        _exit(handledSignal == signal ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A death by the signal gives its positive number, a normal exit gives zero or less. For
    // SIGTERM, 15 means the start was ended, 0 that the handler had it, and -1 that the handler
    // did not see it.
    return WIFSIGNALED(status) ? WTERMSIG(status) : (WIFEXITED(status) ? -WEXITSTATUS(status) : 99);
}

TEST(CloseSignalsEndStart, EndTheStartAtOnceAndLeaveTheRunningGameItsHandler) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EQ(SignalDuringStart(signal, true), signal) << strsignal(signal);
        EXPECT_EQ(SignalDuringStart(signal, false), 0) << strsignal(signal);
    }
}

TEST(CloseSignalsEndStart, LeaveAnIgnoredSignalIgnored) {
    const pid_t child = fork();
    if (child == 0) {
        ::signal(SIGHUP, SIG_IGN);
        // The signal is already ignored when this is built, as under nohup. If it set an ending
        // action all the same, the raise would kill the child and WIFEXITED would be false.
        const CloseSignalsEndStart start;
        raise(SIGHUP);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a nohup start must go on";
}

// The folder keeps its last separator, and a bare name gives "./", so a file name can be appended
// directly, as the checks below do.
TEST(ProgramFolder, EndsWithOneSeparator) {
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"/opt/game/brindlemoss", "/opt/game/"}, {"/brindlemoss", "/"}, {"brindlemoss", "./"}};
    for (const auto& c : cases) EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
    const std::string here = ProgramFolder();
    ASSERT_FALSE(here.empty());
    EXPECT_EQ(here.back(), '/');
    // Relies on a file of this name in the program's folder; whoever renames it must change this
    // line too.
    EXPECT_TRUE(PathExists(here + "platform_services_tests"));
    EXPECT_FALSE(PathExists(here + "no such file"));
    EXPECT_FALSE(PathExists(""));
}

TEST(SystemLocalTime, GivesAPlausibleDateWithItsWeekday) {
    const LocalDateTime now = SystemLocalTime();
    // Only a lower bound: the test fails on a machine whose clock stands before 2024.
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);
    EXPECT_TRUE(now.weekday >= 0 && now.weekday <= 6);
}

}  // namespace
}  // namespace bm
