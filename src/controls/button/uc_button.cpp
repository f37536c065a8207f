/*
 * Builds the button and holds its property setters, which as a rule store a value and then report
 * its name. Some also act at once by redrawing, refitting the caption font, resizing or changing
 * the pointer; the colour, border and sheet setters ask for no redraw, so a new value shows the
 * next time the face is painted. The caption font is kept in mFont_, and its change event copies
 * it to the drawing surface's own font.
 */
#include "controls/button/uc_button.h"

#include <memory>
#include <string>

#include "platform/window_system.h"

namespace bm {
namespace {

// The button's own pointer (shape 99): a small white arrow with a black outline.
std::shared_ptr<const PointerImage> ButtonPointerImage() {
    // Made on the first call and then shared by all buttons.
    static const auto image = [] {
        constexpr Color kClear = 0xFF00FF;
        auto pointer = std::make_shared<PointerImage>();
        pointer->picture = Surface(12, 19, kClear);
        pointer->transparent = kClear;
        for (int y = 0; y < 17; ++y) {
            // Rows 0 to 11 widen from 1 to 12 pixels and form the head; rows 12 to 16 narrow from
            // 5 pixels to 1 below it. The last two rows of the picture stay clear.
            const int width = y < 12 ? y + 1 : 12 - y + 5;
            for (int x = 0; x < width && x < 12; ++x) {
                const bool outline = x == 0 || x == width - 1 || y == 16;
                pointer->picture.SetPixel(x, y, outline ? kBlack : kWhite);
            }
        }
        return std::shared_ptr<const PointerImage>(std::move(pointer));
    }();
    return image;
}

}  // namespace

std::size_t LengthInCharacters(const RegionValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        // A minus sign counts too, so -1 has length 2.
        return std::to_string(*number).size();
    }
    if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value)) {
        return bytes->size() / 2;
    }
    return 0;
}

UcButton::UcButton(Element& parent, Rect bounds) : UserControl(parent, bounds, kSurfaceBackColor) {
    // Called once directly, because the change event is connected only afterwards and the two
    // fonts have to agree from the start.
    ApplyFontToSurface();
    mFont_.FontChanged.Connect([this](std::string_view) { ApplyFontToSurface(); });
    Element::SetMouseIcon(ButtonPointerImage());
    Element::SetMousePointer(PointerShape::Custom);
    ConnectInput();
    Events().Resize.Connect([this] { iRefresh(); });
    AutoFont();
}

// From here on redraws and focus handling do nothing; mFont goes with the members.
UcButton::~UcButton() {
    terminating_ = true;
}

// Fields written directly here skip what their setters do. Setting enabled_ this way, for example,
// reports nothing and leaves the pointer, the draw state and the element's own enabled flag alone.
void UcButton::InitProperties() {
    Move(Left(), Top(), kFreshWidth, kFreshHeight);
    enabled_ = true;
    SetCapAlign(37);
    SetCapSize(20);
    borderEffect_ = true;
    buttonMaru_ = -1;
    response_ = 7;
    SetBackColor(Rgb(200, 200, 200), Rgb(230, 230, 230), Rgb(150, 150, 150));
    SetForeColor(Rgb(60, 60, 60), Rgb(0, 0, 0), Rgb(90, 90, 90));
    borderWidth_ = 1;
}

// --- Properties

void UcButton::SetEnabled(bool bEnab) {
    enabled_ = bEnab;
    Report("Enabled");
    // enabled_ is already up to date, so passing the stored value again picks the pointer for the
    // new state: the container's while disabled, the chosen one once enabled.
    SetMousePointer(mousePointer_);
    Element::SetEnabled(bEnab);
    if (bEnab) {
        drawState_ = DrawState::UpEnabled;
    } else {
        // A disabled window keeps no capture, or the pointer would stay bound to it.
        if (System().GetCapture() == this) System().ReleaseCapture();
        // Raised whenever false is set, whether or not the button held the capture.
        MouseLostFocus.Raise();
    }
    iRefresh();
}

void UcButton::SetCaption(std::u16string vNewValue) {
    caption_ = std::move(vNewValue);
    Report("Caption");
    // The order counts: owed font work is done in the order it was asked for, so this fit is
    // measured before the face choice that follows it.
    FitCaptionFont();
    AutoFont();
    iRefresh();
}

void UcButton::SetCapSize(std::int32_t vNewValue) {
    // Stored first, because the fit takes its target width at the moment it is asked for.
    capSize_ = vNewValue;
    Report("CapSize");
    FitCaptionFont();
    iRefresh();
}

void UcButton::SetCapAlign(std::int32_t vNewValue) {
    capAlign_ = vNewValue;
    Report("CapAlign");
}

void UcButton::SetButtonKazu(std::int32_t a) {
    sprite_.kazu = a;
    Report("ButtonKazu");
}

