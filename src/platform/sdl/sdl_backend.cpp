#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <stdexcept>

#include "platform/files.h"
#include "platform/local_time.h"
#include "platform/sdl/desktop_scale.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/x11_canvas.h"
#include "platform/sdl/x11_desktop.h"
#include "platform/sdl/x11_display_modes.h"
#include "platform/sdl/x11_pointer.h"
#include "platform/sdl/x11_session.h"
#include "platform/user_folders.h"
#include "platform/window.h"
#include "platform/window_system.h"
#include "util/cp932.h"

namespace bm {
namespace {

int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return kLeftButton;
        case SDL_BUTTON_RIGHT:
            return kRightButton;
        case SDL_BUTTON_MIDDLE:
            return kMiddleButton;
        default:
            return 0;
    }
}

int ButtonsOf(Uint32 sdlMask) {
    return ((sdlMask & SDL_BUTTON_LMASK) ? kLeftButton : 0) |
           ((sdlMask & SDL_BUTTON_RMASK) ? kRightButton : 0) |
           ((sdlMask & SDL_BUTTON_MMASK) ? kMiddleButton : 0);
}

int ShiftOf(Uint16 mod) {
    return ((mod & KMOD_SHIFT) ? kShiftKey : 0) | ((mod & KMOD_CTRL) ? kCtrlKey : 0) |
           ((mod & KMOD_ALT) ? kAltKey : 0) | ((mod & KMOD_GUI) ? kSuperKey : 0);
}

// SDL's key codes as the virtual key numbers the game compares against; 0 for keys it ignores.
int VirtualKeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return 'A' + (code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return code;
    if (code >= SDLK_F1 && code <= SDLK_F12) return key::kF1 + (code - SDLK_F1);
    switch (code) {
        case SDLK_BACKSPACE:
            return key::kBack;
        case SDLK_TAB:
            return key::kTab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return key::kReturn;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return key::kShift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return key::kControl;
        case SDLK_LALT:
        case SDLK_RALT:
            return key::kMenu;
        case SDLK_ESCAPE:
            return key::kEscape;
        case SDLK_SPACE:
            return key::kSpace;
        case SDLK_PAGEUP:
            return key::kPageUp;
        case SDLK_PAGEDOWN:
            return key::kPageDown;
        case SDLK_END:
            return key::kEnd;
        case SDLK_HOME:
            return key::kHome;
        case SDLK_LEFT:
            return key::kLeft;
        case SDLK_UP:
            return key::kUp;
        case SDLK_RIGHT:
            return key::kRight;
        case SDLK_DOWN:
            return key::kDown;
        case SDLK_INSERT:
            return key::kInsert;
        case SDLK_DELETE:
            return key::kDelete;
        case SDLK_COMMA:
            return key::kComma;
        default:
            return 0;
    }
}

// Keys that type a control character of their own (SDL reports no text for them).
int ControlCharacterOf(int virtualKey) {
    switch (virtualKey) {
        case key::kBack:
            return 8;
        case key::kTab:
            return 9;
        case key::kReturn:
            return 13;
        case key::kEscape:
            return 27;
        default:
            return 0;
    }
}

// The code page 932 code of a character: one byte, or the lead byte then the trail byte.
int Cp932Code(char16_t c) {
    const std::string bytes = ToCp932(std::u16string(1, c));
    int code = 0;
    for (unsigned char b : bytes) code = (code << 8) | b;
    return code;
}

SDL_SystemCursor SystemCursorOf(PointerShape shape) {
    switch (shape) {
        case PointerShape::Cross:
            return SDL_SYSTEM_CURSOR_CROSSHAIR;
        case PointerShape::IBeam:
            return SDL_SYSTEM_CURSOR_IBEAM;
        case PointerShape::Size:
        case PointerShape::SizeAll:
            return SDL_SYSTEM_CURSOR_SIZEALL;
        case PointerShape::SizeNESW:
            return SDL_SYSTEM_CURSOR_SIZENESW;
        case PointerShape::SizeNS:
            return SDL_SYSTEM_CURSOR_SIZENS;
        case PointerShape::SizeNWSE:
            return SDL_SYSTEM_CURSOR_SIZENWSE;
        case PointerShape::SizeWE:
            return SDL_SYSTEM_CURSOR_SIZEWE;
        case PointerShape::Hourglass:
            return SDL_SYSTEM_CURSOR_WAIT;
        case PointerShape::ArrowHourglass:
            return SDL_SYSTEM_CURSOR_WAITARROW;
        case PointerShape::NoDrop:
            return SDL_SYSTEM_CURSOR_NO;
        default:
            return SDL_SYSTEM_CURSOR_ARROW;
    }
}

}  // namespace

