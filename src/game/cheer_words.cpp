#include "game/cheer_words.h"

#include <span>

namespace bm {
namespace {

// "ビックリ!" stands twice in the first list, so it comes up twice as often.
constexpr std::array<std::u16string_view, 21> kCheerWords1 = {
    u"おっ",      u"わぉ",     u"すごい",  u"げっ",   u"ビックリ!", u"ぐふ",     u"なかなか",
    u"ビックリ!", u"ところで", u"おぉっ!", u"うーん", u"おー!",     u"まじ!?",   u"ほぉー",
    u"えらい!",   u"日本一!",  u"おっと",  u"うわぁ", u"いいねぇ",  u"やるねぇ", u"やるぅ",
};
constexpr std::array<std::u16string_view, 6> kCheerWords2 = {
    u"みごと", u"すばらしい", u"信じられません", u"やりました", u"なんと", u"おめでとう",
};
constexpr std::array<std::u16string_view, 3> kCheerWords3 = {
    u"クリアです",
    u"クリアだ!",
    u"次の面へ!",
};

std::u16string_view Pick(RandomGenerator& random, std::span<const std::u16string_view> words) {
    return words[RandomIndex(random, static_cast<int>(words.size()) - 1)];
}

}  // namespace

CheerWordChoice PickCheerWords(RandomGenerator& random) {
    // Drawn one after another, in list order.
    const std::u16string_view first = Pick(random, kCheerWords1);
    const std::u16string_view second = Pick(random, kCheerWords2);
    const std::u16string_view third = Pick(random, kCheerWords3);
    return {first, second, third};
}

}  // namespace bm
