/*
 * Checks, over tables of cases, which file and folder LocateKeptFile gives for the records, the
 * play state and the settings. The facts it decides on are handed in as plain values, so a case
 * can set them without touching the real environment. The three tables follow one order of choice:
 * beside the program when the copy is not installed and its folder is writable, else an XDG folder
 * when its path is absolute, else a default under the home, else no place. The first two tables
 * run as parameterised suites, the third as a loop inside a single test.
 */
#include "app/records_location.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace bm {
namespace {

// One row of the records table: the inputs that vary, then the place expected.
struct LocationCase {
    const char* name;
    bool programFolderWritable;
    // An absent value stands for an unset variable and "" for one set to nothing. The rows keep
    // the two apart, though both lead to the default folder.
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    // The home taken when HOME is unset or relative. Empty means that this source names no home
    // either.
    std::string passwordHome;
    const char* file;        // nullptr: no place
    const char* dataFolder;  // "" beside the program
    // Last and defaulted, so that the rows for a copy that is not installed can leave it out.
    bool installedCopy = false;
};

// GoogleTest finds this overload through the argument's namespace and prints the case by its name
// instead of dumping its bytes.
void PrintTo(const LocationCase& c, std::ostream* out) {
    *out << c.name;
}

class RecordsLocation : public testing::TestWithParam<LocationCase> {};

TEST_P(RecordsLocation, FollowsTheRule) {
    const LocationCase& c = GetParam();
    // The state and config folders are valid absolute paths here, yet no row expects them: a
    // records file placed by the wrong variable would show as "/state/..." or "/config/...".
    const auto place =
        LocateKeptFile(KeptFile::Records, {.installedCopy = c.installedCopy,
                                           .programFolder = "/opt/game/",
                                           .programFolderWritable = c.programFolderWritable,
                                           .xdgDataHome = c.xdgDataHome,
                                           .xdgStateHome = "/state",
                                           .xdgConfigHome = "/config",
                                           .home = c.home,
                                           .passwordHome = c.passwordHome});
    // A row without a file expects an empty result. It must return here, since there is no place
    // to read below.
    if (!c.file) {
        EXPECT_FALSE(place);
        return;
    }
    // Ends the test on an empty result, because reading through an empty optional is undefined.
    ASSERT_TRUE(place);
    EXPECT_EQ(place->file, c.file);
    EXPECT_EQ(place->folder, c.dataFolder);
}

// Gives the absent value a name, so a row shows at a glance that a variable is unset and not
// empty.
const std::optional<std::string> unset;

// Three rows show the steps. "/data/" gives "/data/brindlemoss", with a single slash at the join.
// "data" has no leading slash, so it is passed over and /home/p gets "/.local/share/brindlemoss"
// added. With HOME set to "p" that fails as well, and /home/pw from the password database takes
// its place. The case names become parts of test names, so they must be unique and hold letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordsLocation,
    testing::Values(
        // A folder the player may write keeps the records beside the program, whatever is set.
        LocationCase{"WritableFolder", true, "/data", "/home/p", "/home/pw",
                     "/opt/game/Brindlemoss.ini", ""},
        LocationCase{"WritableFolderWithoutHome", true, unset, unset, "",
                     "/opt/game/Brindlemoss.ini", ""},
        LocationCase{"ReadOnlyFolder", false, unset, "/home/p", "/home/pw",
                     "/home/p/.local/share/brindlemoss/Brindlemoss.ini",
                     "/home/p/.local/share/brindlemoss"},
        LocationCase{"XdgDataHomeSet", false, "/data", "/home/p", "/home/pw",
                     "/data/brindlemoss/Brindlemoss.ini", "/data/brindlemoss"},
        LocationCase{"XdgDataHomeWithTrailingSlash", false, "/data/", "/home/p", "",
                     "/data/brindlemoss/Brindlemoss.ini", "/data/brindlemoss"},
        // Relative or empty paths are not valid XDG paths: the default takes their place.
        LocationCase{"XdgDataHomeRelative", false, "data", "/home/p", "/home/pw",
                     "/home/p/.local/share/brindlemoss/Brindlemoss.ini",
                     "/home/p/.local/share/brindlemoss"},
        LocationCase{"XdgDataHomeEmpty", false, "", "/home/p", "/home/pw",
                     "/home/p/.local/share/brindlemoss/Brindlemoss.ini",
                     "/home/p/.local/share/brindlemoss"},
        // Without a usable HOME the password database names the home.
        LocationCase{"HomeUnset", false, unset, unset, "/home/pw",
                     "/home/pw/.local/share/brindlemoss/Brindlemoss.ini",
                     "/home/pw/.local/share/brindlemoss"},
        LocationCase{"HomeRelative", false, unset, "p", "/home/pw",
                     "/home/pw/.local/share/brindlemoss/Brindlemoss.ini",
                     "/home/pw/.local/share/brindlemoss"},
        LocationCase{"HomeUnsetButXdgSet", false, "/data", unset, "",
                     "/data/brindlemoss/Brindlemoss.ini", "/data/brindlemoss"},
        LocationCase{"NoHomeAnywhere", false, unset, unset, "", nullptr, ""},
        // The installed copy never writes beside itself, even where it may (run by root).
        LocationCase{"InstalledCopyInWritableFolder", true, unset, "/root", "/root",
                     "/root/.local/share/brindlemoss/Brindlemoss.ini",
                     "/root/.local/share/brindlemoss", true},
        LocationCase{"InstalledCopyWithXdgDataHome", true, "/data", "/home/p", "/home/pw",
                     "/data/brindlemoss/Brindlemoss.ini", "/data/brindlemoss", true},
        LocationCase{"InstalledCopyWithoutHome", true, unset, unset, "", nullptr, "", true}),
    [](const testing::TestParamInfo<LocationCase>& info) { return std::string(info.param.name); });

