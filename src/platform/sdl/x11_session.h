#pragma once

#include <functional>

namespace bm {

// Brings the top shown window of process `pid` on this display to the front and gives it the
// keyboard: through the window manager's _NET_ACTIVE_WINDOW when one runs, directly otherwise.
// False when no such window is found.
bool ActivateWindowOfProcess(int pid);

// Runs `save` when the connection to the X server is lost, then ends the process with status 1.
// Xlib would otherwise end it at once, and the progress of the run would be lost.
void SaveWhenDisplayLost(std::function<void()> save);

}  // namespace bm
