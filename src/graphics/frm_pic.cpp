/*
 * Constructs the picture window and keeps it off the taskbar.
 */
#include "graphics/frm_pic.h"

#include <utility>

#include "platform/control_look.h"
#include "platform/window_system.h"

namespace bm {

frmPic::frmPic(WindowSystem& system) : frmPic(system, PictureStores()) {}

// The Window base is complete before panel_ takes *this as its parent.
frmPic::frmPic(WindowSystem& system, PictureStores stores)
    : Window(system, kBounds, kFaceColor),
      stores_(std::move(stores)),
      panel_(*this, system.GetBackend().DisplayModes()) {
    SetShowInTaskbar(false);
}

}  // namespace bm
