// brindlemoss-assetgen FOLDER: draws every picture and the sound of the game into FOLDER.
// The output is deterministic on a given machine; the committed files in assets/ come from it.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "generators.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: brindlemoss-assetgen FOLDER\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        using namespace bm::assetgen;
        for (auto write :
             {WriteGlyphSheet, WriteFaceSheet, WriteSwatches, WriteBlockSheets, WriteMenuButtons,
              WriteTitleStrips, WriteFontEmblem, WriteHandCursor, WriteBreakSound, WriteIcons}) {
            write(folder);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brindlemoss-assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
