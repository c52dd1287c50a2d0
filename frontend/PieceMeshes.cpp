#include "PieceMeshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "MeshBuilder.h"

using host::Mesh;
using host::Vec2;
using host::Vec3;
using mesh_builder::Arc;
using mesh_builder::Profile;

namespace piece_meshes {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSegments = 32;  // around the axis: smooth at a phone's size, light enough for a board of 32

// The turned foot every piece stands on: a disc with a rounded bead and a
// smaller ring above it, ending where the body starts at `top`.
Profile Foot(float radius, float top) {
  Profile p = {{0, 0}, {radius, 0}, {radius, 0.003f}};
  Arc(p, {radius - 0.003f, 0.005f}, 0.003f, -20, 100, 4);
  p.push_back({radius - 0.0065f, 0.0085f});
  Arc(p, {radius - 0.0075f, 0.0105f}, 0.002f, -60, 110, 3);
  p.push_back({radius - 0.0105f, top});
  return p;
}

void Append(Profile& p, std::initializer_list<Vec2> points) { p.insert(p.end(), points); }

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh) {
  mesh_builder::Weld(*mesh);
  return mesh;
}

std::shared_ptr<Mesh> Pawn() {
  auto mesh = std::make_shared<Mesh>("pawn");
  Profile p = Foot(0.027f, 0.014f);
  // Short and round-headed: at a phone's size the bishop stands clearly over it.
  Append(p, {{0.0135f, 0.018f}, {0.0105f, 0.023f}, {0.009f, 0.028f}, {0.0085f, 0.031f}});
  Append(p, {{0.0155f, 0.0325f}, {0.0155f, 0.0345f}, {0.0085f, 0.036f}});  // the collar
  Arc(p, {0, 0.046f}, 0.0115f, -48, 90, 10);                               // the ball
  mesh_builder::AppendLathe(*mesh, p, 24);
  return Finish(mesh);
}

std::shared_ptr<Mesh> Rook() {
  auto mesh = std::make_shared<Mesh>("rook");
  Profile p = Foot(0.031f, 0.015f);
  Append(p, {{0.0195f, 0.018f},
             {0.018f, 0.030f},
             {0.017f, 0.044f},
             {0.019f, 0.047f},
             {0.0235f, 0.050f},
             {0.0235f, 0.0585f},
             {0.0235f, 0.0595f},
             {0.0235f, 0.067f},
             {0.0165f, 0.067f},
             {0.0165f, 0.0595f},
             {0.0165f, 0.0585f},
             {0, 0.0585f}});
  // Six merlons: in the gaps between them the wall's top drops to the roof.
  constexpr float kRoof = 0.0588f;
  auto battlements = [](Vec3 v, float angle) {
    if (v.z <= kRoof) return v;
    float phase = angle * 6 / (2 * kPi) + 0.25f;
    phase -= std::floor(phase);
    if (phase > 0.6f) v.z = kRoof;
    return v;
  };
  mesh_builder::AppendLathe(*mesh, p, 48, battlements);
  return Finish(mesh);
}

