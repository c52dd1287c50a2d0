#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/Vector.h"

namespace host {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

// Triangles kept in memory; the renderer uploads them on first use. Meshes are
// in world units (the board's squares are 0.1 apart, so a piece is about 0.08 wide).
class Mesh {
 public:
  explicit Mesh(std::string name);

  const std::string& name() const { return name_; }
  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle, clockwise seen from the front
  void markChanged() { ++version_; }

  // An axis-aligned box centred on the origin.
  static std::shared_ptr<Mesh> box(std::string name, Vec3 size);
  // A solid of revolution about the +z axis (upright along +z, so a rotation of
  // (270, 0, 0) stands it up along +y): `profile` lists (radius, z) from bottom to top.
  static std::shared_ptr<Mesh> lathe(std::string name, const std::vector<std::pair<float, float>>& profile,
                                     int segments = 24);
  // A unit quad in the xy plane facing -z (toward a camera looking along +z).
  static std::shared_ptr<Mesh> quad(std::string name, float width, float height);

 private:
  std::string name_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
};

}  // namespace host
