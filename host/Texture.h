#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Color.h"

namespace host {

// An RGBA8 image kept in memory; the renderer uploads it on first use and again
// after markChanged(). Shared by materials, sprites and the GUI.
class Texture {
 public:
  Texture(std::string name, int width, int height);  // filled with transparent black
  static std::shared_ptr<Texture> solid(std::string name, Color color, int size = 4);
  static std::shared_ptr<Texture> checker(std::string name, Color a, Color b, int size, int cells);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool isValid() const { return width_ > 0 && height_ > 0; }
  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

  std::vector<std::uint8_t>& pixels() { return pixels_; }  // row 0 is the top row
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  void setPixel(int x, int y, Color color);
  void markChanged() { ++version_; }

 private:
  std::string name_;
  int width_;
  int height_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace host
