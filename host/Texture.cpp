/*
 * Builds RGBA8 images in memory, four bytes a pixel, row after row. The constructor takes an id
 * from an atomic counter, so textures constructed on different threads get different ids.
 * setPixel() ignores positions outside the image and leaves the version alone; after changing an
 * image that was already uploaded, call markChanged().
 */
#include "host/Texture.h"

#include <algorithm>
#include <atomic>

namespace host {

namespace {
std::atomic<std::uint64_t> nextTextureId{1};
// The added 0.5 rounds to nearest: 0.5 becomes 128, and values beyond 0..1 end at 0 or 255.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      id_(nextTextureId++),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

void Texture::setPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  pixels_[i] = toByte(color.r);
  pixels_[i + 1] = toByte(color.g);
  pixels_[i + 2] = toByte(color.b);
  pixels_[i + 3] = toByte(color.a);
}

std::shared_ptr<Texture> Texture::solid(std::string name, Color color, int size) {
  auto texture = std::make_shared<Texture>(std::move(name), size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) texture->setPixel(x, y, color);
  }
  return texture;
}

std::shared_ptr<Texture> Texture::checker(std::string name, Color a, Color b, int size, int cells) {
  auto texture = std::make_shared<Texture>(std::move(name), size, size);
  // Cells are whole pixels: size 10 with 4 cells gives 2-pixel cells, hence five in a row.
  int cell = std::max(1, size / std::max(cells, 1));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) texture->setPixel(x, y, ((x / cell + y / cell) % 2 == 0) ? a : b);
  }
  return texture;
}

}  // namespace host
