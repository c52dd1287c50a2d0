#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/Material.h"
#include "host/Mesh.h"
#include "host/Sprite.h"
#include "host/Texture.h"
#include "host/gui/Font.h"

// The pictures of the game, made by code at start-up (no asset files).
namespace piece_art {

// Pawn, knight, bishop, rook, queen, king (PieceMeshes.h).
std::vector<std::shared_ptr<host::Mesh>> Meshes();
// White pawn ... king, then Black pawn ... king, from the font's chess glyphs:
// White light with a dark outline, Black dark with a light rim.
std::vector<std::shared_ptr<host::Sprite>> Sprites(host::FontLibrary& fonts);
// Five materials: light and dark squares, the frame, then the White pieces'
// (entry 3) and the Black pieces' (entry 4).
std::vector<std::shared_ptr<host::Material>> Materials();

std::shared_ptr<host::Material> MakeMaterial(std::string name, host::Color color, bool lit = true);
std::shared_ptr<host::Sprite> SpriteOf(std::shared_ptr<host::Texture> texture);
// The marks laid on squares, white in a square texture 0.1 world units wide
// (one square), tinted by the sprite renderer's colour: a filled square (last
// move, selection, hint), a dot (a legal target), a ring (a legal capture), a
// frame (the square under the pointer) and a glow (the king in check).
struct MarkSprites {
  std::shared_ptr<host::Sprite> square, dot, ring, frame, glow;
};
MarkSprites MakeMarkSprites();
// A coordinate label (a-h, 1-8), light with a dark outline, about 0.035 world units high.
std::shared_ptr<host::Sprite> CoordinateSprite(host::FontLibrary& fonts, char label);

// A picture of the board (8 x 8 squares) for the options screen.
std::shared_ptr<host::Sprite> BoardPicture(std::string name, bool flat, host::Color light = host::Color::rgb(0xe8d5b0),
                                           host::Color dark = host::Color::rgb(0x9a6a44));
// Paints that picture again on its own (square) texture: a picture drawn this
// frame may take new colours, it must not be replaced.
void PaintBoardPicture(host::Texture& texture, bool flat, host::Color light, host::Color dark);
// One glyph, inked and outlined, in a square texture of `size` pixels, its
// em `fill` of the texture's side.
std::shared_ptr<host::Sprite> GlyphSprite(host::FontLibrary& fonts, char32_t glyph, std::string name, host::Color ink,
                                          host::Color outline, int size = 128, float fill = 0.82f);

}  // namespace piece_art
