/*
 * Boils a frame down to one 64-bit number by feeding its values, in a fixed order, through a
 * single running hash. Host::runFrame compares it with the number of the last frame drawn and
 * skips rendering on a match, so a value that changes the picture but is not added here would
 * leave a stale image on screen.
 */
#include "host/FrameSignature.h"

#include <cstring>
#include <string_view>
#include <type_traits>

#include "host/Texture.h"

namespace host {

namespace {

// FNV-1a over the values' bytes: fast enough for a few kilobytes a frame.
class Hasher {
 public:
  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 0x100000001b3ull;
  }
  // Hashes the raw bytes, padding included, so pass types without padding: equal values could
  // otherwise hash differently.
  template <class T>
  void add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    bytes(&v, sizeof v);
  }
  // The length goes in first, or "ab" then "c" would feed the same bytes as "a" then "bc".
  void add(std::string_view text) {
    add(text.size());
    bytes(text.data(), text.size());
  }
  void add(const Texture* texture) {
    add(texture != nullptr ? texture->id() : 0);
    add(texture != nullptr ? texture->version() : 0);
  }
  void add(const Material* material) {
    // Fields are hashed rather than the address, so a material edited in place still changes the
    // signature.
    add(material != nullptr);
    if (material == nullptr) return;
    add(material->color);
    add(material->lit);
    add(material->specular);
    add(material->shininess);
    add(material->rim);
    add(material->contactShadow);
    add(material->texture.get());
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t FrameSignature(const RenderFrame& frame, const GuiDrawList& gui, Vec2 screen, int qualityLevel) {
  Hasher h;
  h.add(screen);
  h.add(qualityLevel);
  h.add(frame.camera != nullptr);
  h.add(frame.view);
  h.add(frame.projection);
  h.add(frame.cameraPosition);
  h.add(frame.clearColor);
  h.add(frame.lightDirection);
  h.add(frame.ambient);
  h.add(frame.shadowPlaneY);
  h.add(frame.meshes.size());
  for (const MeshDraw& d : frame.meshes) {
    h.add(d.mesh->id());
    h.add(d.mesh->version());
    h.add(d.material);
    h.add(d.world);
  }
  h.add(frame.sprites.size());
  for (const SpriteDraw& d : frame.sprites) {
    h.add(d.sprite->texture.get());
    h.add(d.sprite->uv);
    h.add(d.material);
    h.add(d.color);
    h.add(d.world);
  }
  // As with the meshes and sprites, the count goes in before the entries and marks where the list
  // begins and ends.
  h.add(gui.commands().size());
  for (const GuiDrawCommand& c : gui.commands()) {
    h.add(c.kind);
    h.add(c.rect);
    h.add(c.color);
    h.add(c.texture);
    h.add(c.uv);
    h.add(c.shape.radius);
    h.add(c.shape.blur);
    h.add(c.shape.stroke);
    h.add(gui.text(c));
    h.add(c.font.face.get());
    h.add(c.font.size);
    h.add(c.anchor);
    h.add(c.wordWrap);
    h.add(c.clip);
    h.add(std::string_view(c.styleName));
  }
  return h.value();
}

}  // namespace host
