#include "GameScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "host/Host.h"
#include "host/gui/TextLayout.h"

using host::Rect;

namespace {

Rect Fraction(const Rect& pixels, float width, float height) {
  return {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
}

}  // namespace

GameLayout GameScreenLayout::Current() {
  // Fitted first: the board's shape decides the layout of a new screen size.
  if (fit != nullptr) fit->refitIfResized();
  float aspect = fit != nullptr ? fit->PictureAspect(threeD_) : 1;
  return LayOutGameScreen(static_cast<float>(host().screenWidth()), static_cast<float>(host().screenHeight()), aspect);
}

GameLayout::Edge GameScreenLayout::EdgeOf(ChessPieceColor side) const {
  bool atBottom = (side == ChessPieceColor::Black) == blackAtBottom_;
  return atBottom ? GameLayout::kNearEdge : GameLayout::kFarEdge;
}

Rect GameScreenLayout::ClockRect(ChessPieceColor side) {
  float w = static_cast<float>(host().screenWidth()), h = static_cast<float>(host().screenHeight());
  if (w <= 0 || h <= 0) return {};
  return Fraction(Current().ClockRect(EdgeOf(side)), w, h);
}

bool GameScreenLayout::CardShown() const {
  for (const Overlay& overlay : overlays)
    if (overlay.card && overlay.panel != nullptr && overlay.panel->gameObject().activeInHierarchy()) return true;
  return false;
}

bool GameScreenLayout::NoticeShown() const {
  return notice.button != nullptr && notice.button->gameObject().activeInHierarchy();
}

float GameScreenLayout::TextWidth(const host::TextWidget& widget, float fontSize) {
  host::Font font = host().fonts().font(widget.fontName, std::round(host::Widget::scaledToScreen(fontSize)));
  return host::textWidth(font, widget.text);
}

float GameScreenLayout::FittedSize(host::TextWidget& widget, float designed, float width) {
  float needed = TextWidth(widget, designed);
  // The text's width follows its size; a little is kept for the rounding of the size.
  widget.fontSize = needed > width && needed > 0 ? designed * 0.97f * width / needed : designed;
  return TextWidth(widget, widget.fontSize);
}

void GameScreenLayout::placeStatus(const GameLayout& l) {
  if (status == nullptr) return;
  float w = static_cast<float>(host().screenWidth()), h = static_cast<float>(host().screenHeight());
  if (statusSize_ < 0) statusSize_ = status->fontSize;
  if (turnState != nullptr && turnStateSize_ < 0) turnStateSize_ = turnState->fontSize;
  // The status keeps to one line: it shrinks to fit (down to the smallest
  // readable size). While a message shows, whose turn it is takes the line's
  // start, or the second line beside the board, and gives up its place when
  // both will not fit (the player bars still show whose turn it is).
  const Rect& line = l.status;
  bool both = turnState != nullptr && !turnState->text.empty();
  Rect statusRect = line, turnRect{line.x, line.y, 0, 0};
  if (both && l.sideBySide) {
    statusRect.height = line.height / 2;
    turnRect = {line.x, line.y + line.height / 2, line.width, line.height / 2};
    FittedSize(*turnState, turnStateSize_, line.width);
  } else if (both) {
    float space = 0.04f * line.width;
    float turnWidth = FittedSize(*turnState, turnStateSize_, 0.45f * line.width) + space;
    const float smallest = 1;  // any size below the readable minimum draws at the minimum
    if (TextWidth(*status, smallest) <= line.width - turnWidth) {
      turnRect = {line.x, line.y, turnWidth - space / 2, line.height};
      statusRect = {line.x + turnWidth, line.y, line.width - turnWidth, line.height};
    }
  }
  FittedSize(*status, statusSize_, statusRect.width);
  status->screenFraction = Fraction(statusRect, w, h);
  if (turnState != nullptr) {
    turnState->screenFraction = Fraction(turnRect, w, h);
    turnState->gameObject().setActive(turnRect.width > 0);
  }
}

void GameScreenLayout::apply() {
  float w = static_cast<float>(host().screenWidth()), h = static_cast<float>(host().screenHeight());
  if (w <= 0 || h <= 0) return;
  GameLayout l = Current();
  auto place = [&](host::Widget* widget, const Rect& r) {
    if (widget != nullptr) widget->screenFraction = Fraction(r, w, h);
  };
  auto placeButton = [&](const ui::LabelledButton& b, const Rect& r) {
    place(b.button, r);
    place(b.label, r);
  };
  placeButton(menu, l.menuButton);
  placeButton(undo, l.undoButton);
  placeButton(hint, l.hintButton);
  // A text card below the board is a sheet over the game's own buttons: they go while it is open.
  bool sheet = false;
  for (const Overlay& overlay : overlays)
    sheet = sheet || (overlay.textCard && !l.sideBySide && overlay.panel != nullptr &&
                      overlay.panel->gameObject().activeInHierarchy());
  for (const ui::LabelledButton* b : {&menu, &undo, &hint})
    if (b->button != nullptr) b->button->gameObject().setActive(!sheet);
  placeButton(notice, l.moves);
  placeStatus(l);
  for (ChessPieceColor side : {ChessPieceColor::White, ChessPieceColor::Black}) {
    const Side& parts = sides[static_cast<int>(side)];
    const GameLayout::PlayerBar& bar = l.players[EdgeOf(side)];
    Rect name = bar.name;
    if (EdgeOf(side) == GameLayout::kFarEdge && opponent != nullptr) {
      float nameWidth = opponent->text.empty() ? name.width : 0.3f * name.width;
      place(opponent, {name.x + nameWidth, name.y, name.width - nameWidth, name.height});
      name.width = nameWidth;
    }
    place(parts.name, name);
    place(parts.captured, bar.captured);
  }
  if (moveList != nullptr) *moveList = l.moves;
  for (Overlay& overlay : overlays) {
    float gap = 0.15f * l.buttonHeight;
    // A button hidden for now (an offer not made) leaves no hole.
    std::vector<const ui::LabelledButton*> shown;
    for (const ui::LabelledButton& button : overlay.buttons)
      if (button.button == nullptr || button.button->gameObject().activeSelf()) shown.push_back(&button);
    if (overlay.textCard) {
      placeTextCard(overlay, l, shown);
      continue;
    }
    float titleRows = overlay.title != nullptr ? (overlay.card ? 1.0f : 1.5f) : 0;
    std::size_t columns = 2;
    Rect area = overlay.card ? CardArea(l, titleRows, shown.size(), columns) : l.board;
    place(overlay.panel, area);
    float rows = titleRows + static_cast<float>((shown.size() + columns - 1) / columns);
    float pitch = std::min((overlay.card ? area.height - 2 * gap : area.height) / rows, 1.6f * l.buttonHeight);
    // A card keeps to the top of its place, next to the board's edge; a panel is centred on the board.
    float top = overlay.card ? area.y + gap : area.y + (area.height - pitch * rows) / 2;
    if (overlay.card) place(overlay.panel, {area.x, area.y, area.width, std::min(area.height, pitch * rows + 2 * gap)});
    if (overlay.title != nullptr) place(overlay.title, {area.x + gap, top, area.width - 2 * gap, pitch * titleRows});
    for (std::size_t i = 0; i < shown.size(); ++i) {
      // The last row's buttons share its whole width.
      const std::size_t lastRow = shown.size() % columns, onRow = i >= shown.size() - lastRow ? lastRow : columns;
      const float across = static_cast<float>(onRow);
      const float width = (area.width - (across + 1) * gap) / across;
      float x = area.x + gap + static_cast<float>(i % columns) * (width + gap);
      float y = top + pitch * (titleRows + static_cast<float>(i / columns));
      placeButton(*shown[i], {x, y + gap / 2, width, pitch - gap});
    }
  }
}

const Rect* GameScreenLayout::TextOf(const host::GameObject* panel) const {
  for (const Overlay& overlay : overlays)
    if (overlay.textCard && overlay.panel != nullptr && &overlay.panel->gameObject() == panel) return &overlay.text;
  return nullptr;
}

void GameScreenLayout::placeTextCard(Overlay& overlay, const GameLayout& l,
                                     const std::vector<const ui::LabelledButton*>& shown) {
  float w = static_cast<float>(host().screenWidth()), h = static_cast<float>(host().screenHeight());
  auto place = [&](host::Widget* widget, const Rect& r) {
    if (widget != nullptr) widget->screenFraction = Fraction(r, w, h);
  };
  const float gap = 0.15f * l.buttonHeight, titleHeight = overlay.title != nullptr ? 0.6f * l.buttonHeight : 0;
  // A few lines of text at the least, as the end card asks for its rows.
  std::size_t columns = 2;
  Rect area = CardArea(l, titleHeight / l.buttonHeight + 2, 2, columns);
  // Below the board it is a sheet down to the screen's foot: its buttons take
  // the place of the game's own, which take no tap while it is open.
  if (!l.sideBySide) area.height = std::max(area.height, l.menuButton.bottom() - area.y);
  place(overlay.panel, area);
  if (overlay.title != nullptr) place(overlay.title, {area.x + gap, area.y + gap, area.width - 2 * gap, titleHeight});
  const float buttonHeight = std::min(l.buttonHeight, 0.3f * area.height);
  const float buttonsTop = area.bottom() - gap - buttonHeight;
  const float across = static_cast<float>(std::max<std::size_t>(shown.size(), 1));
  const float width = (area.width - (across + 1) * gap) / across;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    Rect r{area.x + gap + static_cast<float>(i) * (width + gap), buttonsTop, width, buttonHeight};
    place(shown[i]->button, r);
    place(shown[i]->label, r);
  }
  const float textTop = area.y + gap + titleHeight + (titleHeight > 0 ? gap / 2 : 0);
  overlay.text = {area.x + gap, textTop, area.width - 2 * gap, std::max(0.0f, buttonsTop - gap - textTop)};
}

Rect GameScreenLayout::CardArea(const GameLayout& l, float titleRows, std::size_t buttons, std::size_t& columns) {
  // A finger's button on every row: where the move list is too short for
  // that, the card also takes the bar of the player at the near edge (or,
  // beside the board, the status and the far bar, which it repeats), and
  // then a third column. The board is never covered.
  const float gap = 0.15f * l.buttonHeight;
  auto needed = [&](std::size_t across) {
    return (titleRows + static_cast<float>((buttons + across - 1) / across)) * l.buttonHeight + 2 * gap;
  };
  Rect area = l.moves;
  columns = 2;
  if (area.height >= needed(2)) return area;
  const float top = l.sideBySide ? l.status.y : l.players[GameLayout::kNearEdge].bar.y;
  area = {area.x, top, area.width, area.bottom() - top};
  if (area.height < needed(2) && area.width >= 3 * 2.4f * l.buttonHeight) columns = 3;
  return area;
}
