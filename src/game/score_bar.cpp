/*
 * Formats the level's record and the position in play as two lines of text and draws them on the
 * score bar. Each number takes a fixed width, so the labels keep their places as values change.
 */
#include "game/score_bar.h"

#include <string>

#include "util/cp932.h"

namespace bm {

std::u16string NumberField(std::int64_t number) {
    // The padding makes the text at least five characters long, so the cut below always has three
    // to take: 7 becomes two spaces and a 7.
    const std::u16string text = u"    " + FromUtf8(std::to_string(number));
    return text.substr(text.size() - 3);
}

std::u16string ScoreLine1(const Progress& progress, Language language) {
    const LevelRecord& record = progress.CurrentRecord();
    const auto text = [language](TextId id) { return std::u16string(Text(id, language)); };
    return text(TextId::ScoreLevel) + NumberField(progress.CurrentLevel) +
           text(TextId::ScorePlays) + NumberField(record.PlayCount) + text(TextId::ScoreClears) +
           NumberField(record.ClearCount) + text(TextId::ScoreBest) + NumberField(record.BestScore);
}

std::u16string ScoreLine2(const Position& position, Language language) {
    return std::u16string(Text(TextId::ScoreBlocksLeft, language)) +
           NumberField(position.BlocksLeft) + std::u16string(Text(TextId::ScoreScore, language)) +
           NumberField(position.Score);
}

void DrawScoreBar(Surface& bar, UCFont& font, const Progress& progress, const Position& position,
                  Language language) {
    // Wipes the earlier text, which the new glyphs might not cover.
    bar.Fill(kBlack);
    font.FontWrite(bar, ScoreLine1(progress, language), 0, 0, 0.5f, 0.5f, 24);
    // Starts at y = 24, directly below the first line's 24-pixel glyphs.
    font.FontWrite(bar, ScoreLine2(position, language), 0, 24, 0.5f, 0.5f, 24);
}

}  // namespace bm
