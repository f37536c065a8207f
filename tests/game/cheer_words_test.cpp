// The praise of a clear: one word from each list, drawn in list order from the game's generator.
#include "game/cheer_words.h"

#include <gtest/gtest.h>

#include <map>

namespace bm {
namespace {

struct ListRun {
    TextId first;
    int size;  // how many words PickCheerWords draws from: 21, 6 and 3
};

TEST(CheerWords, EachWordComesFromItsListAndEveryEntryComesUp) {
    // Entry i bounds words[i] below, so these must stand in the order PickCheerWords returns its
    // words.
    const ListRun lists[] = {{TextId::Cheer1_0, 21}, {TextId::Cheer2_0, 6}, {TextId::Cheer3_0, 3}};
    std::map<TextId, int> drawn;
    for (int level = 1; level <= 300; ++level) {
        // A fresh generator seeded with the level keeps one level's choice from depending on the
        // levels before it.
        RandomGenerator random;
        random.Seed(level);
        const CheerWordChoice words = PickCheerWords(random);
        for (std::size_t i = 0; i < words.size(); ++i) {
            // Counted from the list's first id, so a list's ids must be consecutive: in the second
            // list 0 to 5 pass, 6 fails.
            const int offset = static_cast<int>(words[i]) - static_cast<int>(lists[i].first);
            EXPECT_GE(offset, 0) << "level " << level << ", list " << i + 1;
            EXPECT_LT(offset, lists[i].size) << "level " << level << ", list " << i + 1;
            ++drawn[words[i]];
        }
    }
    for (const ListRun& list : lists) {
        // An id never drawn has no entry in the map; operator[] then adds a zero, which fails the
        // check.
        for (int n = 0; n < list.size; ++n) {
            EXPECT_GT(drawn[Nth(list.first, n)], 0)
                << "never drawn: " << TextName(Nth(list.first, n));
        }
    }
}

TEST(CheerWords, TheTwinOfTheFirstListIsTheSameWordInEveryLanguage) {
    for (const Language language : {Language::Japanese, Language::English}) {
        EXPECT_EQ(Text(TextId::Cheer1_4, language), Text(TextId::Cheer1_7, language));
    }
    // The twins could change together and still be equal, so the word itself is fixed here.
    EXPECT_EQ(Text(TextId::Cheer1_4, Language::Japanese), u"ビックリ!");
}

}  // namespace
}  // namespace bm
