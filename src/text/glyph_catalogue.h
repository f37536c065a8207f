#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Which character owns which cell of the glyph sheet. Shared by UCFont and by the
// generator that draws the sheet, so the two can never disagree.
namespace bm::text {

inline constexpr int kGlyphColumns = 26;
inline constexpr int kGlyphRows = 27;
inline constexpr int kGlyphCell = 48;

// Row by row in sheet order. Some cells hold a picture other than their key character
// (see the asset generator), and a repeated character owns only its first cell.
inline constexpr std::array<std::u16string_view, kGlyphRows> kGlyphCatalogueRows = {
    u"　０１２３４５６７８９！＃＄％＆’（）＝－＜＞￥：．",
    u"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ",
    u"ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ",
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのは",
    u"ひふへほまみむめもやゆよらりるれろわをんぁぃぅぇぉっ",
    u"ゃゅょがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷ",
    u"ぺぽ◎↑↓→←○×■？＋－±÷～…※＋・★／゛゜「」",
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハ",
    u"ヒフヘホマミムメモヤユヨラリルレロワヲンァィゥェォッ",
    u"ャュョガギグゲゴザジズゼゾダヂヅデドバビブベボパピプ",
    u"ペポ。、（）【】《》♪№①②③④⑤⑥⑦⑧⑨⑩毛喪馳歯",
    u"悪以位依意易為移違一員右運越円応押横黄音下化何加可花",
    u"画会解回怪絵開階外各確覚隔楽完感換甘簡間関丸基期機気",
    u"稀規記貴起技逆急球強況狂狭玉均緊近金銀句空係形景計決",
    u"穴月件建検見験元減源現言限古故誇後御悟語向好広更綱考",
    u"行購高号合告国黒込今左再最彩際在作削昨索札参山使始子",
    u"指支止紫試事字時次示自鹿実者若主取手殊種秀終集縮出順",
    u"処初所書女除勝小少昇消照症上場常条状色信心振真人腎図",
    u"水数雀是制性成整生盛製誠青赤切設説絶専戦選前然全狙想",
    u"操相荘送増速続揃存他多打駄体対待態代台大択沢達誰単断",
    u"段値知地置遅着中抽注張徴挑調超頂鳥直追通低定抵程天展",
    u"店転点電登度凍灯当等逃動同得特読内謎難日入認能馬敗配",
    u"倍白爆箱筈発半版番費非飛備必百表品不付普負部払物分文",
    u"平柄閉別変便舗包方法飽撲本麻無名命明滅面目戻優友有誘",
    u"遊郵予様用要来落乱利裏率流龍了瞭良量力類例連録話壊瞬",
    u"池両容火館厳新替殿弐和算持失属覧律既琵琵琵琵琵琵琵琵",
    u"─│┌┐┘└├┬┤┴┼━┃┏┓┛┗腎腎腎腎腎腎腎腎腎",
};

constexpr bool EveryRowFillsTheSheet() {
    for (auto row : kGlyphCatalogueRows) {
        if (row.size() != kGlyphColumns) return false;
    }
    return true;
}
static_assert(EveryRowFillsTheSheet());

// The eight colour codes, in swatch order, and the shift mark: never drawn.
inline constexpr std::u16string_view kColorCodes = u"ΣⅠⅡⅢⅣⅤⅥⅦ";
inline constexpr char16_t kShiftMark = u'凸';

}  // namespace bm::text