void UcButton::SetButtonMuki(std::int32_t a) {
    sprite_.layout.muki = a;
    Report("ButtonMuki");
}

void UcButton::SetButtonLeft(std::int32_t a) {
    sprite_.layout.left = a;
    Report("ButtonLeft");
}

void UcButton::SetButtonTop(std::int32_t a) {
    sprite_.layout.top = a;
    Report("ButtonTop");
}

// The frame size is also the button's size; the resize redraws.
void UcButton::SetButtonWidth(std::int32_t a) {
    // Stored before the resize, so that the redraw it triggers already sees the new frame width.
    sprite_.layout.width = a;
    Report("ButtonWidth");
    SetWidth(a);
}

void UcButton::SetButtonHeight(std::int32_t a) {
    // As with the width, the layout has to be current before the resize redraws.
    sprite_.layout.height = a;
    Report("ButtonHeight");
    SetHeight(a);
}

void UcButton::SetPicButtonHdc(const Surface* a) {
    sprite_.sheet = a;
    Report("PicButtonHdc");
}

void UcButton::SetForeColorUp(Color vNewValue) {
    foreUp_ = vNewValue;
    Report("ForeColorUp");
}

void UcButton::SetForeColorMove(Color vNewValue) {
    foreMove_ = vNewValue;
    Report("ForeColorMove");
}

void UcButton::SetForeColorDown(Color vNewValue) {
    foreDown_ = vNewValue;
    Report("ForeColorDown");
}

void UcButton::SetBackColorUp(Color vNewValue) {
    backUp_ = vNewValue;
    Report("BackColorUp");
}

void UcButton::SetBackColorMove(Color vNewValue) {
    backMove_ = vNewValue;
    Report("BackColorMove");
}

void UcButton::SetBackColorDown(Color vNewValue) {
    backDown_ = vNewValue;
    Report("BackColorDown");
}

void UcButton::SetBorderEffect(bool vNewValue) {
    borderEffect_ = vNewValue;
    Report("BorderEffect");
}

void UcButton::SetBorderWidth(std::int32_t vNewValue) {
    borderWidth_ = vNewValue;
    Report("BorderWidth");
}

void UcButton::SetBorderColorU(Color vNewValue) {
    borderColorU_ = vNewValue;
    Report("BorderColorU");
}

void UcButton::SetBorderColorD(Color vNewValue) {
    borderColorD_ = vNewValue;
    Report("BorderColorD");
}

// Deliberately unreported: the container does not learn of a changed mask.
void UcButton::SetResponse(std::int32_t inResponse) {
    response_ = inResponse;
}

void UcButton::SetMousePointer(std::int32_t inMousePointer) {
    // Kept even while the button is disabled or the value is out of range; SetEnabled reads it
    // back to restore the pointer.
    mousePointer_ = inMousePointer;
    PointerShape shape = PointerShape::Default;  // disabled: whatever the container shows
    if (enabled_) {
        Report("MousePointer");
        if (inMousePointer == 0) {
            shape = PointerShape::Custom;
        } else if (inMousePointer >= 1 && inMousePointer <= 15) {
            shape = static_cast<PointerShape>(inMousePointer);
        } else {
            // The value has been stored and reported by now, but the pointer on show stays as it
            // was.
            return;
        }
    }
    Element::SetMousePointer(shape);
}

void UcButton::SetFocusGotUse(bool vNewValue) {
    focusGotUse_ = vNewValue;
    Report("FocusGotUse");
}

void UcButton::SetFocusLostUse(bool vNewValue) {
    focusLostUse_ = vNewValue;
    Report("FocusLostUse");
}

void UcButton::SetKeyBordUse(bool vNewValue) {
    keyBordUse_ = vNewValue;
    Report("KeyBordUse");
}

void UcButton::SetFont(const bm::Font& mnewFont) {
    SettleCaptionFont();  // owed work must not overwrite the font given
    // The attributes are copied one by one into the existing mFont_, which keeps its FontChanged
    // connection to the drawing surface.
    mFont_.SetBold(mnewFont.Bold());
    mFont_.SetItalic(mnewFont.Italic());
    mFont_.SetName(mnewFont.Name());
    mFont_.SetSize(mnewFont.Size());
    Report("Font");
}

// Copies in one direction only, from mFont_ to the surface. It runs on each change of mFont_, and
// the comparison ends it early when the two already agree, so the surface font is not set again
// without need.
void UcButton::ApplyFontToSurface() {
    bm::Font& drawing = DrawingSurface::Font();
    if (drawing.Attributes() == mFont_.Attributes()) return;
    drawing.SetName(mFont_.Name());
    drawing.SetSize(mFont_.Size());
    drawing.SetBold(mFont_.Bold());
    drawing.SetItalic(mFont_.Italic());
}

}  // namespace bm
