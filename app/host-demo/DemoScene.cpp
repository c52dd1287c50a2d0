/*
 * Sets up a small chess scene that exercises the host: cameras, meshes, sprites from font glyphs,
 * ray casts, sound, an immediate-mode panel and a text widget. buildDemoScene creates the objects
 * once; after that two components on the same object do the work, SquarePicker finding the square
 * under the pointer and DemoPanel showing what it found. One square number, 0 for a8 to 63 for h1,
 * ties together names, positions and colliders. The view chosen decides which camera is active and
 * whether the pieces are flat sprites or turned meshes.
 */
#include "DemoScene.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GUIHelper.h"
#include "host/AudioSource.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "host/Renderers.h"
#include "host/widgets/TextWidget.h"

using namespace host;

namespace {

// The squares are put on this layer and the picker's ray is limited to it, so other objects do not
// get in the way of the pointer.
constexpr int kBoardLayer = 8;

// The board is centred on the origin with squares 0.1 wide, a8 at (-0.35, 0.35) in x and z.
// White's side lies towards negative z: 52, which is e2, gives x 0.05 and z -0.25.
Vec3 squareCentre(int index) {
  return {static_cast<float>(index % 8) * 0.1f - 0.35f, 0, 0.35f - static_cast<float>(index / 8) * 0.1f};
}

// Needs a number from 0 to 63: 52 gives 'a' + 4 and '8' - 6, so "e2". The callers test for -1, the
// value for no square, before they call.
std::string squareName(int index) {
  std::string name;
  name += static_cast<char>('a' + index % 8);
  name += static_cast<char>('8' - index / 8);
  return name;
}

// Appending instead of operator+ sidesteps a false -Wrestrict of GCC 12.
std::string joined(std::string_view a, std::string_view b) {
  std::string result(a);
  result.append(b);
  return result;
}

std::shared_ptr<Material> material(std::string name, Color color, bool lit = true) {
  auto m = std::make_shared<Material>();
  m->name = std::move(name);
  m->color = color;
  m->lit = lit;
  return m;
}

// Turned shapes, upright along +z, in world units: (radius, height) from the foot up.
std::shared_ptr<Mesh> pieceMesh(char kind) {
  using Profile = std::vector<std::pair<float, float>>;
  // The foot is shared by the six shapes; each body continues the outline above it and ends at
  // radius 0, which closes the top. The rook's last point lies lower than its rim, 0.056 under
  // 0.058, and so hollows the top.
  Profile foot = {{0.030f, 0}, {0.030f, 0.006f}, {0.024f, 0.010f}};
  Profile body;
  switch (kind) {
    case 'p': body = {{0.012f, 0.030f}, {0.016f, 0.034f}, {0.014f, 0.040f}, {0.010f, 0.048f}, {0, 0.052f}}; break;
    case 'r': body = {{0.018f, 0.040f}, {0.022f, 0.045f}, {0.022f, 0.058f}, {0.016f, 0.058f}, {0, 0.056f}}; break;
    case 'n': body = {{0.016f, 0.036f}, {0.020f, 0.050f}, {0.012f, 0.062f}, {0.004f, 0.066f}, {0, 0.066f}}; break;
    case 'b': body = {{0.012f, 0.040f}, {0.016f, 0.056f}, {0.008f, 0.068f}, {0.004f, 0.072f}, {0, 0.074f}}; break;
    case 'q': body = {{0.013f, 0.050f}, {0.021f, 0.070f}, {0.012f, 0.074f}, {0.006f, 0.080f}, {0, 0.082f}}; break;
    // Any other letter gets the king's shape; the scene uses this for 'k'.
    default: body = {{0.014f, 0.054f}, {0.020f, 0.074f}, {0.008f, 0.078f}, {0.004f, 0.092f}, {0, 0.094f}}; break;
  }
  Profile profile = foot;
  profile.insert(profile.end(), body.begin(), body.end());
  return Mesh::lathe(joined("piece-", std::string(1, kind)), profile, 28);
}

// A sprite drawn from a font glyph: the host needs no image files.
std::shared_ptr<Sprite> glyphSprite(FontLibrary& fonts, char32_t codepoint, std::string name,
                                    Color ink = {0.95f, 0.92f, 0.85f, 1}) {
  auto face = fonts.face("DejaVuSans");
  const int size = 256;
  auto texture = std::make_shared<Texture>(name, size, size);
  // Drawn at nine tenths of the texture's size to leave a margin, then centred by halving what is
  // left over on each axis.
  FontFace::Bitmap bitmap = face->rasterize(codepoint, size * 0.9f);
  int left = (size - bitmap.width) / 2, top = (size - bitmap.height) / 2;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // The glyph's coverage, 0 to 255, becomes the alpha from 0 to 1. The colour is the full ink
      // in each pixel written, so soft edges differ only in transparency.
      float a = bitmap.coverage[static_cast<std::size_t>(y * bitmap.width + x)] / 255.0f;
      texture->setPixel(left + x, top + y, {ink.r, ink.g, ink.b, a});
    }
  }
  auto sprite = std::make_shared<Sprite>();
  // The name is moved here and not earlier because the texture above was named from it too.
  sprite->name = std::move(name);
  sprite->texture = texture;
  return sprite;
}

