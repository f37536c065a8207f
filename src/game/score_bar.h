#pragma once

#include <cstdint>
#include <string>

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

}  // namespace bm
