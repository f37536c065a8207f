#pragma once

#include "game/board.h"
#include "game/cheer_words.h"
#include "game/judgement.h"

namespace bm {

// The time between two frames of a break animation.
inline constexpr double kBreakFrameSeconds = 0.01;

// What the player sees of the game. The game layer decides the order of everything that happens
// and tells its view about each step; the main window shows them with pictures, sound and paced
// waits, the developer tool and the rule tests with NullView.
class GameView {
  public:
    virtual ~GameView() = default;

    // A level was built with this block set: the break strips must match it.
    virtual void UseBlockSet(int blockSet) = 0;
    // The score bar, after the score or the level changed.
    virtual void ShowScore() = 0;
    // The whole board after a build or a fall; a lost position shows its proof and the stamp.
    virtual void ShowBoard(const Judgement& judgement) = 0;
    // The pressed cell in its pressed look.
    virtual void ShowPressed(Cell cell) = 0;
    // A block about to break: its sound and its break animation. The cell still holds it.
    virtual void ShowBreak(Cell cell) = 0;
    // The cell the block has left.
    virtual void ShowEmptied(Cell cell) = 0;
    // The board has just emptied and the clear is counted: the records are kept now, before the
    // praise and its waits, so that a kill during them does not lose the clear.
    virtual void KeepRecords() = 0;
    // The praise of a clear, shown for its time.
    virtual void ShowCheer(const CheerWordChoice& words) = 0;
    // A pause in which nothing moves.
    virtual void Pause(double seconds) = 0;
    // The ending; returns once the player has closed it.
    virtual void ShowEnding() = 0;
    // A level was built and shown, at its first position. Only the main window says more of it.
    virtual void LevelBuilt(int /*level*/) {}
};

// A view that shows nothing and takes no time.
class NullView final : public GameView {
  public:
    void UseBlockSet(int) override {}
    void ShowScore() override {}
    void ShowBoard(const Judgement&) override {}
    void ShowPressed(Cell) override {}
    void ShowBreak(Cell) override {}
    void ShowEmptied(Cell) override {}
    void KeepRecords() override {}
    void ShowCheer(const CheerWordChoice&) override {}
    void Pause(double) override {}
    void ShowEnding() override {}
};

}  // namespace bm