// Has no fields for the data folder or the password home, because the test holds both constant for
// this table.
struct PlayStateCase {
    const char* name;
    bool installedCopy;
    bool programFolderWritable;
    std::optional<std::string> xdgStateHome;
    std::optional<std::string> home;
    const char* file;    // nullptr: no place
    const char* folder;  // "" beside the program
};

// Prints a play state case by its name in GoogleTest's messages, as the overload for LocationCase
// does.
void PrintTo(const PlayStateCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayStateLocation : public testing::TestWithParam<PlayStateCase> {};

// The play state goes where the records go, but for the installed copy, which keeps it in the
// XDG state folder.
TEST_P(PlayStateLocation, FollowsTheRule) {
    const PlayStateCase& c = GetParam();
    // With the data folder held at "/data", a read-only build folder must give "/data/brindlemoss"
    // even though a state folder is set too. With the password home held empty, an unset HOME
    // leaves an installed copy with no place when no state folder is set.
    const auto place =
        LocateKeptFile(KeptFile::PlayState, {.installedCopy = c.installedCopy,
                                             .programFolder = "/opt/game/",
                                             .programFolderWritable = c.programFolderWritable,
                                             .xdgDataHome = "/data",
                                             .xdgStateHome = c.xdgStateHome,
                                             .xdgConfigHome = "/config",
                                             .home = c.home,
                                             .passwordHome = ""});
    if (!c.file) {
        EXPECT_FALSE(place);
        return;
    }
    // Both comparisons below read through the optional, so an empty one has to stop the test
    // first.
    ASSERT_TRUE(place);
    EXPECT_EQ(place->file, c.file);
    EXPECT_EQ(place->folder, c.folder);
}

// InstalledWithXdgStateHome covers two rules at once: the installed copy passes over its own
// folder although it is writable, and "/state/" loses its trailing slash before "brindlemoss" is
// added. Where the state variable is unset or relative, the default is .local/state under the
// home, not the .local/share of the records.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayStateLocation,
    testing::Values(PlayStateCase{"BuildFolderBesideTheRecords", false, true, "/state", "/home/p",
                                  "/opt/game/resume.ini", ""},
                    PlayStateCase{"ReadOnlyBuildFolderBesideTheRecords", false, false, "/state",
                                  "/home/p", "/data/brindlemoss/resume.ini", "/data/brindlemoss"},
                    PlayStateCase{"InstalledWithXdgStateHome", true, true, "/state/", "/home/p",
                                  "/state/brindlemoss/resume.ini", "/state/brindlemoss"},
                    PlayStateCase{"InstalledByDefault", true, false, unset, "/home/p",
                                  "/home/p/.local/state/brindlemoss/resume.ini",
                                  "/home/p/.local/state/brindlemoss"},
                    PlayStateCase{"InstalledWithRelativeXdgStateHome", true, false, "state",
                                  "/home/p", "/home/p/.local/state/brindlemoss/resume.ini",
                                  "/home/p/.local/state/brindlemoss"},
                    PlayStateCase{"InstalledWithoutHome", true, false, unset, unset, nullptr, ""}),
    [](const testing::TestParamInfo<PlayStateCase>& info) { return std::string(info.param.name); });

