// Drawing the lines, the selection frame, the layout and the two scroll bars.
#include <algorithm>
#include <string>

#include "controls/list/line_codes.h"
#include "controls/list/uclist.h"
#include "platform/raster/raster.h"
#include "util/cp932.h"

namespace bm {

void UCList::iRefresh() {
    if (lstCount < 1) ShpWaku.SetVisible(false);
    // The viewport's image holds nothing but its background colour, so it is never made.
    PicLists.ComposeImage(PicList.Image(), {0, 0}, {0, 0, PicLists.Width(), PicLists.Height()});
    if (startLine_ < 1) startLine_ = 1;
    // A list without lines has nothing to bring the view and the selection back to: they stay
    // for the lines a rebuild adds.
    const bool hasLines = lstCount >= 1;
    const std::int32_t keep = (pitchH_ > 0 ? Height() / pitchH_ : 0) - 2;
    if (hasLines && keep >= lstCount - startLine_) {
        startLine_ = std::max(lstCount - keep, 1);
        if (selLine_ > lstCount) selLine_ = lstCount;
    }
    FollowStartLine();
    std::int32_t lastShown = startLine_ - 1;
    for (std::int32_t i = startLine_, k = 0; i <= lstCount; ++i, ++k) {
        std::u16string& line = Slot(i);
        if (line == u"$Del") line.clear();
        if (k * pitchH_ > PicList.Height()) break;
        DrawLine(line, k);
        lastShown = i;
        if (i == selLine_) {
            SetWaku(i);
            lstIndex = i;
        }
        if (textTop_ + (k + 1) * pitchH_ > PicLists.Height()) break;
    }
    if (hasLines && selLine_ > lstCount) {
        lstIndex = lstCount;
        SetWaku(lstCount);
    }
    // The frame marks its line: while the line is scrolled out of view, a frame left at its
    // place would mark another one. An empty list keeps the frame where it was.
    const bool selectionShown = selLine_ >= startLine_ && selLine_ <= lastShown;
    ShpWaku.SetVisible(useSelect_ && lstCount >= 0 && (!hasLines || selectionShown));
    ShowBars();
    // One recomposition of the viewport shows the line surface within it.
    PicLists.Refresh();
    shown_ = CurrentView();
}

UCList::ShownView UCList::CurrentView() const {
    return {.lstCount = lstCount,
            .lstIndex = lstIndex,
            .selLine = selLine_,
            .startLine = startLine_,
            .storeRevision = storeRevision_,
            .pitchH = pitchH_,
            .pitchW = pitchW_,
            .pitchX = pitchX_,
            .textTop = textTop_,
            .lineWidth = lineWidth_,
            .palette = defColor_,
            .picHdc = picHdc_,
            .picLeft = picLeft_,
            .picTop = picTop_,
            .picRowHeight = picRowHeight_,
            .baseForeColor = baseForeColor_,
            .textColor = PicList.ForeColor(),
            .backColor = PicLists.BackColor(),
            .font = PicList.Font().Attributes(),
            .useSelect = useSelect_,
            .hscVisible = hscVisible_,
            .vscVisible = vscVisible_,
            .control = Bounds(),
            .viewport = PicLists.Bounds(),
            .surface = PicList.Bounds(),
            .frame = ShpWaku.Bounds(),
            .vBar = VSc.Bounds(),
            .hBar = HSc.Bounds(),
            .frameShown = ShpWaku.Visible(),
            .vBarShown = VSc.Visible(),
            .hBarShown = HSc.Visible(),
            .vMin = VSc.Min(),
            .vMax = VSc.Max(),
            .vValue = VSc.Value(),
            .hMin = HSc.Min(),
            .hMax = HSc.Max(),
            .hValue = HSc.Value()};
}

// A redraw from the state the last one left draws the same pixels: it is left out.
void UCList::RefreshIfChanged() {
    if (shown_ != CurrentView()) iRefresh();
}

// Row k: the background picture row, then the text one character at a time on the byte grid.
void UCList::DrawLine(const std::u16string& line, int row) {
    PicList.DrawingSurface::SetForeColor(baseForeColor_);
    if (picHdc_) {
        const int r = static_cast<int>(PictureRow(line));
        BitBlt(PicList.Image(), 0, row * pitchH_, lineWidth_, picRowHeight_, *picHdc_, picLeft_,
               picTop_ + r * picRowHeight_);
    }
    const int y = textTop_ + row * pitchH_;
    int cell = 0;
    for (std::size_t at = 0; at < line.size();) {
        switch (CodeAt(line, at)) {
            case LineCode::Hide:
                return;
            case LineCode::Color: {
                // A number outside the palette leaves the colour as it is.
                const std::int64_t entry = ColorNumber(line, at);
                if (entry >= 0 && entry < kPaletteSize)
                    PicList.DrawingSurface::SetForeColor(
                        defColor_[static_cast<std::size_t>(entry)]);
                at += kCodeLength;
                continue;
            }
            case LineCode::Picture:
                at += kCodeLength;
                continue;
            case LineCode::None:
                break;
        }
        const std::string bytes = ToCp932(std::u16string_view(line).substr(at, 1));
        PicList.TextOutA(pitchX_ + cell * pitchW_, y, bytes);
        cell += static_cast<int>(bytes.size());
        ++at;
    }
}

std::int32_t UCList::WholeRows() const {
    return pitchH_ > 0 ? std::max((Height() - pitchW_) / pitchH_, 1) : 1;
}

void UCList::BringIntoView(std::int32_t n) {
    if (n < startLine_)
        SetStartLine(n);
    else if (n >= startLine_ + WholeRows())
        SetStartLine(n - WholeRows() + 1);
}

void UCList::ShowLine(std::int32_t n) {
    BringIntoView(n);
    iRefresh();
}

void UCList::SetWaku(std::int32_t n) {
    ShpWaku.Move(0, n * pitchH_ + pitchW_ - startLine_ * pitchH_, PicList.Width(), pitchH_);
    selLine_ = n;
    if (lstCount > 0 && useSelect_) ShpWaku.SetVisible(true);
}

// The bars stand over the viewport's right and bottom edges when asked for and needed.
// Each bar goes straight to its final visibility: hiding it first and showing it again would
// only redraw it twice.
void UCList::ShowBars() {
    PicList.SetHeight(PicLists.Height());
    const bool vertical = vscVisible_ && VSc.Max() != VSc.Min();
    if (vertical) {
        VSc.Move(PicLists.Width() - VSc.Width(), 0, VSc.Width(), VSc.Height());
        VSc.ZOrder(ZPosition::Front);
    }
    VSc.SetVisible(vertical);
    const bool horizontal = hscVisible_ && HSc.Max() != HSc.Min();
    if (horizontal) {
        HSc.Move(0, PicLists.Height(), PicList.Width() - VSc.Width(), HSc.Height());
        HSc.ZOrder(ZPosition::Front);
    }
    HSc.SetVisible(horizontal);
}

void UCList::Layout() {
    if (VSc.Visible()) VSc.Move(VSc.Left(), 0, kScrollBarThickness, VSc.Height());
    if (HSc.Visible()) HSc.Move(0, HSc.Top(), HSc.Width(), kScrollBarThickness);
    PicLists.Move(0, 0, Width(), Height());
    lineWidth_ = PicLists.Width();
    PicList.Move(0, 0, lineWidth_, PicLists.Height());
    VSc.Move(PicLists.Width(), VSc.Top(), VSc.Width(), PicLists.Height());
}

// The bar's position p shows line p - 1 at the top (1 and 2 both show line 1). A view moved
// without the bar (a drag at an edge, the pull-back at the end, a rebuild) moves the thumb with
// it, silently, so the next step of the bar starts from the lines on screen.
void UCList::FollowStartLine() {
    int position = VSc.Value();
    if (startLine_ >= 2)
        position = startLine_ + 1;
    else if (position > 2)
        position = 1;
    settingRange_ = true;
    VSc.SetValue(position);
    settingRange_ = false;
}

void UCList::OnVerticalScroll() {
    if (settingRange_) return;
    SetStartLine(VSc.Value() - 1);
    iRefresh();
}

void UCList::OnHorizontalScroll() {
    if (settingRange_) return;
    PicList.SetLeft(-HSc.Value());
}

}  // namespace bm
