/*
 * Compares pictures pixel by pixel and drives the real program on a headless backend, turning
 * board cells into window clicks. StartGame has to run before any helper that reaches the main
 * window or the game state, because those dereference the program it creates. The input helpers
 * hand events to the backend and then pump the window system, so the game has reacted by the time
 * they return. Expected pictures are drawn from the fixture's own reference stores.
 */
#include "headless_game.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "game/board_drawing.h"
#include "platform/input.h"
#include "platform/raster/raster.h"
#include "records/records_file.h"

namespace bm::testing_game {

::testing::AssertionResult SameArea(const Surface& actual, int ax, int ay, const Surface& expected,
                                    int ex, int ey, int w, int h) {
    // Pixels outside a surface read as black, which would let a missing picture pass.
    if (!actual.Contains(ax, ay) || !actual.Contains(ax + w - 1, ay + h - 1)) {
        return ::testing::AssertionFailure() << "the area lies outside the picture shown";
    }
    if (!expected.Contains(ex, ey) || !expected.Contains(ex + w - 1, ey + h - 1)) {
        return ::testing::AssertionFailure() << "the area lies outside the expected picture";
    }
    // Scanning row by row makes the reported pixel the leftmost one in the topmost differing row.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color got = actual.Pixel(ax + x, ay + y);
            const Color want = expected.Pixel(ex + x, ey + y);
            if (got == want) continue;
            std::ostringstream message;
            // The coordinates are those in `actual` and print in decimal, because std::hex is set
            // only after them and then holds for both colours.
            message << "pixel (" << ax + x << ", " << ay + y << ") is 0x" << std::hex << got
                    << ", expected 0x" << want;
            return ::testing::AssertionFailure() << message.str();
        }
    }
    return ::testing::AssertionSuccess();
}

Surface Crop(const Surface& source, int x, int y, int w, int h) {
    Surface part(w, h);
    BitBlt(part, 0, 0, w, h, source, x, y);
    return part;
}

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Point BoardPixel(const BoardScreen& screen, Cell cell) {
    return {screen.CellX(cell.column) + kCellWidth / 2,
            BoardScreen::CellY(cell.row) + kCellHeight / 2};
}

HeadlessGame::HeadlessGame()
    : recordsFile_(scratch_.Path() / kRecordsFileName),
      settingsFile_(scratch_.Path() / kSettingsFileName) {
    backend.SetLocalTime(kNow);
    referenceFont.Init();
}

// This body runs before the members are destroyed, so the hooks are gone by the time program_ is.
HeadlessGame::~HeadlessGame() {
    backend.onPresent = nullptr;
    backend.onIdle = nullptr;
}

void HeadlessGame::StartGame(Language language, StartOptions options) {
    // The old program goes first, before emplace replaces the settings keeper it was started with.
    program_.reset();
    settings_.emplace(settingsFile_, files_);
    settings_->Load();
    program_.emplace(system, recordsFile_, language, *settings_, std::move(options));
    program_->Start();
}

void HeadlessGame::MoveTo(int x, int y) {
    backend.MovePointer(Main(), x, y);
    system.Pump();
}

void HeadlessGame::ClickAt(int x, int y) {
    backend.MovePointer(Main(), x, y);
    backend.ClickAt(Main(), x, y);
    system.Pump();
}

void HeadlessGame::PointAtCell(Cell cell) {
    const Point at = WindowPixel(cell);
    MoveTo(at.x, at.y);
}

void HeadlessGame::PressCell(Cell cell) {
    const Point at = WindowPixel(cell);
    ClickAt(at.x, at.y);
}

// Buttons are 55 pixels apart and 27 reaches the middle: index 0 gives x 549, index 1 gives 604,
// and kMenu counts as -1 and gives 494.
void HeadlessGame::PressMenuButton(int index) {
    // The menu button stands left of the records button.
    ClickAt(522 + 55 * (index == frmMain::kMenu ? -1 : index) + 27, 12);
}

// Press and release are both handed over before the pump, while the window is still open; a key
// such as Escape can close it during the pump.
void HeadlessGame::PressKey(int keyCode, int shift) {
    backend.PressKey(Main(), keyCode, shift);
    backend.ReleaseKey(Main(), keyCode, shift);
    system.Pump();
}

// Only the virtual clock moves; nothing is pumped here.
void HeadlessGame::Pause(int ms) {
    backend.Virtual().AdvanceMilliseconds(ms);
}

const Surface& HeadlessGame::Sheet() {
    return referencePictures.PicBlock(State().position.BlockSet);
}

const Surface& HeadlessGame::Strip(int value) {
    referencePictures.myMakeFade(State().position.BlockSet);
    return referencePictures.PicFade(value);
}

Surface HeadlessGame::SheetCell(int value, int row) {
    return Crop(Sheet(), kCellWidth * value, kCellHeight * row, kCellWidth, kCellHeight);
}

// Takes the block set and left edge from `game`, not from the running state, so a test can pass an
// edited copy. MaxColumn and MaxRow are the last valid indices, and a cell's value picks its sheet
// column, so empty cells are drawn too, from column 0.
Surface HeadlessGame::BoardPicture(const Game& game) {
    Surface board(768, 528);
    for (int column = 0; column <= game.size.MaxColumn; ++column) {
        for (int row = 0; row <= game.size.MaxRow; ++row) {
            BitBlt(board, game.screen.BoardLeft + kCellWidth * column, kCellHeight * row,
                   kCellWidth, kCellHeight, referencePictures.PicBlock(game.position.BlockSet),
                   kCellWidth * game.position.Board.At(row, column), 0);
        }
    }
    return board;
}

// Board pixel (240, 504) becomes window pixel (256, 552).
Point HeadlessGame::WindowPixel(Cell cell) {
    const Point board = BoardPixel(State().screen, cell);
    return {kBoardX + board.x, kBoardY + board.y};
}

}  // namespace bm::testing_game
