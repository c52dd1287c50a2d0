#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "BoardMotion.h"
#include "Engine.h"
#include "GameSceneContent.h"
#include "host/Color.h"
#include "host/Scene.h"

// The board as the player sees it: the 64 piece objects drawn from the
// engine's squares in the 2D or the 3D view, the last move sliding, a dragged
// piece, the marks (last move, hint, check, selection, pointer, legal
// targets), the coordinates along the edges, and the camera of the view and
// side. Drawing only. Main thread only.
// The board's coordinates: a light letter on a translucent dark chip, so it
// reads on the light and the dark squares of every board art.
inline constexpr host::Color kCoordinateText = host::Color::rgb(0xfff8e6);
inline constexpr host::Color kCoordinateChip = host::Color::rgb(0x1a120a, 0.62f);

class BoardView {
 public:
  // What the board shows besides the position, this frame.
  struct Marks {
    int selected = -1;         // the selected piece's square
    bool showTargets = false;  // dots and rings on its legal targets
    int hover = -1;            // the pointer's or the keyboard's square
    int dragged = -1;          // the dragged piece's square, drawn at `draggedTo`
    host::Vec3 draggedTo;
    std::optional<std::array<std::uint8_t, 2>> hint;
  };

  explicit BoardView(const GameSceneContent& content) : content_(content) {}

  // The 64 piece objects made anew for the view and the side.
  void Rebuild(host::Scene& scene, bool twoD, bool humanBlack);
  // The view's camera from the human's side, the 3D-only objects, the coordinates.
  void ShowView(bool twoD, bool humanBlack);
  void Show3DObjects(bool shown);
  void Draw(const Engine& engine, double now, const Marks& marks);
  // The last move shown where it has gone, with no slide (a dropped piece).
  void Landed(const Engine& engine, double now);
  bool Moving(double now) const { return motion_.Moving(now); }
  host::GameObject* Piece(int square) const { return pieces3D_[static_cast<std::size_t>(square)]; }

  // The files' and ranks' letters, in the GUI (sharp at every graphics
  // quality) where the view placed them; during the GUI pass.
  void DrawCoordinates(host::Host& h) const;

 private:
  struct Position {
    std::array<ChessPieceType, 64> types{};
    std::array<ChessPieceColor, 64> colors{};
    std::optional<std::array<std::uint8_t, 2>> lastMove;
    std::vector<std::uint8_t> targets;
    int check = -1;  // the square of the king in check
  };
  struct TargetsKey {
    const Engine* game = nullptr;
    std::size_t plies = 0;
    std::uint64_t key = 0;
    int square = -1;
    bool operator==(const TargetsKey&) const = default;
  };
  const std::vector<std::uint8_t>& LegalTargets(const Engine& engine, int square);
  void Set3DPiece(int square, ChessPieceType pieceType, ChessPieceColor pieceColor);
  void PlacePieces(double now, const Marks& marks);
  void DrawMarks(const Position& position, const Marks& marks);
  void PlaceCoordinates();

  const GameSceneContent& content_;
  bool twoD_ = false;
  bool humanBlack_ = false;
  std::array<host::GameObject*, 64> pieces3D_{};
  BoardMotion motion_;
  std::shared_ptr<host::Material> takenMaterial_;
  TargetsKey targetsFor_;
  std::vector<std::uint8_t> targets_;
};
