// Painting the button's face, configuring it in one call, and sizing its caption font.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "controls/button/caption_fit.h"
#include "controls/button/uc_button.h"
#include "platform/raster/raster.h"
#include "platform/window_system.h"
#include "util/cp932.h"

namespace bm {
namespace {

// Caption faces in order of preference; the first one the platform has is taken.
constexpr std::array<std::u16string_view, 3> kCaptionFaces = {u"HG創英角ｺﾞｼｯｸUB", u"ＭＳ ゴシック",
                                                              u"ＭＳ 明朝"};

// The full-width character whose width the caption size is measured by.
constexpr std::u16string_view kMeasureCharacter = u"あ";

}  // namespace

Look UcButton::CurrentLook() const {
    switch (drawState_) {
        case DrawState::Move:
            return Look::Hover;
        case DrawState::Down:
            return Look::Pressed;
        case DrawState::False:
            return Look::Disabled;
        default:
            return Look::Up;
    }
}

Color UcButton::ForeColorOf(Look look) const {
    switch (look) {
        case Look::Hover:
            return foreMove_;
        case Look::Pressed:
        case Look::Disabled:
            return foreDown_;
        case Look::Up:
            break;
    }
    return foreUp_;
}

Color UcButton::BackColorOf(Look look) const {
    switch (look) {
        case Look::Hover:
            return backMove_;
        case Look::Pressed:
        case Look::Disabled:
            return backDown_;
        case Look::Up:
            break;
    }
    return backUp_;
}

// The whole face is painted into the persistent image and shown by one refresh at the end, so
// the clear, the frame copy and the fill never reach the screen on their own.
void UcButton::iRefresh() {
    if (terminating_) return;
    Surface& face = Image();
    const int w = face.Width();
    const int h = face.Height();
    Cls();
    const FrameIndexTable frameIndex = FrameIndexFor(sprite_.kazu);
    if (!enabled_) drawState_ = DrawState::False;
    const Look look = CurrentLook();
    if (sprite_.sheet) {
        DrawSpriteFrame(face, *sprite_.sheet, sprite_.layout,
                        frameIndex[static_cast<std::size_t>(look)]);
    }
    DrawingSurface::SetForeColor(ForeColorOf(look));
    if (borderEffect_) {
        // The face colour stays the surface's background, so the next clear shows it too.
        DrawingSurface::SetBackColor(BackColorOf(look));
        FillBox(face, 0, 0, w, h, DrawingSurface::BackColor());
        DrawEdges(face, BorderEdges(w, h, EdgeColorsOf(look)));
    }
    if (!caption_.empty()) {
        SettleCaptionFont();
        DrawTextExA(Rect{0, 2, w, std::max(0, h - 2)}, ToCp932(caption_), capAlign_);
    }
    Refresh();
}

void UcButton::SetButton(const Surface* hdc, std::u16string iCaption, std::int32_t x,
                         std::int32_t y, std::int32_t W, std::int32_t h, std::int32_t Kazu,
                         std::int32_t Muki, std::int32_t Maru, RegionValue opRGN, bool BdEffect,
                         std::int32_t Nx, std::int32_t ny, std::int32_t Nw, std::int32_t Nh,
                         std::int32_t CapSz) {
    SetCaption(std::move(iCaption));
    SetButtonLeft(x);
    SetButtonTop(y);
    SetButtonWidth(W);
    SetButtonHeight(h);
    SetButtonMuki(Muki);
    SetBorderEffect(BdEffect);
    SetButtonKazu(Kazu);
    if (CapSz > 0) SetCapSize(CapSz);
    SetPicButtonHdc(hdc);
    if (LengthInCharacters(opRGN) > 0) SetRGN(std::move(opRGN));
    if (Nx >= 0 && ny >= 0 && Nw >= 0 && Nh >= 0) Move(Nx, ny, Nw, Nh);
    if (CapSz == -1) FitCaptionFont();
    if (Maru != 0) SetButtonMaru(Maru);
    iRefresh();
}

void UcButton::SetForeColor(Color UpColor, Color MoveColor, Color DownColor) {
    SetForeColorUp(UpColor);
    SetForeColorMove(MoveColor);
    SetForeColorDown(DownColor);
}

void UcButton::SetBackColor(Color UpColor, Color MoveColor, Color DownColor) {
    SetBackColorUp(UpColor);
    SetBackColorMove(MoveColor);
    SetBackColorDown(DownColor);
}

void UcButton::AutoFont() {
    if (owedFontWork_.fitWidth)
        owedFontWork_.faceAfterFit = true;
    else
        owedFontWork_.faceBeforeFit = true;
}

// The fit measures with the face in use at the time, so a face choice owed until now comes first.
void UcButton::FitCaptionFont() {
    if (owedFontWork_.faceAfterFit) owedFontWork_.faceBeforeFit = true;
    owedFontWork_.faceAfterFit = false;
    owedFontWork_.fitWidth = CaptionTargetWidth(capSize_, Image().Height());
}

void UcButton::SettleCaptionFont() const {
    // Taken out first: the font's own change events must find nothing owed.
    const OwedFontWork work = std::exchange(owedFontWork_, {});
    if (work.faceBeforeFit) ChooseCaptionFace();
    if (work.fitWidth) FitCaptionFontTo(*work.fitWidth);
    if (work.faceAfterFit) ChooseCaptionFace();
}

void UcButton::ChooseCaptionFace() const {
    const FontEngine& fonts = System().Fonts();
    for (std::u16string_view face : kCaptionFaces) {
        if (!fonts.HasFace(face)) continue;
        // Setting mFont's face carries it to the drawing font as well.
        mFont_.SetName(std::u16string(face));
        return;
    }
}

// Measures in the caption font itself: the drawing font follows each of its changes.
void UcButton::FitCaptionFontTo(int targetWidth) const {
    const FontEngine& fonts = System().Fonts();
    const std::string character = ToCp932(kMeasureCharacter);
    FitFontSize(targetWidth, [&](int points) {
        mFont_.SetSize(points);
        return bm::GetTextExtentPoint32A(fonts, mFont_.Attributes(), character).x;
    });
}

}  // namespace bm
