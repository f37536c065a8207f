#include "screens/ending_palette.h"

#include <string>

#include "util/field.h"

namespace bm {

std::vector<Color> GradColor(int r1, int g1, int b1, int r2, int g2, int b2, int demMax) {
    auto step = [demMax](int from, int to) { return demMax == 0 ? 0 : (to - from) / demMax; };
    const int stepR = step(r1, r2);
    const int stepG = step(g1, g2);
    const int stepB = step(b1, b2);
    std::vector<Color> colours;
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

std::vector<std::u16string> EndingLines() {
    static constexpr std::u16string_view kText =
        u",おめでとう "
        u"ついに全面クリア,よくやった　お疲れ様でした,粘り、耐え、努力、落ち着き、観察力"
        u",君は、このゲームで様々な力を得たはずだ,この経験を生かし、今後の人生に役立てよう!"
        u",そして、ありがとう、ありがとう、ありがとう,このゲームは、君によって、命を得た,"
        u"・・・・・・"
        u",というわけで・・・・,あと、499ステージ追加しよう,・・・・・・,"
        u"もう、エンディングは、出ない"
        u",ごめんね";
    std::vector<std::u16string> lines;
    for (int i = 1; i <= 14; ++i) lines.push_back(FieldOf(kText, i, u","));
    return lines;
}

}  // namespace bm
