#pragma once

#include "host/Rect.h"

// Where the game screen's parts go on a screen of `width` x `height` pixels:
// the board as large as the screen allows, and the rest in what is left. On a
// tall screen the parts stack: the status line, the bar of the player at the
// board's far edge, the board, the bar of the player at its near edge, the
// move list and a row of buttons (Menu, Undo, Hint) within a thumb's reach.
// On a wide one the board takes the full height and a column beside it holds
// the buttons and the status line, then the far player's bar, the move list,
// and the near player's bar level with the board's near edge. Whichever gives
// the larger board wins. Every rectangle is in pixels and on the screen.
struct GameLayout {
  enum Edge { kFarEdge = 0, kNearEdge = 1 };  // the board's top and bottom as the player sees it
  // One side's bar: its name over its captured pieces, and its clock at the end.
  struct PlayerBar {
    host::Rect bar, name, captured, clock;
  };
  bool sideBySide = false;
  host::Rect board;   // the board's picture: squares, frame and the tallest pieces
  host::Rect status;  // beside the board: two lines, for a message under whose turn it is
  host::Rect menuButton, undoButton, hintButton;
  PlayerBar players[2];
  host::Rect moves;  // the move list, and the notices shown over it
  float buttonHeight = 0;

  // The clock slot of the side whose pieces start at `edge`.
  const host::Rect& ClockRect(Edge edge) const { return players[edge].clock; }
};

// `boardAspect` is the board picture's width over its height: 1 seen from
// straight above, wider in perspective.
GameLayout LayOutGameScreen(float width, float height, float boardAspect);
