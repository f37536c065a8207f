#include "platform/sdl/error_box.h"

#include <SDL.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace bm {
namespace {

// SDL shows its box from a process it forks in turn: the whole group of the box goes.
void EndTheBoxGroup(int) {
    kill(0, SIGKILL);
}

[[noreturn]] void ShowInChild(const std::string& text, pid_t game) {
    setpgid(0, 0);
    struct sigaction action {};
    action.sa_handler = EndTheBoxGroup;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The game may have died before the line above.
    if (getppid() != game) _exit(0);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brindlemoss", text.c_str(), nullptr);
    _exit(0);
}

}  // namespace

void ShowErrorBox(const std::string& text) {
    const pid_t game = getpid();
    const pid_t child = fork();
    if (child < 0) return;
    if (child == 0) ShowInChild(text, game);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace bm
