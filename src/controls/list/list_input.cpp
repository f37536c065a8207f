// The pointer and the keys: a press selects and reports a line, a long press drags it, a double
// click is reported, and the arrow, Insert and Delete keys move the selection and edit the list.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "controls/list/uclist.h"
#include "platform/raster/raster.h"
#include "platform/window_system.h"
#include "util/cp932.h"
#include "util/numbers.h"

namespace bm {
namespace {

// Distance from the edges at which a drag scrolls, and by which a drop is counted higher.
constexpr int kDragMargin = 6;

// The list's handlers end here: a store error (a host that changed the list under a drag, or
// wrote lstIndex out of the store) stops that one handling and goes no further.
template <class F>
void Handled(F&& handle) {
    try {
        handle();
    } catch (const std::out_of_range&) {
    } catch (const std::overflow_error&) {
    }
}

}  // namespace

void UCList::ConnectInput() {
    SetKeyPreview(true);
    PicList.Events().MouseDown.Connect(
        [this](const MouseArgs& args) { Handled([&] { OnPress(args); }); });
    PicList.Events().DblClick.Connect([this] { DoubleClick.Raise(lstIndex); });
    PicList.Events().DragOver.Connect(
        [this](const DragArgs& args) { Handled([&] { OnDragOver(args); }); });
    PicList.Events().DragDrop.Connect(
        [this](const DragArgs& args) { Handled([&] { OnDrop(args); }); });
    Events().KeyDown.Connect([this](KeyArgs& args) { Handled([&] { OnKey(args); }); });
    Events().MouseWheel.Connect([this](const WheelArgs& args) { OnWheel(args); });
}

void UCList::OnPress(const MouseArgs& args) {
    // A double click is about the line its first press selected, even when the second press
    // lands on the next row; the second press is no press of its own.
    if (args.secondOfDouble) return;
    const std::int32_t row = pitchH_ > 0 ? args.y / pitchH_ : 0;
    if (row + startLine_ > lstCount) return;
    SetWaku(row + startLine_);
    lstIndex = selLine_;
    const bool longPress = WaitForLongPress();
    if (!longPress || !useEdit_) {
        std::int16_t button = static_cast<std::int16_t>(args.button);
        std::int32_t line = lstIndex;
        KeyDown.Raise(button, line);
        return;
    }
    if (useSelect_) StartDrag();
}

// Polls the pointer buttons without yielding to the window: true when one is still held after
// the long-press time.
bool UCList::WaitForLongPress() {
    WindowSystem& system = System();
    const std::int64_t t0 = system.Milliseconds();
    for (;;) {
        const bool held =
            system.GetAsyncKeyState(1) || system.GetAsyncKeyState(2) || system.GetAsyncKeyState(4);
        if (!held) return false;
        if (system.Milliseconds() - t0 > kLongPressMs) return true;
    }
}

void UCList::StartDrag() {
    imgDrag.SetVisible(false);
    imgDrag.Move(ShpWaku.Width() / 2, ShpWaku.Top() + ShpWaku.Height() / 2, 1, 1);
    PicDrag.Move(ShpWaku.Left(), ShpWaku.Top(), ShpWaku.Width(), ShpWaku.Height());
    BitBlt(PicDrag.Image(), 0, 0, ShpWaku.Width(), ShpWaku.Height(), PicList.Image(),
           ShpWaku.Left(), ShpWaku.Top());
    PicDrag.SetVisible(true);
    PicDrag.Refresh();
    imgDrag.BeginDrag();
    imgDrag.SetTag(FromUtf8(std::to_string(lstIndex)));
}

void UCList::EndDragging() {
    PicDrag.SetVisible(false);
    imgDrag.SetTag(u"-1");
    imgDrag.EndDrag();
}

void UCList::OnDragOver(const DragArgs& args) {
    if (args.state == DragState::Leave) return EndDragging();
    if (args.y > Height() - kDragMargin) {
        SetStartLine(startLine_ + 1);
        iRefresh();
    }
    if (args.y < kDragMargin) {
        SetStartLine(startLine_ - 1);
        iRefresh();
    }
    PicDrag.Move(2, args.y - PicDrag.Height() / 2 + 2, PicDrag.Width(), PicDrag.Height());
}

void UCList::OnDrop(const DragArgs& args) {
    std::int32_t row = pitchH_ > 0 ? (args.y - kDragMargin) / pitchH_ : 0;
    const std::int64_t from = LeadingNumber(imgDrag.Tag());
    if (from == -1) return;
    // Whatever happens to the line, the drag is over.
    struct Finish {
        UCList& list;
        ~Finish() {
            list.PicDrag.SetVisible(false);
            list.imgDrag.SetTag(u"-1");
        }
    } finish{*this};
    if (row + startLine_ >= lstCount) row = lstCount - startLine_ + 1;
    std::u16string text = GetListALL(static_cast<std::int32_t>(from));
    SetWaku(row + startLine_);
    lstIndex = selLine_;
    iDelItem(static_cast<std::int32_t>(from));
    iAddItem(std::move(text), lstIndex > lstCount ? -1 : lstIndex);
    iRefresh();
}

// --- Keys

void UCList::OnKey(KeyArgs& args) {
    UcKeyDown(args.keyCode, args.shift);
}

void UCList::UcKeyDown(int KeyCode, int Shift) {
    const bool editing = useEdit_ && useSelect_ && lstIndex != -1;
    switch (KeyCode) {
        case key::kDelete:
            if (!editing) return;
            iDelItem(lstIndex);
            return iRefresh();
        case key::kInsert:
            if (!editing) return;
            iAddItem(u"", lstIndex);
            return iRefresh();
        case key::kUp:
            return KeyUp();
        case key::kDown:
            return KeyDownArrow(Shift);
        // A page keeps one line of the last view in the next.
        case key::kPageUp:
            return JumpTo(selLine_ - (WholeRows() - 1), startLine_ - (WholeRows() - 1));
        case key::kPageDown:
            return JumpTo(selLine_ + (WholeRows() - 1), startLine_ + (WholeRows() - 1));
        case key::kHome:
            return JumpTo(1, 1);
        case key::kEnd:
            return JumpTo(lstCount, lstCount);
        default:
            return;
    }
}

void UCList::RaiseArrowKey() {
    std::int16_t button = 3;
    std::int32_t line = selLine_;
    KeyDown.Raise(button, line);
}

void UCList::KeyUp() {
    if (VSc.Value() > 1) {
        --selLine_;
        VSc.SetValue(VSc.Value() - 1);
        return RaiseArrowKey();
    }
    if (selLine_ < 2) return iRefresh();
    --selLine_;
    RaiseArrowKey();
    iRefresh();
}

void UCList::KeyDownArrow(int shift) {
    const int step = shift + 1;
    const bool scrolls = VSc.Value() < VSc.Max();
    if (scrolls) {
        selLine_ += step;
        VSc.SetValue(std::min(VSc.Value() + step, VSc.Max()));
    } else if (selLine_ < lstCount) {
        selLine_ += step;
    }
    RaiseArrowKey();
    // The scroll handling has just redrawn: only a change made by a KeyDown handler needs
    // another redraw.
    if (scrolls)
        RefreshIfChanged();
    else
        iRefresh();
}

void UCList::JumpTo(std::int32_t line, std::int32_t top) {
    if (lstCount < 1) return;
    selLine_ = std::clamp(line, 1, lstCount);
    SetStartLine(top);
    BringIntoView(selLine_);
    RaiseArrowKey();
    iRefresh();
}

// The wheel scrolls the view as the bar does; the selection stays.
void UCList::OnWheel(const WheelArgs& args) {
    SetStartLine(startLine_ - args.notches * kWheelLines);
    iRefresh();
}

}  // namespace bm
