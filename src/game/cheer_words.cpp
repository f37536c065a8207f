#include "game/cheer_words.h"

namespace bm {
namespace {

// A praise list: a run of the text table. "ビックリ!" stands twice in the first list, so it comes
// up twice as often.
struct CheerList {
    TextId first;
    int size;
};
constexpr CheerList kCheerWords1{TextId::Cheer1_0, 21};
constexpr CheerList kCheerWords2{TextId::Cheer2_0, 6};
constexpr CheerList kCheerWords3{TextId::Cheer3_0, 3};

TextId Pick(RandomGenerator& random, CheerList list) {
    return Nth(list.first, RandomIndex(random, list.size - 1));
}

}  // namespace

CheerWordChoice PickCheerWords(RandomGenerator& random) {
    // Drawn one after another, in list order.
    const TextId first = Pick(random, kCheerWords1);
    const TextId second = Pick(random, kCheerWords2);
    const TextId third = Pick(random, kCheerWords3);
    return {first, second, third};
}

}  // namespace bm
