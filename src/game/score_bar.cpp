/*
 * Composes the two text lines of the score bar and paints them, each in its own strip. The first
 * line comes from the current level's record, the second from the position on the board.
 * DrawScoreBar paints everything, while RedrawScoreBar compares with the lines last shown and
 * repaints only those that differ.
 */
#include "game/score_bar.h"

#include <string>

#include "platform/raster/raster.h"
#include "util/cp932.h"

namespace bm {

// Right-aligned in three characters, so the texts after it stay in place: 7 gives two blanks and
// 7.
std::u16string NumberField(std::int64_t number) {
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

namespace {

// The glyphs are 24 x 24 pixels, set one beside the other; each line keeps to its strip.
constexpr int kGlyphSize = 24;

void WriteLine(Surface& bar, UCFont& font, const std::u16string& line, int index) {
    font.FontWrite(bar, line, 0, kGlyphSize * index, 0.5f, 0.5f, kGlyphSize);
}

}  // namespace

void DrawScoreBar(Surface& bar, UCFont& font, const Progress& progress, const Position& position,
                  Language language) {
    bar.Fill(kBlack);
    const ScoreBarLines lines = ScoreBarText(progress, position, language);
    for (int index = 0; index < 2; ++index) WriteLine(bar, font, lines[index], index);
}

ScoreBarLines ScoreBarText(const Progress& progress, const Position& position, Language language) {
    return {ScoreLine1(progress, language), ScoreLine2(position, language)};
}

RedrawnArea RedrawScoreBar(Surface& bar, UCFont& font, const ScoreBarLines& now,
                           ScoreBarLines& shown) {
    RedrawnArea drawn;
    for (int index = 0; index < 2; ++index) {
        if (now[index] == shown[index]) continue;
        // Clears the full width first, so that nothing of the old line remains.
        FillBox(bar, 0, kGlyphSize * index, bar.Width(), kGlyphSize, kBlack);
        WriteLine(bar, font, now[index], index);
        // Only the first line drawn sets the top: both lines give 0 to 48, the second alone 24 to
        // 48.
        if (drawn.Empty()) drawn.top = kGlyphSize * index;
        drawn.right = bar.Width();
        drawn.bottom = kGlyphSize * (index + 1);
    }
    // The next call compares against these lines.
    shown = now;
    return drawn;
}

}  // namespace bm
