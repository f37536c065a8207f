#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/pixel_scale.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;
struct SDL_SysWMmsg;

namespace bm {

class QuitSignals;
class SdlSound;
class WindowSystem;
class X11Canvas;
class X11DisplayModes;
class X11WindowColormap;

// SDL found no window system to show the game on.
class NoDisplay : public std::runtime_error {
  public:
    explicit NoDisplay(const std::string& why);
};

// The window system made no window that can show: the game would run unseen.
class NoWindow : public std::runtime_error {
  public:
    explicit NoWindow(const std::string& why);
};

// The screen's pixels are of a kind the game cannot draw into (an 8-bit screen of palette
// colours): its windows would stay blank while the game plays on unseen.
class ScreenUnsupported : public std::runtime_error {
  public:
    explicit ScreenUnsupported(const std::string& why);
    // What the screen is, and what the game needs.
    const std::string& Why() const { return why_; }

  private:
    std::string why_;
};

// The game's backend: one borderless SDL window per shown top-level window (a closed window's is
// kept hidden for the next one of its size and kind), the changed parts of its screen image
// copied into the window (x11_canvas.h) or SDL's framebuffer for it; SDL's events translated for
// the window system; the loop blocks in SDL_WaitEvent, so an idle game uses no processor time.
// Construction throws NoDisplay unless SDL reaches a real window system (X11 or Wayland),
// ScreenUnsupported unless its screen shows true colour of 15 bits a pixel or more; showing the
// first window throws NoWindow when SDL can make none that shows.
//
// On a desktop that asks for scaling (desktop_scale.h) every window is shown `scale` times
// larger, each pixel of its screen image a square of screen pixels; positions, sizes and pointer
// coordinates are exchanged with the window system in the game's own pixels all the same. The
// scale is the largest the screen's work area holds the largest window at, and stderr says so
// when that is less than the desktop asked for.
class SdlBackend final : public Backend {
  public:
    // `largestWidth` x `largestHeight`: the program's largest window, in its own pixels. The
    // desktop's scale is lowered until that window fits the screen's work area.
    SdlBackend(const FontEngine& fonts, int largestWidth, int largestHeight);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void ShowWindow(Window& window) override;
    void HideWindow(Window& window) override;
    void RaiseWindow(Window& window) override;
    void WindowChanged(Window& window) override;
    void Present(Window& window, std::span<const Rect> areas) override;
    void SetPointer(Window& window, PointerShape shape, const PointerImage* image) override;
    void CaptureChanged(bool held) override;
    std::vector<Rect> Displays() const override;
    Point PointerAt() override;
    void DragWindow(Window& window) override;
    void WaitEvents(int timeoutMs, EventSink& sink) override;
    void RunInBackground(BackgroundJob job) override { worker_->Start(std::move(job)); }
    bool ButtonHeld(int button) override;
    HighResClock& Clock() override { return clock_; }
    LocalDateTime LocalTime() override;
    const FontEngine& Fonts() override { return fonts_; }
    void PlayWave(std::shared_ptr<const std::vector<std::uint8_t>> wave) override;
    DisplayModeService& DisplayModes() override;

    // The icon every window shows in the task bar and the window switcher: RGBA rows.
    void SetIcon(int width, int height, std::vector<std::uint8_t> rgba);
    int SizePercent() const override { return scale_.Percent(); }
    bool SizeFits(int percent) const override;
    void SetSizePercent(int percent) override;

  private:
    struct Deleter {
        void operator()(SDL_Window* p) const;
        void operator()(SDL_Cursor* p) const;
    };
    struct Shown {
        std::unique_ptr<X11WindowColormap> colormap;  // goes after the window
        std::unique_ptr<SDL_Window, Deleter> window;
        // On X11 frames go straight to the window; elsewhere through SDL's window framebuffer.
        std::unique_ptr<X11Canvas> canvas;
        bool gone = false;  // another program destroyed it
    };

    // The windows kept hidden after closing, the oldest first.
    static constexpr std::size_t kKeptHidden = 2;

    Shown* Find(const Window& window);
    // A new hidden window for `window`, at its place and size.
    Shown Make(const Window& window);
    // A kept hidden window of `window`'s size and kind, with its caption and at its place; an
    // empty one when none fits.
    Shown TakeHidden(const Window& window);
    // Moves the SDL window to (left, top) in game pixels, unless it is there.
    void PlaceAt(SDL_Window* window, int left, int top);
    // Where the compositor or a window manager moves windows itself, has it move this one when
    // its title strip is pressed (SDL's hit test); the backend's own drag serves elsewhere.
    void LetTheDesktopDrag(SDL_Window* window);
    // Gives the window the caption's name, in every property a window manager reads.
    void Name(SDL_Window* window, const std::u16string& caption);
    // Gives a new window the game's class and icon, before it is mapped.
    void Identify(SDL_Window* window);
    Window* ByWindowId(std::uint32_t id);
    void ChooseScale(int largestWidth, int largestHeight);
    Rect WorkArea() const;
    // Throws ScreenUnsupported for a screen the game cannot draw on.
    void RefuseScreenWithoutTrueColour();
    void PresentAll(Window& window);
    void PresentExposed(Window& window);
    void FocusWindow(SDL_Window* window);
    // Gives the keyboard to the front-most of the system's open windows that is shown.
    void RestoreFocus(const WindowSystem& system);
    void Translate(const SDL_Event& event, EventSink& sink);
    // Another program destroyed windows of ours: SDL reports it only as an X event.
    void WindowsDestroyedFromOutside(const SDL_SysWMmsg& message, EventSink& sink);
    // The pointer's desktop position and held buttons (our mask), read from the X server.
    void QueryPointer(Point& at, int& buttons);
    // Where (desktop, game pixels) the first button release still waiting in SDL's queue
    // happened; nothing when none waits.
    std::optional<Point> QueuedReleaseAt();
    SDL_Cursor* CursorFor(PointerShape shape, const PointerImage* image);
    // Screen pixels to game pixels (rounding down, also left of and above the origin) and back.
    int ToGame(int screen) const { return scale_.ToGame(screen); }
    int ToScreen(int game) const { return scale_.ToScreen(game); }

    const FontEngine& fonts_;
    SystemClock clock_;
    std::map<Window*, Shown> shown_;
    std::vector<Shown> hidden_;
    std::map<int, std::unique_ptr<SDL_Cursor, Deleter>> systemCursors_;
    std::map<const PointerImage*, std::unique_ptr<SDL_Cursor, Deleter>> customCursors_;
    SDL_Cursor* currentCursor_ = nullptr;
    std::unique_ptr<SdlSound> sound_;
    PixelScale scale_;
    // The size the desktop asks for, lowered until the largest window fits the screen.
    int desktopPercent_ = 100;
    int largestWidth_ = 0;
    int largestHeight_ = 0;
    std::string driver_;                // SDL's video driver: "x11" or "wayland"
    std::optional<bool> desktopMoves_;  // known at the first window
    // Where on the desktop (game pixels) the last press went down: a drag follows the pointer
    // from there, although the game may read the pointer only after it has moved on.
    std::optional<Point> pressAt_;
    int iconWidth_ = 0;
    int iconHeight_ = 0;
    std::vector<std::uint8_t> iconRgba_;
    std::unique_ptr<X11DisplayModes> displayModes_;  // made at the first question
    // Its arrivals wake SDL_WaitEvent with a user event; it ends before SDL does.
    std::unique_ptr<WorkerThread> worker_;
    // SIGTERM, SIGINT and SIGHUP as quit events; ends before SDL does.
    std::unique_ptr<QuitSignals> quitSignals_;
};

}  // namespace bm
