#include "platform/ttf/ttf_font_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/ttf/font_libraries.h"
#include "util/cp932.h"

namespace bm {
namespace {

// SDL_ttf and fontconfig, opened by the first call.
const FontLibraries& Lib() {
    return LoadFontLibraries();
}

// The face names the game asks for, and the IPA faces that stand in for them.
struct Alias {
    const char* name;
    const char* face;
};
constexpr Alias kAliases[] = {
    {"MS UI Gothic", "IPAPGothic"},    {"MS PGothic", "IPAPGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS Gothic", "IPAGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},    {"MS Mincho", "IPAMincho"},
    {"ＭＳ 明朝", "IPAMincho"},        {"MS PMincho", "IPAPMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
};

std::string AliasConfig() {
    std::string xml =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
    for (const Alias& alias : kAliases)
        xml += std::string("<alias binding=\"same\"><family>") + alias.name +
               "</family><prefer><family>" + alias.face + "</family></prefer></alias>\n";
    return xml + "</fontconfig>\n";
}

constexpr int kDotsPerInch = 96;
// Text is rendered in white and tinted while blending.
constexpr SDL_Color kWhiteInk{255, 255, 255, 255};

std::vector<Uint16> Ucs2(std::u16string_view text) {
    std::vector<Uint16> out(text.begin(), text.end());
    out.push_back(0);
    return out;
}

// The coverage of a rendered text image (ARGB with coverage in alpha); empty when it fails.
TtfFontEngine::Coverage CoverageOf(SDL_Surface* rendered) {
    TtfFontEngine::Coverage coverage;
    if (!rendered) return coverage;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return coverage;
    coverage.width = argb->w;
    coverage.height = argb->h;
    coverage.alpha.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    for (int j = 0; j < argb->h; ++j) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + j * argb->pitch);
        for (int i = 0; i < argb->w; ++i)
            coverage.alpha[static_cast<std::size_t>(j * argb->w + i)] =
                static_cast<std::uint8_t>(row[i] >> 24);
    }
    SDL_FreeSurface(argb);
    return coverage;
}

// The coverage cut down to its inked pixels, so that drawing it touches nothing else.
TtfFontEngine::Coverage Inked(const TtfFontEngine::Coverage& full) {
    int left = full.width, right = -1, top = full.height, bottom = -1;
    for (int j = 0; j < full.height; ++j)
        for (int i = 0; i < full.width; ++i)
            if (full.alpha[static_cast<std::size_t>(j * full.width + i)] != 0) {
                left = std::min(left, i);
                right = std::max(right, i);
                top = std::min(top, j);
                bottom = std::max(bottom, j);
            }
    TtfFontEngine::Coverage inked;
    if (right < 0) return inked;
    inked.left = full.left + left;
    inked.top = full.top + top;
    inked.width = right - left + 1;
    inked.height = bottom - top + 1;
    for (int j = top; j <= bottom; ++j) {
        const auto row = full.alpha.begin() + j * full.width;
        inked.alpha.insert(inked.alpha.end(), row + left, row + right + 1);
    }
    return inked;
}

// Blends the coverage onto the target in the given colour, clipped to the target.
void Blend(Surface& target, int x, int y, const TtfFontEngine::Coverage& coverage, Color color) {
    x += coverage.left;
    y += coverage.top;
    const Span rows = ClipSpan(y, coverage.height, target.Height());
    const Span columns = ClipSpan(x, coverage.width, target.Width());
    const int r = RedOf(color);
    const int g = GreenOf(color);
    const int b = BlueOf(color);
    for (int j = 0; j < rows.length; ++j) {
        const std::uint8_t* alpha =
            coverage.alpha.data() + (rows.skipped + j) * coverage.width + columns.skipped;
        std::uint32_t* out = target.Row(rows.start + j) + columns.start;
        for (int i = 0; i < columns.length; ++i) {
            const int a = alpha[i];
            if (a == 0) continue;
            if (a == 255) {
                out[i] = color;
                continue;
            }
            const Color under = out[i];
            auto mix = [a](int over, int below) {
                return (over * a + below * (255 - a) + 127) / 255;
            };
            out[i] = Rgb(mix(r, RedOf(under)), mix(g, GreenOf(under)), mix(b, BlueOf(under)));
        }
    }
}

}  // namespace

void TtfFontEngine::TtfCloser::operator()(TTF_Font* font) const {
    Lib().TTF_CloseFont(font);
}

namespace {

FcConfig* LoadConfig() {
    FcConfig* config = Lib().FcInitLoadConfigAndFonts();
    if (!config) throw std::runtime_error("fontconfig: no configuration");
    const std::string aliases = AliasConfig();
    Lib().FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(aliases.c_str()),
                                         FcTrue);
    return config;
}

}  // namespace

