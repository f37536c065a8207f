#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "controls/button/looks.h"
#include "controls/button/region.h"
#include "platform/event.h"
#include "platform/font.h"
#include "platform/property_store.h"
#include "platform/user_control.h"

namespace bm {

// The shape data of a button: no value yet, a number (no shape), or region data in the
// rectangle-list format.
using RegionValue = std::variant<std::monostate, std::int32_t, std::vector<std::uint8_t>>;

// Length in characters: a number counts the characters of its decimal text, a byte block one
// character per two bytes (rounded down), no value 0.
std::size_t LengthInCharacters(const RegionValue& value);

// What the windows' designs store for the buttons on their title strips (the menu buttons and
// the records screen's close button): square corners and the light and dark edge colours.
PropertyStore TitleStripButtonSettings();

// Which face a redraw paints. Every state but Move, Down and False is drawn as the up look.
enum class DrawState {
    Empty,
    Up,         // "Up": the pointer left, or a release that did not click
    Move,       // "Move": the pointer is over the button
    Down,       // "Down": pressed
    False,      // "False": disabled
    Normal,     // "Normal": after an accepted click
    UpEnabled,  // "UP": just enabled
};

// The owner-drawn button. It paints its face from frames of a sprite sheet or as a flat face with
// a three-dimensional edge, with an optional caption; it follows the pointer with a hover look
// through the pointer capture and raises its click events to its container.
//
// Life cycle (see UserControl): construction, then PlaceFresh or LoadSettings; SaveSettings
// writes the 27 saved keys. Every setter reports the change to the host (PropertyChanged, under
// the property's name) so that it is saved; the setter of `Response` reports nothing and that of
// `MousePointer` reports only while the button is enabled.
class UcButton final : public UserControl {
  public:
    explicit UcButton(Element& parent, Rect bounds = {0, 0, kFreshWidth, kFreshHeight});
    ~UcButton() override;

    // The size of a freshly placed button (at 96 dots per inch).
    static constexpr int kFreshWidth = 180;
    static constexpr int kFreshHeight = 37;
    // The surface's background colour, shown after a clear until border mode sets another.
    static constexpr Color kSurfaceBackColor = 0xC0C0C0;

    // --- Properties. The host's own members (position, size, visibility, Index) are Element's;
    // `Enabled` and `MousePointer` hide the element's plain ones and add the button's behaviour.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool bEnab);
    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string vNewValue);
    std::int32_t CapSize() const { return capSize_; }
    void SetCapSize(std::int32_t vNewValue);
    std::int32_t CapAlign() const { return capAlign_; }
    void SetCapAlign(std::int32_t vNewValue);
    std::int32_t ButtonKazu() const { return sprite_.kazu; }
    void SetButtonKazu(std::int32_t a);
    std::int32_t ButtonMuki() const { return sprite_.layout.muki; }
    void SetButtonMuki(std::int32_t a);
    std::int32_t ButtonLeft() const { return sprite_.layout.left; }
    void SetButtonLeft(std::int32_t a);
    std::int32_t ButtonTop() const { return sprite_.layout.top; }
    void SetButtonTop(std::int32_t a);
    std::int32_t ButtonWidth() const { return sprite_.layout.width; }
    void SetButtonWidth(std::int32_t a);
    std::int32_t ButtonHeight() const { return sprite_.layout.height; }
    void SetButtonHeight(std::int32_t a);
    std::int32_t ButtonMaru() const { return buttonMaru_; }
    void SetButtonMaru(std::int32_t a);
    // The surface that holds the sprite sheet; null for none. Read at every redraw, so it must
    // outlive the button.
    const Surface* PicButtonHdc() const { return sprite_.sheet; }
    void SetPicButtonHdc(const Surface* a);

    Color ForeColorUp() const { return foreUp_; }
    void SetForeColorUp(Color vNewValue);
    Color ForeColorMove() const { return foreMove_; }
    void SetForeColorMove(Color vNewValue);
    Color ForeColorDown() const { return foreDown_; }
    void SetForeColorDown(Color vNewValue);
    Color BackColorUp() const { return backUp_; }
    void SetBackColorUp(Color vNewValue);
    Color BackColorMove() const { return backMove_; }
    void SetBackColorMove(Color vNewValue);
    Color BackColorDown() const { return backDown_; }
    void SetBackColorDown(Color vNewValue);

    bool BorderEffect() const { return borderEffect_; }
    void SetBorderEffect(bool vNewValue);
    // Stored and saved; drawing does not use them (the edge colours are fixed per look).
    std::int32_t BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(std::int32_t vNewValue);
    Color BorderColorU() const { return borderColorU_; }
    void SetBorderColorU(Color vNewValue);
    Color BorderColorD() const { return borderColorD_; }
    void SetBorderColorD(Color vNewValue);

    // Mask of the pointer buttons that press and click: 1 left, 2 right, 4 middle.
    std::int32_t Response() const { return response_; }
    void SetResponse(std::int32_t inResponse);
    // 0 the button's own pointer, 1 to 15 a standard shape; other values change nothing shown.
    std::int32_t MousePointer() const { return mousePointer_; }
    void SetMousePointer(std::int32_t inMousePointer);
    bool FocusGotUse() const { return focusGotUse_; }
    void SetFocusGotUse(bool vNewValue);
    bool FocusLostUse() const { return focusLostUse_; }
    void SetFocusLostUse(bool vNewValue);
    bool KeyBordUse() const { return keyBordUse_; }
    void SetKeyBordUse(bool vNewValue);

