/*
 * Creates scene objects that carry a panel, a text or a button, and returns their widgets so that
 * the caller can adjust them. Card is a Panel with one flag set. Button makes two objects, itself
 * and a label built by Text, and IconFor picks the label's icon from the button's object name.
 * Renaming a button can therefore change or remove its icon.
 */
#include "UiParts.h"

#include "host/gui/Design.h"

#include <utility>

using namespace host;

namespace ui {

// Looks the name up in a fixed table by exact, case-sensitive match. The returned view points at a
// string literal, so it stays valid after the call.
std::string_view IconFor(std::string_view buttonName) {
  // DejaVu Sans's own symbols: one family for words and icons.
  static constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
      {"LoadButton", "\u25B6"},                                       // continue: play on
      {"StartButton", "\u25B6"},        {"NewGameButton", "\u271A"},  // a new game
      {"EndNewGameButton", "\u271A"},   {"LibraryButton", "\u2630"},  // the kept games, a list
      {"ExtrasButton", "\u2605"},       {"UndoButton", "\u21B6"},
      {"HintButton", "\u263C"},                                     // a light on the position
      {"MenuButton", "\u2261"},         {"SidesButton", "\u21C5"},  // the board turns: flip
      {"OtherSideButton", "\u21C5"},    {"CameraButton", "\u25A6"},
      {"SoundButton", "\u266A"},        {"PGNButton", "\u270E"},
      {"OfferDrawButton", "\u00BD"},    {"ResignButton", "\u2691"},
      {"MainMenuButton", "\u2302"},  // home
      {"EndMainMenuButton", "\u2302"},  {"BackButton", "\u2190"},
      {"CloseMenuButton", "\u2715"},    {"ClosePNGButton", "\u2715"},
      {"CopyPNGButton", "\u2750"},      {"SharePNGButton", "\u2197"},
      {"ShowBoardButton", "\u25C9"},                                     // look at the final position
      {"ExportButton", "\u21F1"},       {"EndReviewButton", "\u21BA"},   // the game again, move by move
      {"PuzzlesButton", "\u265E"},                                       // a knight: the puzzles
      {"SolutionButton", "\u2713"},     {"NextPuzzleButton", "\u21BB"},  // another one
      {"EndgameButton", "\u265A"},                                       // a king and few pieces
      {"DifficultyButton", "\u2696"},                                    // the scales: how strong
      {"PlayerButton", "\u263A"},                                        // who plays
      {"MenuReviewButton", "\u21BA"},   {"ReviewButton", "\u21BA"},
      {"ConfirmYesButton", "\u2713"},   {"ConfirmNoButton", "\u2715"},
      {"PromoQueen", "\u265B"},         {"PromoRook", "\u265C"},
      {"PromoBishop", "\u265D"},        {"PromoKnight", "\u265E"},
      {"PromoCancel", "\u2715"},        {"OfferButton", "\u25B6"},  // play the one offered
      {"NewerButton", "\u25B2"},        {"OlderButton", "\u25BC"},
      {"PlayOnButton", "\u25B6"},       {"ExportAllButton", "\u21F1"},
      {"ImportButton", "\u21F2"},       {"FirstButton", "\u21E4"},
      {"PreviousButton", "\u25C0"},     {"NextButton", "\u25B6"},
      {"LastButton", "\u21E5"},         {"TimeControlButton", "\u25D4"},  // a clock's face
      {"BoardThemeButton", "\u25E7"},                                     // the squares' two colours
      {"FollowButton", "\u2197"},       {"MoreGamesButton", "\u2197"},    // out to a page
      {"PlayFromHereButton", "\u25B6"},
  };
  // The first match wins, so a second entry for the same name would have no effect.
  for (auto [name, icon] : kIcons)
    if (name == buttonName) return icon;
  // A name without an entry, such as "StoreNoticeButton", gets no icon.
  return {};
}

ImageWidget& Panel(Scene& scene, std::string name, Rect fraction, Color color, GameObject* parent) {
  GameObject& object = scene.createObject(std::move(name), parent);
  auto& panel = object.addComponent<ImageWidget>();
  panel.screenFraction = fraction;
  panel.color = color;
  return panel;
}

// The flag is set on the finished panel, so any change to how Panel builds its object reaches
// cards too.
ImageWidget& Card(Scene& scene, std::string name, Rect fraction, Color color, GameObject* parent) {
  ImageWidget& card = Panel(scene, std::move(name), fraction, color, parent);
  card.card = true;
  return card;
}

TextWidget& Text(Scene& scene, std::string name, Rect fraction, std::string text, GameObject* parent, float fontSize) {
  GameObject& object = scene.createObject(std::move(name), parent);
  auto& widget = object.addComponent<TextWidget>();
  widget.screenFraction = fraction;
  widget.text = std::move(text);
  widget.fontSize = fontSize;
  return widget;
}

// The name serves three times: for the object, for the label's object and for the icon. The target
// and operation are bound as strings, so a misspelt one still compiles.
LabelledButton Button(Scene& scene, std::string name, Rect fraction, std::string label, std::string target,
                      std::string operation, GameObject* parent) {
  // The name is copied here, not moved, because the label and the icon lookup below still need it.
  GameObject& object = scene.createObject(name, parent);
  auto& button = object.addComponent<ButtonWidget>();
  button.screenFraction = fraction;
  button.bind(std::move(target), std::move(operation));
  // The label is a child of the button's object, so deactivating the button hides both. It gets
  // the same rectangle, since fractions are of the screen and not of the parent; code that moves
  // the button later must move the label as well.
  TextWidget& text = Text(scene, name + "Text", fraction, std::move(label), &object, design::type::kBody);
  // The icon belongs to the text widget, not the button, and is stored as a copy of its own.
  text.icon = std::string(IconFor(name));
  // Both pointers refer to components on the new objects and give the caller no ownership.
  return {&button, &text};
}

}  // namespace ui