void SdlBackend::Deleter::operator()(SDL_Window* p) const {
    SDL_DestroyWindow(p);
}
void SdlBackend::Deleter::operator()(SDL_Cursor* p) const {
    SDL_FreeCursor(p);
}

SdlBackend::SdlBackend(const FontEngine& fonts, int largestWidth, int largestHeight)
    : fonts_(fonts) {
    // Under a window manager, the click that activates a window is a click too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The screen images are composed exactly and copied into the window's own framebuffer.
    // Without this SDL would back that framebuffer with an OpenGL renderer, loading Mesa: a fifth
    // of a second and some 90 MB more at start, for nothing the game draws.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A puzzle waits for the player: the screensaver and blanking keep working while it is open,
    // and its windows go through the compositor like any other.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Before SDL starts: SDL puts back the handler it found when it quits, and a failed wake-up
    // may still surface while it closes its connections.
    ForgiveErrorsAboutGoneWindows();
    // The close signals are ours (quit_signals.h): SDL's handler only sets a flag, which a wait
    // that has just begun does not see.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw NoDisplay(SDL_GetError());
    // SDL reports no destruction of its windows by other programs: the X events tell.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    // Without a window system SDL may settle for a driver that shows nothing: the game would run
    // invisibly, holding its records, and the next start would quietly give way to it.
    driver_ = SDL_GetCurrentVideoDriver();
    const std::string& driver = driver_;
    if (driver != "x11" && driver != "wayland") {
        SDL_Quit();
        throw NoDisplay("no window system (SDL chose \"" + driver + "\")");
    }
    // Wayland has no window framebuffer of SDL's own: the window surface is a texture of a
    // renderer there, and without one SDL gives no surface and the windows never show.
    if (driver == "wayland") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    RefuseScreenWithoutTrueColour();
    // Closing the terminal that started the game is a close request too.
    quitSignals_ = std::make_unique<QuitSignals>([] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    ChooseScale(largestWidth, largestHeight);
    sound_ = std::make_unique<SdlSound>();
    worker_ = std::make_unique<WorkerThread>([] {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    });
}

void SdlBackend::ChooseScale(int largestWidth, int largestHeight) {
    // The X resources are read only when GDK_SCALE does not decide.
    const auto fromGdk = ScaleOfGdkScale(EnvironmentValue("GDK_SCALE"));
    const int requested = fromGdk ? 100 * *fromGdk : PercentOfXResources(X11Resources());
    largestWidth_ = largestWidth;
    largestHeight_ = largestHeight;
    if (requested == 100) return;
    desktopPercent_ = FittingPercent(requested, largestWidth, largestHeight, WorkArea());
    scale_ = PixelScale(desktopPercent_);
    if (desktopPercent_ < requested) {
        const Rect area = WorkArea();
        std::fprintf(stderr,
                     "brindlemoss: the desktop asks for a size of %d %%, but a %d x %d window "
                     "drawn so large would not fit the screen's %d x %d work area; drawing at "
                     "%d %%\n",
                     requested, largestWidth, largestHeight, area.width, area.height,
                     desktopPercent_);
    }
}

Rect SdlBackend::WorkArea() const {
    // The work area leaves out the desktop's panels (_NET_WORKAREA on X11); without a window
    // manager that names one, it is the whole screen.
    SDL_Rect area{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) SDL_GetDisplayBounds(0, &area);
    return {area.x, area.y, area.w, area.h};
}

bool SdlBackend::SizeFits(int percent) const {
    if (percent == kAutomaticSizePercent) return true;
    return FittingPercent(percent, largestWidth_, largestHeight_, WorkArea()) == percent;
}

void SdlBackend::SetSizePercent(int percent) {
    if (percent == kAutomaticSizePercent) percent = desktopPercent_;
    if (percent == scale_.Percent()) return;
    scale_ = PixelScale(percent);
    // Kept hidden windows and pointer images have the old size: they are made anew.
    hidden_.clear();
    customCursors_.clear();
    currentCursor_ = nullptr;
    for (auto& [window, shown] : shown_) {
        if (shown.gone) continue;
        SDL_SetWindowSize(shown.window.get(), ToScreen(std::max(1, window->Width())),
                          ToScreen(std::max(1, window->Height())));
        SDL_SetWindowPosition(shown.window.get(), ToScreen(window->Left()),
                              ToScreen(window->Top()));
        if (shown.canvas) shown.canvas = X11Canvas::For(shown.window.get(), scale_);
        PresentAll(*window);
    }
}

NoDisplay::NoDisplay(const std::string& why)
    : std::runtime_error("cannot open the display: " + why) {}

NoWindow::NoWindow(const std::string& why)
    : std::runtime_error("cannot make a window that shows: " +
                         (why.empty() ? "SDL gives it nothing to draw into" : why)) {}

ScreenUnsupported::ScreenUnsupported(const std::string& why)
    : std::runtime_error("cannot show the game on this screen: " + why), why_(why) {}

void SdlBackend::RefuseScreenWithoutTrueColour() {
    // SDL leaves a window of palette colours without colours, so it would show nothing.
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return;
    if (!SDL_ISPIXELFORMAT_INDEXED(desktop.format) && SDL_BITSPERPIXEL(desktop.format) >= 15)
        return;
    const std::string screen = X11ScreenVisual();
    SDL_Quit();
    throw ScreenUnsupported("the screen shows " + (screen.empty() ? "palette colours" : screen) +
                            "; the game needs true colour of 15 bits a pixel or more");
}

SdlBackend::~SdlBackend() {
    quitSignals_.reset();
    worker_.reset();
    sound_.reset();
    shown_.clear();
    hidden_.clear();
    systemCursors_.clear();
    customCursors_.clear();
    SDL_Quit();
}

SdlBackend::Shown* SdlBackend::Find(const Window& window) {
    const auto it = shown_.find(const_cast<Window*>(&window));
    return it == shown_.end() ? nullptr : &it->second;
}

void SdlBackend::SetIcon(int width, int height, std::vector<std::uint8_t> rgba) {
    iconWidth_ = width;
    iconHeight_ = height;
    iconRgba_ = std::move(rgba);
}

Window* SdlBackend::ByWindowId(std::uint32_t id) {
    for (auto& [window, shown] : shown_)
        if (SDL_GetWindowID(shown.window.get()) == id) return window;
    return nullptr;
}

// --- Windows

void SdlBackend::ShowWindow(Window& window) {
    Shown shown = TakeHidden(window);
    if (!shown.window) shown = Make(window);
    // A game whose first window cannot be made would run unseen, holding its records.
    if (!shown.window && shown_.empty()) throw NoWindow(SDL_GetError());
    if (!shown.window) return;
    SDL_Window* sdlWindow = shown.window.get();
    X11Canvas* canvas = shown.canvas.get();
    shown_[&window] = std::move(shown);
    // The window is drawn before it is shown: the X server paints that frame as it maps the
    // window, so the player never sees it empty or black. Presenting now would only send the same
    // frame again while the player already sees it, and hold up the X server meanwhile.
    if (canvas) canvas->PaintWhenMapped(window.Screen());
    // A window manager keeps an owned window (a dialog, a question) in front of its owner.
    const Shown* owner = window.Owner() ? Find(*window.Owner()) : nullptr;
    SetX11Owner(sdlWindow, owner ? owner->window.get() : nullptr);
    if (owner) SDL_SetWindowModalFor(sdlWindow, owner->window.get());
    SDL_ShowWindow(sdlWindow);
    // Only a window manager that put the window elsewhere is overruled: after a move SDL waits
    // for the window manager, up to a tenth of a second.
    PlaceAt(sdlWindow, window.Left(), window.Top());
    FocusWindow(sdlWindow);
}

SdlBackend::Shown SdlBackend::Make(const Window& window) {
    Shown shown;
    shown.window.reset(SDL_CreateWindow(
        ToUtf8(window.Caption()).c_str(), ToScreen(window.Left()), ToScreen(window.Top()),
        ToScreen(std::max(1, window.Width())), ToScreen(std::max(1, window.Height())),
        SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN |
            (window.ShowInTaskbar() ? 0 : SDL_WINDOW_SKIP_TASKBAR)));
    if (!shown.window) return shown;
    SDL_Window* made = shown.window.get();
    SetX11Name(made, ToUtf8(window.Caption()));
    shown.colormap = X11WindowColormap::Of(made);
    Identify(made);
    shown.canvas = X11Canvas::For(made, scale_);
    // Elsewhere the frames go through SDL's window surface: a window without one never shows.
    if (!shown.canvas && !SDL_GetWindowSurface(made)) return {};
    LetTheDesktopDrag(made);
    return shown;
}

SdlBackend::Shown SdlBackend::TakeHidden(const Window& window) {
    const int width = ToScreen(std::max(1, window.Width()));
    const int height = ToScreen(std::max(1, window.Height()));
    const Uint32 skipTaskbar = window.ShowInTaskbar() ? 0 : SDL_WINDOW_SKIP_TASKBAR;
    for (auto it = hidden_.begin(); it != hidden_.end(); ++it) {
        SDL_Window* w = it->window.get();
        int keptWidth = 0, keptHeight = 0;
        SDL_GetWindowSize(w, &keptWidth, &keptHeight);
        if (keptWidth != width || keptHeight != height ||
            (SDL_GetWindowFlags(w) & SDL_WINDOW_SKIP_TASKBAR) != skipTaskbar)
            continue;
        Shown shown = std::move(*it);
        hidden_.erase(it);
        Name(w, window.Caption());
        PlaceAt(w, window.Left(), window.Top());
        return shown;
    }
    return {};
}

void SdlBackend::PlaceAt(SDL_Window* window, int left, int top) {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    if (x != ToScreen(left) || y != ToScreen(top))
        SDL_SetWindowPosition(window, ToScreen(left), ToScreen(top));
}

void SdlBackend::LetTheDesktopDrag(SDL_Window* window) {
    if (!desktopMoves_)
        desktopMoves_ = driver_ == "wayland" || X11WindowManagerMovesWindows(window);
    if (!*desktopMoves_) return;
    // The compositor or the window manager moves the window from a press on a title strip
    // (outside its buttons): on Wayland only it can, and on X11 it keeps to its own rules.
    SDL_SetWindowHitTest(
        window,
        [](SDL_Window* pressed, const SDL_Point* at, void* self) {
            auto& backend = *static_cast<SdlBackend*>(self);
            Window* in = backend.ByWindowId(SDL_GetWindowID(pressed));
            return in && in->System().DragsWindowAt(*in, backend.ToGame(at->x),
                                                    backend.ToGame(at->y))
                       ? SDL_HITTEST_DRAGGABLE
                       : SDL_HITTEST_NORMAL;
        },
        this);
}

void SdlBackend::Name(SDL_Window* window, const std::u16string& caption) {
    const std::string title = ToUtf8(caption);
    if (title == SDL_GetWindowTitle(window)) return;
    SDL_SetWindowTitle(window, title.c_str());
    SetX11Name(window, title);
}

void SdlBackend::Identify(SDL_Window* window) {
    // The class the launcher entry's StartupWMClass names.
    SetX11WindowClass(window, "brindlemoss");
    if (iconRgba_.empty()) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        iconRgba_.data(), iconWidth_, iconHeight_, 32, iconWidth_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void SdlBackend::HideWindow(Window& window) {
    auto node = shown_.extract(&window);
    if (!node.empty() && node.mapped().gone) {
        // SDL would wait for ever to see a window unmapped that another program destroyed: it
        // goes at once, told that it is.
        ReportGoneWindowUnmapped(node.mapped().window.get());
    } else if (!node.empty()) {
        // Kept hidden for the next window of its size and kind, such as the records screen
        // opened again: showing a hidden window costs a fraction of making and mapping a new one.
        // It bears no name meanwhile, so that no tool finds the closed window by it.
        SDL_Window* kept = node.mapped().window.get();
        SDL_HideWindow(kept);
        Name(kept, u"");
        hidden_.push_back(std::move(node.mapped()));
        if (hidden_.size() > kKeptHidden) hidden_.erase(hidden_.begin());
    }
    // Without a window manager the keyboard focus would go nowhere: give it to the window left
    // in front.
    RestoreFocus(window.System());
}

void SdlBackend::RaiseWindow(Window& window) {
    const auto it = shown_.find(&window);
    if (it != shown_.end()) FocusWindow(it->second.window.get());
}

void SdlBackend::FocusWindow(SDL_Window* window) {
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
}

void SdlBackend::RestoreFocus(const WindowSystem& system) {
    const std::vector<Window*>& open = system.OpenWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (const Shown* shown = Find(**it)) return FocusWindow(shown->window.get());
}

void SdlBackend::WindowChanged(Window& window) {
    Shown* shown = Find(window);
    if (!shown) return;
    SDL_Window* w = shown->window.get();
    Name(w, window.Caption());
    int width = 0, height = 0, x = 0, y = 0;
    SDL_GetWindowSize(w, &width, &height);
    SDL_GetWindowPosition(w, &x, &y);
    const int wantedWidth = ToScreen(std::max(1, window.Width()));
    const int wantedHeight = ToScreen(std::max(1, window.Height()));
    if (width != wantedWidth || height != wantedHeight) {
        SDL_SetWindowSize(w, wantedWidth, wantedHeight);
        PresentAll(window);
    }
    if (x != ToScreen(window.Left()) || y != ToScreen(window.Top()))
        SDL_SetWindowPosition(w, ToScreen(window.Left()), ToScreen(window.Top()));
}

void SdlBackend::Present(Window& window, std::span<const Rect> areas) {
    Shown* shown = Find(window);
    const Surface& screen = window.Screen();
    // The X server clips what lies beyond a window that has not grown yet; its exposure of the
    // new part presents again.
    if (shown && shown->canvas) return shown->canvas->Put(screen, areas);
    SDL_Surface* target = shown ? SDL_GetWindowSurface(shown->window.get()) : nullptr;
    // Until the window system has the new size, a resized window waits for its next exposure.
    if (!target || target->w != ToScreen(screen.Width()) || target->h != ToScreen(screen.Height()))
        return;
    // Only the changed areas go to the X server, drawn at the size (pixel_scale.h).
    std::vector<SDL_Rect> sent;
    for (const Rect& area : areas) {
        const Rect part =
            scale_.ScreenArea(Intersect(area, {0, 0, screen.Width(), screen.Height()}));
        if (part.Empty()) continue;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(part.width * part.height));
        scale_.Draw(screen, part, pixels.data());
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
            pixels.data(), part.width, part.height, 32, part.width * 4, SDL_PIXELFORMAT_XRGB8888);
        if (!source) continue;
        SDL_Rect to{part.left, part.top, part.width, part.height};
        SDL_BlitSurface(source, nullptr, target, &to);
        SDL_FreeSurface(source);
        sent.push_back(to);
    }
    if (!sent.empty())
        SDL_UpdateWindowSurfaceRects(shown->window.get(), sent.data(),
                                     static_cast<int>(sent.size()));
}

