// The list's store, its properties and the operations that change or read the store.
#include "controls/list/uclist.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "controls/list/line_codes.h"
#include "platform/window_system.h"
#include "util/cp932.h"
#include "util/numbers.h"

namespace bm {
namespace {

constexpr Color kSilver = 0xC0C0C0;

// The line font: the platform's Japanese serif face.
constexpr char16_t kLineFace[] = u"ＭＳ 明朝";

// The scroll range is a 16-bit value on the platform the list was made for; a longer list is an
// overflow for the caller, not a silently wrong bar.
int ScrollValue(std::int64_t value) {
    // Callers do their sums in 64 bits, so nothing wraps before this test: 32767 passes and 32768
    // throws.
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        throw std::overflow_error("list: scroll range beyond 16 bits");
    return static_cast<int>(value);
}

}  // namespace

// Members are built in the order the header declares them, which puts each parent before its
// children: PicLists must exist before PicList, and PicList before the frame and the drag parts.
UCList::UCList(Element& parent, Rect bounds)
    : UserControl(parent, bounds, kSilver),
      PicLists(*this, {0, 0, bounds.width, bounds.height}, kBlack),
      PicList(PicLists, {0, 0, bounds.width, bounds.height}, kSilver),
      ShpWaku(PicList),
      PicDrag(PicList),
      imgDrag(PicList),
      VSc(*this, ScrollBar::Orientation::Vertical, {0, 0, kScrollBarThickness, 0}),
      HSc(*this, ScrollBar::Orientation::Horizontal, {0, 0, 0, kScrollBarThickness}) {
    // The face must be set before SetCapSize below, which measures a Japanese character in it; the
    // size of 9 lasts only until that call.
    PicList.Font().SetName(kLineFace);
    PicList.Font().SetSize(9);
    ShpWaku.SetShape(Shape::Kind::RoundedRectangle);
    ShpWaku.SetBorderStyle(Shape::Style::Dot);
    ShpWaku.SetBorderColor(kWhite);
    VSc.SetVisible(false);
    // Equal ends mean there is nothing to scroll; ShowBarsByRange hides a bar in that state.
    VSc.SetMin(1);
    VSc.SetMax(1);
    HSc.SetVisible(false);
    HSc.SetSmallChange(5);
    HSc.SetLargeChange(10);
    PicDrag.SetVisible(false);
    PicDrag.SetEnabled(false);
    imgDrag.SetVisible(false);
    imgDrag.SetEnabled(false);
    // The handlers are connected after the bars have their first settings, so those settings raise
    // no scroll.
    VSc.Change.Connect([this] { OnVerticalScroll(); });
    HSc.Change.Connect([this] { OnHorizontalScroll(); });
    Events().Resize.Connect([this] { Layout(); });
    ConnectInput();
    Layout();
    // Creation, before any property is read.
    SetDefColor();
    SetCapSize(16);
    // -1 means that not even slot 0 exists, while 0 means slot 0 alone; ResizeStore turns them
    // into sizes 0 and 1.
    lstCount = -1;
}

// A drag of this list's line ends with it.
UCList::~UCList() {
    imgDrag.EndDrag();
}

// --- Store

void UCList::ResizeStore() {
    // Works from lstCount, so callers set the new count first. Slots that remain keep their text
    // and added ones are empty. The revision rises even if the size stays the same.
    ++storeRevision_;
    lstItem_.resize(static_cast<std::size_t>(std::max(0, lstCount + 1)));
}

// The const overload does the range check first, so a refused index throws without raising the
// revision. Casting the const away is valid because this list itself is not const. Asking for the
// reference counts as a change, whatever is then written.
std::u16string& UCList::Slot(std::int32_t iNum) {
    const std::u16string& slot = std::as_const(*this).Slot(iNum);
    ++storeRevision_;
    return const_cast<std::u16string&>(slot);
}

const std::u16string& UCList::Slot(std::int32_t iNum) const {
    // lstCount is a public field that can be changed without ResizeStore, so the index is tested
    // against the vector's real size as well.
    if (iNum < 0 || iNum > lstCount || static_cast<std::size_t>(iNum) >= lstItem_.size())
        throw std::out_of_range("list: no slot " + std::to_string(iNum));
    return lstItem_[static_cast<std::size_t>(iNum)];
}

void UCList::SetScrollRange() {
    // pitchH_ is 0 until a property load or SetPictureHdc sets it, hence the guard against
    // dividing by zero.
    const int rows = pitchH_ > 0 ? PicList.Height() / pitchH_ : 0;
    // With 20 lines on a surface 200 pixels high and a pitch of 18, rows is 11 and the maximum 11.
    // With 5 lines the result is -4, raised to 1, so both ends meet. The overflow check runs
    // before settingRange_ is set, so a throw cannot leave the flag on.
    int maximum = ScrollValue(std::int64_t{lstCount} - rows + 2);
    if (maximum <= 0) maximum = 1;
    settingRange_ = true;
    VSc.SetMin(1);
    VSc.SetMax(maximum);
    settingRange_ = false;
}

void UCList::ShowBarsByRange() {
    VSc.SetVisible(VSc.Max() != VSc.Min());
    HSc.SetVisible(HSc.Max() != HSc.Min());
}

void UCList::iClear() {
    // Clearing first matters: a resize to one slot alone would keep the old text of slot 0. The
    // selection is not touched.
    lstItem_.clear();
    lstCount = 0;
    ResizeStore();
    iRefresh();
}

void UCList::iAddItem(std::u16string ItemString, std::int32_t iNum) {
    // Only a list with lines pulls a far place back to its last line. In an empty one (lstCount 0)
    // place 1 is accepted and place 2 is refused below.
    if (lstCount > 0 && iNum > lstCount) iNum = lstCount;
    // A place outside the grown store is refused before anything changes.
    if (iNum < -1 || (iNum != -1 && iNum > lstCount + 1))
        throw std::out_of_range("list: no place " + std::to_string(iNum));
    if (iNum == -1) {
        lstCount = std::max(lstCount + 1, 1);
        ResizeStore();
        iNum = lstCount;
    } else {
        ++lstCount;
        ResizeStore();
        // Runs from the end downwards so that no line is overwritten before it is copied.
        // Inserting at 2 into 3 lines copies 3 to 4, 2 to 3 and 1 to 2; the last copy is replaced
        // by the new text below. The test on k keeps an insert at 0 from reading slot -1.
        for (std::int32_t k = lstCount; k >= iNum; --k)
            if (k > 0)
                lstItem_[static_cast<std::size_t>(k)] = lstItem_[static_cast<std::size_t>(k - 1)];
    }
    lstItem_[static_cast<std::size_t>(iNum)] = std::move(ItemString);
    // A selection beyond the lines waits for the redraw to bring it back: a list rebuilt by
    // iClear and appends keeps its selection.
    if (selLine_ <= 0) selLine_ = 1;
    // The range comes first because ShowBarsByRange decides by comparing its two ends.
    SetScrollRange();
    ShowBarsByRange();
    Layout();
}

void UCList::iDelItem(std::int32_t iNum) {
    // Both forms mean the last line. If the store was never filled this gives -1, and Slot throws
    // before anything has moved.
    if (iNum == -1 || iNum > lstCount) iNum = lstCount;
    Slot(iNum) = u"$Del";
    for (std::int32_t k = iNum; k < lstCount; ++k)
        lstItem_[static_cast<std::size_t>(k)] =
            std::move(lstItem_[static_cast<std::size_t>(k + 1)]);
    lstCount = std::max(lstCount - 1, 0);
    ResizeStore();
    SetScrollRange();
}

void UCList::iSet(std::u16string ItemString, std::int32_t iNum) {
    if (iNum < 0 || iNum > lstCount) return;
    Slot(iNum) = std::move(ItemString);
    iRefresh();
}

void UCList::iSetitem(std::u16string ItemString, std::int32_t iNum) {
    if (iNum == -1) return;
    Slot(iNum) = std::move(ItemString);
    iRefresh();
}

std::u16string UCList::GetList(std::int32_t iNum) const {
    // Tested before Slot, so a number past the end gives an empty text where Slot would throw.
    if (iNum > lstCount) return {};
    return WithoutCodes(Slot(iNum));
}

// The reference points into the store: copy the text before a call that adds, deletes or clears
// lines.
const std::u16string& UCList::GetListALL(std::int32_t iNum) const {
    return Slot(iNum);
}

std::int32_t UCList::GetMojiLong(std::u16string_view SerchStr, std::u16string_view StrKey,
                                 std::int32_t GetKz) {
    return NumberAfterKey(SerchStr, StrKey, GetKz);
}

void UCList::SetlstIndex(std::int32_t value) {
    // Sets the requested selection without a range check and leaves lstIndex alone; the redraw
    // settles both.
    selLine_ = value;
    iRefresh();
}

void UCList::SetDefColor() {
    // Entries without a colour in the table, 18, 19 and 30 to 32, stay black.
    defColor_.fill(kBlack);
    constexpr struct {
        int entry;
        Color color;
    } kPalette[] = {
        {0, Rgb(0, 0, 0)},        {1, Rgb(0, 0, 255)},      {2, Rgb(255, 0, 0)},
        {3, Rgb(255, 0, 255)},    {4, Rgb(0, 255, 0)},      {5, Rgb(0, 255, 255)},
        {6, Rgb(255, 255, 0)},    {7, Rgb(255, 255, 255)},  {8, Rgb(41, 153, 116)},
        {9, Rgb(235, 82, 138)},   {10, Rgb(127, 127, 127)}, {11, Rgb(20, 20, 127)},
        {12, Rgb(127, 20, 20)},   {13, Rgb(127, 20, 127)},  {14, Rgb(20, 127, 127)},
        {15, Rgb(20, 127, 127)},  {16, Rgb(127, 127, 20)},  {17, Rgb(191, 191, 191)},
        {20, Rgb(237, 180, 47)},  {21, Rgb(0, 97, 204)},    {22, Rgb(224, 97, 30)},
        {23, Rgb(227, 191, 206)}, {24, Rgb(140, 222, 159)}, {25, Rgb(104, 181, 222)},
        {26, Rgb(235, 234, 188)}, {27, Rgb(116, 237, 108)}, {28, Rgb(116, 108, 237)},
        {29, Rgb(116, 237, 237)},
    };
    for (const auto& entry : kPalette)
        defColor_[static_cast<std::size_t>(entry.entry)] = entry.color;
}

Color UCList::DefColor(int entry) const {
    if (entry < 0 || entry >= kPaletteSize) throw std::out_of_range("list: no palette entry");
    return defColor_[static_cast<std::size_t>(entry)];
}

Color UCList::LineForeColor(std::int32_t index) const {
    // Looks up with find because operator[] would add an entry for each index asked about.
    const auto it = lineForeColor_.find(index);
    return it == lineForeColor_.end() ? kBlack : it->second;
}

Color UCList::LineBackColor(std::int32_t index) const {
    const auto it = lineBackColor_.find(index);
    return it == lineBackColor_.end() ? kBlack : it->second;
}

void UCList::SetForeColor(std::int32_t Index, Color iColor) {
    // Other indexes are map keys, not checked against the store; iAddItem and iDelItem do not move
    // the entries along with their lines.
    if (Index == -1)
        PicList.DrawingSurface::SetForeColor(iColor);
    else
        lineForeColor_[Index] = iColor;
}

void UCList::SetBackColor(std::int32_t Index, Color iColor) {
    lineBackColor_[Index] = iColor;
}

void UCList::SetCapSize(std::int32_t iSizeHeight) {
    const int h = std::max(iSizeHeight, 10);
    constexpr int kDotsPerInch = 96;
    // Converts pixels at 96 dots per inch to twips and then to points: 16 pixels are 240 twips, so
    // 12 points. A height of 10 gives 7.5, raised to 8. This is only the first guess, which the
    // loop corrects by measuring in steps of one point.
    double size = std::max(static_cast<double>(RoundHalfEven(h * 1440.0 / kDotsPerInch)) / 20, 8.0);
    const std::string sample = ToCp932(u"あ");
    int tall = 0;
    int shortResults = 0;
    // The counts end a search that swings around the height; the bound ends one that a face
    // without any glyphs would never finish.
    for (int step = 0; step < 256; ++step) {
        PicList.Font().SetSize(size);
        baseFontSize_ = static_cast<std::int32_t>(RoundHalfEven(size));
        const int measured = PicList.GetTextExtentPoint32A(sample).y;
        if (measured == h) break;
        if (measured > h) {
            size -= 1;
            ++tall;
        } else {
            size += 1;
            ++shortResults;
        }
        if (tall >= 3 && shortResults >= 3) break;
    }
    // Centres the text in the row, less 3 pixels: a pitch of 18 and a size of 12 give 9 - 6 - 3 =
    // 0. It uses the pitch of this moment, so a later pitch change does not update it.
    textTop_ = pitchH_ / 2 - static_cast<std::int32_t>(RoundHalfEven(size)) / 2 - 3;
}

void UCList::SetPictureHdc(const Surface* iHdc, std::int32_t x, std::int32_t y, std::int32_t W,
                           std::int32_t h, std::int32_t iKazu, std::int32_t iMuki) {
    // Only the pointer is kept, so the caller owns the surface and must keep it alive while it is
    // set here.
    picHdc_ = iHdc;
    if (x >= 0) picLeft_ = x;
    if (y >= 0) picTop_ = y;
    if (W > 0) lineWidth_ = W;
    if (h > 0) {
        picRowHeight_ = h;
        // One height serves both, so text rows and picture rows stay in step.
        pitchH_ = h;
    }
    PicList.SetWidth(lineWidth_);
    // The bar covers the part of the surface that does not fit: 600 pixels in a viewport of 200
    // give 400.
    const int maximum = ScrollValue(std::int64_t{PicList.Width()} - PicLists.Width());
    settingRange_ = true;
    HSc.SetMax(maximum);
    HSc.SetMin(0);
    settingRange_ = false;
    HSc.SetValue(0);
    if (iKazu > 0) pictureKz_ = iKazu;
    if (iMuki > 0) pictureMuki_ = iMuki;
}

// --- Properties

void UCList::SetStartLine(std::int32_t value) {
    // An empty list ignores the value and notes no change, so a start line loaded before any lines
    // exist is dropped.
    if (lstCount <= 0) return;
    const int rows = pitchH_ > 0 ? PicList.Height() / pitchH_ : 0;
    value =
        static_cast<std::int32_t>(std::min<std::int64_t>(value, std::int64_t{lstCount} - rows + 1));
    startLine_ = std::max(value, 1);
    PropertyChanged("StartLine");
}

void UCList::SetPitchH(std::int32_t value) {
    // The clamped value is what gets saved: a stored 4 becomes 10.
    pitchH_ = std::max(value, 10);
    PropertyChanged("PitchH");
}

void UCList::SetPitchW(std::int32_t value) {
    pitchW_ = std::max(value, 2);
    PropertyChanged("PitchW");
}

void UCList::SetPitchX(std::int32_t value) {
    pitchX_ = std::max(value, 2);
    // Replaces the text top that SetCapSize worked out; whichever of the two runs last decides.
    textTop_ = pitchX_;
    PropertyChanged("PitchX");
}

void UCList::SetPictureKz(std::int32_t value) {
    pictureKz_ = value;
    PropertyChanged("PictureKz");
}

void UCList::SetBaseFontSize(std::int32_t value) {
    // Records the number and leaves PicList's font as it is, whereas SetCapSize sets both.
    baseFontSize_ = value;
    PropertyChanged("BaseFontSize");
}

void UCList::SetBaseBackColor(Color value) {
    baseBackColor_ = value;
    // The viewport holds nothing but its background: a redraw erases the lines with it.
    PicLists.SetBackColor(value);
    PicLists.Cls();
    PicList.SetBackColor(value);
    PropertyChanged("BaseBackColor");
}

void UCList::SetBaseForeColor(Color value) {
    baseForeColor_ = value;
    PicList.DrawingSurface::SetForeColor(value);
    PropertyChanged("BaseForeColor");
}

void UCList::SetUSESelect(bool value) {
    useSelect_ = value;
    PropertyChanged("UseSelect");
}

void UCList::SetUSEEdit(bool value) {
    useEdit_ = value;
    PropertyChanged("USEEdit");
}

void UCList::SetHscVisible(bool value) {
    hscVisible_ = value;
    PropertyChanged("HscVisible");
}

void UCList::SetVscVisible(bool value) {
    vscVisible_ = value;
    PropertyChanged("VscVisible");
}

}  // namespace bm
