#include "app/records_location.h"

#include <cstdio>

#include "platform/files.h"
#include "platform/user_folders.h"
#include "records/records_file.h"
#include "records/settings_file.h"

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

// Where the installed copy keeps a file: its name, the XDG variable's value among the facts and
// that variable's default under the home, by KeptFile.
struct KeptFileRule {
    const char* name;
    std::optional<std::string> RecordsPlaceFacts::*xdgHome;
    const char* homeDefault;
};
constexpr KeptFileRule kRules[] = {
    {kRecordsFileName, &RecordsPlaceFacts::xdgDataHome, ".local/share"},
    {kPlayStateFileName, &RecordsPlaceFacts::xdgStateHome, ".local/state"},
    {kSettingsFileName, &RecordsPlaceFacts::xdgConfigHome, ".config"},
};

const KeptFileRule& RuleOf(KeptFile kind) {
    return kRules[static_cast<int>(kind)];
}

// The game's folder under the rule's XDG folder.
std::optional<std::filesystem::path> XdgFolder(const KeptFileRule& rule,
                                               const RecordsPlaceFacts& facts) {
    if (const auto xdg = Absolute(facts.*rule.xdgHome))
        return std::filesystem::path(*xdg) / "brindlemoss";
    const auto home = Absolute(facts.home) ? facts.home : Absolute(facts.passwordHome);
    if (!home) return std::nullopt;
    return std::filesystem::path(*home) / rule.homeDefault / "brindlemoss";
}

}  // namespace

std::optional<KeptPlace> LocateKeptFile(KeptFile kind, const RecordsPlaceFacts& facts) {
    const KeptFileRule& rule = RuleOf(kind);
    if (!facts.installedCopy && facts.programFolderWritable)
        return KeptPlace{std::filesystem::path(facts.programFolder) / rule.name, {}};
    const auto folder = XdgFolder(facts.installedCopy ? rule : RuleOf(KeptFile::Records), facts);
    if (!folder) return std::nullopt;
    return KeptPlace{*folder / rule.name, *folder};
}

RecordsPlaceFacts ProbeRecordsPlace() {
    RecordsPlaceFacts facts;
    facts.installedCopy = kInstalledCopy;
    facts.programFolder = ProgramFolder();
    facts.programFolderWritable = IsWritableFolder(facts.programFolder);
    facts.xdgDataHome = EnvironmentValue("XDG_DATA_HOME");
    facts.xdgStateHome = EnvironmentValue("XDG_STATE_HOME");
    facts.xdgConfigHome = EnvironmentValue("XDG_CONFIG_HOME");
    facts.home = EnvironmentValue("HOME");
    facts.passwordHome = PasswordDatabaseHome();
    return facts;
}

void MakeKeptFolder(const KeptPlace& place) {
    std::string why;
    if (!place.folder.empty() && !MakePrivateFolders(place.folder, why))
        std::fprintf(stderr, "brindlemoss: cannot make the folder %s\n", why.c_str());
}

}  // namespace bm