void SdlBackend::PresentAll(Window& window) {
    const Rect whole{0, 0, window.Width(), window.Height()};
    Present(window, {&whole, 1});
}

void SdlBackend::PresentExposed(Window& window) {
    const Shown* shown = Find(window);
    if (shown && shown->canvas && !shown->canvas->ExposureNeedsPut()) return;
    PresentAll(window);
}

// --- Pointer

SDL_Cursor* SdlBackend::CursorFor(PointerShape shape, const PointerImage* image) {
    if (shape == PointerShape::Custom && image) {
        auto& slot = customCursors_[image];
        if (!slot) {
            // The pointer grows with the windows, pixel for pixel.
            const Surface& pic = image->picture;
            SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(
                0, ToScreen(pic.Width()), ToScreen(pic.Height()), 32, SDL_PIXELFORMAT_ARGB8888);
            if (!argb) return nullptr;
            for (int y = 0; y < argb->h; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(
                    static_cast<std::uint8_t*>(argb->pixels) + y * argb->pitch);
                for (int x = 0; x < argb->w; ++x) {
                    const Color c = pic.Pixel(std::min(scale_.ToGame(x), pic.Width() - 1),
                                              std::min(scale_.ToGame(y), pic.Height() - 1));
                    row[x] = c == image->transparent
                                 ? 0
                                 : 0xFF000000u | (RedOf(c) << 16) | (GreenOf(c) << 8) | BlueOf(c);
                }
            }
            slot.reset(SDL_CreateColorCursor(argb, ToScreen(image->hotX), ToScreen(image->hotY)));
            SDL_FreeSurface(argb);
        }
        return slot.get();
    }
    const SDL_SystemCursor id = SystemCursorOf(shape);
    auto& slot = systemCursors_[id];
    if (!slot) slot.reset(SDL_CreateSystemCursor(id));
    return slot.get();
}

