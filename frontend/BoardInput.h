#pragma once

#include <vector>

#include "host/Host.h"
#include "host/Input.h"
#include "host/Vector.h"

// The player's hands on the board: the pointer (the square it is over, taps,
// drags of a piece to its target) and the keyboard (the arrows move a cursor
// over the squares as the board is shown, Enter or Space taps its square).
// It tells the game what was done; the game decides what that means. While a
// move still slides, taps wait (up to four) and are given once it has landed.
class BoardInput {
 public:
  // What the input asks of the game and tells it.
  class Game {
   public:
    virtual bool BoardTakesMoves() const = 0;  // no panel open, the game not over
    virtual bool TapsRefused() const = 0;      // also while the computer is busy
    virtual bool MoveShowing() const = 0;      // the last move still slides
    virtual bool FlatView() const = 0;
    virtual bool HumanPlaysBlack() const = 0;    // the board is shown turned round
    virtual int SelectedSquare() const = 0;      // -1: none
    virtual bool Movable(int square) const = 0;  // holds a piece of the side to move
    virtual void Tap(int square) = 0;
    virtual void Pick(int square) = 0;  // a drag has lifted the piece on `square`
    virtual void Drop(int from, int to) = 0;

   protected:
    ~Game() = default;
  };

  // Each frame. With `takesMoves` false (the computer thinks) only the square
  // pointed at is followed.
  void Update(host::Host& h, Game& game, bool takesMoves);

  int HoverSquare() const { return hoverSquare_; }  // the pointer's or the cursor's square; -1 none
  bool Dragging() const { return dragging_; }
  int DraggedSquare() const { return dragging_ ? pressSquare_ : -1; }
  host::Vec3 DraggedTo() const { return dragAt_; }  // where the dragged piece is drawn

 private:
  void Pointer(host::Host& h, Game& game, bool takesMoves);
  // True while the cursor, not the pointer, shows where the player is.
  bool Keys(host::Host& h, Game& game, bool takesMoves);
  int SquareUnderPointer(host::Host& h, host::Vec2 point) const;  // -1 off the board
  bool PointerOnButton(host::Host& h) const;
  void TakeQueuedTaps(Game& game);
  void Forget();  // no drag, no press, no waiting taps

  int hoverSquare_ = -1;
  int cursorSquare_ = -1;  // the keyboard's square, -1 before the first arrow
  bool keyboardCursor_ = false;
  host::Vec2 cursorPointer_;     // where the pointer was when the keyboard took over
  std::vector<int> queuedTaps_;  // taps while a move slides
  int pressSquare_ = -1;         // where the pointer went down on a piece that may move
  host::Vec2 pressPoint_;
  bool dragging_ = false;
  host::Vec3 dragAt_;
};
