/*
 * Builds the colour ramp and the text lines of the ending. The palette is three GradColor ramps
 * joined end to end by VrMix, 33 colours in all.
 */
#include "screens/ending_palette.h"

#include <string>

namespace bm {

std::vector<Color> GradColor(int r1, int g1, int b1, int r2, int g2, int b2, int demMax) {
    // Integer division drops the remainder: 0 to 255 in 10 steps moves by 25, so the last colour
    // has 250. Zero steps give just the start colour.
    auto step = [demMax](int from, int to) { return demMax == 0 ? 0 : (to - from) / demMax; };
    const int stepR = step(r1, r2);
    const int stepG = step(g1, g2);
    const int stepB = step(b1, b2);
    std::vector<Color> colours;
    // Both ends count, so demMax 10 yields 11 colours.
    for (int i = 0; i <= demMax; ++i) {
        colours.push_back(Rgb(r1 + stepR * i, g1 + stepG * i, b1 + stepB * i));
    }
    return colours;
}

std::vector<Color> VrMix(const std::vector<Color>& first, const std::vector<Color>& second) {
    std::vector<Color> mixed = first;
    mixed.insert(mixed.end(), second.begin(), second.end());
    return mixed;
}

std::vector<Color> EndingPalette() {
    return VrMix(VrMix(GradColor(0, 255, 255, 0, 255, 0, 10), GradColor(0, 255, 0, 0, 0, 255, 10)),
                 GradColor(0, 0, 255, 0, 255, 255, 10));
}

std::vector<std::u16string> EndingLines(Language language) {
    // Line 0 stands above the text and stays empty.
    std::vector<std::u16string> lines{u""};
    // Takes 13 consecutive texts from Ending1 on, which land at indices 1 to 13.
    for (int i = 0; i < 13; ++i) lines.emplace_back(Text(Nth(TextId::Ending1, i), language));
    return lines;
}

}  // namespace bm
