#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/board_drawing.h"
#include "game/game_state.h"
#include "platform/raster/surface.h"
#include "records/progress.h"
#include "text/texts.h"
#include "text/uc_font.h"

namespace bm {

// A number right-aligned in three character cells: four spaces and the decimal digits, cut to
// the last three characters (so 1234 shows as 234).
std::u16string NumberField(std::int64_t number);

// The first line: level, plays, clears and best score of the current level, with colour codes.
std::u16string ScoreLine1(const Progress& progress, Language language);
// The second line: blocks left and score, under the clears and the best score.
std::u16string ScoreLine2(const Position& position, Language language);

// Both lines on black, in glyphs of 24 x 24 pixels.
void DrawScoreBar(Surface& bar, UCFont& font, const Progress& progress, const Position& position,
                  Language language);

// The bar's two lines, ScoreLine1 and ScoreLine2.
using ScoreBarLines = std::array<std::u16string, 2>;
ScoreBarLines ScoreBarText(const Progress& progress, const Position& position, Language language);

// Draws anew, each on its own black strip, the lines of `now` that differ from `shown`, then sets
// `shown` to `now`: a bar that showed `shown` then shows what DrawScoreBar draws, and an undo,
// which changes the second line alone, draws half the glyphs. Returns the rows drawn, across the
// whole bar; empty when no line changed.
RedrawnArea RedrawScoreBar(Surface& bar, UCFont& font, const ScoreBarLines& now,
                           ScoreBarLines& shown);

}  // namespace bm
