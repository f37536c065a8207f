#pragma once

#include <string>
#include <vector>

#include "controls/list/uclist.h"
#include "platform/headless/box_font_engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace bm::testing {

// A headless window holding one list where the records screen puts it: (8, 32), 384 x 560.
struct ListRig {
    BoxFontEngine fonts;
    HeadlessBackend backend{fonts};
    WindowSystem system{backend};
    Window window{system, {0, 0, 400, 600}};
    UCList list{window, {8, 32, 384, 560}};

    ListRig() {
        window.Show();
        list.PlaceFresh();
    }

    // Lines 1..lstCount as stored.
    std::vector<std::u16string> Stored() const {
        std::vector<std::u16string> lines;
        for (int i = 1; i <= list.lstCount; ++i) lines.push_back(list.GetListALL(i));
        return lines;
    }

    void Fill(const std::vector<std::u16string>& lines) {
        list.iClear();
        for (const auto& line : lines) list.iAddItem(line);
    }
};

}  // namespace bm::testing
