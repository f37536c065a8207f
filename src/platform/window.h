#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/drawing_surface.h"

namespace bm {

class WindowSystem;

// A borderless top-level window (`frm...`). Its position and size are desktop pixels; its
// persistent image is its background, over which its visible children are composed, in z-order,
// into the screen image that the backend shows. Keep the window alive while it is shown; Close()
// hides it and raises Unload, after which its owner may discard it.
class Window : public DrawingSurface {
  public:
    explicit Window(WindowSystem& system, Rect bounds = {0, 0, 320, 240}, Color backColor = kBlack);
    ~Window() override;

    WindowSystem& System() const { return system_; }

    // The text the task bar shows.
    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);

    // Whether the task bar lists the window (set before showing it).
    bool ShowInTaskbar() const { return showInTaskbar_; }
    void SetShowInTaskbar(bool show) { showInTaskbar_ = show; }

    // The window this one belongs to, or null: the desktop keeps this one in front of it. Set
    // before showing; the owner must outlive the window.
    const Window* Owner() const { return owner_; }
    void SetOwner(const Window* owner) { owner_ = owner; }

    bool IsOpen() const { return open_; }
    // Shows the window without blocking.
    void Show();
    // Shows the window and returns when it has closed; meanwhile the other windows get no input.
    void ShowModal();
    // Puts an open window in front of the others, with the keyboard.
    void BringToFront();
    // Hides and unloads the window (raises Unload first). Safe to call from its own handlers.
    void Close();
    Event<> Unload;
    // The desktop asks this window to close (its window manager's close button, or another
    // program destroyed it). Without a handler that is the program's close request
    // (WindowSystem::QuitRequested).
    Event<> CloseRequested;

    void Move(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;

    // What the screen shows of this window.
    const Surface& Screen() const { return screen_; }
    // Recomposes this area (window pixels) of the screen image and has the backend present the
    // parts of it that changed.
    void Recompose(const Rect& area);

    // While a hold lives, what changes is composed at once but goes to the screen in one present
    // when the last hold ends: a step that redraws several parts (an undo redraws the score bar,
    // the board and the current cell) reaches the player in one frame, not in three. The parts go
    // as the areas that changed, overlapping ones merged, not as the box around them all: an
    // undo's score bar and board columns leave out the rows between them.
    class PresentHold {
      public:
        explicit PresentHold(Window& window);
        ~PresentHold();
        PresentHold(const PresentHold&) = delete;
        PresentHold& operator=(const PresentHold&) = delete;

      private:
        Window& window_;
    };

    // The element that gets the keys, or null (then the window itself gets them).
    Element* Focused() const;
    void SetFocused(Element* element);
    // Moves the focus to the next element after `element` (in the order of the window's tree,
    // wrapping) that can take it: shown, enabled and focusable. Without one, the window itself
    // gets the keys.
    void FocusNextAfter(const Element& element);

  private:
    // Rows composed at a time: the part of a recomposed area that changed is found band by band.
    static constexpr int kBandRows = 32;

    void ComposeTree(const Element& element, Point origin, const Rect& clip);
    // Composes the band into the screen image; returns the part of it that changed.
    Rect ComposeBand(const Rect& band);
    // Presents a changed area now, or adds it to what the holds keep back.
    void PresentChanged(const Rect& changed);
    // Adds the area to held_, merged with every held area it overlaps.
    void Hold(Rect changed);

    WindowSystem& system_;
    std::u16string caption_;
    bool open_ = false;
    bool showInTaskbar_ = true;
    const Window* owner_ = nullptr;
    Surface screen_;
    std::vector<std::uint32_t> before_;  // a band of the screen image as it was
    ElementRef focused_;
    int holds_ = 0;
    std::vector<Rect> held_;  // what changed while held, no two overlapping
};

}  // namespace bm