// The font libraries are opened, fontconfig reads its configuration and caches, and SDL_ttf starts
// FreeType, only when a face is first looked up or text first measured: the first screen shows no
// text, and all that would cost it time and memory.
TtfFontEngine::TtfFontEngine() = default;

TtfFontEngine::~TtfFontEngine() {
    if (preparing_.valid()) {
        try {
            config_ = preparing_.get();
        } catch (const std::exception&) {
            // Nothing was loaded, so nothing is left to free.
        }
    }
    fonts_.clear();
    if (ttfStarted_) Lib().TTF_Quit();
    if (config_) Lib().FcConfigDestroy(config_);
}

void TtfFontEngine::Prepare() const {
    if (config_ || preparing_.valid()) return;
    // Opening the libraries and reading fontconfig's files touch nothing of the caller's.
    preparing_ = std::async(std::launch::async, LoadConfig);
}

FcConfig* TtfFontEngine::Config() const {
    if (!config_ && preparing_.valid()) {
        try {
            config_ = preparing_.get();
        } catch (const std::exception&) {
            // Tried again below, where a failure reaches the text that needs the fonts.
        }
    }
    if (!config_) config_ = LoadConfig();
    return config_;
}

void TtfFontEngine::StartTtf() const {
    if (ttfStarted_) return;
    if (Lib().TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    ttfStarted_ = true;
}

bool TtfFontEngine::HasFace(std::u16string_view face) const {
    const std::string name = ToUtf8(face);
    for (const Alias& alias : kAliases)
        if (name == alias.name) return true;
    // Otherwise the face must be installed under that very name: fontconfig always finds some
    // font, so its best match alone proves nothing.
    FcPattern* pattern = Lib().FcPatternCreate();
    Lib().FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcObjectSet* objects = Lib().FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* found = Lib().FcFontList(Config(), pattern, objects);
    const bool has = found && found->nfont > 0;
    if (found) Lib().FcFontSetDestroy(found);
    Lib().FcObjectSetDestroy(objects);
    Lib().FcPatternDestroy(pattern);
    return has;
}

const TtfFontEngine::Face& TtfFontEngine::Resolve(const FontAttributes& font) const {
    const Key key{font.face, font.bold, font.italic};
    if (const auto it = faces_.find(key); it != faces_.end()) return it->second;
    const std::string name = ToUtf8(font.face);
    FcPattern* pattern = Lib().FcPatternCreate();
    Lib().FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    // Without the IPA faces the game's text needs another face with Japanese characters: the
    // aliases bind more strongly than the language, so this decides only among the others.
    Lib().FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    Lib().FcPatternAddInteger(pattern, FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    Lib().FcPatternAddInteger(pattern, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    Lib().FcConfigSubstitute(Config(), pattern, FcMatchPattern);
    Lib().FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = Lib().FcFontMatch(Config(), pattern, &result);
    Face face;
    if (match) {
        FcChar8* file = nullptr;
        if (Lib().FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            face.file = reinterpret_cast<const char*>(file);
        Lib().FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        Lib().FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        Lib().FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        face.hasBold = weight >= FC_WEIGHT_BOLD;
        face.hasItalic = slant != FC_SLANT_ROMAN;
        FcCharSet* characters = nullptr;
        face.hasJapanese =
            !face.file.empty() &&
            Lib().FcPatternGetCharSet(match, FC_CHARSET, 0, &characters) == FcResultMatch &&
            Lib().FcCharSetHasChar(characters, U'あ') && Lib().FcCharSetHasChar(characters, U'漢');
        Lib().FcPatternDestroy(match);
    }
    Lib().FcPatternDestroy(pattern);
    if (!face.hasJapanese) SayNoJapaneseFace();
    return faces_.emplace(key, face).first->second;
}

void TtfFontEngine::SayNoJapaneseFace() const {
    if (saidNoJapaneseFace_) return;
    saidNoJapaneseFace_ = true;
    std::fprintf(stderr,
                 "brindlemoss: no installed font has Japanese characters, so the game's text "
                 "cannot be shown in full; install the packages fonts-ipafont-mincho and "
                 "fonts-ipafont-gothic\n");
}

TTF_Font* TtfFontEngine::Open(const FontAttributes& font) const {
    if (lastFont_ && *lastFont_ == font) return lastTtf_;
    const Face& face = Resolve(font);
    lastFont_ = font;
    lastTtf_ = nullptr;
    if (face.file.empty()) return nullptr;
    // Like the platform's fonts, the size becomes whole pixels (11.25 points are 15 pixels at
    // 96 dots per inch); at 72 dots per inch SDL_ttf's points are pixels.
    const int pixels =
        std::max(1, static_cast<int>(std::lround(font.points * kDotsPerInch / 72.0)));
    // Faces without a bold or italic cut get SDL_ttf's synthetic style.
    const int style = (font.bold && !face.hasBold ? TTF_STYLE_BOLD : 0) |
                      (font.italic && !face.hasItalic ? TTF_STYLE_ITALIC : 0);
    auto& slot = fonts_[{face.file, face.index, pixels, style}];
    if (!slot) {
        StartTtf();
        slot.reset(Lib().TTF_OpenFontIndexDPI(face.file.c_str(), pixels, face.index, 72, 72));
        if (slot) Lib().TTF_SetFontStyle(slot.get(), style);
    }
    lastTtf_ = slot.get();
    return lastTtf_;
}

std::string TtfFontEngine::FileFor(const FontAttributes& font) const {
    return Resolve(font).file;
}

Point TtfFontEngine::Measure(const FontAttributes& font, std::u16string_view text) const {
    TTF_Font* ttf = Open(font);
    if (!ttf) return {};
    int w = 0;
    int h = Lib().TTF_FontHeight(ttf);
    if (!text.empty()) Lib().TTF_SizeUNICODE(ttf, Ucs2(text).data(), &w, &h);
    return {w, h};
}

const TtfFontEngine::Coverage& TtfFontEngine::Glyph(TTF_Font* ttf, char16_t character) const {
    const GlyphKey key{ttf, character};
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    ++rasterisedGlyphs_;
    const std::vector<Uint16> text = Ucs2(std::u16string_view(&character, 1));
    return glyphs_
        .emplace(key,
                 Inked(CoverageOf(Lib().TTF_RenderUNICODE_Blended(ttf, text.data(), kWhiteInk))))
        .first->second;
}

void TtfFontEngine::Draw(Surface& target, int x, int y, const FontAttributes& font,
                         std::u16string_view text, Color color) const {
    TTF_Font* ttf = Open(font);
    if (!ttf || text.empty()) return;
    if (text.size() == 1) return Blend(target, x, y, Glyph(ttf, text[0]), color);
    Blend(target, x, y,
          CoverageOf(Lib().TTF_RenderUNICODE_Blended(ttf, Ucs2(text).data(), kWhiteInk)), color);
}

}  // namespace bm