// Moves the marker onto the square under the pointer and knocks when one is tapped.
class SquarePicker : public ComponentOf<SquarePicker> {
 public:
  static constexpr std::string_view kKind = "SquarePicker";
  int hovered = -1;
  int tapped = -1;
  void update() override {
    Host& h = host();
    GameObject* marker = h.scene().find("squareRollover");
    auto hit = h.raycastFromScreen(h.input().pointerPosition(), 100, layerBit(kBoardLayer));
    // Found anew each frame; -1 means that the ray met no square. The collider carries the
    // square's number, set when the board was built.
    hovered = hit ? hit->collider->index : -1;
    if (marker != nullptr) {
      auto* renderer = marker->getComponent<Renderer>();
      renderer->setEnabled(hovered >= 0);
      if (hovered >= 0) {
        Vec3 c = squareCentre(hovered);
        // A square is 0.012 thick, half of it 0.006; the marker sits slightly higher so that the
        // two surfaces do not coincide.
        marker->localPosition = {c.x, 0.0061f, c.z};
      }
    }
    // A tap is the release of the pointer over a square, wherever the press began. A release off
    // the board leaves the last tapped square as it was.
    if (hovered >= 0 && h.input().pointerReleasedThisFrame()) {
      tapped = hovered;
      if (auto* sound = gameObject().getComponent<AudioSource>()) sound->play();
      h.log().write(joined("Tapped ", squareName(tapped)));
    }
  }
};

// The immediate-mode panel: picked square, frame figures, quality and volume.
class DemoPanel : public ComponentOf<DemoPanel> {
 public:
  static constexpr std::string_view kKind = "DemoPanel";
  float volume = 80;
  void onGUI() override {
    Host& h = host();
    Gui& gui = h.gui();
    // The picker is looked up on the panel's own object; without one the two square labels show
    // "-".
    auto* picker = gameObject().getComponent<SquarePicker>();
    gui.box(GUIHelper::screenRect(0.02f, 0.03f, 0.3f, 0.56f), "Host demo");
    char line[128];
    // The temporary name lives until the call has ended, so its characters are still there while
    // the line is formatted.
    std::snprintf(line, sizeof line, "Under the pointer: %s",
                  picker && picker->hovered >= 0 ? squareName(picker->hovered).c_str() : "-");
    gui.label(GUIHelper::screenRect(0.04f, 0.10f, 0.27f, 0.05f), line);
    std::snprintf(line, sizeof line, "Last tap: %s",
                  picker && picker->tapped >= 0 ? squareName(picker->tapped).c_str() : "-");
    gui.label(GUIHelper::screenRect(0.04f, 0.15f, 0.27f, 0.05f), line);
    std::snprintf(line, sizeof line, "To GL submission: %.1f ms", h.lastFrameWorkSeconds() * 1000);
    gui.label(GUIHelper::screenRect(0.04f, 0.20f, 0.27f, 0.05f), line);
    std::snprintf(line, sizeof line, "Quality: %d (%s)", h.qualityLevel(),
                  std::string(kQualityLevels[static_cast<std::size_t>(h.qualityLevel())].name).c_str());
    gui.label(GUIHelper::screenRect(0.04f, 0.25f, 0.27f, 0.05f), line);
    if (gui.button(GUIHelper::screenRect(0.04f, 0.31f, 0.12f, 0.07f), "-")) h.decreaseQualityLevel();
    if (gui.button(GUIHelper::screenRect(0.18f, 0.31f, 0.12f, 0.07f), "+", gui.skin().style("Selected"))) {
      h.increaseQualityLevel();
    }
    GUIHelper::sliderHelper(0.04f, 0.48f, 0.26f, 0.05f, "Volume: ", volume, 0, 100);
    // Turns the percentage into a fraction, 80 into 0.8, and writes it on each GUI pass, so the
    // sound follows the slider without a change event.
    if (auto* sound = gameObject().getComponent<AudioSource>()) sound->volume = volume / 100;
  }
};

}  // namespace

