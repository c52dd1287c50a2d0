// The library screen's objects: a title, the count, a page of game rows, the
// paging and file buttons and a message line, in a portrait (tall) and a
// landscape (wide) arrangement.
#include "ChessScenes.h"
#include "LibraryScreen.h"
#include "ScreenLayout.h"
#include "UiParts.h"
#include "host/Camera.h"
#include "host/gui/Design.h"

using namespace host;

// Creates the camera, the controller object and then the widgets, filling in LibraryScreen's
// pointers along the way. Each widget is made at its wide rectangle and then added to the
// ScreenLayout with both, tall first. Rectangles are x, y, width and height in fractions of the
// screen, so a widget moved in one arrangement has to be checked against its neighbours in that
// arrangement alone.
void BuildLibrary(Scene& scene) {
  GameObject& camera = scene.createObject("MenuCamera");
  camera.addComponent<Camera>().background = design::Current().background;
  GameObject& controller = scene.createObject("Library");
  auto& library = controller.addComponent<LibraryScreen>();
  auto& layout = controller.addComponent<ScreenLayout>();
  layout.wideAspect = 1;

  auto& title = ui::Text(scene, "Title", {0, 0.02f, 1, 0.08f}, "Library", nullptr, 48);
  title.accessibleRole.kind = AccessibleRole::Kind::Heading;
  layout.add(&title, {0, 0.02f, 1, 0.06f}, {0, 0.02f, 1, 0.08f});
  library.CountText = &ui::Text(scene, "CountText", {0.05f, 0.1f, 0.6f, 0.05f}, "", nullptr, 22);
  layout.add(library.CountText, {0.05f, 0.09f, 0.9f, 0.04f}, {0.05f, 0.1f, 0.6f, 0.05f});

  for (int row = 0; row < LibraryScreen::kRows; ++row) {
    // There is room for row indexes up to 6. Tall, row 6 starts at 0.14 + 0.45 = 0.59 and ends at
    // 0.656, above the paging buttons at 0.675. Wide, it ends at 0.85, above the message at 0.87.
    // An index of 7 would overlap both, so raising kRows means new spacing here.
    const Rect tall{0.05f, 0.14f + 0.075f * static_cast<float>(row), 0.9f, 0.066f};
    const Rect wide{0.05f, 0.16f + 0.1f * static_cast<float>(row), 0.6f, 0.09f};
    const std::string name = "GameRow" + std::to_string(row);
    // The number ending the operation is also the index into Rows, which ties a tap on "Choose2"
    // to the third row. "Library" repeats the controller object's name.
    auto made = ui::Button(scene, name, wide, "", "Library", "Choose" + std::to_string(row));
    made.label->fontSize = 20;
    made.button->accessibleRole = {AccessibleRole::Kind::ListItem, "Games", false, ""};
    layout.add(made, tall, wide);
    library.Rows[static_cast<std::size_t>(row)] = made;
  }

  auto button = [&](const char* name, Rect tall, Rect wide, const char* label, const char* operation) {
    auto made = ui::Button(scene, name, wide, label, "Library", operation);
    layout.add(made, tall, wide);
    return &made.button->gameObject();
  };
  library.NewerButton =
      button("NewerButton", {0.05f, 0.675f, 0.43f, 0.06f}, {0.7f, 0.16f, 0.25f, 0.09f}, "Newer", "Newer");
  library.OlderButton =
      button("OlderButton", {0.52f, 0.675f, 0.43f, 0.06f}, {0.7f, 0.26f, 0.25f, 0.09f}, "Older", "Older");
  // Upright, the four buttons pair off over Import and Back, with their gap between the pairs.
  library.ReviewButton =
      button("ReviewButton", {0.05f, 0.83f, 0.205f, 0.06f}, {0.7f, 0.38f, 0.12f, 0.09f}, "Review", "Review");
  // Tall, this ends at 0.275 + 0.205 = 0.48, level with Import's right edge below. Wide, Review
  // and Play on share one line, 0.7 to 0.82 and 0.83 to 0.95, together as wide as the single
  // buttons under them.
  library.PlayOnButton =
      button("PlayOnButton", {0.275f, 0.83f, 0.205f, 0.06f}, {0.83f, 0.38f, 0.12f, 0.09f}, "Play on", "PlayOn");
  library.ExportButton =
      button("ExportButton", {0.52f, 0.83f, 0.205f, 0.06f}, {0.7f, 0.48f, 0.25f, 0.09f}, "Export", "Export");
  library.ExportAllButton =
      button("ExportAllButton", {0.745f, 0.83f, 0.205f, 0.06f}, {0.7f, 0.58f, 0.25f, 0.09f}, "Export all", "ExportAll");
  button("ImportButton", {0.05f, 0.91f, 0.43f, 0.06f}, {0.7f, 0.68f, 0.25f, 0.09f}, "Import", "Import");
  // Wide, Back stands 0.05 below Import's end at 0.77, while the file buttons are only 0.01 apart.
  button("BackButton", {0.52f, 0.91f, 0.43f, 0.06f}, {0.7f, 0.82f, 0.25f, 0.09f}, "Back", "Back");

  library.MessageText = &ui::Text(scene, "MessageText", {0.05f, 0.87f, 0.6f, 0.11f}, "", nullptr, 18);
  library.MessageText->accessibleRole.kind = AccessibleRole::Kind::Status;
  // Tall, the message fills the band between the paging buttons, which end at 0.735, and the row
  // starting at 0.83.
  layout.add(library.MessageText, {0.05f, 0.745f, 0.9f, 0.08f}, {0.05f, 0.87f, 0.6f, 0.11f});
}
