/*
 * Compares a drawn picture with a stored PNG, or replaces the stored one when BM_UPDATE_GOLDEN is
 * set. MatchGolden picks the mode, reads the reference through ReadPicture and lets Difference
 * describe the first mismatch. An empty string means success throughout, so each failure must
 * return some text.
 */
#include "golden_picture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "assets/png_codec.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// Where two pictures first differ and by how many pixels, or nothing when they are equal.
std::string Difference(const Surface& actual, const Surface& expected) {
    // Sizes come first, because the loops below use the actual picture's bounds to read both.
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
        std::ostringstream message;
        message << "the picture is " << actual.Width() << " x " << actual.Height()
                << ", the reference " << expected.Width() << " x " << expected.Height();
        return message.str();
    }
    int differing = 0;
    std::ostringstream first;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            if (actual.Pixel(x, y) == expected.Pixel(x, y)) continue;
            // Only the first mismatch, going row by row from the top, is described; later ones are
            // just counted.
            if (differing++ == 0) {
                first << "pixel (" << x << ", " << y << ") is 0x" << std::hex << actual.Pixel(x, y)
                      << ", the reference has 0x" << expected.Pixel(x, y) << std::dec;
            }
        }
    }
    // Without this return, equal pictures would give "; 0 pixels differ", which the caller takes
    // for a failure.
    if (differing == 0) return {};
    return first.str() + "; " + std::to_string(differing) + " pixels differ";
}

Surface ReadPicture(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return DecodePng(bytes);
}

}  // namespace

std::string MatchGolden(const Surface& actual, const fs::path& folder, std::string_view name,
                        bool& rewrote) {
    const fs::path golden = folder / (std::string(name) + ".png");
    const fs::path beside = folder / (std::string(name) + ".actual.png");
    // Set on every call, so a value left from an earlier one does not survive.
    rewrote = std::getenv("BM_UPDATE_GOLDEN") != nullptr;
    if (rewrote) {
        WritePng(actual, golden);
        fs::remove(beside);
        return {};
    }
    if (!fs::exists(golden)) return golden.string() + " is missing; BM_UPDATE_GOLDEN=1 makes it";
    const std::string difference = Difference(actual, ReadPicture(golden));
    if (difference.empty()) {
        fs::remove(beside);  // left by an earlier failure
        return {};
    }
    WritePng(actual, beside);
    return difference + "; the picture drawn is in " + beside.string();
}

}  // namespace bm
