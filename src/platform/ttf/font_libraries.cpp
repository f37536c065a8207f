#include "platform/ttf/font_libraries.h"

#include <dlfcn.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace bm {
namespace {

struct LibraryCloser {
    void operator()(void* handle) const { dlclose(handle); }
};

// One opened library, closed again unless every function was found in it.
class Library {
  public:
    explicit Library(const char* name) : name_(name), handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) Fail("cannot open " + std::string(name_));
    }

    template <class Function>
    void Resolve(Function& function, const char* symbol) const {
        dlerror();
        void* address = dlsym(handle_.get(), symbol);
        if (!address) Fail(std::string(name_) + " lacks " + symbol);
        function = reinterpret_cast<Function>(address);
    }

    // Kept open for the rest of the process: fontconfig keeps caches that only its own globals
    // point to, which unloading would strand (and the leak checker, no longer able to name their
    // library, would report them); GLib, which HarfBuzz pulls in, is never unloaded anyway.
    void Keep() { (void)handle_.release(); }

  private:
    [[noreturn]] static void Fail(const std::string& what) {
        const char* why = dlerror();
        throw std::runtime_error("font libraries: " + what +
                                 (why ? std::string(" (") + why + ")" : ""));
    }

    const char* name_;
    std::unique_ptr<void, LibraryCloser> handle_;
};

}  // namespace

// Each function under its own name, so that a name and the pointer it fills cannot disagree.
#define BM_RESOLVE(library, function) library.Resolve(libraries.function, #function)

FontLibraries OpenFontLibraries(const char* sdlTtfLibrary, const char* fontconfigLibrary) {
    FontLibraries libraries{};
    Library ttf(sdlTtfLibrary);
    BM_RESOLVE(ttf, TTF_Init);
    BM_RESOLVE(ttf, TTF_Quit);
    BM_RESOLVE(ttf, TTF_OpenFontIndexDPI);
    BM_RESOLVE(ttf, TTF_CloseFont);
    BM_RESOLVE(ttf, TTF_SetFontStyle);
    BM_RESOLVE(ttf, TTF_FontHeight);
    BM_RESOLVE(ttf, TTF_SizeUNICODE);
    BM_RESOLVE(ttf, TTF_RenderUNICODE_Blended);
    Library fc(fontconfigLibrary);
    BM_RESOLVE(fc, FcInitLoadConfigAndFonts);
    BM_RESOLVE(fc, FcConfigParseAndLoadFromMemory);
    BM_RESOLVE(fc, FcConfigDestroy);
    BM_RESOLVE(fc, FcConfigSubstitute);
    BM_RESOLVE(fc, FcDefaultSubstitute);
    BM_RESOLVE(fc, FcFontMatch);
    BM_RESOLVE(fc, FcFontList);
    BM_RESOLVE(fc, FcFontSetDestroy);
    BM_RESOLVE(fc, FcObjectSetBuild);
    BM_RESOLVE(fc, FcObjectSetDestroy);
    BM_RESOLVE(fc, FcPatternCreate);
    BM_RESOLVE(fc, FcPatternDestroy);
    BM_RESOLVE(fc, FcPatternAddString);
    BM_RESOLVE(fc, FcPatternAddInteger);
    BM_RESOLVE(fc, FcPatternGetString);
    BM_RESOLVE(fc, FcPatternGetInteger);
    BM_RESOLVE(fc, FcPatternGetCharSet);
    BM_RESOLVE(fc, FcCharSetHasChar);
    ttf.Keep();
    fc.Keep();
    return libraries;
}

#undef BM_RESOLVE

const FontLibraries& LoadFontLibraries() {
    // A throw leaves the static unset, so the next call tries again.
    static const FontLibraries libraries = OpenFontLibraries(kSdlTtfLibrary, kFontconfigLibrary);
    return libraries;
}

}  // namespace bm
