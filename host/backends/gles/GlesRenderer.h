#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/Device.h"
#include "host/RenderFrame.h"
#include "host/Texture.h"
#include "host/gui/GlyphAtlas.h"
#include "host/gui/GuiDrawList.h"
#include "host/gui/TextLayout.h"

namespace host {

// Draws frames with OpenGL ES 3.0 (WebGL2 in the browser): lit meshes, sprites
// and the GUI as one batched pass of textured quads. Keeps GPU copies of meshes
// and textures, refreshed when their version changes. Needs a current GL ES 3.0
// context on the calling thread for its whole life.
class GlesRenderer {
 public:
  GlesRenderer();
  ~GlesRenderer();
  GlesRenderer(const GlesRenderer&) = delete;
  GlesRenderer& operator=(const GlesRenderer&) = delete;

  // Issues the frame's GL commands into the default framebuffer of `width` x
  // `height` pixels; returns without waiting for the GPU.
  void render(const RenderFrame& frame, const GuiDrawList& gui, const QualitySettings& quality, int width, int height);
  // Seconds the last render() spent inside the GL calls that draw, clear, copy
  // or upload: with a software driver that is the driver's rendering, not ours.
  double lastDriverSeconds() const { return driverSeconds_; }

  // The default framebuffer's pixels, RGBA, top row first (screenshots). Blocking.
  std::vector<std::uint8_t> readPixels(int width, int height);

 private:
  struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
    std::uint64_t version = 0;
    long lastUsed = 0;
  };
  struct GpuTexture {
    unsigned id = 0;
    std::uint64_t version = 0;
    long lastUsed = 0;
  };
  struct Target {  // an offscreen colour + depth buffer for the scene
    unsigned fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0, samples = 0;
  };
  struct GuiVertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
    float localX = 0, localY = 0;  // a shaped quad's point from its rectangle's centre
    float halfWidth = 0, halfHeight = 0, radius = 0, blur = 0, stroke = 0;  // halfWidth 0: plain
  };
  struct Batch {
    unsigned texture;
    std::size_t first;
    std::size_t count;
  };

  const GpuMesh& meshOf(const Mesh& mesh);
  unsigned textureOf(const Texture& texture);
  void drawScene(const RenderFrame& frame, int width, int height);
  void drawGui(const GuiDrawList& gui, int width, int height);
  void addQuad(const Rect& rect, const Rect& uv, Color color, unsigned texture);
  void addShape(const Rect& rect, const RectShape& shape, Color color);
  void addText(const GuiDrawList& gui, const GuiDrawCommand& command, unsigned atlasTexture);
  void ensureTarget(Target& target, int width, int height, int samples, bool withDepth);
  void releaseTarget(Target& target);
  void releaseUnused();  // GPU copies of meshes and textures no frame drew for a while

  unsigned meshProgram_ = 0, guiProgram_ = 0;
  int uMvp_ = -1, uModel_ = -1, uColor_ = -1, uLightDir_ = -1, uAmbient_ = -1, uLit_ = -1, uUseTexture_ = -1,
      uMeshTexture_ = -1, uUvRect_ = -1, uCameraPos_ = -1, uShine_ = -1;
  int uScreen_ = -1, uGuiTexture_ = -1;
  unsigned guiVao_ = 0, guiVbo_ = 0;
  unsigned whiteTexture_ = 0;
  Mesh spriteQuad_{"sprite-quad"};
  Texture shadowTexture_{"contact-shadow", 64, 64};  // a soft round shadow, dark in the middle
  std::unordered_map<std::uint64_t, GpuMesh> meshes_;
  std::unordered_map<std::uint64_t, GpuTexture> textures_;
  Target scene_, resolve_;
  GlyphAtlas atlas_;
  TextLayout layout_;
  std::vector<GuiVertex> vertices_;
  std::vector<Batch> batches_;
  bool atlasFilled_ = false;
  double driverSeconds_ = 0;
  long frame_ = 0;
};

}  // namespace host