std::shared_ptr<Mesh> Bishop() {
  auto mesh = std::make_shared<Mesh>("bishop");
  Profile p = Foot(0.029f, 0.014f);
  Append(p, {{0.014f, 0.018f},
             {0.0105f, 0.028f},
             {0.0088f, 0.040f},
             {0.0155f, 0.0425f},
             {0.0155f, 0.0445f},
             {0.0095f, 0.046f},
             {0.0125f, 0.048f},
             {0.0085f, 0.0495f}});
  // The mitre: an egg, widest low, pointed at the top.
  constexpr float kWide = 0.0165f, kWidest = 0.0635f, kBottom = 0.050f, kTop = 0.0925f;
  for (int i = 0; i <= 30; ++i) {
    float z = kBottom + (kTop - kBottom) * static_cast<float>(i) / 30;
    float reach = z < kWidest ? kWidest - kBottom : kTop - kWidest;
    float t = std::clamp((z - kWidest) / reach, -1.0f, 1.0f);
    float r = kWide * std::sqrt(std::max(0.0f, 1 - t * t));
    if (z < kWidest) r = std::max(r, 0.0085f);
    p.push_back({std::max(r, 0.0016f), z});
  }
  Arc(p, {0, 0.0968f}, 0.0045f, -65, 90, 10);  // the knob on top
  // The slanted cut through the mitre, from high on one side to low on the other.
  auto cut = [](Vec3 v, float) {
    if (v.z < kBottom + 0.002f || v.z > kTop - 0.002f) return v;
    const Vec2 normal{0.7071f, 0.7071f};
    float distance = v.x * normal.x + (v.z - 0.0735f) * normal.y;
    // Wide and deep enough to show as a dark notch at a phone's size.
    constexpr float kHalfWidth = 0.0036f;
    if (std::abs(distance) >= kHalfWidth) return v;
    float q = distance / kHalfWidth;
    float keep = 1 - 0.75f * (1 - q * q);
    return Vec3{v.x * keep, v.y * keep, v.z};
  };
  mesh_builder::AppendLathe(*mesh, p, 36, cut);
  return Finish(mesh);
}

std::shared_ptr<Mesh> Queen() {
  auto mesh = std::make_shared<Mesh>("queen");
  Profile p = Foot(0.032f, 0.014f);
  Append(p, {{0.0185f, 0.018f},
             {0.013f, 0.028f},
             {0.0105f, 0.040f},
             {0.0095f, 0.051f},
             {0.0168f, 0.0535f},
             {0.0168f, 0.0555f},
             {0.0105f, 0.0575f},
             {0.0138f, 0.0595f},
             {0.0098f, 0.0615f},
             {0.0115f, 0.066f},
             {0.015f, 0.072f},
             {0.019f, 0.0775f},
             {0.0212f, 0.0800f},
             {0.0212f, 0.0815f},
             {0.0185f, 0.0815f},
             {0.0150f, 0.0800f},
             {0.0105f, 0.0805f},
             {0.0085f, 0.0835f},
             {0.0055f, 0.0870f}});
  Arc(p, {0, 0.0915f}, 0.0048f, -60, 90, 10);  // the knob on top
  // Eight points rise from the crown's rim.
  constexpr int kPoints = 8;
  constexpr float kRise = 0.0095f;  // tall points: a coronet, not the king's dome
  auto coronet = [](Vec3 v, float angle) {
    float r = std::hypot(v.x, v.y);
    if (v.z < 0.0795f || r < 0.0145f) return v;
    float wave = 0.5f + 0.5f * std::cos(angle * kPoints);
    v.z += kRise * std::pow(wave, 3.0f) * std::clamp((r - 0.0145f) / 0.004f, 0.0f, 1.0f);
    return v;
  };
  mesh_builder::AppendLathe(*mesh, p, 48, coronet);
  for (int i = 0; i < kPoints; ++i) {  // a bead on each point
    float a = 2 * kPi * static_cast<float>(i) / kPoints;
    Profile ball;
    Arc(ball, {0, 0}, 0.0031f, -90, 90, 5);
    auto place = [a](Vec3 v, float) {
      return Vec3{v.x + 0.0198f * std::cos(a), v.y + 0.0198f * std::sin(a), v.z + 0.0925f};
    };
    mesh_builder::AppendLathe(*mesh, ball, 10, place);
  }
  return Finish(mesh);
}