    // The caption font. Assigning copies bold, italic, face and size; the given font is not kept.
    // Reading it settles the face choice and fitting still owed (see SettleCaptionFont).
    const bm::Font& Font() const {
        SettleCaptionFont();
        return mFont_;
    }
    bm::Font& Font() {
        SettleCaptionFont();
        return mFont_;
    }
    void SetFont(const bm::Font& mnewFont);

    // The window shape data, saved under "RGN"; more than 10 characters of it become the shape.
    const RegionValue& RGN() const { return rgn_; }
    void SetRGN(RegionValue vNewValue);

    Element& hWnd() { return *this; }
    // The window's shape, if it has one: drawing and the pointer are kept inside it.
    const std::optional<Region>& WindowShape() const { return shape_; }

    // --- Drawing
    void iRefresh();
    // Configures the button in one call. `opRGN` is applied when it has a length above 0; the
    // window moves when Nx, ny, Nw and Nh are all 0 or more; CapSz above 0 sets CapSize, -1 fits
    // the caption font again at the end.
    void SetButton(const Surface* hdc, std::u16string iCaption, std::int32_t x, std::int32_t y,
                   std::int32_t W, std::int32_t h, std::int32_t Kazu = 6, std::int32_t Muki = 1,
                   std::int32_t Maru = 0, RegionValue opRGN = std::int32_t{-1},
                   bool BdEffect = false, std::int32_t Nx = -1, std::int32_t ny = -1,
                   std::int32_t Nw = -1, std::int32_t Nh = -1, std::int32_t CapSz = -1);
    void SetForeColor(Color UpColor = 0xFFFFFF, Color MoveColor = 0x00FFFF,
                      Color DownColor = 0x7F7F7F);
    void SetBackColor(Color UpColor, Color MoveColor, Color DownColor);
    // Chooses the caption face: the first of the preferred faces that the platform has.
    void AutoFont();
    // Does the face choice and fitting owed to the caption font, in the order they were asked
    // for. They wait until the font is read or a caption drawn: looking faces up and measuring
    // start the font system, which buttons without a caption never need.
    void SettleCaptionFont() const;

    // --- Input
    // Releases the pointer capture, whichever element holds it.
    void ReleaseMouse();

    bool HitsAt(int x, int y) const override;
    void Compose(Surface& screen, Point origin, const Rect& clip) const override;

    // --- Events raised to the container
    Event<> Click;
    Event<int> ClickBtn;
    Event<int, float, float> MouseMove;
    Event<int> MouseUp;
    Event<int> MouseDown;
    Event<> MouseLostFocus;

  protected:
    void InitProperties() override;
    void ReadProperties(const PropertyStore& store) override;
    void WriteProperties(PropertyStore& store) const override;

  private:
    struct Sprite {
        const Surface* sheet = nullptr;
        SpriteLayout layout;
        std::int32_t kazu = 0;
    };

    // Caption font work asked for and not done yet. Fitting sets the size afresh from the face
    // it finds, so only the last fit counts, and choosing the face always picks the same one:
    // whether it came before or after that fit is all that matters.
    struct OwedFontWork {
        bool faceBeforeFit = false;
        std::optional<int> fitWidth;  // the target width of "あ", taken when the fit was asked
        bool faceAfterFit = false;
    };

    void Report(std::string_view key) { PropertyChanged(key); }
    void FitCaptionFont();
    void ChooseCaptionFace() const;
    void FitCaptionFontTo(int targetWidth) const;
    void ApplyFontToSurface();
    void ApplyRegionData(const RegionValue& data);
    void SetShape(std::optional<Region> shape);
    Look CurrentLook() const;
    Color ForeColorOf(Look look) const;
    Color BackColorOf(Look look) const;

    // Input handlers: what the window system tells the button.
    bool Accepted(int button) const { return (button & response_) > 0; }
    void OnMove(const MouseArgs& args);
    void OnPress(const MouseArgs& args);
    void OnRelease(const MouseArgs& args);
    void OnClick();
    void OnKeyDown(const KeyArgs& args);
    void OnKeyUp(const KeyArgs& args);
    void OnLostFocus();
    void ConnectInput();

    bool enabled_ = false;
    std::u16string caption_;
    std::int32_t capSize_ = 0;
    std::int32_t capAlign_ = 0;
    Sprite sprite_;
    std::int32_t buttonMaru_ = 0;
    Color foreUp_ = 0;
    Color foreMove_ = 0;
    Color foreDown_ = 0;
    Color backUp_ = 0;
    Color backMove_ = 0;
    Color backDown_ = 0;
    bool borderEffect_ = false;
    std::int32_t borderWidth_ = 0;
    Color borderColorU_ = 0;
    Color borderColorD_ = 0;
    std::int32_t response_ = 0;
    std::int32_t mousePointer_ = 0;
    bool focusGotUse_ = false;
    bool focusLostUse_ = false;
    bool keyBordUse_ = false;
    RegionValue rgn_;
    // Mutable so that reading the font can settle the work owed to it.
    mutable bm::Font mFont_;
    mutable OwedFontWork owedFontWork_;

    DrawState drawState_ = DrawState::Empty;
    bool pressAccepted_ = false;
    bool terminating_ = false;
    std::optional<Region> shape_;
};

}  // namespace bm
