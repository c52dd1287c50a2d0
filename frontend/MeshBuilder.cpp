/*
 * Builds triangle meshes from outlines: a profile turned about the z axis, a slab with a rounded
 * rim, and a box. The append functions add loose triangles through AddTriangle and AddQuad, then
 * run SmoothNormals from the first index they added, so shapes appended earlier keep their
 * normals. Winding decides which way a face looks, as its normal is the cross product of its
 * corners taken in order. Weld afterwards merges equal corners over the whole mesh.
 */
#include "MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <tuple>

using host::Mesh;
using host::Vec2;
using host::Vec3;

namespace mesh_builder {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void AddTriangle(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c) {
  // Each triangle has its own corners: SmoothNormals joins them by position.
  auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (Vec3 p : {a, b, c}) mesh.vertices.push_back({p, {}, {}});
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// A quad whose outward side sees p00 -> p01 -> p11 -> p10 turning one way.
void AddQuad(Mesh& mesh, Vec3 p00, Vec3 p01, Vec3 p10, Vec3 p11) {
  AddTriangle(mesh, p00, p01, p10);
  AddTriangle(mesh, p01, p11, p10);
}

// Shoelace sum: positive for a counter-clockwise polygon, negative for a clockwise one. The square
// (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float SignedArea(const std::vector<Vec2>& polygon) {
  float area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2& a = polygon[i];
    const Vec2& b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  auto side = [](Vec2 u, Vec2 v, Vec2 w) { return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x); };
  float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
  // Points on an edge count as inside, so an ear that another corner merely touches is refused.
  // Needs a, b, c counter-clockwise.
  return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

// Ear clipping of a simple counter-clockwise polygon: index triples.
std::vector<std::array<std::size_t, 3>> Triangulate(const std::vector<Vec2>& polygon) {
  std::vector<std::size_t> left(polygon.size());
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
  std::vector<std::array<std::size_t, 3>> triangles;
  std::size_t guard = 0;
  // Each round cuts one ear, so n corners give n - 2 triangles; the guard bounds the rounds.
  while (left.size() > 3 && guard++ < 10000) {
    bool clipped = false;
    for (std::size_t i = 0; i < left.size(); ++i) {
      std::size_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
      Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
      if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) continue;  // a reflex corner
      bool empty = true;
      for (std::size_t j : left) {
        if (j != ia && j != ib && j != ic && InTriangle(polygon[j], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      triangles.push_back({ia, ib, ic});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not simple: leave the rest open rather than loop
  }
  if (left.size() == 3) triangles.push_back({left[0], left[1], left[2]});
  return triangles;
}

// The outline moved inward by `distance` along each corner's bisector.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  std::vector<Vec2> inset(outline.size());
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 prev = outline[(i + n - 1) % n], here = outline[i], next = outline[(i + 1) % n];
    auto inward = [](Vec2 from, Vec2 to) {  // left of the edge for a counter-clockwise outline
      float dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
      return len > 0 ? Vec2{-dy / len, dx / len} : Vec2{};
    };
    Vec2 n1 = inward(prev, here), n2 = inward(here, next);
    Vec2 bisector{n1.x + n2.x, n1.y + n2.y};
    float len = std::hypot(bisector.x, bisector.y);
    // Opposite normals cancel where the outline doubles back on itself; such a corner has no
    // bisector and stays put.
    if (len < 1e-6f) {
      inset[i] = here;
      continue;
    }
    bisector = {bisector.x / len, bisector.y / len};
    // Dividing by the cosine moves both edges by the full distance: at a square corner it is
    // 0.707, so the corner travels 1.414 times as far. The floor of 0.35 limits a sharp spike to
    // about 2.86 times.
    float cosine = std::max(0.35f, bisector.x * n1.x + bisector.y * n1.y);
    float reach = distance / cosine;
    inset[i] = {here.x + bisector.x * reach, here.y + bisector.y * reach};
  }
  return inset;
}

}  // namespace

void Arc(Profile& profile, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
  // Both ends are included, so steps = 2 from 0 to 90 gives points at 0, 45 and 90 degrees; steps
  // must be at least 1.
  for (int i = 0; i <= steps; ++i) {
    float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180;
    profile.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
}

// Each profile point becomes a ring, x as the radius and y as the height along z, and neighbouring
// rings are joined by quads. Faces look outward when the profile runs upward on its outer side. No
// caps are added, so an end away from the axis stays open.
void AppendLathe(Mesh& mesh, const Profile& profile, int segments, const Deform& deform) {
  if (profile.size() < 2 || segments < 3) return;
  const std::size_t first = mesh.indices.size();
  std::vector<Vec3> ring(static_cast<std::size_t>(segments)), nextRing(ring.size());
  auto fill = [&](std::vector<Vec3>& out, Vec2 point) {
    for (int s = 0; s < segments; ++s) {
      float angle = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      Vec3 p{point.x * std::cos(angle), point.x * std::sin(angle), point.y};
      out[static_cast<std::size_t>(s)] = deform ? deform(p, angle) : p;
    }
  };
  fill(ring, profile[0]);
  for (std::size_t i = 1; i < profile.size(); ++i) {
    fill(nextRing, profile[i]);
    for (std::size_t s = 0; s < ring.size(); ++s) {
      std::size_t t = (s + 1) % ring.size();
      AddQuad(mesh, ring[s], ring[t], nextRing[s], nextRing[t]);
    }
    ring.swap(nextRing);
  }
  SmoothNormals(mesh, first);
}

void AppendRoundedSlab(Mesh& mesh, const std::vector<Vec2>& outline, float round,
                       const std::function<float(Vec2)>& halfThickness) {
  if (outline.size() < 3) return;
  std::vector<Vec2> ccw = outline;
  // Inset and Triangulate take the left of each edge as inside, so a clockwise outline is
  // reversed.
  if (SignedArea(ccw) < 0) ccw.assign(outline.rbegin(), outline.rend());
  const std::size_t n = ccw.size();
  const std::size_t first = mesh.indices.size();
  // Layers from the -y face over the rounded edge to the +y face.
  constexpr int kLayers = 8;
  std::vector<std::vector<Vec3>> layers;
  for (int k = 0; k <= kLayers; ++k) {
    // phi runs from -90 to 90 degrees: at k = 0 and 8 the inset is the full round at full
    // thickness, at k = 4 the layer is the outline itself at y = 0.
    float phi = -kPi / 2 + kPi * static_cast<float>(k) / kLayers;
    std::vector<Vec2> inset = Inset(ccw, round * (1 - std::cos(phi)));
    std::vector<Vec3> layer(n);
    for (std::size_t i = 0; i < n; ++i) {
      // Thickness is asked at the outline corner, not the inset one, so a corner's layers share
      // one value.
      layer[i] = {inset[i].x, std::sin(phi) * halfThickness(ccw[i]), inset[i].y};
    }
    layers.push_back(std::move(layer));
  }
  for (int k = 0; k < kLayers; ++k) {
    const auto& a = layers[static_cast<std::size_t>(k)];
    const auto& b = layers[static_cast<std::size_t>(k + 1)];
    for (std::size_t i = 0; i < n; ++i) {
      std::size_t j = (i + 1) % n;
      AddQuad(mesh, a[i], b[i], a[j], b[j]);
    }
  }
  SmoothNormals(mesh, first);
  // The flat faces on their own, facing straight out: their few long
  // triangles would otherwise carry the edge's slopes across the whole face.
  const std::size_t faces = mesh.indices.size();
  // The same inset as the two end layers, where cos(phi) is about 0, so the triangle indices fit
  // their corners.
  std::vector<Vec2> face = Inset(ccw, round);
  for (const auto& t : Triangulate(face)) {
    const auto& top = layers.back();
    const auto& bottom = layers.front();
    // Counter-clockwise in x and z looks towards -y, so the top swaps two corners to face +y.
    AddTriangle(mesh, top[t[0]], top[t[2]], top[t[1]]);
    AddTriangle(mesh, bottom[t[0]], bottom[t[1]], bottom[t[2]]);
  }
  for (std::size_t i = faces; i < mesh.indices.size(); ++i) {
    host::MeshVertex& v = mesh.vertices[mesh.indices[i]];
    // Triangles were added in pairs, top then bottom, so even ones point to +y and odd ones to -y.
    v.normal = {0, ((i - faces) / 3) % 2 == 0 ? 1.0f : -1.0f, 0};
  }
  mesh.markChanged();
}

void AppendBox(Mesh& mesh, Vec3 c, Vec3 h) {
  const std::size_t first = mesh.indices.size();
  auto at = [&](float x, float y, float z) { return Vec3{c.x + x * h.x, c.y + y * h.y, c.z + z * h.z}; };
  // Corners seen from outside: bottom-left, top-left, bottom-right, top-right.
  AddQuad(mesh, at(-1, -1, -1), at(-1, 1, -1), at(1, -1, -1), at(1, 1, -1));  // -z
  AddQuad(mesh, at(1, -1, 1), at(1, 1, 1), at(-1, -1, 1), at(-1, 1, 1));      // +z
  AddQuad(mesh, at(-1, -1, 1), at(-1, 1, 1), at(-1, -1, -1), at(-1, 1, -1));  // -x
  AddQuad(mesh, at(1, -1, -1), at(1, 1, -1), at(1, -1, 1), at(1, 1, 1));      // +x
  AddQuad(mesh, at(-1, 1, -1), at(-1, 1, 1), at(1, 1, -1), at(1, 1, 1));      // +y
  AddQuad(mesh, at(-1, -1, 1), at(-1, -1, -1), at(1, -1, 1), at(1, -1, -1));  // -y
  SmoothNormals(mesh, first);
}

// Gives each corner the sum of the face normals around its position, leaving out faces that turn
// by more than creaseDegrees from its own.
void SmoothNormals(Mesh& mesh, std::size_t firstIndex, float creaseDegrees) {
  const float creaseCos = std::cos(creaseDegrees * kPi / 180);
  const std::size_t begin = firstIndex / 3, faces = mesh.indices.size() / 3;
  std::vector<Vec3> faceNormal(faces);  // length: twice the area
  using Key = std::tuple<std::int64_t, std::int64_t, std::int64_t>;
  auto key = [](Vec3 p) {
    auto q = [](float v) { return static_cast<std::int64_t>(std::llround(static_cast<double>(v) * 1e6)); };
    return Key{q(p.x), q(p.y), q(p.z)};
  };
  std::map<Key, std::vector<std::size_t>> around;  // faces touching each position
  for (std::size_t f = begin; f < faces; ++f) {
    const Vec3& a = mesh.vertices[mesh.indices[3 * f]].position;
    const Vec3& b = mesh.vertices[mesh.indices[3 * f + 1]].position;
    const Vec3& c = mesh.vertices[mesh.indices[3 * f + 2]].position;
    faceNormal[f] = cross(b - a, c - a);
    for (int corner = 0; corner < 3; ++corner) {
      around[key(mesh.vertices[mesh.indices[3 * f + static_cast<std::size_t>(corner)]].position)].push_back(f);
    }
  }
  for (std::size_t f = begin; f < faces; ++f) {
    Vec3 own = normalized(faceNormal[f]);
    for (int corner = 0; corner < 3; ++corner) {
      host::MeshVertex& v = mesh.vertices[mesh.indices[3 * f + static_cast<std::size_t>(corner)]];
      Vec3 sum{};
      for (std::size_t g : around[key(v.position)]) {
        // The unnormalised normal is added, so larger faces weigh more and zero-area ones add
        // nothing.
        if (dot(normalized(faceNormal[g]), own) >= creaseCos) sum += faceNormal[g];
      }
      Vec3 n = normalized(sum);
      // A sum that cancels falls back to the face's own normal, and a face without area to +z.
      v.normal = length(n) > 0.5f ? n : (length(own) > 0.5f ? own : Vec3{0, 0, 1});
    }
  }
  mesh.markChanged();
}

void Weld(Mesh& mesh) {
  using Key = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>;
  auto q = [](float v) { return static_cast<std::int64_t>(std::llround(static_cast<double>(v) * 1e6)); };
  std::map<Key, std::uint32_t> index;
  std::vector<host::MeshVertex> vertices;
  for (std::uint32_t& i : mesh.indices) {
    const host::MeshVertex& v = mesh.vertices[i];
    // Normals are rounded to 1e-4, coarser than positions, and are part of the key so that creases
    // stay split. Other vertex data is not compared: the first corner's is kept.
    Key key{q(v.position.x),       q(v.position.y),       q(v.position.z),
            q(v.normal.x * 0.01f), q(v.normal.y * 0.01f), q(v.normal.z * 0.01f)};
    auto [it, fresh] = index.try_emplace(key, static_cast<std::uint32_t>(vertices.size()));
    if (fresh) vertices.push_back(v);
    i = it->second;
  }
  mesh.vertices = std::move(vertices);
  mesh.markChanged();
}

}  // namespace mesh_builder
