#pragma once

#include <array>
#include <string_view>

#include "util/random.h"

namespace bm {

// One word from each of the three praise lists, in display order.
using CheerWordChoice = std::array<std::u16string_view, 3>;

// Draws the three words of a clear from the game's random generator, list 1 first.
CheerWordChoice PickCheerWords(RandomGenerator& random);

}  // namespace bm