void buildDemoScene(Scene& scene, DemoView view) {
  Host& h = scene.host();
  struct CameraPlace {
    const char* name;
    Vec3 position;
    Vec3 euler;
    bool orthographic;
    DemoView view;
  };
  // The 3D cameras stand 0.62 up and 0.62 back, so a tilt of 45 degrees aims them at the middle of
  // the board. Black's are turned by 180 degrees about the vertical.
  const CameraPlace places[] = {
      {"Camera3dWhite", {0, 0.62f, -0.62f}, {45, 0, 0}, false, DemoView::White3d},
      {"Camera3dBlack", {0, 0.62f, 0.62f}, {45, 180, 0}, false, DemoView::Black3d},
      {"Camera2dWhite", {0, 1, 0}, {90, 0, 0}, true, DemoView::White2d},
      {"Camera2dBlack", {0, 1, 0}, {90, 180, 0}, true, DemoView::Black2d},
  };
  for (const CameraPlace& place : places) {
    GameObject& cameraObject = scene.createObject(place.name);
    cameraObject.localPosition = place.position;
    cameraObject.localEulerAngles = place.euler;
    auto& camera = cameraObject.addComponent<Camera>();
    camera.fieldOfView = 55;
    camera.orthographic = place.orthographic;
    camera.orthographicSize = 0.46f;
    camera.background = Color::rgb(0x1a1f26);
    // All the cameras are created, but just the one of the chosen view is active.
    cameraObject.setActive(place.view == view);
  }
  bool flatView = view == DemoView::White2d || view == DemoView::Black2d;

  // One mesh and two materials are shared by the 64 squares, so a change to one of them shows on
  // each square that uses it.
  auto squareMesh = Mesh::box("square", {0.1f, 0.012f, 0.1f});
  auto light = material("light-square", Color::rgb(0xe8d5b0));
  auto dark = material("dark-square", Color::rgb(0x9a6a44));
  GameObject& board = scene.createObject("board3D");
  auto& frame = board.addComponent<MeshFilter>();
  frame.mesh = Mesh::box("board-frame", {0.88f, 0.02f, 0.88f});
  board.addComponent<MeshRenderer>().material = material("frame", Color::rgb(0x4a2e1c));
  board.localPosition = {0, -0.011f, 0};
  for (int i = 0; i < 64; ++i) {
    // The name is the plain square number, by which the script runner's pointer command also looks
    // squares up in its scene; the collider gets the same number for the picker.
    GameObject& square = scene.createObject(std::to_string(i));
    square.layer = kBoardLayer;
    square.localPosition = squareCentre(i);
    square.addComponent<MeshFilter>().mesh = squareMesh;
    // An even sum of file and row is light: a8 gives 0 + 0, light, and a1 gives 0 + 7, dark.
    square.addComponent<MeshRenderer>().material = ((i % 8 + i / 8) % 2 == 0) ? light : dark;
    auto& collider = square.addComponent<BoxCollider>();
    collider.size = {0.1f, 0.012f, 0.1f};
    collider.index = i;
  }

  GameObject& marker = scene.createObject("squareRollover");
  marker.addComponent<MeshFilter>().mesh = Mesh::box("marker", {0.1f, 0.001f, 0.1f});
  // Unlit, unlike the board and the pieces, which take the default.
  marker.addComponent<MeshRenderer>().material = material("rollover", Color{1.0f, 0.85f, 0.2f, 1}, false);

  GameObject& pieces = scene.createObject("Pieces");
  auto white = material("white-pieces", Color::rgb(0xf2ede2));
  auto black = material("black-pieces", Color::rgb(0x2b2b30));
  const char* back = "rnbqkbnr";
  std::vector<std::shared_ptr<Mesh>> meshes;
  // The order of "prnbqk" is the key to the meshes, the glyphs and the sprites. Change it in one
  // place and the lookups pick the wrong piece.
  for (char kind : std::string("prnbqk")) meshes.push_back(pieceMesh(kind));
  auto meshOf = [&](char kind) { return meshes[std::string("prnbqk").find(kind)]; };
  // The solid chess glyphs, U+265F (pawn) down to U+265A (king), inked white or black.
  std::vector<std::shared_ptr<Sprite>> sprites;
  // Runs only for the flat views; in 3D the list stays empty and is not read. White's six sprites
  // come first, then Black's.
  for (int colour = 0; colour < 2 && flatView; ++colour) {
    for (char kind : std::string("prnbqk")) {
      char32_t glyph = U"\u265F\u265C\u265E\u265D\u265B\u265A"[std::string("prnbqk").find(kind)];
      Color ink = colour == 0 ? Color::rgb(0xfaf6ec) : Color::rgb(0x18181c);
      sprites.push_back(
          glyphSprite(h.fonts(), glyph, joined(colour == 0 ? "white-" : "black-", std::string(1, kind)), ink));
    }
  }
  for (int i = 0; i < 64; ++i) {
    int row = i / 8;
    // Rows are counted from Black's side: 0 and 1 are Black's, 6 and 7 White's, and the four
    // between start empty.
    if (row >= 2 && row <= 5) continue;
    char kind = (row == 1 || row == 6) ? 'p' : back[i % 8];
    // The "p" keeps these names apart from the squares' plain numbers: "p52" starts on square
    // "52".
    GameObject& piece = scene.createObject(joined("p", std::to_string(i)), &pieces);
    if (flatView) {
      // Flat, face up, turned half about the vertical for the player seen from Black's side.
      piece.localPosition = squareCentre(i) + Vec3{0, 0.007f, 0};
      piece.localEulerAngles = {90, view == DemoView::Black2d ? -180.0f : 0.0f, 0};
      piece.localScale = {0.03f, 0.03f, 0.03f};
      // Black's sprites start at 6: a knight is 2 in the letter order, so White's is sprite 2 and
      // Black's is 8.
      std::size_t index = (row >= 6 ? 0 : 6) + std::string("prnbqk").find(kind);
      piece.addComponent<SpriteRenderer>().sprite = sprites[index];
    } else {
      piece.localPosition = squareCentre(i);
      piece.localEulerAngles = {270, 0, 0};  // the meshes stand along +z
      piece.addComponent<MeshFilter>().mesh = meshOf(kind);
      piece.addComponent<MeshRenderer>().material = row >= 6 ? white : black;
    }
  }

  // A flat sprite beside the board, lying face up as the 2D view's pieces do.
  GameObject& flat = scene.createObject("sprite-king");
  flat.localPosition = {0.52f, 0.001f, 0};
  flat.localEulerAngles = {90, 0, 0};
  flat.localScale = {0.05f, 0.05f, 0.05f};
  flat.addComponent<SpriteRenderer>().sprite = glyphSprite(h.fonts(), U'\u265A', "WhiteKing");

  // The three components share one object because the picker and the panel find each other and the
  // sound through it.
  GameObject& controller = scene.createObject("GamePlay");
  controller.addComponent<SquarePicker>();
  controller.addComponent<DemoPanel>();
  controller.addComponent<AudioSource>().clip = AudioClip::knock("move");

  GameObject& status = scene.createObject("TurnText");
  auto& text = status.addComponent<TextWidget>();
  text.text = "Pocket Chess host: move the pointer over the board, tap a square";
  // A strip over the full width near the edge of the screen, from 0.92 to 0.99 of its height, so
  // it scales with the window.
  text.screenFraction = {0, 0.92f, 1, 0.07f};
  text.fontSize = 24;
}
