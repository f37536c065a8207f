// The settings file: what each kind of file gives, and that a write keeps what the player wrote.
#include "records/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/posix_file_ops.h"
#include "platform/scratch_folder.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// A Settings with nothing set, which the EveryDefaultNamed case pins down as sound on, size auto,
// language auto, marks off and start resume.
const Settings kDefaults;

// Builds an expected value from the defaults, so a case names just the fields that differ. The
// parameter is a plain function pointer: the lambdas passed in convert to it because they capture
// nothing.
Settings With(void (*change)(Settings&)) {
    Settings s;
    change(s);
    return s;
}

TEST(SettingsText, EachKindOfTextGivesItsSettings) {
    struct Case {
        const char* name;
        // Held as a std::string because a file may contain a NUL. A string built from a bare
        // literal ends at its first NUL, so the NulByte case passes the length itself: 10
        // characters for "sound=off" and its newline, plus 1 for the NUL, makes 11.
        std::string bytes;
        Settings expected;
        bool refused = false;
    } const cases[] = {
        {"Empty", "", kDefaults},
        {"EveryKeyChanged",
         "sound=off\nsize=150\nlanguage=en\nmarks=on\nstart=level1\n",
         {false, 150, LanguageChoice::English, true, StartChoice::Level1}},
        {"EveryDefaultNamed", "sound=on\nsize=auto\nlanguage=auto\nmarks=off\nstart=resume\n",
         kDefaults},
        {"SizesAndLanguages", "size=300\nlanguage=ja", With([](Settings& s) {
             s.size = 300;
             s.language = LanguageChoice::Japanese;
         })},
        {"SpacesCrLfAndAByteOrderMark", "\xEF\xBB\xBF sound = off \r\n\tsize=200\r\n",
         With([](Settings& s) {
             // Both values come through only if the byte order mark, the blanks around key and
             // value, the leading tab and the CR before each newline are all dropped.
             s.sound = false;
             s.size = 200;
         })},
        {"CommentsAndUnknownKeysChangeNothing", "# sound=off\ncolour=blue\nnot a line\n=off\n",
         kDefaults},
        {"TheLastOfTwoWins", "marks=on\nmarks=off\nstart=level1\nstart=level1\n",
         With([](Settings& s) { s.start = StartChoice::Level1; })},
        // Each bad value gives its own key's default and leaves the others alone.
        {"BadSound", "sound=loud\nmarks=on", With([](Settings& s) { s.marks = true; })},
        {"BadSize", "size=125\nsound=off", With([](Settings& s) { s.sound = false; })},
        {"BadSizeNumber", "size=150%\nmarks=on", With([](Settings& s) { s.marks = true; })},
        {"BadLanguage", "language=fr\nmarks=on", With([](Settings& s) { s.marks = true; })},
        {"BadMarks", "marks=yes\nsound=off", With([](Settings& s) { s.sound = false; })},
        {"BadStart", "start=2\nmarks=on", With([](Settings& s) { s.marks = true; })},
        {"CaseMatters", "sound=OFF\nSOUND=off", kDefaults},
        {"EmptyValue", "size=\nmarks=on", With([](Settings& s) { s.marks = true; })},
        // Files that are no settings file give the defaults, and say so.
        {"NotUtf8", "sound=off\nmarks=\xFF\n", kDefaults, true},
        {"OverlongUtf8", "sound=off\n\xC0\xAF", kDefaults, true},
        {"Truncated", "sound=off\n\xE3\x81", kDefaults, true},
        {"NulByte", std::string("sound=off\n\0", 11), kDefaults, true},
        {"Picture", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR", kDefaults, true},
        {"TooLarge", "sound=off\n" + std::string(kMaxSettingsBytes, '#'), kDefaults, true},
    };
    for (const Case& c : cases) {
        // The bytes are parsed directly, with no file involved. A bad value inside a readable file
        // leaves `refused` empty; it is set when the text as a whole is turned down, and then even
        // a good line such as sound=off counts for nothing.
        const SettingsText text = ParseSettings(c.bytes);
        EXPECT_EQ(text.settings, c.expected) << c.name;
        EXPECT_EQ(text.refused.has_value(), c.refused) << c.name;
    }
    EXPECT_EQ(ParseSettings("# ありがとう\nsound=off\n").settings.sound, false)
        << "UTF-8 text is taken";
}

TEST(SettingsText, AWriteKeepsCommentsAndUnknownKeysAndAddsTheMissingKeys) {
    // Covers what a rewrite meets: a comment, an unknown key, a key with blanks around it, a bad
    // value, an empty line, a key given twice and three keys not named at all.
    const std::string original = "# mine\r\ncolour=blue\n  sound = on \nsize=bad\n\nsound=on\n";
    SettingsText text = ParseSettings(original);
    text.settings.sound = false;
    text.settings.size = 150;
    // Known keys are rewritten where they stand, so both sound lines become sound=off and size=bad
    // becomes size=150. The missing language, marks and start follow at the end. Blanks around a
    // known key and the CRs are not kept.
    EXPECT_EQ(FormatSettings(text.lines, text.settings),
              "# mine\ncolour=blue\nsound=off\nsize=150\n\nsound=off\n"
              "language=auto\nmarks=off\nstart=resume\n");
    // What a write gives reads back as the settings written.
    for (int size : kSizeChoices) {
        // With no earlier lines to keep, the text is made of the added keys alone. Apart from the
        // size, which runs through the choices, each field differs from its default, so a key lost
        // on the way would show.
        const Settings s{false, size, LanguageChoice::English, true, StartChoice::Level1};
        EXPECT_EQ(ParseSettings(FormatSettings({}, s)).settings, s) << size;
    }
}

class SettingsFolder : public testing::Test {
  protected:
    void Write(const fs::path& path, const std::string& bytes) {
        // The stream is a temporary, destroyed at the end of this statement, so the bytes are
        // flushed and the file closed before a test reads it. Binary mode keeps line ends as
        // given.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string Read(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Must stay declared above file_, whose initializer calls scratch_.Path(): members are
    // initialized in the order of their declaration.
    ScratchFolder scratch_{"bm-settings"};
    fs::path file_ = scratch_.Path() / kSettingsFileName;
    PosixFileOps system_;
};

TEST_F(SettingsFolder, EachKindOfPlaceGivesItsSettings) {
    // Missing: the defaults, with nothing to say.
    SettingsText missing = ReadSettingsFile(file_, system_);
    EXPECT_EQ(missing.settings, kDefaults);
    EXPECT_FALSE(missing.refused);
    // A missing parent folder counts as a missing file too, not as a refusal.
    EXPECT_FALSE(ReadSettingsFile(scratch_.Path() / "none" / kSettingsFileName, system_).refused);

    // A good file, and a symbolic link to one.
    Write(file_, "marks=on\n");
    EXPECT_TRUE(ReadSettingsFile(file_, system_).settings.marks);
    const fs::path link = scratch_.Path() / "link.ini";
    fs::create_symlink(file_, link);
    EXPECT_TRUE(ReadSettingsFile(link, system_).settings.marks);

    // A very large file is refused after reading no more than its limit.
    Write(file_, std::string(10 * kMaxSettingsBytes, 'x'));
    const SettingsText large = ReadSettingsFile(file_, system_);
    EXPECT_EQ(large.settings, kDefaults);
    EXPECT_TRUE(large.refused);

    // A folder in the file's place.
    fs::remove(file_);
    // The large file has to be removed first, since a folder cannot be created where a regular
    // file stands.
    fs::create_directory(file_);
    const SettingsText folder = ReadSettingsFile(file_, system_);
    EXPECT_EQ(folder.settings, kDefaults);
    ASSERT_TRUE(folder.refused);
    // `refused` carries a text, and a refusal must not come with an empty one.
    EXPECT_FALSE(folder.refused->empty());
    // The result tests true when the write fails and false when it succeeds, as the EXPECT_FALSE
    // on the successful write in the next test shows.
    EXPECT_TRUE(WriteSettingsFile(file_, folder, kDefaults, system_)) << "a folder is not replaced";
    EXPECT_TRUE(fs::is_directory(file_));
}

TEST_F(SettingsFolder, AWriteReplacesTheFileAndKeepsALinkAndWhatThePlayerWrote) {
    const fs::path target = scratch_.Path() / "elsewhere.ini";
    Write(target, "# kept\nsound=on\n");
    fs::create_symlink(target, file_);
    SettingsText text = ReadSettingsFile(file_, system_);
    // The designated initializer leaves the other fields at their defaults. `text` brings along
    // the lines read through the link, and from them the comment is kept.
    EXPECT_FALSE(WriteSettingsFile(file_, text, {.sound = false}, system_));
    EXPECT_TRUE(fs::is_symlink(file_)) << "the link stays, its target is written";
    // The comment stays first, sound is changed in place, and the four keys the file lacked are
    // added below.
    EXPECT_EQ(Read(target),
              "# kept\nsound=off\nsize=auto\nlanguage=auto\nmarks=off\nstart=resume\n");
    EXPECT_FALSE(ReadSettingsFile(file_, system_).settings.sound);
    // No temporary file is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(scratch_.Path())) ++files;
    // The two entries are the link and its target, elsewhere.ini; a leftover temporary file would
    // make three.
    EXPECT_EQ(files, 2);
}

}  // namespace
}  // namespace bm
