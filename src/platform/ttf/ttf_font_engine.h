#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/font.h"

typedef struct _TTF_Font TTF_Font;
typedef struct _FcConfig FcConfig;

namespace bm {

// Text through SDL_ttf, with faces found by fontconfig. The game's face names ("MS UI Gothic",
// "ＭＳ ゴシック", "ＭＳ 明朝", ...) are aliased to Debian's IPA fonts in the program's own
// fontconfig set-up. Sizes are points at 96 dots per inch. Needs no window system.
class TtfFontEngine final : public FontEngine {
  public:
    TtfFontEngine();
    ~TtfFontEngine() override;
    TtfFontEngine(const TtfFontEngine&) = delete;
    TtfFontEngine& operator=(const TtfFontEngine&) = delete;

    bool HasFace(std::u16string_view face) const override;
    Point Measure(const FontAttributes& font, std::u16string_view text) const override;
    void Draw(Surface& target, int x, int y, const FontAttributes& font, std::u16string_view text,
              Color color) const override;
    void Prepare() const override;

    // The font file fontconfig chose for the face (for tests and diagnostics).
    std::string FileFor(const FontAttributes& font) const;
    // How many single characters have been rasterised: text drawn one character at a time (the
    // list) keeps each character's image, so a redraw rasterises nothing again.
    std::size_t RasterisedGlyphs() const { return rasterisedGlyphs_; }

    // Glyph coverage, 0 to 255 per pixel, as SDL_ttf renders it.
    struct Coverage {
        int left = 0;  // where the image stands from the text's top-left
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha;
    };

  private:
    struct Face {
        std::string file;
        int index = 0;
        bool hasBold = false;
        bool hasItalic = false;
        bool hasJapanese = false;
    };
    struct TtfCloser {
        void operator()(TTF_Font* font) const;
    };
    using Key = std::tuple<std::u16string, bool, bool>;
    const Face& Resolve(const FontAttributes& font) const;
    TTF_Font* Open(const FontAttributes& font) const;

    FcConfig* Config() const;
    void StartTtf() const;
    // Once per engine, on stderr: which packages bring the faces the game's text needs.
    void SayNoJapaneseFace() const;

    struct GlyphKey {
        const TTF_Font* font;
        char16_t character;
        bool operator==(const GlyphKey&) const = default;
    };
    struct GlyphKeyHash {
        std::size_t operator()(const GlyphKey& key) const {
            return std::hash<const void*>()(key.font) * 31 + key.character;
        }
    };
    const Coverage& Glyph(TTF_Font* ttf, char16_t character) const;

    // The configuration Prepare is loading, until the first lookup takes it.
    mutable std::future<FcConfig*> preparing_;
    mutable FcConfig* config_ = nullptr;
    mutable bool ttfStarted_ = false;
    mutable bool saidNoJapaneseFace_ = false;
    mutable std::unordered_map<GlyphKey, Coverage, GlyphKeyHash> glyphs_;
    mutable std::size_t rasterisedGlyphs_ = 0;
    mutable std::map<Key, Face> faces_;
    mutable std::map<std::tuple<std::string, int, int, int>, std::unique_ptr<TTF_Font, TtfCloser>>
        fonts_;
    // The font last opened: text drawn a character at a time asks for the same one each time.
    mutable std::optional<FontAttributes> lastFont_;
    mutable TTF_Font* lastTtf_ = nullptr;
};

}  // namespace bm
