// brindlemoss: the game. Its command line knows only --help and --version.
#include <array>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/frm_main.h"
#include "app/program.h"
#include "app/records_location.h"
#include "assets/asset_store.h"
#include "assets/picture_preload.h"
#include "game/catalogue.h"
#include "game/play_state.h"
#include "platform/instance_guard.h"
#include "platform/messages_locale.h"
#include "platform/posix_file_ops.h"
#include "platform/sdl/error_box.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/x11_session.h"
#include "platform/startup_signals.h"
#include "platform/ttf/ttf_font_engine.h"
#include "platform/window_system.h"
#include "records/records_file.h"
#include "records/settings_file.h"
#include "text/texts.h"
#include "util/cp932.h"

namespace {

int Fail(const char* what) {
    std::fprintf(stderr, "brindlemoss: %s\n", what);
    return 1;
}

// A start stopped by a file: told in a box too, where the player will see it (the game may have
// been started from a menu).
int FailOverFile(const std::string& headline, const std::string& file, const std::string& why,
                 const char* what) {
    Fail(what);
    bm::ShowErrorBox(headline + "\n" + file + "\n(" + why + ")");
    return 1;
}

// A text of the table for the error box, which takes UTF-8.
std::string Says(bm::TextId id, bm::Language language) {
    return bm::ToUtf8(bm::Text(id, language));
}

// The block sheet of the first level shown: the saved level's when the start resumes one. The
// play state is read again when the game resumes it; a state that cannot be used leaves level 1,
// whose sheet is then decoded when it is drawn.
std::string FirstBlockSheet(const bm::Settings& settings, const std::filesystem::path& playState,
                            bm::FileOps& files) {
    int level = 1;
    std::string why;
    if (settings.start == bm::StartChoice::Resume) {
        if (const auto state = bm::ReadPlayStateFile(playState, files, why)) level = state->level;
    }
    return "blocks" + std::to_string(bm::BlockSetFor(level)) + ".png";
}

// In the order the start-up asks for them.
std::vector<std::string_view> FirstFramePictures(bm::Language language,
                                                 std::string_view blockSheet) {
    return {bm::MenuButtonSheet(language), blockSheet, "swatches.png", "faces.png",
            "title_main.png"};
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before anything is made or connected: it needs no display.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const auto answer = bm::AnswerCommandLine(arguments, BM_VERSION)) {
        std::fputs(answer->out.c_str(), stdout);
        std::fputs(answer->err.c_str(), stderr);
        return answer->status;
    }
    const bm::RecordsPlaceFacts facts = bm::ProbeRecordsPlace();
    const auto place = bm::LocateKeptFile(bm::KeptFile::Records, facts);
    // Found wherever the records are: it has the same rule, under another XDG folder.
    const auto settingsPlace = bm::LocateKeptFile(bm::KeptFile::Settings, facts);
    const auto playState = bm::LocateKeptFile(bm::KeptFile::PlayState, facts);
    if (!place || !settingsPlace || !playState) {
        return Fail(
            "no home folder to keep the records in (HOME is not set and the password database "
            "names none)");
    }
    bm::PosixFileOps files;
    bm::SettingsKeeper settings(settingsPlace->file, files);
    if (const auto refused = settings.Load()) {
        std::fprintf(stderr, "brindlemoss: %s is no settings file (%s); the defaults hold\n",
                     settingsPlace->file.c_str(), refused->c_str());
    }
    // The game speaks the desktop's language, as the other programs of the desktop do, unless
    // the player chose one.
    const bm::Language desktopLanguage = bm::LanguageOfLocale(bm::MessagesLocale());
    const bm::Language language = bm::ChosenLanguage(settings.Current(), desktopLanguage);
    try {
        bm::TtfFontEngine fonts;
        // The main window, 800 x 600, is the largest the game shows.
        bm::SdlBackend backend(fonts, 800, 600);
        // Named by the preload until it ends.
        const std::string blockSheet = FirstBlockSheet(settings.Current(), playState->file, files);
        // The first frame's pictures decode on the second core while the game puts itself
        // together. Not while SDL starts: any thread running beside SDL_Init slows it by more than
        // the decoding takes.
        std::optional<bm::PicturePreload> preload(std::in_place,
                                                  FirstFramePictures(language, blockSheet));
        // Only a game that can show itself makes its folder.
        bm::MakeKeptFolder(*place);
        bm::MakeKeptFolder(*settingsPlace);
        bm::MakeKeptFolder(*playState);
        // Until the game runs, nothing is there to save: a close signal ends the start at once.
        std::optional<bm::CloseSignalsEndStart> starting(std::in_place);
        // One game per records file: a second start brings the running one to the front.
        int holder = 0;
        auto guard = bm::InstanceGuard::ForRecords(place->file, &holder);
        if (!guard) {
            bm::ActivateWindowOfProcess(holder);
            return 0;
        }
        if (guard->Unguarded()) {
            std::fprintf(stderr,
                         "brindlemoss: no lock file can be made beside %s (%s): this copy runs "
                         "without the single-instance lock, and its records cannot be saved "
                         "there either\n",
                         place->file.c_str(), guard->UnguardedWhy().c_str());
        }
        bm::RgbaPicture icon = bm::LoadAssetRgba("brindlemoss-64.png");
        backend.SetIcon(icon.width, icon.height, std::move(icon.rgba));
        bm::WindowSystem system(backend);
        bm::Program program(system, place->file, desktopLanguage, settings,
                            {.playStateFile = playState->file});
        program.KeepLock(*guard);
        program.Start();
        starting.reset();
        preload.reset();
        bm::SaveWhenDisplayLost([&program] { program.MainWindow().Save(); });
        return program.Run();
    } catch (const bm::NoDisplay& error) {
        return Fail(error.what());
    } catch (const bm::ScreenUnsupported& error) {
        Fail(error.what());
        bm::ShowErrorBox(Says(bm::TextId::ScreenUnsupported, language) + "\n(" + error.Why() + ")");
        return 1;
    } catch (const bm::LockUnavailable& error) {
        return FailOverFile(Says(bm::TextId::LockUnavailable, language), error.File(), error.Why(),
                            error.what());
    } catch (const bm::RecordsUnreadable& error) {
        return FailOverFile(Says(bm::TextId::RecordsUnreadable, language), error.File().string(),
                            error.Why().message(), error.what());
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
