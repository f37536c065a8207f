/*
 * Produces the game's repeatable random values. Restart and Seed set the 64-bit state, NextBits
 * moves it on, and Draw turns the bits into a fraction that the free functions scale to their
 * ranges. Callers share one state, so the order of calls decides the results.
 */
#include "util/random.h"

#include <algorithm>
#include <vector>

namespace bm {
namespace {

constexpr std::uint64_t kInitialState = 0x2545F4914F6CDD1DULL;
constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ULL;

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::u16string TwoDigits(int n) {
    return {static_cast<char16_t>(u'0' + n / 10 % 10), static_cast<char16_t>(u'0' + n % 10)};
}

}  // namespace

void RandomGenerator::Restart() {
    state_ = kInitialState;
}

void RandomGenerator::Seed(std::int32_t n) {
    // The unsigned cast keeps a negative n from being sign-extended: -1 multiplies as 4294967295.
    state_ = Mix(state_ ^ (kGolden * static_cast<std::uint32_t>(n)));
}

std::uint64_t RandomGenerator::NextBits() {
    state_ += kGolden;
    return Mix(state_);
}

double RandomGenerator::Draw() {
    // Dropping 11 bits leaves 53, which a double holds exactly, so the result cannot round up to
    // 1.
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

int RandomUpTo(RandomGenerator& random, int n) {
    return static_cast<int>(random.Draw() * n) + 1;
}

int RandomIndex(RandomGenerator& random, int n) {
    return static_cast<int>(random.Draw() * (n + 1));
}

bool ChancePercent(RandomGenerator& random, int p) {
    return ChanceForRoll(p, static_cast<int>(random.Draw() * 1000) + 1);
}

bool ChanceForRoll(int p, int r) {
    // For p = 30 the remainders run evenly through 0, 10 to 90, so three rolls in ten pass.
    return (p * r) % 100 < p;
}

std::u16string DistinctColumns(RandomGenerator& random, int max, int k) {
    k = std::min(k, max + 1);
    std::vector<int> taken;
    std::u16string text;
    while (static_cast<int>(taken.size()) < k) {
        const int column = static_cast<int>(random.Draw() * (max + 1));
        if (std::find(taken.begin(), taken.end(), column) != taken.end()) continue;
        if (!taken.empty()) text += u',';
        text += TwoDigits(column);
        taken.push_back(column);
    }
    return text;
}

}  // namespace bm