void SdlBackend::SetPointer(Window&, PointerShape shape, const PointerImage* image) {
    SDL_Cursor* cursor = CursorFor(shape, image);
    if (cursor && cursor != currentCursor_) {
        SDL_SetCursor(cursor);
        currentCursor_ = cursor;
    }
}

void SdlBackend::CaptureChanged(bool held) {
    SDL_CaptureMouse(held ? SDL_TRUE : SDL_FALSE);
}

std::vector<Rect> SdlBackend::Displays() const {
    std::vector<Rect> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds{0, 0, 0, 0};
        if (SDL_GetDisplayBounds(i, &bounds) == 0)
            displays.push_back(
                {ToGame(bounds.x), ToGame(bounds.y), ToGame(bounds.w), ToGame(bounds.h)});
    }
    return displays;
}

Point SdlBackend::PointerAt() {
    Point at;
    int buttons = 0;
    QueryPointer(at, buttons);
    return at;
}

void SdlBackend::QueryPointer(Point& at, int& buttons) {
    // SDL's global mouse state goes stale under synthetic input; the X server knows.
    int x = 0, y = 0;
    if (shown_.empty() || !QueryX11Pointer(shown_.begin()->second.window.get(), x, y, buttons))
        buttons = ButtonsOf(SDL_GetGlobalMouseState(&x, &y));
    at = {ToGame(x), ToGame(y)};
}

