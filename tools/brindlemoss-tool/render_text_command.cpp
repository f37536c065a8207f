// render-text [--lang ja|en] OUT.png TEXT X Y [SX SY PITCH]: FontWrite of TEXT onto a black
// board-sized surface. "@Name" in TEXT stands for the game's text of that meaning ("Ⅱ@Stuck").
#include <cctype>
#include <cstdint>

#include "arguments.h"
#include "assets/png_codec.h"
#include "command.h"
#include "text/uc_font.h"
#include "util/cp932.h"

namespace bm::tool {
namespace {

constexpr int kBoardWidth = 768;
constexpr int kBoardHeight = 528;
// A glyph at this scale already covers the board's height: a larger one only costs time.
constexpr float kLargestScale = 16.0f;

// TEXT with every "@Name" replaced by the text of that meaning; nothing when a name is unknown.
std::optional<std::u16string> WithGameTexts(const std::string& text, Language language) {
    // The result is gathered as UTF-8, like the command line's text, and converted once at the
    // end.
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '@') {
            result += text[i++];
            continue;
        }
        // The name runs to the first byte that is neither alphanumeric nor an underscore. In
        // "A@Stuck!" i is 1 and end stops at 7, so the name is the 5 bytes from index 2 and
        // copying resumes at "!". The cast matters because isalnum is undefined for negative char
        // values.
        std::size_t end = i + 1;
        while (end < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        const std::optional<TextId> id =
            TextNamed(std::string_view(text).substr(i + 1, end - i - 1));
        if (!id) return std::nullopt;
        result += ToUtf8(Text(*id, language));
        i = end;
    }
    return FromUtf8(result);
}

int RenderText(std::span<const std::string> args) {
    Language language = Language::Japanese;
    if (args.size() >= 2 && args[0] == "--lang") {
        const std::optional<Language> chosen = ParseLanguage(args[1]);
        if (!chosen) return UsageError("--lang takes ja or en, not " + args[1]);
        language = *chosen;
        args = args.subspan(2);
    }
    if (args.size() != 4 && args.size() != 7) {
        return UsageError("render-text needs [--lang ja|en] OUT.png TEXT X Y [SX SY PITCH]");
    }
    const auto x = ParseNumber<std::int32_t>(args[2]);
    const auto y = ParseNumber<std::int32_t>(args[3]);
    std::optional<float> scaleX = 1.0f;
    std::optional<float> scaleY = 1.0f;
    std::optional<std::int32_t> pitch = 48;
    if (args.size() == 7) {
        scaleX = ParseNumber<float>(args[4]);
        scaleY = ParseNumber<float>(args[5]);
        pitch = ParseNumber<std::int32_t>(args[6]);
    }
    if (!x || !y || !scaleX || !scaleY || !pitch) {
        return UsageError("render-text: X, Y and PITCH must be whole numbers, SX and SY numbers");
    }
    // The negated test refuses NaN too.
    if (!(*scaleX >= 0 && *scaleX <= kLargestScale && *scaleY >= 0 && *scaleY <= kLargestScale)) {
        return UsageError("render-text: SX and SY lie between 0 and 16");
    }
    const std::optional<std::u16string> text = WithGameTexts(args[1], language);
    if (!text) return UsageError("render-text: no game text of that name in " + args[1]);
    UCFont font;
    font.Init();
    Surface board(kBoardWidth, kBoardHeight);
    font.FontWrite(board, *text, *x, *y, *scaleX, *scaleY, *pitch);
    WritePng(board, args[0]);
    return 0;
}

const CommandRegistration registration(
    "render-text", "render-text [--lang ja|en] OUT.png TEXT(@Name: a game text) X Y [SX SY PITCH]",
    RenderText);

}  // namespace
}  // namespace bm::tool
