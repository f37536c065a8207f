#include "app/program.h"

#include <cstdio>

#include "app/frm_main.h"
#include "game/catalogue.h"
#include "game/first_position.h"

namespace bm {

std::string_view MenuButtonSheet(Language language) {
    return language == Language::English ? "menu_buttons_en.png" : "menu_buttons.png";
}

Language ChosenLanguage(const Settings& settings, Language desktop) {
    switch (settings.language) {
        case LanguageChoice::Japanese:
            return Language::Japanese;
        case LanguageChoice::English:
            return Language::English;
        case LanguageChoice::Automatic:
            break;
    }
    return desktop;
}

Program::Program(WindowSystem& system, std::filesystem::path recordsFile, Language desktopLanguage,
                 SettingsKeeper& settings, StartOptions options)
    : system_(system),
      desktopLanguage_(desktopLanguage),
      settings_(settings),
      progress_(std::move(recordsFile), files_, SolverProvesUnclearable) {
    if (options.playStateFile) playState_.emplace(*options.playStateFile, files_);
    // The records stamp the local time the window system reports (a pinned one in tests).
    game_.services.LocalNow = [&system] { return system.LocalTime(); };
}

Program::~Program() {
    system_.QuitRequested.Clear();
}

void Program::Start() {
    pictures_ = std::make_unique<frmPic>(
        system_,
        PictureStores(MenuButtonSheet(ChosenLanguage(settings_.Current(), desktopLanguage_))));
    // The player's size, when the screen holds it; the desktop's otherwise.
    Backend& backend = system_.GetBackend();
    backend.SetSizePercent(backend.SizeFits(settings_.Current().size) ? settings_.Current().size
                                                                      : kAutomaticSizePercent);
    // Marked sheets, when the player wants them, before any strip is built from them.
    pictures_->Stores().SetMarks(settings_.Current().marks);
    game_.size = BoardSize{.MaxColumn = 7, .MaxRow = 10};
    progress_.Load();
    SavedPlay saved;
    if (playState_ && settings_.Current().start == StartChoice::Resume) {
        saved.state = playState_->Load(saved.why);
        saved.absent = !saved.state && saved.why.empty();
    }
    // Only a break needs the break strips: they are built once the first frame is on the
    // screen, for the first level, the saved one's when there is one.
    pictures_->Stores().DeferFade(saved.state ? BlockSetFor(saved.state->level)
                                              : game_.position.BlockSet);
    main_ = std::make_unique<frmMain>(system_, game_, progress_, settings_, pictures_->Stores(),
                                      desktopLanguage_, playState_ ? &*playState_ : nullptr);
    // A close request from the desktop leaves like the exit button, so the records are saved.
    system_.QuitRequested.Connect([this] { main_->CloseRequest(); });
    main_->Load(saved);
    main_->Show();
    // Loaded and never shown: its load lists the display modes, which the first frame can do
    // without (a connection of its own to the X server and its mode queries).
    pictures_->Form_Load();
    // The first frame is out: now the strips of the first break.
    pictures_->Stores().BuildFade();
    system_.Pump();
}

void Program::KeepLock(InstanceGuard& guard) {
    progress_.BeforeEachSave([&guard] {
        using Renewal = InstanceGuard::Renewal;
        const char* path = guard.Path().c_str();
        switch (guard.Renew()) {
            case Renewal::Held:
                return;
            case Renewal::Retaken:
                std::fprintf(stderr,
                             "brindlemoss: the lock file %s had been deleted; it is taken again\n",
                             path);
                return;
            case Renewal::HeldByAnother:
                std::fprintf(
                    stderr,
                    "brindlemoss: the lock file %s was deleted and another copy of the game "
                    "took the new one; the records it saves are merged before each save\n",
                    path);
                return;
            case Renewal::Failed:
                std::fprintf(
                    stderr, "brindlemoss: the lock file %s was deleted and cannot be taken again\n",
                    path);
                return;
        }
    });
}

int Program::Run() {
    system_.Run();
    return main_->ExitStatus();
}

}  // namespace bm