void SdlBackend::DragWindow(Window& window) {
    // Where the desktop moves windows, SDL's hit test has handed it the press already
    // (LetTheDesktopDrag). Under a bare X server nothing would answer, so the move is ours: follow
    // the pointer from where the button went down until every button is up, resting between
    // readings. A busy game may start late, while the button is still held: the window still
    // goes where the pointer went.
    Point start;
    int buttons = 0;
    QueryPointer(start, buttons);
    if (pressAt_) start = *pressAt_;
    const Point origin{window.Left(), window.Top()};
    const std::vector<Rect> displays = Displays();
    const auto follow = [&](Point at) {
        const Point target = KeepTitleStripReachable(
            {origin.x + at.x - start.x, origin.y + at.y - start.y}, window.Width(), displays);
        if (target.x != window.Left() || target.y != window.Top())
            window.Move(target.x, target.y, window.Width(), window.Height());
    };
    // When the release has arrived already, the move ended there: where the pointer has gone
    // since is no part of it (a click on the title strip during an animation is no move at all).
    if (const std::optional<Point> releasedAt = QueuedReleaseAt()) return follow(*releasedAt);
    for (;;) {
        Point at;
        QueryPointer(at, buttons);
        follow(at);
        if (buttons == 0) return;
        SDL_Delay(10);
    }
}

