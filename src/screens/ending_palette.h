#pragma once

#include <string>
#include <vector>

#include "platform/raster/surface.h"
#include "text/texts.h"

namespace bm {

// DemMax + 1 colours from the start colour towards the end colour. Each component steps by
// (end - start) div DemMax, truncated toward zero, so the last colour may fall short of the end.
std::vector<Color> GradColor(int r1, int g1, int b1, int r2, int g2, int b2, int demMax = 10);

// The elements of first followed by those of second.
std::vector<Color> VrMix(const std::vector<Color>& first, const std::vector<Color>& second);

// The ending screen's 33 colours: cyan to green, green to blue, blue to cyan.
std::vector<Color> EndingPalette();

// The ending screen's line texts: entry 0 is empty, entries 1 to 13 the congratulation.
std::vector<std::u16string> EndingLines(Language language);

}  // namespace bm
