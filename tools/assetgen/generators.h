#pragma once

#include <filesystem>

// Each generator writes one kind of asset into the given folder.
namespace bm::assetgen {

void WriteGlyphSheet(const std::filesystem::path& folder);
void WriteFaceSheet(const std::filesystem::path& folder);
void WriteSwatches(const std::filesystem::path& folder);
void WriteBlockSheets(const std::filesystem::path& folder);
void WriteMenuButtons(const std::filesystem::path& folder);
void WriteTitleStrips(const std::filesystem::path& folder);
void WriteFontEmblem(const std::filesystem::path& folder);
void WriteHandCursor(const std::filesystem::path& folder);
void WriteBreakSound(const std::filesystem::path& folder);
// The desktop icons, in the subfolder icons/ (not embedded, but for the icon theme).
void WriteIcons(const std::filesystem::path& folder);

}  // namespace bm::assetgen