std::optional<Point> SdlBackend::QueuedReleaseAt() {
    SDL_PumpEvents();
    SDL_Event queued[64];
    const int count =
        SDL_PeepEvents(queued, 64, SDL_PEEKEVENT, SDL_MOUSEBUTTONUP, SDL_MOUSEBUTTONUP);
    for (int i = 0; i < count; ++i)
        if (const Window* in = ByWindowId(queued[i].button.windowID))
            return Point{in->Left() + ToGame(queued[i].button.x),
                         in->Top() + ToGame(queued[i].button.y)};
    return std::nullopt;
}

bool SdlBackend::ButtonHeld(int button) {
    Point at;
    int buttons = 0;
    SDL_PumpEvents();
    QueryPointer(at, buttons);
    return (buttons & button) != 0;
}

// --- Events

void SdlBackend::WaitEvents(int timeoutMs, EventSink& sink) {
    // Wake when the sound player has work: pausing its device after a sound, closing it later.
    const int soundMs = sound_->MsUntilChores();
    if (soundMs >= 0 && (timeoutMs < 0 || soundMs < timeoutMs)) timeoutMs = soundMs;
    SDL_Event event;
    const int got = timeoutMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeoutMs);
    if (got) {
        Translate(event, sink);
        while (SDL_PollEvent(&event)) Translate(event, sink);
    }
    worker_->DeliverArrivals(sink);
    sound_->DoChores();
}

