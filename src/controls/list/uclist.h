#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"
#include "platform/font.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/property_store.h"
#include "platform/scroll_bar.h"
#include "platform/shape.h"
#include "platform/user_control.h"

namespace bm {

// The picture of a dragged line. It follows the pointer over the line surface, so it lets the
// pointer through: the drag reports must reach the lines under it.
class DragPicture final : public PictureBox {
  public:
    using PictureBox::PictureBox;
    bool TakesPointer() const override { return false; }
};

// The owner-drawn list: a column of text lines drawn on a fixed character grid, one cell of
// PitchW pixels per byte of code page 932, so a full-width character takes two cells. Lines may
// carry five-character codes: "{%nn." colours the rest of the line from the palette, "{&.nn"
// picks a background picture row, "{#..." hides the rest of the line. One line is selected and
// framed; the list scrolls by whole lines; with editing on, Insert and Delete edit it and a long
// press drags a line to another place.
//
// The store holds slots 0..lstCount; slot 0 is never shown. An index outside the store throws
// std::out_of_range to the caller and leaves the store unchanged; a scroll range beyond 16 bits
// throws std::overflow_error after the store has changed. No setter redraws: a host fills the
// list with iClear, iAddItem calls and one iRefresh.
class UCList final : public UserControl {
  public:
    explicit UCList(Element& parent, Rect bounds = {0, 0, 200, 200});
    ~UCList() override;

    // Number of the last line: -1 before the first iClear or append, 0 when empty.
    std::int32_t lstCount = -1;
    // The selected line as last confirmed by a click, a drop or a redraw.
    std::int32_t lstIndex = 0;

    // --- Properties (each setter notes the change for the host's property store).
    std::int32_t StartLine() const { return startLine_; }
    void SetStartLine(std::int32_t value);
    std::int32_t PitchH() const { return pitchH_; }
    void SetPitchH(std::int32_t value);
    std::int32_t PitchW() const { return pitchW_; }
    void SetPitchW(std::int32_t value);
    std::int32_t PitchX() const { return pitchX_; }
    void SetPitchX(std::int32_t value);
    std::int32_t PictureKz() const { return pictureKz_; }
    void SetPictureKz(std::int32_t value);
    std::int32_t BaseFontSize() const { return baseFontSize_; }
    void SetBaseFontSize(std::int32_t value);
    Color BaseBackColor() const { return baseBackColor_; }
    void SetBaseBackColor(Color value);
    Color BaseForeColor() const { return baseForeColor_; }
    void SetBaseForeColor(Color value);
    bool USESelect() const { return useSelect_; }
    void SetUSESelect(bool value);
    bool USEEdit() const { return useEdit_; }
    void SetUSEEdit(bool value);
    bool HscVisible() const { return hscVisible_; }
    void SetHscVisible(bool value);
    bool VscVisible() const { return vscVisible_; }
    void SetVscVisible(bool value);

    // --- State a host or a test may read.
    std::int32_t SelLine() const { return selLine_; }
    std::int32_t TextTop() const { return textTop_; }
    std::int32_t LineWidth() const { return lineWidth_; }
    std::int32_t PicLeft() const { return picLeft_; }
    std::int32_t PicTop() const { return picTop_; }
    std::int32_t PicRowHeight() const { return picRowHeight_; }
    std::int32_t PictureMuki() const { return pictureMuki_; }
    const Surface* PicHdc() const { return picHdc_; }
    static constexpr int kPaletteSize = 33;
    Color DefColor(int entry) const;
    // Recorded by SetForeColor and SetBackColor; drawing does not read them. Black when unset.
    Color LineForeColor(std::int32_t index) const;
    Color LineBackColor(std::int32_t index) const;

    // --- Operations
    void iClear();
    // Appends (-1) or inserts before line iNum; a place past the end inserts before the last line.
    void iAddItem(std::u16string ItemString, std::int32_t iNum = -1);
    // Deletes line iNum (-1: the last); a number past the end deletes the last line.
    void iDelItem(std::int32_t iNum = -1);
    // Sets slot iNum when it is in the store, then redraws; otherwise does nothing.
    void iSet(std::u16string ItemString, std::int32_t iNum);
    // Sets slot iNum (nothing for -1), then redraws; a slot outside the store throws.
    void iSetitem(std::u16string ItemString, std::int32_t iNum);
    // Line iNum without its codes; "" past the end; a negative number throws.
    std::u16string GetList(std::int32_t iNum) const;
    // Slot iNum as stored; outside the store throws.
    const std::u16string& GetListALL(std::int32_t iNum) const;
    // The number of GetKz characters after StrKey in SerchStr, -1 when the key is absent.
    static std::int32_t GetMojiLong(std::u16string_view SerchStr, std::u16string_view StrKey,
                                    std::int32_t GetKz);
    void SetlstIndex(std::int32_t value);
    // Fits the line font so that a full-width character is iSizeHeight pixels high (at least 10).
    void SetCapSize(std::int32_t iSizeHeight);
    void SetDefColor();
    // The source of the line background pictures (null for none); negative or non-positive
    // arguments leave their setting as it is.
    void SetPictureHdc(const Surface* iHdc, std::int32_t x = 0, std::int32_t y = 0,
                       std::int32_t W = -1, std::int32_t h = -1, std::int32_t iKazu = -1,
                       std::int32_t iMuki = -1);
    // Index -1 sets the text colour of the line surface until the next redraw.
    void SetForeColor(std::int32_t Index, Color iColor);
    void SetBackColor(std::int32_t Index, Color iColor);
    void iRefresh();
    // Scrolls the least that shows the whole frame of line n, then redraws.
    void ShowLine(std::int32_t n);
    // Handles a key as if it had been pressed on the list. Besides the arrows, Insert and Delete:
    // Page Up and Page Down move the selection and the view by a page, Home and End to the first
    // and the last line; each raises KeyDown as the arrows do.
    void UcKeyDown(int KeyCode, int Shift);

