#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"
#include "platform/instance_guard.h"
#include "platform/local_time.h"
#include "platform/scratch_folder.h"

namespace bm {
namespace {

std::string TempLock(const char* name) {
    return (std::filesystem::temp_directory_path() /
            (std::string(name) + "-" + std::to_string(getpid()) + ".lock"))
        .string();
}

TEST(InstanceGuard, ASecondGuardIsRefusedWhileTheFirstLives) {
    const std::string path = TempLock("bm-guard");
    {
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
        _exit(guard ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(InstanceGuard::AcquireFile(path).has_value());
    std::filesystem::remove(path);
}

TEST(InstanceGuard, TheHolderIsNamedToASecondStart) {
    const std::string path = TempLock("bm-guard-pid");
    auto first = InstanceGuard::AcquireFile(path);
    ASSERT_TRUE(first.has_value());
    int holder = 0;
    EXPECT_FALSE(InstanceGuard::AcquireFile(path, &holder).has_value());
    EXPECT_EQ(holder, getpid());
    std::filesystem::remove(path);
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
    {
        auto first = InstanceGuard::ForRecords(folder / "a" / "Brindlemoss.ini");
        ASSERT_TRUE(first.has_value());
        EXPECT_FALSE(InstanceGuard::ForRecords(folder / "link" / "Brindlemoss.ini").has_value());
        EXPECT_TRUE(InstanceGuard::ForRecords(folder / "b" / "Brindlemoss.ini").has_value());
    }
}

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
    EXPECT_TRUE(PathExists(here + "platform_services_tests"));
    EXPECT_FALSE(PathExists(here + "no such file"));
    EXPECT_FALSE(PathExists(""));
}

TEST(SystemLocalTime, GivesAPlausibleDateWithItsWeekday) {
    const LocalDateTime now = SystemLocalTime();
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);
    EXPECT_TRUE(now.weekday >= 0 && now.weekday <= 6);
}

}  // namespace
}  // namespace bm
