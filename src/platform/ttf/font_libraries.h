#pragma once

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace bm {

// The SDL_ttf and fontconfig functions the font engine calls. The game opens these libraries
// itself, at its first text, instead of linking them: loading them and what they pull in
// (FreeType, HarfBuzz, GLib, ...) costs a start that draws no text time and memory.
struct FontLibraries {
    decltype(&::TTF_Init) TTF_Init;
    decltype(&::TTF_Quit) TTF_Quit;
    decltype(&::TTF_OpenFontIndexDPI) TTF_OpenFontIndexDPI;
    decltype(&::TTF_CloseFont) TTF_CloseFont;
    decltype(&::TTF_SetFontStyle) TTF_SetFontStyle;
    decltype(&::TTF_FontHeight) TTF_FontHeight;
    decltype(&::TTF_SizeUNICODE) TTF_SizeUNICODE;
    decltype(&::TTF_RenderUNICODE_Blended) TTF_RenderUNICODE_Blended;

    decltype(&::FcInitLoadConfigAndFonts) FcInitLoadConfigAndFonts;
    decltype(&::FcConfigParseAndLoadFromMemory) FcConfigParseAndLoadFromMemory;
    decltype(&::FcConfigDestroy) FcConfigDestroy;
    decltype(&::FcConfigSubstitute) FcConfigSubstitute;
    decltype(&::FcDefaultSubstitute) FcDefaultSubstitute;
    decltype(&::FcFontMatch) FcFontMatch;
    decltype(&::FcFontList) FcFontList;
    decltype(&::FcFontSetDestroy) FcFontSetDestroy;
    decltype(&::FcObjectSetBuild) FcObjectSetBuild;
    decltype(&::FcObjectSetDestroy) FcObjectSetDestroy;
    decltype(&::FcPatternCreate) FcPatternCreate;
    decltype(&::FcPatternDestroy) FcPatternDestroy;
    decltype(&::FcPatternAddString) FcPatternAddString;
    decltype(&::FcPatternAddInteger) FcPatternAddInteger;
    decltype(&::FcPatternGetString) FcPatternGetString;
    decltype(&::FcPatternGetInteger) FcPatternGetInteger;
    decltype(&::FcPatternGetCharSet) FcPatternGetCharSet;
    decltype(&::FcCharSetHasChar) FcCharSetHasChar;
};

inline constexpr const char* kSdlTtfLibrary = "libSDL2_ttf-2.0.so.0";
inline constexpr const char* kFontconfigLibrary = "libfontconfig.so.1";

// The libraries, opened by the first call and kept for the rest of the process. Throws
// std::runtime_error naming the library or function that is missing; a later call tries again.
const FontLibraries& LoadFontLibraries();

// Opens the named libraries and resolves the functions, or throws as above and closes what it
// opened. What it returns stays valid until the process ends.
FontLibraries OpenFontLibraries(const char* sdlTtfLibrary, const char* fontconfigLibrary);

}  // namespace bm
