#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/board.h"
#include "game/cheer_words.h"
#include "game/game_state.h"
#include "graphics/picture_stores.h"
#include "platform/raster/surface.h"
#include "text/texts.h"
#include "text/uc_font.h"

namespace bm {

// Rows of a block sheet: the normal look, the hover look, the pressed look.
enum SheetRow : int { kNormalRow = 0, kHoverRow = 1, kPressedRow = 2 };

// Cells are placed on the surface by the BoardScreen, which finds them again under the pointer.

// Copies the sheet picture of `value` in `row` of the sheet onto the cell.
void DrawCellPicture(Surface& target, const BoardScreen& screen, const Surface& sheet, Cell cell,
                     int value, SheetRow row);

// Copies frame `frame` of a break strip, one cell in size, with its top-left pixel at (x, y).
void DrawStripFrame(Surface& target, int x, int y, const Surface& strip, int frame);

// The whole board, columns 0 to MaxColumn and rows 0 to MaxRow, in its normal look on black,
// empty cells included.
void DrawBoard(Surface& target, const Board& board, const BoardSize& size,
               const BoardScreen& screen, const Surface& sheet);

// The pixels a redraw wrote lie within columns [left, right) of rows [top, bottom).
struct RedrawnArea {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return left >= right; }
};

// As DrawBoard, over whatever the target shows now: only the pixels that differ from the board's
// picture are written, and the area returned holds them all (empty when none were): an undo
// changes a few columns, and only they need to reach the screen.
RedrawnArea RedrawBoard(Surface& target, const Board& board, const BoardSize& size,
                        const BoardScreen& screen, const Surface& sheet);

// The blocks that prove a lost position, each in the first frame of its break strip.
void MarkDoomedCells(Surface& target, const Board& board, const BoardScreen& screen,
                     const PictureStores& pictures, const std::vector<Cell>& cells);

// The keyboard's focus over a cell: a white frame with a dark edge along the cell's border, which
// the hover look and the stuck board's proof (the hover look alone) never show.
void DrawFocusFrame(Surface& target, const BoardScreen& screen, Cell cell);

// "手づまり" (or its English) in red over the board, centred on x = 400.
void StampStuck(Surface& board, UCFont& font, Language language);

// A notice (the board or the level cannot be cleared, no hint) over the board: double-size
// glyphs as the praise has, broken into lines of at most kNoticeLineLength characters, each line
// centred on the board, the lines around the praise's middle line.
inline constexpr int kNoticeLineLength = 8;
void WriteNotice(Surface& board, UCFont& font, TextId text, Language language);
// The lines of a notice: its pieces joined while a line keeps within kNoticeLineLength
// characters. A piece ends at a blank, or where katakana or kanji follow hiragana (a Japanese
// text has no blanks: このレベルは|クリアできません).
std::vector<std::u16string> NoticeLines(std::u16string_view text);

// The three words of praise of a clear, one per line, each centred on x = 400.
void WriteCheerWords(Surface& board, UCFont& font, const CheerWordChoice& words, Language language);

}  // namespace bm
