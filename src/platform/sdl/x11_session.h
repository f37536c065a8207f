#pragma once

#include <functional>

namespace bm {

// Brings the top shown window of process `pid` on this display to the front and gives it the
// keyboard: through the window manager's _NET_ACTIVE_WINDOW when one runs, directly otherwise.
// False when no such window is found.
bool ActivateWindowOfProcess(int pid);

// Xlib's default error handler ends the program, and two errors about windows that are gone are
// harmless:
// - SDL wakes its waiting event loop by sending an event, over a connection of its own, to one
//   of the program's windows. When that window closes meanwhile (the records screen), the X
//   server may see the close first and answer the send with BadWindow.
// - Another program may destroy one of our windows (`xdotool windowclose`). Until the game has
//   heard of it and closed its window in turn, every request about it (a frame, the pointer's
//   position, SDL's own input requests, the final destruction) fails with BadWindow or
//   BadDrawable.
// This lets those pass, and a window's colormap freed after SDL freed it (x11_desktop.h), and hands
// every other error on. Installed before SDL starts, so that SDL,
// which puts back the handler it found, keeps it in place after it quits too.
void ForgiveErrorsAboutGoneWindows();

// Runs `save` when the connection to the X server is lost, then ends the process with status 1.
// Xlib would otherwise end it at once, and the progress of the run would be lost.
void SaveWhenDisplayLost(std::function<void()> save);

}  // namespace bm
