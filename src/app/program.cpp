#include "app/program.h"

#include <future>

#include "app/frm_main.h"

namespace bm {
Program::Program(WindowSystem& system, std::filesystem::path recordsFile)
    : system_(system), records_(std::move(recordsFile), files_) {
    // The records stamp the local time the window system reports (a pinned one in tests).
    state_.LocalNow = [&system] { return system.LocalTime(); };
}

Program::~Program() {
    system_.QuitRequested.Clear();
}

void Program::Start() {
    // Loaded and never shown: its load lists the display modes.
    pictures_ = std::make_unique<frmPic>(system_);
    pictures_->Form_Load();
    state_.MaxColumn = 7;
    state_.MaxRow = 10;
    state_.BonusLevelCount = records_.Load(state_.RecordTable);
    // The break strips need only the sheet: they are built on the second core while the main
    // window is put together, and are ready before it builds level 1.
    auto fade =
        std::async(std::launch::async, [this] { pictures_->Stores().myMakeFade(state_.BlockSet); });
    main_ = std::make_unique<frmMain>(system_, state_, pictures_->Stores(), records_);
    fade.get();
    // A close request from the desktop leaves like the exit button, so the records are saved.
    system_.QuitRequested.Connect([this] { main_->CloseRequest(); });
    main_->Load();
    main_->Show();
    system_.Pump();
}

int Program::Run() {
    system_.Run();
    return main_->ExitStatus();
}

}  // namespace bm