    // --- Events raised to the container, synchronously.
    // After a short press on a line (Button 1 left, 2 right, 4 middle) and after an arrow key
    // (Button 3); LineIndex is a copy. After Down the lines are drawn again only if a handler
    // changed the list: one that draws on the picture source calls iRefresh itself.
    Event<std::int16_t&, std::int32_t&> KeyDown;
    // On a double click; LineIndex is lstIndex itself.
    Event<std::int32_t&> DoubleClick;

    // --- Constituent parts, in z-order from the back.
    PictureBox PicLists;  // the viewport
    PictureBox PicList;   // the line surface, inside the viewport
    Shape ShpWaku;        // the selection frame
    DragPicture PicDrag;  // the picture of a dragged line
    ImageBox imgDrag;     // the drag source; its tag holds the dragged line's number
    ScrollBar VSc;
    ScrollBar HSc;

    static constexpr int kScrollBarThickness = 18;
    // Lines the view scrolls for one notch of the wheel.
    static constexpr int kWheelLines = 3;
    // How long a press must be held to become a long press, in milliseconds.
    static constexpr std::int64_t kLongPressMs = 300;

  protected:
    void InitProperties() override;
    void ReadProperties(const PropertyStore& store) override;
    void WriteProperties(PropertyStore& store) const override;

  private:
    std::u16string& Slot(std::int32_t iNum);
    const std::u16string& Slot(std::int32_t iNum) const;
    void ResizeStore();
    void SetScrollRange();
    void ShowBarsByRange();
    void Layout();

    // Drawing
    // Everything a redraw reads and settles, as it stood when the last redraw ended. The
    // pixels of the picture source and of the list's own surfaces are not in it: only the
    // list draws on those.
    struct ShownView {
        std::int32_t lstCount, lstIndex, selLine, startLine;
        std::uint64_t storeRevision;
        std::int32_t pitchH, pitchW, pitchX, textTop, lineWidth;
        std::array<Color, kPaletteSize> palette;
        const Surface* picHdc;
        std::int32_t picLeft, picTop, picRowHeight;
        Color baseForeColor, textColor, backColor;
        FontAttributes font;
        bool useSelect, hscVisible, vscVisible;
        Rect control, viewport, surface, frame, vBar, hBar;
        bool frameShown, vBarShown, hBarShown;
        int vMin, vMax, vValue, hMin, hMax, hValue;
        bool operator==(const ShownView&) const = default;
    };
    ShownView CurrentView() const;
    void RefreshIfChanged();
    void DrawLine(const std::u16string& line, int row);
    void SetWaku(std::int32_t n);
    void ShowBars();
    void FollowStartLine();
    void OnVerticalScroll();
    // The rows whose frame lies wholly on the viewport.
    std::int32_t WholeRows() const;
    // Scrolls the least that shows the whole frame of line n; no redraw.
    void BringIntoView(std::int32_t n);
    void OnHorizontalScroll();

    // Input
    void OnPress(const MouseArgs& args);
    bool WaitForLongPress();
    void StartDrag();
    void OnDragOver(const DragArgs& args);
    void OnDrop(const DragArgs& args);
    void EndDragging();
    void OnKey(KeyArgs& args);
    void KeyUp();
    void KeyDownArrow(int shift);
    // Page Up/Down, Home and End: the selection goes to `line` and the view's top towards `top`,
    // both kept within the list, and the selection in view.
    void JumpTo(std::int32_t line, std::int32_t top);
    void OnWheel(const WheelArgs& args);
    void RaiseArrowKey();
    void ConnectInput();

    std::vector<std::u16string> lstItem_;
    // Counts the writable accesses to the store (Slot, ResizeStore), so that a redraw can tell
    // that its lines are still the ones on screen.
    std::uint64_t storeRevision_ = 0;
    std::int32_t selLine_ = 0;
    std::int32_t startLine_ = 0;
    std::int32_t pitchH_ = 0;
    std::int32_t pitchW_ = 0;
    std::int32_t pitchX_ = 0;
    std::int32_t textTop_ = 0;
    std::int32_t lineWidth_ = 0;
    std::array<Color, kPaletteSize> defColor_{};
    std::map<std::int32_t, Color> lineForeColor_;
    std::map<std::int32_t, Color> lineBackColor_;
    const Surface* picHdc_ = nullptr;
    std::int32_t picLeft_ = 0;
    std::int32_t picTop_ = 0;
    std::int32_t picRowHeight_ = 0;
    std::int32_t pictureKz_ = 0;
    std::int32_t pictureMuki_ = 0;
    bool useSelect_ = false;
    bool useEdit_ = false;
    bool hscVisible_ = false;
    bool vscVisible_ = false;
    std::int32_t baseFontSize_ = 0;
    Color baseBackColor_ = 0;
    Color baseForeColor_ = 0;
    // Set while the list itself sets a scroll range: a position the range moves is no scroll.
    bool settingRange_ = false;
    std::optional<ShownView> shown_;
};

}  // namespace bm
