#pragma once

#include <cstdint>
#include <string>

namespace bm {

// The one random generator of the game: SplitMix64 (Steele, Lea and Flood, 2014). Each draw adds
// the golden-ratio constant 0x9E3779B97F4A7C15 to a 64-bit state and mixes the result; the top
// 53 bits give a number in [0, 1). Written out here, not taken from <random>, so that a level
// number gives the same board with every compiler and standard library.
class RandomGenerator {
  public:
    RandomGenerator() { Restart(); }

    // Back to the fixed initial state.
    void Restart();
    // Mixes a number into the state; after Restart, the sequence depends only on n.
    void Seed(std::int32_t n);
    // A number in [0, 1).
    double Draw();

  private:
    std::uint64_t NextBits();

    std::uint64_t state_ = 0;
};

// 1 to n: the whole part of draw x n, plus 1.
int RandomUpTo(RandomGenerator& random, int n);
// 0 to n: the whole part of draw x (n + 1).
int RandomIndex(RandomGenerator& random, int n);
// True with p percent: r = 1 + whole part of draw x 1000, true when (p x r) mod 100 < p.
bool ChancePercent(RandomGenerator& random, int p);
// The verdict of ChancePercent for the roll r (1 to 1000).
bool ChanceForRoll(int p, int r);
// k different column numbers from 0 to max in the order drawn, each with two digits, joined by
// ",": "03,00,04". k is capped at max + 1 so that the search for a free column always ends.
std::u16string DistinctColumns(RandomGenerator& random, int max, int k);

}  // namespace bm
