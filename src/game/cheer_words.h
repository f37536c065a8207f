#pragma once

#include <array>

#include "text/texts.h"
#include "util/random.h"

namespace bm {

// One word from each of the three praise lists, in display order, by meaning: the view shows
// them in the player's language.
using CheerWordChoice = std::array<TextId, 3>;

// Draws the three words of a clear from the game's random generator, list 1 first. The lists
// have the same lengths in every language, so the draws (and every later level) are the same.
CheerWordChoice PickCheerWords(RandomGenerator& random);

}  // namespace bm
