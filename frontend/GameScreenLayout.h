#pragma once

#include <string_view>
#include <vector>

#include "BoardCameraFit.h"
#include "ChessPieceType.h"
#include "GameLayout.h"
#include "UiParts.h"
#include "host/Component.h"
#include "host/Rect.h"
#include "host/widgets/TextWidget.h"

// Places the game screen's widgets where GameLayout says, every frame (a
// phone turns at any time), for the view shown: the board's picture is wider
// in 3D than seen flat, and each side's bar follows its pieces to the far or
// near edge when the board turns. Other parts (a clock) take their place from
// ClockRect. Main thread only.
class GameScreenLayout : public host::ComponentOf<GameScreenLayout> {
 public:
  static constexpr std::string_view kKind = "GameScreenLayout";

  BoardCameraFit* fit = nullptr;  // the board picture's shape
  host::TextWidget* status = nullptr;
  host::TextWidget* turnState = nullptr;  // beside the status while that shows a message
  ui::LabelledButton menu{}, undo{}, hint{};
  ui::LabelledButton notice{};  // over the move list
  struct Side {
    host::TextWidget* name = nullptr;
    host::TextWidget* captured = nullptr;
  };
  Side sides[2];  // by ChessPieceColor
  // The computer's level after the name at the far edge, where the computer's pieces start.
  host::TextWidget* opponent = nullptr;
  host::Rect* moveList = nullptr;  // in pixels, for a list drawn by the GUI
  // Panels over the board (the menu): a title, then the buttons two by two.
  // They cover only the board, which takes no moves while one is open, and
  // leave every other button free to tap. A card (the end of a game) lies over
  // the move list instead, beside or below the board, so the position it
  // reports on stays in view.
  struct Overlay {
    host::Widget* panel = nullptr;
    host::TextWidget* title = nullptr;
    std::vector<ui::LabelledButton> buttons;
    bool card = false;
    // A card that shows a text drawn by the GUI (the game's PGN): the text
    // fills it between the title and one row of buttons at its foot.
    bool textCard = false;
    host::Rect text{};  // where that text goes, in pixels (set by apply)
  };
  // Whether a card lies over the move list (which then is not drawn).
  bool CardShown() const;
  // The text's place on the text card whose panel is `panel`; nullptr when there is none.
  const host::Rect* TextOf(const host::GameObject* panel) const;
  std::vector<Overlay> overlays;

  void ShowView(bool threeD, bool blackAtBottom) {
    threeD_ = threeD;
    blackAtBottom_ = blackAtBottom;
  }
  // This screen's layout for the view shown, in pixels.
  GameLayout Current();
  // Where `side`'s clock goes: a part of its player bar, in fractions of the
  // screen (as a widget's screenFraction).
  host::Rect ClockRect(ChessPieceColor side);
  GameLayout::Edge EdgeOf(ChessPieceColor side) const;
  // Whether a notice lies over the move list (which then is not drawn).
  bool NoticeShown() const;

  void start() override { apply(); }
  void update() override { apply(); }
  void apply();

 private:
  void placeStatus(const GameLayout& layout);
  // Where the end card goes, and in how many columns its buttons stand.
  // The text card: as much of the move list's side of the board as it needs.
  void placeTextCard(Overlay& overlay, const GameLayout& layout, const std::vector<const ui::LabelledButton*>& shown);
  static host::Rect CardArea(const GameLayout& layout, float titleRows, std::size_t buttons, std::size_t& columns);
  float TextWidth(const host::TextWidget& widget, float fontSize);
  // Sets the widget's size to fit `width` (no larger than designed); the width it then takes.
  float FittedSize(host::TextWidget& widget, float designed, float width);
  bool threeD_ = false, blackAtBottom_ = false;
  float statusSize_ = -1, turnStateSize_ = -1;  // as designed
};