// The settings go where the records go, but for the installed copy, which keeps them in the XDG
// config folder.
TEST(SettingsLocation, FollowsTheRule) {
    // Local to the test, as the rows are walked by a loop. The checks stream the name because the
    // loop has no test name of its own to tell the rows apart.
    struct Case {
        const char* name;
        bool installedCopy;
        bool programFolderWritable;
        // Set, absent, empty or relative. Only the absolute "/config" is used, and only by the
        // installed copy; the other three kinds give .config under the home.
        std::optional<std::string> xdgConfigHome;
        std::optional<std::string> home;
        const char* file;    // nullptr: no place
        const char* folder;  // "" beside the program
    } const cases[] = {
        {"BuildFolderBesideTheRecords", false, true, "/config", "/home/p", "/opt/game/settings.ini",
         ""},
        {"ReadOnlyBuildFolderBesideTheRecords", false, false, "/config", "/home/p",
         "/data/brindlemoss/settings.ini", "/data/brindlemoss"},
        {"InstalledWithXdgConfigHome", true, true, "/config", "/home/p",
         "/config/brindlemoss/settings.ini", "/config/brindlemoss"},
        {"InstalledByDefault", true, false, unset, "/home/p",
         "/home/p/.config/brindlemoss/settings.ini", "/home/p/.config/brindlemoss"},
        {"InstalledWithEmptyXdgConfigHome", true, false, "", "/home/p",
         "/home/p/.config/brindlemoss/settings.ini", "/home/p/.config/brindlemoss"},
        {"InstalledWithRelativeXdgConfigHome", true, false, "config", "/home/p",
         "/home/p/.config/brindlemoss/settings.ini", "/home/p/.config/brindlemoss"},
        {"InstalledWithoutHome", true, false, unset, unset, nullptr, ""},
    };
    for (const Case& c : cases) {
        // Data and state folders are both set to absolute paths, so a row that expects
        // "/config/..." or "/home/p/.config/..." also proves that neither of them is taken for an
        // installed copy's settings.
        const auto place =
            LocateKeptFile(KeptFile::Settings, {.installedCopy = c.installedCopy,
                                                .programFolder = "/opt/game/",
                                                .programFolderWritable = c.programFolderWritable,
                                                .xdgDataHome = "/data",
                                                .xdgStateHome = "/state",
                                                .xdgConfigHome = c.xdgConfigHome,
                                                .home = c.home,
                                                .passwordHome = ""});
        if (!c.file) {
            EXPECT_FALSE(place) << c.name;
            // Goes on to the next row. A return here, as in the parameterised tests above, would
            // drop the rows that follow.
            continue;
        }
        // A failure here ends the whole test and leaves later rows unchecked, which is accepted
        // because the next lines read through the result.
        ASSERT_TRUE(place) << c.name;
        EXPECT_EQ(place->file, c.file) << c.name;
        EXPECT_EQ(place->folder, c.folder) << c.name;
    }
}

}  // namespace
}  // namespace bm
