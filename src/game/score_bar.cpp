#include "game/score_bar.h"

#include <string>

#include "util/cp932.h"

namespace bm {

std::u16string NumberField(std::int64_t number) {
    const std::u16string text = u"    " + FromUtf8(std::to_string(number));
    return text.substr(text.size() - 3);
}

std::u16string ScoreLine1(const Progress& progress) {
    const LevelRecord& record = progress.CurrentRecord();
    return u"レベル:Ⅱ" + NumberField(progress.CurrentLevel) + u"Σ　挑戦回数:Ⅴ" +
           NumberField(record.PlayCount) + u"Σ  クリア数:Ⅳ" + NumberField(record.ClearCount) +
           u"Σ　記録:Ⅲ" + NumberField(record.BestScore);
}

std::u16string ScoreLine2(const Position& position) {
    return u"　　　　　　　　　　　　　　　　 Σブロック数:Ⅵ" + NumberField(position.BlocksLeft) +
           u" Σ得点:Ⅵ" + NumberField(position.Score);
}

void DrawScoreBar(Surface& bar, UCFont& font, const Progress& progress, const Position& position) {
    bar.Fill(kBlack);
    font.FontWrite(bar, ScoreLine1(progress), 0, 0, 0.5f, 0.5f, 24);
    font.FontWrite(bar, ScoreLine2(position), 0, 24, 0.5f, 0.5f, 24);
}

}  // namespace bm
