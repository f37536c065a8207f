#pragma once

#include <functional>

namespace bm {

// Brings the top shown window of process `pid` on this display to the front and gives it the
// keyboard: through the window manager's _NET_ACTIVE_WINDOW when one runs, directly otherwise.
// False when no such window is found.
bool ActivateWindowOfProcess(int pid);

// SDL wakes its waiting event loop by sending an event, over a connection of its own, to one of
// the program's windows. When that window closes meanwhile (the records screen), the X server may
// see the close first and answer the send with BadWindow, which Xlib's default handler turns into
// an exit. Such a failed send is harmless: this lets it pass and hands every other error on.
// Installed before SDL starts, so that SDL, which puts back the handler it found, keeps it in
// place after it quits too.
void ForgiveSendsToClosedWindows();

// Runs `save` when the connection to the X server is lost, then ends the process with status 1.
// Xlib would otherwise end it at once, and the progress of the run would be lost.
void SaveWhenDisplayLost(std::function<void()> save);

}  // namespace bm