std::shared_ptr<Mesh> King() {
  auto mesh = std::make_shared<Mesh>("king");
  Profile p = Foot(0.033f, 0.015f);
  Append(p, {{0.019f, 0.019f},
             {0.0135f, 0.030f},
             {0.011f, 0.045f},
             {0.010f, 0.057f},
             {0.0175f, 0.0595f},
             {0.0175f, 0.0615f},
             {0.011f, 0.0635f},
             {0.0145f, 0.0655f},
             {0.0105f, 0.0675f},
             {0.012f, 0.072f},
             {0.0158f, 0.079f},
             {0.0188f, 0.0845f},
             {0.0188f, 0.0865f}});
  Arc(p, {0, 0.0815f}, 0.0168f, 17, 70, 6);  // the domed top
  Append(p, {{0.0042f, 0.0955f}, {0, 0.0955f}});
  mesh_builder::AppendLathe(*mesh, p, kSegments);
  // The cross, across x so that it shows its arms to both sides; large, the king's mark at any size.
  mesh_builder::AppendBox(*mesh, {0, 0, 0.1055f}, {0.0052f, 0.0052f, 0.0125f});
  mesh_builder::AppendBox(*mesh, {0, 0, 0.1085f}, {0.0135f, 0.0052f, 0.0048f});
  return Finish(mesh);
}

std::shared_ptr<Mesh> Knight() {
  auto mesh = std::make_shared<Mesh>("knight");
  Profile p = Foot(0.033f, 0.014f);
  Append(p, {{0.0225f, 0.017f}, {0.0215f, 0.0215f}, {0.0240f, 0.0235f}, {0.0230f, 0.0255f}, {0, 0.0255f}});
  mesh_builder::AppendLathe(*mesh, p, kSegments);
  // The horse's head and neck in profile, looking along +x: chest, throat,
  // jaw, muzzle, nose, forehead, ear, and the mane down the back of the neck.
  const std::vector<Vec2> outline = {
      {-0.0210f, 0.0230f}, {0.0190f, 0.0230f},  {0.0220f, 0.0310f},  {0.0190f, 0.0400f},  {0.0110f, 0.0480f},
      {0.0120f, 0.0515f},  {0.0200f, 0.0525f},  {0.0270f, 0.0535f},  {0.0315f, 0.0560f},  {0.0320f, 0.0625f},
      {0.0295f, 0.0665f},  {0.0210f, 0.0715f},  {0.0130f, 0.0765f},  {0.0095f, 0.0815f},  {0.0075f, 0.0895f},
      {0.0030f, 0.0905f},  {0.0005f, 0.0830f},  {-0.0045f, 0.0810f}, {-0.0100f, 0.0790f}, {-0.0090f, 0.0755f},
      {-0.0160f, 0.0725f}, {-0.0145f, 0.0685f}, {-0.0215f, 0.0645f}, {-0.0195f, 0.0600f}, {-0.0255f, 0.0555f},
      {-0.0235f, 0.0505f}, {-0.0285f, 0.0445f}, {-0.0280f, 0.0330f},
  };

  auto thickness = [](Vec2 q) {
    float h = 0.0135f - 0.03f * std::max(0.0f, q.y - 0.035f);          // slimmer toward the top
    h *= 1 - 0.35f * std::clamp((q.x - 0.010f) / 0.020f, 0.0f, 1.0f);  // and toward the muzzle
    if (q.y > 0.082f) h *= 0.6f;                                       // the ear
    return std::max(h, 0.004f);
  };
  mesh_builder::AppendRoundedSlab(*mesh, outline, 0.0028f, thickness);
  Finish(mesh);
  // The head's flat sides face the player, away from the light above: their
  // normals lean up, so a light knight reads light all over, not grey.
  for (host::MeshVertex& v : mesh->vertices) {
    Vec3 n{v.normal.x, v.normal.y, v.normal.z + 0.55f};
    float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    v.normal = {n.x / length, n.y / length, n.z / length};
  }
  return mesh;
}

}  // namespace

std::vector<std::shared_ptr<Mesh>> Make() { return {Pawn(), Knight(), Bishop(), Rook(), Queen(), King()}; }

}  // namespace piece_meshes
