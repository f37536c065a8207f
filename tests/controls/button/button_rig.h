#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "controls/button/uc_button.h"
#include "platform/headless/box_font_engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace bm::button_test {

// The box font, counting the faces looked up and the text the button draws and measures.
class CountingFontEngine final : public FontEngine {
  public:
    // With `onlyFaces` set, just those faces exist.
    bool HasFace(std::u16string_view face) const override {
        ++faceLookups;
        if (onlyFaces.empty()) return box_.HasFace(face);
        return std::find(onlyFaces.begin(), onlyFaces.end(), face) != onlyFaces.end();
    }
    Point Measure(const FontAttributes& font, std::u16string_view text) const override {
        ++measures;
        return box_.Measure(font, text);
    }
    void Draw(Surface& target, int x, int y, const FontAttributes& font, std::u16string_view text,
              Color color) const override {
        ++draws;
        box_.Draw(target, x, y, font, text, color);
    }
    std::vector<std::u16string> onlyFaces;
    mutable int faceLookups = 0;
    mutable int draws = 0;
    mutable int measures = 0;

  private:
    BoxFontEngine box_;
};

inline constexpr Color kWindowColor = 0x102030;

// Frames one above the other, each a solid colour: the frame number shows in every pixel.
inline Color FrameColor(int frame) {
    return Rgb(0x40 + 0x20 * frame, 0x11, 0x22);
}
inline Surface SolidFrames(int frames, int width, int height) {
    Surface sheet(width, height * frames);
    for (int k = 0; k < frames; ++k) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) sheet.SetPixel(x, height * k + y, FrameColor(k));
    }
    return sheet;
}

// A shown 200 x 100 window on the headless backend.
struct Rig {
    CountingFontEngine fonts;
    HeadlessBackend backend{fonts};
    WindowSystem system{backend};
    Window window{system, {0, 0, 200, 100}, kWindowColor};

    Rig() { window.Show(); }
    // Lets the double-click time pass, so the next press is a single one.
    void Later() { backend.Virtual().AdvanceMilliseconds(1000); }
};

// What the game's windows store for their buttons: three keys; the rest load as read defaults.
inline PropertyStore GameButtonSettings() {
    PropertyStore stored;
    stored.Set("buttonmaru", 0);
    stored.Set("bordercoloru", 16053492);
    stored.Set("bordercolord", 2631720);
    return stored;
}

// Loads the button as the game's windows do and puts it at `bounds`.
inline void LoadLikeTheGame(UcButton& button, Rect bounds) {
    button.LoadSettings(GameButtonSettings());
    button.Move(bounds.left, bounds.top, bounds.width, bounds.height);
}

// Everything a button tells its container, in order.
struct EventLog {
    std::vector<std::string> events;

    void Watch(UcButton& button) {
        button.Click.Connect([this] { events.push_back("Click"); });
        button.ClickBtn.Connect(
            [this](int b) { events.push_back("ClickBtn(" + std::to_string(b) + ")"); });
        button.MouseMove.Connect([this](int b, float x, float y) {
            events.push_back("MouseMove(" + std::to_string(b) + "," +
                             std::to_string(static_cast<int>(x)) + "," +
                             std::to_string(static_cast<int>(y)) + ")");
        });
        button.MouseUp.Connect(
            [this](int b) { events.push_back("MouseUp(" + std::to_string(b) + ")"); });
        button.MouseDown.Connect(
            [this](int b) { events.push_back("MouseDown(" + std::to_string(b) + ")"); });
        button.MouseLostFocus.Connect([this] { events.push_back("MouseLostFocus"); });
    }
};

}  // namespace bm::button_test
