#pragma once

#include <string>
#include <vector>

namespace bm {

// The layout text of a level split at "/": one entry per column from the left, each a string of
// digits listing the column's blocks from the bottom row upward. Levels 1 to 17 have 4 or 5
// entries; any other level has two empty entries, which marks a generated level.
std::vector<std::u16string> LevelLayout(int level);

// True when the layout describes a level from the catalogue.
inline bool IsCatalogueLayout(const std::vector<std::u16string>& layout) {
    return layout.size() >= 4;
}

// Which block sheet a level uses: 1 for multiples of 5, else 2 from level 500 on, else 0.
int BlockSetFor(int level);

}  // namespace bm
