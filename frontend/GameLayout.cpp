#include "GameLayout.h"

#include <algorithm>

using host::Rect;

namespace {

// The board's picture leaves out the frame's outer rim, which reaches a few
// hundredths of the board further: what stands around keeps clear of it.
constexpr float kRim = 0.04f;

struct Sizes {
  float margin, button, status, bar;
};

Sizes SizesFor(float width, float height) {
  float shorter = std::min(width, height);
  // A button is about 45 pixels on a 390-pixel phone, more than a finger's 34;
  // on a tablet the parts grow more slowly than the screen and the board takes the rest.
  float button = 0.115f * std::min(shorter, 720.0f) + 0.03f * std::max(0.0f, shorter - 720);
  return {std::max(2.0f, 0.13f * button), button, 0.75f * button, button};
}

// The player's name above the captured pieces, the clock at the end of the name's line.
GameLayout::PlayerBar Bar(Rect bar, const Sizes& s) {
  float clock = std::min(0.3f * bar.width, 2.8f * s.button);
  GameLayout::PlayerBar p;
  p.bar = bar;
  p.clock = {bar.x + bar.width - clock, bar.y, clock, bar.height / 2};
  float text = std::max(0.0f, bar.width - clock - s.margin);
  p.name = {bar.x, bar.y, text, bar.height / 2};
  p.captured = {bar.x, bar.y + bar.height / 2, text, bar.height / 2};
  return p;
}

// Three buttons side by side in `row`.
void Buttons(GameLayout& l, Rect row, float gap) {
  float w = (row.width - 2 * gap) / 3;
  l.undoButton = {row.x, row.y, w, row.height};
  l.hintButton = {row.x + w + gap, row.y, w, row.height};
  l.menuButton = {row.x + 2 * (w + gap), row.y, w, row.height};
}

GameLayout Stacked(float W, float H, float aspect, const Sizes& s) {
  GameLayout l;
  float m = s.margin;
  // Above and below the board: the status, two bars, a line or two of moves, the buttons, the gaps.
  // The bars keep clear of the frame's rim, which reaches past the board's picture.
  float around = 6 * m + s.status + 2 * s.bar + s.button + s.button;
  float boardH = std::max(0.0f, std::min((W - 2 * m) / aspect, (H - around) / (1 + 2 * kRim)));
  float boardW = boardH * aspect, rim = kRim * boardH;
  l.status = {m, m, W - 2 * m, s.status};
  float x = (W - boardW) / 2;
  float barX = std::min(m, x), barW = W - 2 * barX;
  l.players[GameLayout::kFarEdge] = Bar({barX, l.status.y + l.status.height + m, barW, s.bar}, s);
  l.board = {x, l.players[0].bar.y + s.bar + rim, boardW, boardH};
  l.players[GameLayout::kNearEdge] = Bar({barX, l.board.y + boardH + rim, barW, s.bar}, s);
  float buttonsY = H - m - s.button;
  Buttons(l, {m, buttonsY, W - 2 * m, s.button}, m);
  float movesY = l.players[1].bar.y + s.bar + m;
  l.moves = {m, movesY, W - 2 * m, std::max(0.0f, buttonsY - m - movesY)};
  return l;
}

GameLayout SideBySide(float W, float H, float aspect, const Sizes& s) {
  GameLayout l;
  l.sideBySide = true;
  float m = s.margin;
  float narrowest = 4.2f * s.button;  // three buttons side by side
  float boardH = H - 2 * m, boardW = boardH * aspect;
  if (boardW * (1 + kRim) > W - 3 * m - narrowest) {
    boardW = std::max(0.0f, (W - 3 * m - narrowest) / (1 + kRim));
    boardH = boardW / aspect;
  }
  float gap = m + kRim * boardW;  // clear of the frame's rim
  // A column wider than it needs only spreads the texts: the board and the column share what is left.
  float column = std::min(W - 2 * m - gap - boardW, std::max(narrowest, 0.75f * H));
  float left = (W - (boardW + gap + column)) / 2;
  l.board = {left, (H - boardH) / 2, boardW, boardH};
  float cx = left + boardW + gap;
  Buttons(l, {cx, m, column, s.button}, m / 2);
  // Two lines: a column is too narrow for a message beside whose turn it is.
  l.status = {cx, m + s.button + m / 2, column, 2 * s.status};
  l.players[GameLayout::kFarEdge] = Bar({cx, l.status.bottom() + m / 2, column, s.bar}, s);
  l.players[GameLayout::kNearEdge] = Bar({cx, H - m - s.bar, column, s.bar}, s);
  float movesY = l.players[0].bar.y + s.bar + m / 2;
  l.moves = {cx, movesY, column, std::max(0.0f, l.players[1].bar.y - m / 2 - movesY)};
  return l;
}

}  // namespace

GameLayout LayOutGameScreen(float width, float height, float boardAspect) {
  if (width <= 0 || height <= 0) return {};
  float aspect = boardAspect > 0 ? boardAspect : 1;
  Sizes s = SizesFor(width, height);
  GameLayout stacked = Stacked(width, height, aspect, s), beside = SideBySide(width, height, aspect, s);
  GameLayout& chosen = beside.board.height > stacked.board.height ? beside : stacked;
  chosen.buttonHeight = s.button;
  return chosen;
}
