/*
 * Turns a small "key=value" text file into a Settings value and back, keeping the lines it does
 * not understand. One table of keys drives both directions: parsing finds a value's text and sets
 * the field by its index, and formatting asks the field for its index and writes the text. Reading
 * checks the file and its bytes before taking a line, and hands back either lines with settings or
 * a reason for refusal. SettingsKeeper holds the lines from the last load and reuses them as the
 * template for each write, so a load has to come before a change if the file's own lines are to
 * survive.
 */
#include "records/settings_file.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>

#include "records/replace_file.h"

namespace bm {
namespace {

// One key of the file: its name, the texts of its values (the first is the default), and how it
// reads and sets its value by that text's index.
struct Key {
    std::string_view name;
    std::vector<std::string_view> values;
    // The index has to lie within `values`: FormatSettings looks the text up with it unchecked.
    std::function<int(const Settings&)> get;
    std::function<void(Settings&, int)> set;
};

// A size outside kSizeChoices gives index 0, so it is written as the default text.
int SizeIndex(int size) {
    const auto* at = std::find(std::begin(kSizeChoices), std::end(kSizeChoices), size);
    return at == std::end(kSizeChoices) ? 0 : static_cast<int>(at - std::begin(kSizeChoices));
}

const std::vector<Key>& Keys() {
    // The order of the texts is a contract: the index goes straight into kSizeChoices or is cast
    // to the enum, so a text added or moved here needs the same change there. Built once, so the
    // addresses of the keys stay fixed, which KeyNamed and FormatSettings rely on.
    static const std::vector<Key> keys{
        {"sound",
         {"on", "off"},
         [](const Settings& s) { return s.sound ? 0 : 1; },
         [](Settings& s, int i) { s.sound = i == 0; }},
        {"size",
         {"auto", "100", "150", "200", "300"},
         [](const Settings& s) { return SizeIndex(s.size); },
         [](Settings& s, int i) { s.size = kSizeChoices[i]; }},
        {"language",
         {"auto", "ja", "en"},
         [](const Settings& s) { return static_cast<int>(s.language); },
         [](Settings& s, int i) { s.language = static_cast<LanguageChoice>(i); }},
        {"marks",
         {"off", "on"},
         [](const Settings& s) { return s.marks ? 1 : 0; },
         [](Settings& s, int i) { s.marks = i == 1; }},
        {"start",
         {"resume", "level1"},
         [](const Settings& s) { return static_cast<int>(s.start); },
         [](Settings& s, int i) { s.start = static_cast<StartChoice>(i); }},
    };
    return keys;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // For "  on " first is 2 and the last kept character is at 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The key a line sets, when it is a "key=value" line and not a comment.
std::optional<std::pair<std::string_view, std::string_view>> KeyAndValue(std::string_view line) {
    const std::string_view text = Trimmed(line);
    const auto equals = text.find('=');
    if (text.empty() || text.front() == '#' || equals == std::string_view::npos)
        return std::nullopt;
    // Only the first '=' splits: "size=1=2" gives the value "1=2", which matches no text of that
    // key.
    return std::pair{Trimmed(text.substr(0, equals)), Trimmed(text.substr(equals + 1))};
}

const Key* KeyNamed(std::string_view name) {
    for (const Key& key : Keys()) {
        if (key.name == name) return &key;
    }
    return nullptr;
}

// Whether `bytes` is well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF).
bool IsUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        std::uint32_t point = byte;
        if (byte < 0x80) {
            extra = 0;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            extra = 1, point = byte & 0x1F;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            extra = 2, point = byte & 0x0F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            extra = 3, point = byte & 0x07;
        } else {
            // A continuation byte with no lead, C0 or C1 (which could only start overlong forms),
            // or a lead above F4.
            return false;
        }
        // A sequence cut off by the end of the bytes; this also keeps the loop below within
        // bounds.
        if (i + static_cast<std::size_t>(extra) >= bytes.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes (0x03 << 6) |
            // 0x29 = 0xE9.
            point = (point << 6) | (next & 0x3F);
        }
        const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        // The lead byte alone does not rule these out: E0 80 80 decodes to 0, below the 0x800 that
        // three bytes need, and ED A0 80 decodes to the surrogate D800.
        if (point < least[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

SettingsText Refused(std::string why) {
    SettingsText text;
    text.refused = std::move(why);
    return text;
}

}  // namespace

SettingsText ParseSettings(std::string_view bytes) {
    if (bytes.size() > kMaxSettingsBytes) return Refused("larger than a settings file can be");
    // NUL is valid UTF-8, so the check below would let it through.
    if (bytes.find('\0') != std::string_view::npos) return Refused("not a text file");
    if (!IsUtf8(bytes)) return Refused("not UTF-8 text");
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());

    SettingsText text;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Stored before it is interpreted, so comments, blank lines and unknown keys come back on
        // a write. The CR is already gone: a file with CR LF ends is written with LF.
        text.lines.emplace_back(line);
        const auto pair = KeyAndValue(line);
        if (!pair) continue;
        const Key* key = KeyNamed(pair->first);
        if (!key) continue;
        const auto value = std::find(key->values.begin(), key->values.end(), pair->second);
        // An unknown value selects index 0, the default. When a key is repeated the last line
        // wins, even if its value is the unknown one.
        key->set(text.settings,
                 value == key->values.end() ? 0 : static_cast<int>(value - key->values.begin()));
    }
    return text;
}

std::string FormatSettings(const std::vector<std::string>& lines, const Settings& settings) {
    const auto lineOf = [&settings](const Key& key) {
        return std::string(key.name) + "=" +
               std::string(key.values[static_cast<std::size_t>(key.get(settings))]);
    };
    std::string bytes;
    std::vector<const Key*> written;
    for (const std::string& line : lines) {
        const auto pair = KeyAndValue(line);
        const Key* key = pair ? KeyNamed(pair->first) : nullptr;
        if (key) written.push_back(key);
        // A known key's line is rebuilt whole: " size = 150" becomes "size=150" if the size is
        // unchanged. Repeated lines of one key all get the current value, so whichever is read
        // last agrees.
        bytes += key ? lineOf(*key) : line;
        bytes += '\n';
    }
    // Keys the lines never named follow at the end, in table order; with no lines at all this
    // writes the complete file.
    for (const Key& key : Keys()) {
        if (std::find(written.begin(), written.end(), &key) == written.end())
            bytes += lineOf(key) + "\n";
    }
    return bytes;
}

SettingsText ReadSettingsFile(const std::filesystem::path& file, FileOps& ops) {
    // O_NONBLOCK: a FIFO in the file's place must not hold up the start.
    const int fd = ops.Open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0) {
        // No file or no folder is not a refusal: the result has no lines and no reason.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return Refused(std::strerror(errno));
    }
    FileDescriptor descriptor(ops, fd);
    struct stat info {};
    // The message is made from errno before the descriptor's destructor closes the file, so the
    // close cannot alter it.
    if (ops.FileStat(fd, info) != 0) return Refused(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Refused("not a regular file");
    std::string bytes;
    std::array<char, 16384> buffer;
    // One byte past the limit tells a file too large without reading all of it.
    while (bytes.size() <= kMaxSettingsBytes) {
        const ssize_t got = ops.Read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Refused(std::strerror(errno));
        if (got == 0) break;
        // The last piece may carry the text well past the limit; ParseSettings then refuses it by
        // its size.
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return ParseSettings(bytes);
}

std::error_code WriteSettingsFile(const std::filesystem::path& file, const SettingsText& text,
                                  const Settings& settings, FileOps& ops) {
    return ReplaceFile(file, FormatSettings(text.lines, settings), ops);
}

std::optional<std::string> SettingsKeeper::Load() {
    if (file_.empty()) return std::nullopt;
    text_ = ReadSettingsFile(file_, ops_);
    return text_.refused;
}

std::error_code SettingsKeeper::Change(const Settings& settings) {
    // Set before the write, so the new settings hold for this run even when the write fails or
    // there is no file. The lines stay as loaded, so a key missing from them is appended afresh on
    // each write and never twice.
    text_.settings = settings;
    if (file_.empty()) return {};
    return WriteSettingsFile(file_, text_, settings, ops_);
}

}  // namespace bm
