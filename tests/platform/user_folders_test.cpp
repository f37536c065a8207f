/*
 * Tests how private data folders are made and checked, and how the environment and the password
 * database are read. The folder tests work on real directories inside a scratch folder of their
 * own and compare the modes that stat reports.
 */
#include "platform/user_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/scratch_folder.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

class UserFolders : public testing::Test {
  protected:
    static mode_t ModeOf(const fs::path& path) {
        struct stat info {};
        EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
        // Drops the file type and keeps the permission bits with setuid, setgid and sticky. After
        // a failed stat the zeroed struct gives 0.
        return info.st_mode & 07777;
    }

    ScratchFolder scratch_{"bm-folders"};
    // Must stay declared after scratch_, since members are initialised in that order.
    fs::path root_ = scratch_.Path();
};

TEST_F(UserFolders, MissingFoldersAreMadePrivateWhateverTheUmask) {
    // With a umask of 0 the system removes no bits, so 0700 has to come from the call itself. The
    // umask belongs to the whole process and is put back before an assertion can leave the test.
    const mode_t old = umask(0);
    const fs::path data = root_ / "home/.local/share/brindlemoss";
    std::string why;
    const bool made = MakePrivateFolders(data.string(), why);
    umask(old);
    ASSERT_TRUE(made) << why;
    for (const fs::path& folder : {root_ / "home", root_ / "home/.local", data})
        EXPECT_EQ(ModeOf(folder), 0700u) << folder;
    EXPECT_EQ(ModeOf(root_), 0700u);  // mkdtemp's own mode, kept
}

TEST_F(UserFolders, ExistingFolderKeepsItsMode) {
    const fs::path data = root_ / "shared";
    fs::create_directory(data);
    // chmod ignores the umask, so the mode is exactly 0755 before the call.
    chmod(data.c_str(), 0755);
    std::string why;
    EXPECT_TRUE(MakePrivateFolders(data.string(), why)) << why;
    EXPECT_EQ(ModeOf(data), 0755u);
}

TEST_F(UserFolders, AFileInTheWayIsReported) {
    std::ofstream(root_ / "data") << "not a folder";
    // The file blocks the path once as its last part and once as a parent.
    for (const fs::path& folder : {root_ / "data", root_ / "data/brindlemoss"}) {
        std::string why;
        EXPECT_FALSE(MakePrivateFolders(folder.string(), why)) << folder;
        EXPECT_NE(why.find("Not a directory"), std::string::npos) << why;
    }
}

TEST_F(UserFolders, WritableFolder) {
    EXPECT_TRUE(IsWritableFolder(root_.string()));
    EXPECT_FALSE(IsWritableFolder((root_ / "missing").string()));
    EXPECT_FALSE(IsWritableFolder(""));
    if (geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
    chmod(root_.c_str(), 0500);
    EXPECT_FALSE(IsWritableFolder(root_.string()));
    // Gives the owner back the right to delete entries in the folder.
    chmod(root_.c_str(), 0700);
}

TEST(EnvironmentValue, SetEmptyAndUnsetDiffer) {
    setenv("BM_TEST_VALUE", "", 1);
    EXPECT_EQ(EnvironmentValue("BM_TEST_VALUE"), std::optional<std::string>(""));
    unsetenv("BM_TEST_VALUE");
    // An unset variable gives no value at all, which callers can tell from one set to nothing.
    EXPECT_EQ(EnvironmentValue("BM_TEST_VALUE"), std::nullopt);
}

TEST(PasswordDatabaseHome, NamesAnAbsoluteFolderForThisUser) {
    const std::string home = PasswordDatabaseHome();
    ASSERT_FALSE(home.empty());
    EXPECT_EQ(home.front(), '/');
}

}  // namespace
}  // namespace bm
