/*
 * Converts text between UTF-16 and code page 932 or UTF-8 through iconv. Each function keeps its
 * own Converter per thread, built on first use, so no descriptor is shared between threads.
 * Convert works on plain bytes, with BytesOf and TextOf bridging to UTF-16. Input that cannot be
 * converted yields a replacement and the rest goes on; a converter that cannot be opened throws.
 */
#include "util/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <stdexcept>
#include <string>

namespace bm {
namespace {

static_assert(std::endian::native == std::endian::little,
              "UTF-16LE is read straight from char16_t");

// One iconv conversion direction; the descriptor is closed with the object.
class Converter {
  public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        // Throwing here means the destructor does not run, so the invalid handle never reaches
        // iconv_close.
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(handle_); }
    // A copy would close the same descriptor a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in, replacing each unit that cannot be converted (unitSize bytes) by `bad`.
    std::string Convert(std::string_view in, std::size_t unitSize, std::string_view bad) {
        // The converter is reused, so any shift state left by the previous text is reset first.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        char buffer[256];
        char* source = const_cast<char*>(in.data());
        std::size_t sourceLeft = in.size();
        while (sourceLeft > 0) {
            char* target = buffer;
            std::size_t targetLeft = sizeof buffer;
            const std::size_t result = iconv(handle_, &source, &sourceLeft, &target, &targetLeft);
            // Read at once, before the append below can change errno.
            const int error = errno;
            out.append(buffer, static_cast<std::size_t>(target - buffer));
            // E2BIG only means the 256-byte buffer filled up; its contents are already in out, so
            // the loop goes on with the remaining input.
            if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
            // The min keeps a last unit shorter than unitSize from taking sourceLeft below zero.
            const std::size_t skip = std::min(unitSize, sourceLeft);
            source += skip;
            sourceLeft -= skip;
            out += bad;
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

  private:
    iconv_t handle_;
};

// The view borrows the caller's characters and is valid only as long as they are.
std::string_view BytesOf(std::u16string_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

std::u16string TextOf(const std::string& bytes) {
    // Halving the size leaves out an odd last byte, and the copy is bounded to match.
    std::u16string text(bytes.size() / 2, u'\0');
    bytes.copy(reinterpret_cast<char*>(text.data()), text.size() * 2);
    return text;
}

constexpr char kReplacement[] = "\xFD\xFF";  // U+FFFD in UTF-16LE

// ASCII is the same bytes in code page 932 (0x5C and 0x7E included): text drawn one character at
// a time skips the converter for it.
bool IsAscii(char16_t c) {
    return c < 0x80;
}

}  // namespace

std::string ToCp932(std::u16string_view text) {
    if (std::all_of(text.begin(), text.end(), IsAscii))
        return std::string(text.begin(), text.end());
    thread_local Converter converter("CP932", "UTF-16LE");
    return converter.Convert(BytesOf(text), sizeof(char16_t), "?");
}

std::u16string FromCp932(std::string_view bytes) {
    if (std::all_of(bytes.begin(), bytes.end(),
                    [](char b) { return IsAscii(static_cast<unsigned char>(b)); }))
        return std::u16string(bytes.begin(), bytes.end());
    thread_local Converter converter("UTF-16LE", "CP932");
    return TextOf(converter.Convert(bytes, 1, std::string_view(kReplacement, 2)));
}

int Cp932Length(char16_t c) {
    // あ gives 2; a character the code page lacks becomes "?" and so counts as 1.
    return static_cast<int>(ToCp932(std::u16string_view(&c, 1)).size()) >= 2 ? 2 : 1;
}

std::u16string FromUtf8(std::string_view bytes) {
    thread_local Converter converter("UTF-16LE", "UTF-8");
    return TextOf(converter.Convert(bytes, 1, std::string_view(kReplacement, 2)));
}

std::string ToUtf8(std::u16string_view text) {
    thread_local Converter converter("UTF-8", "UTF-16LE");
    return converter.Convert(BytesOf(text), sizeof(char16_t), "\xEF\xBF\xBD");
}

}  // namespace bm
