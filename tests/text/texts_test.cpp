// The table of texts: names, the bitmap font's reach, the room each text has, and the rule that
// picks the language from the environment.
#include "text/texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/messages_locale.h"
#include "text/uc_font.h"
#include "util/cp932.h"

namespace bm {
namespace {

constexpr Language kLanguages[] = {Language::Japanese, Language::English};

std::vector<TextId> TextRun(TextId first, TextId last) {
    std::vector<TextId> ids;
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
        ids.push_back(static_cast<TextId>(i));
    }
    return ids;
}

// What the bitmap font draws: the score bar, the words over the board and the praise.
std::vector<TextId> BitmapTexts() {
    std::vector<TextId> ids = TextRun(TextId::ScoreLevel, TextId::NoHint);
    const std::vector<TextId> cheers = TextRun(TextId::Cheer1_0, TextId::Cheer3_2);
    ids.insert(ids.end(), cheers.begin(), cheers.end());
    return ids;
}

TEST(Texts, EveryMeaningIsFoundByItsName) {
    for (int i = 0; i < kTextCount; ++i) {
        const auto id = static_cast<TextId>(i);
        EXPECT_EQ(TextNamed(TextName(id)), id) << TextName(id);
    }
    EXPECT_EQ(TextNamed("NoSuchText"), std::nullopt);
    EXPECT_EQ(TextNamed(""), std::nullopt);
}

TEST(Texts, TheBitmapFontHasAGlyphForEveryCharacterOfItsTexts) {
    UCFont font;
    font.Init();
    constexpr std::u16string_view kCodes = u"ΣⅠⅡⅢⅣⅤⅥⅦ";
    for (const Language language : kLanguages) {
        for (const TextId id : BitmapTexts()) {
            for (const char16_t c : Text(id, language)) {
                if (kCodes.find(c) != std::u16string_view::npos) continue;
                EXPECT_TRUE(font.GlyphIndex(UCFont::DrawnForm(c)))
                    << TextName(id) << " has no glyph for U+" << std::hex << static_cast<int>(c);
            }
        }
    }
}

// Words at double size stand 96 pixels apart centred on x = 400, and must stay on the 768-pixel
// board: at most seven.
TEST(Texts, WordsOverTheBoardFitOnIt) {
    std::vector<TextId> words = TextRun(TextId::Cheer1_0, TextId::Cheer3_2);
    words.push_back(TextId::Stuck);
    for (const Language language : kLanguages) {
        for (const TextId id : words) {
            const int length = static_cast<int>(Text(id, language).size());
            const int left = 400 - 48 * length;
            EXPECT_GE(left, 0) << TextName(id);
            EXPECT_LE(left + 96 * (length - 1) + 94, 768) << TextName(id);
        }
    }
}

struct DetailCase {
    TextId id;
    Language language;
    std::u16string_view expected;
};

TEST(Texts, TextWithPutsTheDetailInItsPlace) {
    const DetailCase cases[] = {
        {TextId::SaveFailedQuestion, Language::Japanese,
         u"記録を保存できませんでした。(No space left) もう一度試しますか?"},
        {TextId::SaveFailedQuestion, Language::English,
         u"The records could not be saved. (No space left) Try again?"},
        // A text without a place for it stays as it is.
        {TextId::Yes, Language::Japanese, u"はい"},
    };
    for (const DetailCase& c : cases) {
        EXPECT_EQ(ToUtf8(TextWith(c.id, c.language, u"No space left")), ToUtf8(c.expected));
    }
}

struct EnvironmentCase {
    std::map<std::string, std::string> variables;
    Language language;
};

TEST(LanguageRule, TheFirstSetVariableDecidesAsForGettext) {
    const EnvironmentCase cases[] = {
        {{}, Language::Japanese},
        {{{"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
        // Only the whole language code counts: ja, ja_*, ja.* and ja@*, exactly C and C.*,
        // and POSIX.
        {{{"LANG", "ja"}}, Language::Japanese},
        {{{"LANG", "ja.eucJP"}}, Language::Japanese},
        {{{"LANG", "ja@cjknarrow"}}, Language::Japanese},
        {{{"LANG", "jam"}}, Language::English},
        {{{"LANG", "japanese"}}, Language::English},
        {{{"LANG", "Ca"}}, Language::English},
        {{{"LANG", "C_x"}}, Language::English},
        {{{"LANGUAGE", "POSIXen"}}, Language::English},
        {{{"LANGUAGE", "POSIX"}, {"LANG", "en_US.UTF-8"}}, Language::Japanese},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::English},
        {{{"LANG", "ca_ES.UTF-8"}}, Language::English},
        {{{"LANG", "C"}}, Language::Japanese},
        {{{"LANG", "C.UTF-8"}}, Language::Japanese},
        {{{"LANG", "POSIX"}}, Language::Japanese},
        // LC_ALL comes before LC_MESSAGES, which comes before LANG.
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
        {{{"LC_MESSAGES", "fr_FR"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_US"}}, Language::Japanese},
        // Set but empty counts as not set.
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LC_ALL", ""}, {"LANG", ""}}, Language::Japanese},
        // So does a value of blanks.
        {{{"LANGUAGE", " "}, {"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
        {{{"LANGUAGE", " :en"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
        {{{"LC_ALL", " \t"}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "  "}}, Language::Japanese},
        // LANGUAGE comes first, by its first entry.
        {{{"LANGUAGE", "en_GB:ja"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "ja:en"}, {"LC_ALL", "en_US.UTF-8"}}, Language::Japanese},
        {{{"LANGUAGE", ":de"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
        {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANGUAGE", ":"}, {"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
    };
    for (const EnvironmentCase& c : cases) {
        const auto lookup = [&c](const char* name) -> std::optional<std::string> {
            const auto found = c.variables.find(name);
            if (found == c.variables.end()) return std::nullopt;
            return found->second;
        };
        std::string described;
        for (const auto& [name, value] : c.variables) described += name + "=" + value + " ";
        EXPECT_EQ(LanguageOfLocale(MessagesLocale(lookup)), c.language) << described;
    }
}

}  // namespace
}  // namespace bm
