#include "app/program.h"

#include "app/frm_main.h"
#include "records/records_file.h"

namespace bm {
namespace {

// The records stamp the local time the window system reports (a pinned one in tests).
LocalTimeSource TimeOf(WindowSystem& system) {
    return [&system] {
        const LocalDateTime now = system.LocalTime();
        return LocalTime{now.year, now.month, now.day, now.weekday, now.hour, now.minute, now.second};
    };
}

}  // namespace

Program::Program(WindowSystem& system, std::filesystem::path recordsFile)
    : system_(system), recordsFile_(std::move(recordsFile)) {
    state_.LocalNow = TimeOf(system);
}

Program::~Program() { system_.QuitRequested.Clear(); }

void Program::Start() {
    pictures_ = std::make_unique<frmPic>();
    state_.MaxColumn = 7;
    state_.MaxRow = 10;
    state_.BonusLevelCount = LoadRecords(recordsFile_, state_.RecordTable);
    pictures_->myMakeFade(state_.BlockSet);
    main_ = std::make_unique<frmMain>(system_, state_, *pictures_, recordsFile_);
    // A close request from the desktop leaves like the exit button, so the records are saved.
    system_.QuitRequested.Connect([this] { main_->UcBtnClose_Click(frmMain::kExit); });
    main_->Load();
    main_->Show();
    system_.Pump();
}

int Program::Run() {
    system_.Run();
    return main_->ExitStatus();
}

}  // namespace bm
