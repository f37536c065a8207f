/*
 * Turns a level number into layout columns and a block sheet. Levels 1 to 17 index a table of
 * fixed texts; any other number, zero and negatives included, falls back to a lone separator, so
 * callers can tell the two kinds apart by the number of entries. Both lookups depend on the level
 * alone.
 */
#include "game/catalogue.h"

#include <array>
#include <string_view>

namespace bm {
namespace {

constexpr std::array<std::u16string_view, 17> kLayouts = {
    u"41/33521/32543/2452/4431",
    u"637531/375271/531241/611547",
    u"165127/432156/563412/432156/165127",
    u"524651/4142531/4131372/7316712/7536751",
    u"752274/1575224/15225224/152254/752274",
    u"52364342/17326432/52165432/53176532/12754753",
    u"3641348/38641384/314218214/1421628214/84162",
    u"522641579/7112483597/471265713/4262381618/55683161",
    u"53579235/55693226/55784263/2783443/34684435",
    u"26256643/8626426643/83642543/68235254/6235664",
    u"16141236/63154213/163152136/54213/141236",
    u"16451251/16451321/65343416/1763114/175312516",
    u"6795668432/6743962685/4726373256/224877463/2548644327",
    u"861931518/86231645/173654/92741645/962941518",
    u"734123247/16492247/7169267/16492262/734123262",
    u"261325128/659314827/67193452/273428572/73169342",
    u"349256871/456872189/361873218/491875321/392753219",
};

// A level outside the catalogue: two empty parts.
constexpr std::u16string_view kGeneratedLayout = u"/";

std::vector<std::u16string> Split(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string> parts;
    for (;;) {
        const std::size_t end = text.find(separator);
        parts.emplace_back(text.substr(0, end));
        // The piece after the last separator is kept even when empty: "/" gives two empty strings,
        // and a text without a separator comes back as one entry.
        if (end == std::u16string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

std::vector<std::u16string> LevelLayout(int level) {
    const bool inCatalogue = level >= 1 && level <= static_cast<int>(kLayouts.size());
    return Split(inCatalogue ? kLayouts[level - 1] : kGeneratedLayout, u'/');
}

int BlockSetFor(int level) {
    // Tested before the limit below, so level 500 gets 1 and level 501 gets 2.
    if (level % 5 == 0) return 1;
    if (level >= 500) return 2;
    return 0;
}

}  // namespace bm
