#include "platform/ttf/font_libraries.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/ttf/ttf_font_engine.h"

namespace bm {
namespace {

// Whether the library is in the process already; opens nothing.
bool Loaded(const char* library) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// This program draws no other text, so nothing but the engine can have opened the libraries.
TEST(FontLibraries, OpenedAtTheFirstTextAndNotBefore) {
    ASSERT_FALSE(Loaded(kSdlTtfLibrary)) << "linked, or opened at start";
    ASSERT_FALSE(Loaded(kFontconfigLibrary)) << "linked, or opened at start";
    int width = 0;
    {
        const TtfFontEngine engine;
        EXPECT_TRUE(engine.HasFace(u"MS UI Gothic"));
        EXPECT_FALSE(Loaded(kSdlTtfLibrary)) << "the game's own face names need no library";
        EXPECT_FALSE(Loaded(kFontconfigLibrary)) << "the game's own face names need no library";
        width = engine.Measure({u"MS UI Gothic", 12}, u"ab").x;
        EXPECT_GT(width, 0);
        EXPECT_TRUE(Loaded(kSdlTtfLibrary));
        EXPECT_TRUE(Loaded(kFontconfigLibrary));
    }
    // The libraries outlive the engine that opened them; a later engine starts them again.
    const TtfFontEngine later;
    EXPECT_EQ(later.Measure({u"MS UI Gothic", 12}, u"ab").x, width);
}

TEST(FontLibraries, AMissingLibraryOrFunctionIsNamedWithTheLoadersReason) {
    const struct {
        const char* sdlTtf;
        const char* expected[2];
    } cases[] = {
        {"libbrindlemoss-absent.so.0",
         {"cannot open libbrindlemoss-absent.so.0", std::strerror(ENOENT)}},
        {"libm.so.6", {"libm.so.6 lacks TTF_Init", "undefined symbol"}},
    };
    for (const auto& c : cases) {
        try {
            OpenFontLibraries(c.sdlTtf, kFontconfigLibrary);
            ADD_FAILURE() << c.sdlTtf << " was taken for SDL_ttf";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            for (const char* part : c.expected)
                EXPECT_NE(message.find(part), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace bm
