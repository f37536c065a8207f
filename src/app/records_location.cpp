#include "app/records_location.h"

#include <cstdio>

#include "platform/files.h"
#include "platform/user_folders.h"
#include "records/records_file.h"

namespace bm {
namespace {

// The copy that `cmake --install` and the package put in games/ is built with this switch. Run by
// root it could write beside itself, into the system's folders, and leave its records there after
// the package is removed; so it keeps them in the player's data folder whoever runs it.
#ifdef BM_INSTALLED_RECORDS
constexpr bool kInstalledCopy = true;
#else
constexpr bool kInstalledCopy = false;
#endif

// The XDG rule for every path it names: set, non-empty and absolute, or not there at all.
std::optional<std::string> Absolute(const std::optional<std::string>& path) {
    if (!path || path->empty() || path->front() != '/') return std::nullopt;
    return path;
}

}  // namespace

std::optional<RecordsPlace> LocateRecords(const RecordsPlaceFacts& facts) {
    if (!facts.installedCopy && facts.programFolderWritable)
        return RecordsPlace{std::filesystem::path(facts.programFolder) / kRecordsFileName, {}};
    std::filesystem::path dataHome;
    if (const auto xdg = Absolute(facts.xdgDataHome)) {
        dataHome = *xdg;
    } else {
        const auto home = Absolute(facts.home) ? facts.home : Absolute(facts.passwordHome);
        if (!home) return std::nullopt;
        dataHome = std::filesystem::path(*home) / ".local/share";
    }
    const std::filesystem::path folder = dataHome / "brindlemoss";
    return RecordsPlace{folder / kRecordsFileName, folder};
}

RecordsPlaceFacts ProbeRecordsPlace() {
    RecordsPlaceFacts facts;
    facts.installedCopy = kInstalledCopy;
    facts.programFolder = ProgramFolder();
    facts.programFolderWritable = IsWritableFolder(facts.programFolder);
    facts.xdgDataHome = EnvironmentValue("XDG_DATA_HOME");
    facts.home = EnvironmentValue("HOME");
    facts.passwordHome = PasswordDatabaseHome();
    return facts;
}

void MakeRecordsFolder(const RecordsPlace& place) {
    std::string why;
    if (!place.dataFolder.empty() && !MakePrivateFolders(place.dataFolder, why))
        std::fprintf(stderr, "brindlemoss: cannot make the records folder %s\n", why.c_str());
}

}  // namespace bm
