#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct _XDisplay;
struct SDL_SysWMmsg;

namespace bm {

// What the game tells the X server about itself, and what it reads from it. Kept apart from the
// backend because Xlib's macros (None, KeyPress, ShiftMask) collide with ordinary names.

// Sets the window's class (WM_CLASS, both parts) to `name`, so the desktop matches the window
// to its launcher entry whatever the executable is called. Does nothing off X11.
void SetX11WindowClass(SDL_Window* window, const char* name);
// Names the window: _NET_WM_NAME in UTF-8, and WM_NAME and WM_ICON_NAME, for a window manager
// that reads no _NET_WM_NAME, as compound text. SDL stores its title in WM_NAME as text of the
// process's locale, which in the C locale shows a Japanese title as mojibake, and names nothing
// at all for a title that locale cannot hold. Does nothing off X11.
void SetX11Name(SDL_Window* window, const std::string& utf8);
// Makes the window a dialog transient for `owner` (_NET_WM_WINDOW_TYPE_DIALOG and
// WM_TRANSIENT_FOR), or with no owner a normal window of its own; before the window is mapped.
// Does nothing off X11.
void SetX11Owner(SDL_Window* window, SDL_Window* owner);
// Whether a window manager runs on the window's X display that moves windows when asked
// (_NET_WM_MOVERESIZE among its _NET_SUPPORTED). False off X11.
bool X11WindowManagerMovesWindows(SDL_Window* window);
// The colormap SDL made for one of its windows. SDL creates one with each window and leaves it on
// the X server when the window goes, so every opening of the records screen would leave one more
// behind: this frees it. Destroy it after the window. Null off X11, or for the screen's own
// colormap, which is not ours to free.
class X11WindowColormap {
  public:
    static std::unique_ptr<X11WindowColormap> Of(SDL_Window* window);
    ~X11WindowColormap();
    X11WindowColormap(const X11WindowColormap&) = delete;
    X11WindowColormap& operator=(const X11WindowColormap&) = delete;

  private:
    X11WindowColormap(_XDisplay* display, unsigned long colormap)
        : display_(display), colormap_(colormap) {}
    _XDisplay* display_;  // SDL's connection, open until SDL quits
    unsigned long colormap_;
};

// Whether the X event in `message` says that the window was destroyed (by another program, while
// the game still shows it).
bool DestroysX11Window(const SDL_SysWMmsg& message, SDL_Window* window);
// The default visual of the screen in $DISPLAY, as "8-bit PseudoColor"; empty without an X
// display.
std::string X11ScreenVisual();
// Lets SDL destroy a shown window that another program destroyed already. SDL hides a shown window
// before destroying it and waits for the X server to report it unmapped, which for a window that
// is gone never happens: this puts that report in front of SDL's queue.
void ReportGoneWindowUnmapped(SDL_Window* window);
// The X resources the desktop set on the display in $DISPLAY (RESOURCE_MANAGER, as `xrdb -query`
// shows them); empty when there are none or there is no X display.
std::string X11Resources();

}  // namespace bm
