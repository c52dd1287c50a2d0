/*
 * Builds triangle meshes in memory, out of flat four-cornered faces or by turning a profile about
 * the z axis. Each builder makes an empty mesh, then appends vertices and indices offset by the
 * vertex count, so that count must be read before a face's vertices go in. Faces do not share
 * vertices with each other, which lets each carry its own normal and texture coordinates.
 */
#include "host/Mesh.h"

#include <atomic>
#include <cmath>
#include <numbers>

namespace host {

namespace {
std::atomic<std::uint64_t> nextMeshId{1};

// Splits the face along the a-c diagonal. A second quad starts at base 4 and adds the indices 4,
// 5, 6 and 4, 6, 7. v runs downwards: the bottom corner a gets 1, the top corner b gets 0.
void addQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
  auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({a, normal, {0, 1}});
  mesh.vertices.push_back({b, normal, {0, 0}});
  mesh.vertices.push_back({c, normal, {1, 0}});
  mesh.vertices.push_back({d, normal, {1, 1}});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}
}  // namespace

Mesh::Mesh(std::string name) : name_(std::move(name)), id_(nextMeshId++) {}

// Eight corners become 24 vertices, four per face, because a shared corner could hold just one
// normal and the edges would shade round.
std::shared_ptr<Mesh> Mesh::box(std::string name, Vec3 size) {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  Vec3 h = size * 0.5f;
  // Each face: bottom-left, top-left, top-right, bottom-right seen from outside,
  // which is clockwise in this left-handed frame.
  addQuad(*mesh, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, {0, 0, -1});
  addQuad(*mesh, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, {0, 0, 1});
  addQuad(*mesh, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, {-1, 0, 0});
  addQuad(*mesh, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, {1, 0, 0});
  addQuad(*mesh, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {0, 1, 0});
  addQuad(*mesh, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {0, -1, 0});
  return mesh;
}

std::shared_ptr<Mesh> Mesh::lathe(std::string name, const std::vector<std::pair<float, float>>& profile, int segments) {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  // Too few points or segments give a mesh with a name and no triangles, not a null pointer.
  if (profile.size() < 2 || segments < 3) return mesh;
  const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
  for (std::size_t p = 0; p + 1 < profile.size(); ++p) {
    auto [r0, z0] = profile[p];
    auto [r1, z1] = profile[p + 1];
    // The outward normal of the profile segment, in (radial, z).
    float dr = r1 - r0, dz = z1 - z0;
    float len = std::sqrt(dr * dr + dz * dz);
    // A repeated point has no direction; going on would divide by zero.
    if (len <= 0) continue;
    // Points outward as long as the profile runs from bottom to top: from (2, 0) to (1, 1), dr =
    // -1 and dz = 1 give about (0.71, 0.71), outward and up.
    float nr = dz / len, nz = -dr / len;
    for (int s = 0; s < segments; ++s) {
      float a0 = step * static_cast<float>(s), a1 = step * static_cast<float>(s + 1);
      Vec3 d0{std::cos(a0), std::sin(a0), 0}, d1{std::cos(a1), std::sin(a1), 0};
      // Neighbouring strips get the same normal at their shared angle, so shading is smooth around
      // the axis, while each profile segment keeps its own and leaves a crease.
      Vec3 n0 = normalized(Vec3{d0.x * nr, d0.y * nr, nz}), n1 = normalized(Vec3{d1.x * nr, d1.y * nr, nz});
      auto base = static_cast<std::uint32_t>(mesh->vertices.size());
      mesh->vertices.push_back({{d0.x * r0, d0.y * r0, z0}, n0, {0, 0}});
      mesh->vertices.push_back({{d1.x * r0, d1.y * r0, z0}, n1, {1, 0}});
      mesh->vertices.push_back({{d1.x * r1, d1.y * r1, z1}, n1, {1, 1}});
      mesh->vertices.push_back({{d0.x * r1, d0.y * r1, z1}, n0, {0, 1}});
      for (std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) mesh->indices.push_back(base + i);
    }
  }
  // Flat caps at both ends where the profile does not close on the axis.
  for (int end = 0; end < 2; ++end) {
    auto [r, z] = end == 0 ? profile.front() : profile.back();
    if (r <= 0) continue;
    Vec3 normal{0, 0, end == 0 ? -1.0f : 1.0f};
    auto centre = static_cast<std::uint32_t>(mesh->vertices.size());
    mesh->vertices.push_back({{0, 0, z}, normal, {0.5f, 0.5f}});
    // One rim vertex more than there are segments: the last repeats the first angle, so i0 + 1
    // exists for the last triangle without wrapping.
    for (int s = 0; s <= segments; ++s) {
      float a = step * static_cast<float>(s);
      mesh->vertices.push_back({{std::cos(a) * r, std::sin(a) * r, z}, normal, {0, 0}});
    }
    for (int s = 0; s < segments; ++s) {
      auto i0 = centre + 1 + static_cast<std::uint32_t>(s);
      if (end == 0) {
        mesh->indices.insert(mesh->indices.end(), {centre, i0, i0 + 1});
      } else {
        mesh->indices.insert(mesh->indices.end(), {centre, i0 + 1, i0});
      }
    }
  }
  return mesh;
}

std::shared_ptr<Mesh> Mesh::quad(std::string name, float width, float height) {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  float hw = width / 2, hh = height / 2;
  addQuad(*mesh, {-hw, -hh, 0}, {-hw, hh, 0}, {hw, hh, 0}, {hw, -hh, 0}, {0, 0, -1});
  return mesh;
}

}  // namespace host
