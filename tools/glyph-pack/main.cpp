// brindlemoss-glyph-pack: the build's step from the glyph sheet's picture to the form the game
// embeds (text/glyph_pack.h).   brindlemoss-glyph-pack SHEET.png OUT
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <vector>

#include "assets/png_codec.h"
#include "text/glyph_catalogue.h"
#include "text/glyph_pack.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brindlemoss-glyph-pack SHEET.png OUT\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        // istreambuf_iterator takes the raw bytes without skipping whitespace. A sheet that cannot
        // be opened yields an empty vector, which goes on to DecodePng.
        const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), {}};
        const auto pack = bm::PackGlyphSheet(bm::DecodePng(png), bm::text::kGlyphCell);
        // Opened only after packing, because trunc empties an existing OUT; an exception from
        // decoding or packing leaves that file as it was.
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(pack.data()),
                  static_cast<std::streamsize>(pack.size()));
        // A failed open also leaves the stream in a failed state, so this test reports it too.
        if (!out) throw std::runtime_error("cannot write the pack");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brindlemoss-glyph-pack: %s: %s\n", argv[1], error.what());
        return 1;
    }
}