void SdlBackend::Translate(const SDL_Event& event, EventSink& sink) {
    using Kind = InputEvent::Kind;
    InputEvent out;
    out.timeMs = event.common.timestamp;
    switch (event.type) {
        case SDL_QUIT:
            out.kind = Kind::Quit;
            return sink.Deliver(out);
        case SDL_SYSWMEVENT:
            return WindowsDestroyedFromOutside(*event.syswm.msg, sink);
        case SDL_WINDOWEVENT: {
            Window* window = ByWindowId(event.window.windowID);
            if (!window) return;
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) return PresentExposed(*window);
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) return PresentAll(*window);
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                out.kind = Kind::Close;
                out.window = window;
                return sink.Deliver(out);
            }
            // A window manager moved it: the framework's desktop position follows.
            if (event.window.event == SDL_WINDOWEVENT_MOVED) {
                const Point at{ToGame(event.window.data1), ToGame(event.window.data2)};
                if (at.x != window->Left() || at.y != window->Top())
                    window->Move(at.x, at.y, window->Width(), window->Height());
            }
            return;
        }
        case SDL_MOUSEMOTION:
            out = {Kind::PointerMove,
                   ByWindowId(event.motion.windowID),
                   ToGame(event.motion.x),
                   ToGame(event.motion.y),
                   ButtonsOf(event.motion.state),
                   ShiftOf(SDL_GetModState())};
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out = {event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                   ByWindowId(event.button.windowID),
                   ToGame(event.button.x),
                   ToGame(event.button.y),
                   ButtonOf(event.button.button),
                   ShiftOf(SDL_GetModState())};
            if (out.button == 0) return;
            if (out.window && out.kind == Kind::PointerDown)
                pressAt_ = Point{out.window->Left() + out.x, out.window->Top() + out.y};
            break;
        case SDL_MOUSEWHEEL:
            out.kind = Kind::Wheel;
            out.window = ByWindowId(event.wheel.windowID);
            out.x = ToGame(event.wheel.mouseX);
            out.y = ToGame(event.wheel.mouseY);
            out.notches =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            if (out.notches == 0) return;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int vk = VirtualKeyOf(event.key.keysym.sym);
            if (vk == 0) return;
            out = {event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp,
                   ByWindowId(event.key.windowID),
                   0,
                   0,
                   0,
                   ShiftOf(event.key.keysym.mod),
                   vk};
            out.timeMs = event.common.timestamp;
            sink.Deliver(out);
            if (event.type == SDL_KEYDOWN && ControlCharacterOf(vk) != 0) {
                out.kind = Kind::Character;
                out.character = ControlCharacterOf(vk);
                sink.Deliver(out);
            }
            return;
        }
        case SDL_TEXTINPUT: {
            out.kind = Kind::Character;
            out.window = ByWindowId(event.text.windowID);
            for (char16_t c : FromUtf8(event.text.text)) {
                out.character = Cp932Code(c);
                sink.Deliver(out);
            }
            return;
        }
        default:
            return;
    }
    out.timeMs = event.common.timestamp;
    sink.Deliver(out);
}

void SdlBackend::WindowsDestroyedFromOutside(const SDL_SysWMmsg& message, EventSink& sink) {
    // A shown one is a close request; until the game closes the window in turn, the requests
    // about it fail harmlessly (x11_session.h).
    for (auto& [window, shown] : shown_)
        if (DestroysX11Window(message, shown.window.get())) {
            InputEvent close;
            close.kind = InputEvent::Kind::Close;
            close.window = window;
            shown.gone = true;
            sink.Deliver(close);
            break;
        }
    // A closed window is kept hidden for the next of its kind: one that is gone, destroyed while
    // hidden, could never show again.
    std::erase_if(hidden_,
                  [&](const Shown& kept) { return DestroysX11Window(message, kept.window.get()); });
}

// --- Services

LocalDateTime SdlBackend::LocalTime() {
    return SystemLocalTime();
}

void SdlBackend::PlayWave(std::shared_ptr<const std::vector<std::uint8_t>> wave) {
    if (wave) sound_->Play(*wave);
}

DisplayModeService& SdlBackend::DisplayModes() {
    if (!displayModes_) {
        // Only for a display that is not an X server: SDL's idea of the desktop.
        SDL_DisplayMode desktop{};
        DisplayMode fallback;
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0)
            fallback = {desktop.w, desktop.h,
                        static_cast<int>(SDL_BYTESPERPIXEL(desktop.format)) * 8};
        displayModes_ = std::make_unique<X11DisplayModes>(fallback);
    }
    return *displayModes_;
}

}  // namespace bm
