/*
 * Draws one frame with OpenGL ES 3: the 3D scene first, then the GUI over it. render() picks the
 * window or an offscreen target, drawScene() draws meshes, contact shadows and sprites, an
 * offscreen result is resolved and scaled to the window, and drawGui() turns the command list into
 * one vertex buffer split into texture batches. Meshes and textures are uploaded on first use and
 * found again by id and version; frame_ stamps their use so that releaseUnused() can drop stale
 * copies. Construction, drawing and destruction all need the GL context to be current.
 */
#include "host/backends/gles/GlesRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>

#include "host/Log.h"
#include "host/backends/gles/GlesShaders.h"

namespace host {

namespace {

// A failed compile is logged and the shader's id is returned all the same; link() then fails with
// it and logs its own message.
unsigned compile(GLenum kind, const char* source) {
  unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    debugLog(std::string("GL shader did not compile: ") + message);
  }
  return shader;
}

unsigned link(const char* vertex, const char* fragment) {
  unsigned program = glCreateProgram();
  unsigned vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    debugLog(std::string("GL program did not link: ") + message);
  }
  glDeleteShader(vs);
  glDeleteShader(fs);
  return program;
}

// Adds the time spent in one GL call to a total.
class DriverTimer {
 public:
  // Holds the caller's total by reference and adds to it when the scope ends. Scopes must not nest
  // on one total, or the inner time counts twice. This is CPU time spent in the calls; the GPU's
  // work may run later.
  explicit DriverTimer(double& total) : total_(total), start_(std::chrono::steady_clock::now()) {}
  ~DriverTimer() { total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  DriverTimer(const DriverTimer&) = delete;
  DriverTimer& operator=(const DriverTimer&) = delete;

 private:
  double& total_;
  std::chrono::steady_clock::time_point start_;
};

constexpr long kPruneInterval = 600;  // frames: ten seconds at 60 per second

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Cuts a quad to the clip rectangle, moving its texture coordinates along.
bool clipQuad(Rect& rect, Rect& uv, const Rect& clip) {
  float x0 = std::max(rect.x, clip.x), y0 = std::max(rect.y, clip.y);
  float x1 = std::min(rect.right(), clip.right()), y1 = std::min(rect.bottom(), clip.bottom());
  if (x1 <= x0 || y1 <= y0) return false;
  if (rect.width > 0 && rect.height > 0) {
    // Texture units per pixel. A quad at x 0, 10 wide with u 0..1, clipped from x 4 on, has su
    // 0.1, so u starts at 0.4 and spans 0.6.
    float su = uv.width / rect.width, sv = uv.height / rect.height;
    uv = {uv.x + (x0 - rect.x) * su, uv.y + (y0 - rect.y) * sv, (x1 - x0) * su, (y1 - y0) * sv};
  }
  rect = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace

GlesRenderer::GlesRenderer() {
  meshProgram_ = link(gles_shaders::kMeshVertex, gles_shaders::kMeshFragment);
  // A uniform the linker dropped as unused has location -1, which the glUniform calls ignore.
  uMvp_ = glGetUniformLocation(meshProgram_, "u_mvp");
  uModel_ = glGetUniformLocation(meshProgram_, "u_model");
  uColor_ = glGetUniformLocation(meshProgram_, "u_color");
  uLightDir_ = glGetUniformLocation(meshProgram_, "u_lightDir");
  uAmbient_ = glGetUniformLocation(meshProgram_, "u_ambient");
  uLit_ = glGetUniformLocation(meshProgram_, "u_lit");
  uUseTexture_ = glGetUniformLocation(meshProgram_, "u_useTexture");
  uMeshTexture_ = glGetUniformLocation(meshProgram_, "u_texture");
  uUvRect_ = glGetUniformLocation(meshProgram_, "u_uvRect");
  uCameraPos_ = glGetUniformLocation(meshProgram_, "u_cameraPos");
  uShine_ = glGetUniformLocation(meshProgram_, "u_shine");
  guiProgram_ = link(gles_shaders::kGuiVertex, gles_shaders::kGuiFragment);
  uScreen_ = glGetUniformLocation(guiProgram_, "u_screen");
  uGuiTexture_ = glGetUniformLocation(guiProgram_, "u_texture");

  glGenVertexArrays(1, &guiVao_);
  glGenBuffers(1, &guiVbo_);
  glBindVertexArray(guiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, guiVbo_);
  glEnableVertexAttribArray(0);
  // The attribute numbers 0 to 5 must match the inputs of the GUI vertex shader. The layout is
  // recorded in guiVao_, so drawGui() only binds it and refills the buffer.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GuiVertex), reinterpret_cast<void*>(offsetof(GuiVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GuiVertex), reinterpret_cast<void*>(offsetof(GuiVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GuiVertex),
                        reinterpret_cast<void*>(offsetof(GuiVertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(GuiVertex),
                        reinterpret_cast<void*>(offsetof(GuiVertex, localX)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(GuiVertex),
                        reinterpret_cast<void*>(offsetof(GuiVertex, halfWidth)));
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, sizeof(GuiVertex),
                        reinterpret_cast<void*>(offsetof(GuiVertex, stroke)));
  glBindVertexArray(0);

  // One white pixel serves draws without a picture, so plain and shaped rectangles can share one
  // program and one batch.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter needs mipmaps; without this line the one-level texture would be
  // incomplete and read as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  auto quad = Mesh::quad("sprite-quad", 1, 1);
  spriteQuad_.vertices = quad->vertices;
  spriteQuad_.indices = quad->indices;

  for (int y = 0; y < shadowTexture_.height(); ++y) {
    for (int x = 0; x < shadowTexture_.width(); ++x) {
      float dx = (static_cast<float>(x) + 0.5f) / 32 - 1, dy = (static_cast<float>(y) + 0.5f) / 32 - 1;
      float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
      // Opacity falls smoothly from 1 in the middle to 0 at the rim: at d 0.5 it is 0.5625 *
      // 0.687, about 0.39. The corners, where d is held at 1, stay clear, so the quad's square
      // outline does not show.
      float a = (1 - d * d) * (1 - d * d) * std::exp(-1.5f * d * d);
      shadowTexture_.setPixel(x, y, Color{0, 0, 0, a});
    }
  }
}

GlesRenderer::~GlesRenderer() {
  for (auto& [id, mesh] : meshes_) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ibo);
  }
  for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture.id);
  releaseTarget(scene_);
  releaseTarget(resolve_);
  glDeleteTextures(1, &whiteTexture_);
  glDeleteBuffers(1, &guiVbo_);
  glDeleteVertexArrays(1, &guiVao_);
  glDeleteProgram(meshProgram_);
  glDeleteProgram(guiProgram_);
}

const GlesRenderer::GpuMesh& GlesRenderer::meshOf(const Mesh& mesh) {
  GpuMesh& gpu = meshes_[mesh.id()];
  gpu.lastUsed = frame_;
  // An equal version means the GPU copy is current. A mesh edited in place must get a new version,
  // or its old shape goes on being drawn.
  if (gpu.vao != 0 && gpu.version == mesh.version()) return gpu;
  if (gpu.vao == 0) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
  }
  DriverTimer timer(driverSeconds_);
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  // The index buffer binding is part of the vertex array's state, so it must happen while gpu.vao
  // is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  // Unbinding keeps later buffer calls from altering this vertex array. The caller must therefore
  // bind gpu.vao itself before drawing.
  glBindVertexArray(0);
  gpu.indexCount = static_cast<int>(mesh.indices.size());
  gpu.version = mesh.version();
  return gpu;
}

unsigned GlesRenderer::textureOf(const Texture& texture) {
  if (!texture.isValid()) return whiteTexture_;
  GpuTexture& gpu = textures_[texture.id()];
  gpu.lastUsed = frame_;
  if (gpu.id != 0 && gpu.version == texture.version()) return gpu.id;
  DriverTimer timer(driverSeconds_);
  bool fresh = gpu.id == 0;
  if (fresh) glGenTextures(1, &gpu.id);
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (fresh) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
  } else {
    // Refills the existing storage, so a texture must keep its width and height under one id.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.pixels().data());
  }
  // The glyph atlas is drawn pixel for pixel; pictures get mipmaps for smaller sizes.
  bool atlas = &texture == &atlas_.texture();
  // Mipmaps are rebuilt after each upload, since the smaller levels would otherwise show the old
  // picture. The atlas has none and so needs the plain linear filter.
  if (!atlas) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, atlas ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gpu.version = texture.version();
  return gpu.id;
}

void GlesRenderer::releaseUnused() {
  // A mesh or texture whose last user is gone would otherwise keep its GPU copy forever.
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // The check runs every 600 frames, so a copy goes 600 to 1199 frames after its last use: last
    // used in frame 601, it survives the pass at 1200 and goes at 1800. Something needed again
    // later is simply uploaded anew.
    if (frame_ - it->second.lastUsed < kPruneInterval) {
      ++it;
      continue;
    }
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ibo);
    it = meshes_.erase(it);
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed < kPruneInterval) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.id);
    it = textures_.erase(it);
  }
}

// Also works on a target that was never built; clearing it at the end makes fbo 0 mean that there
// is none.
void GlesRenderer::releaseTarget(Target& target) {
  if (target.fbo != 0) glDeleteFramebuffers(1, &target.fbo);
  if (target.color != 0) glDeleteRenderbuffers(1, &target.color);
  if (target.depth != 0) glDeleteRenderbuffers(1, &target.depth);
  target = {};
}

// A rebuild changes the bound framebuffer, so callers bind what they need afterwards. With samples
// 0 the storage is single-sampled. If the buffer turns out incomplete, the target ends with fbo 0,
// which render() checks for the scene.
void GlesRenderer::ensureTarget(Target& target, int width, int height, int samples, bool withDepth) {
  if (target.fbo != 0 && target.width == width && target.height == height && target.samples == samples) return;
  releaseTarget(target);
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples = std::min(samples, static_cast<int>(maxSamples));
  target.width = width;
  target.height = height;
  target.samples = samples;
  glGenFramebuffers(1, &target.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
  glGenRenderbuffers(1, &target.color);
  glBindRenderbuffer(GL_RENDERBUFFER, target.color);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color);
  if (withDepth) {
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    debugLog("GL offscreen buffer incomplete; drawing the scene directly");
    releaseTarget(target);
  }
  target.samples = samples;
}

void GlesRenderer::render(const RenderFrame& frame, const GuiDrawList& gui, const QualitySettings& quality, int width,
                          int height) {
  driverSeconds_ = 0;
  // Pruning comes before the size check, so it goes on while the window has no area.
  if (++frame_ % kPruneInterval == 0) releaseUnused();
  if (width <= 0 || height <= 0) return;
  // At 1280 x 720 and a scale of 0.5 the scene is drawn at 640 x 360; max() keeps a small scale
  // from giving a side of 0.
  int sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * quality.resolutionScale)));
  int sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * quality.resolutionScale)));
  bool offscreen = quality.msaaSamples > 0 || sceneWidth != width || sceneHeight != height;
  if (offscreen) ensureTarget(scene_, sceneWidth, sceneHeight, quality.msaaSamples, true);
  // Without a target the scene goes straight to the window, at full size and with the window's own
  // viewport.
  if (offscreen && scene_.fbo == 0) offscreen = false;

  glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? scene_.fbo : 0);
  if (offscreen) {
    glViewport(0, 0, sceneWidth, sceneHeight);
  } else {
    glViewport(0, 0, width, height);
  }
  glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 1);
  {
    DriverTimer timer(driverSeconds_);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (frame.camera != nullptr) drawScene(frame, width, height);

  if (offscreen) {
    DriverTimer timer(driverSeconds_);
    // A multisampled buffer is first resolved at its own size, then scaled.
    unsigned source = scene_.fbo;
    if (scene_.samples > 0) {
      // GL ES 3 cannot scale while it resolves samples, hence a second buffer of the same size. It
      // holds colour alone, as depth is not needed after the scene.
      ensureTarget(resolve_, sceneWidth, sceneHeight, 0, false);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.fbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.fbo);
      glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, sceneWidth, sceneHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      source = resolve_.fbo;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
  }
  // The GUI is drawn at window resolution, so text stays sharp when the scene is scaled down.
  drawGui(gui, width, height);
}

void GlesRenderer::drawScene(const RenderFrame& frame, int, int) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);  // sprites and thin boards are seen from both sides
  glUseProgram(meshProgram_);
  glUniform3f(uLightDir_, frame.lightDirection.x, frame.lightDirection.y, frame.lightDirection.z);
  glUniform4f(uAmbient_, frame.ambient.r, frame.ambient.g, frame.ambient.b, 1);
  glUniform3f(uCameraPos_, frame.cameraPosition.x, frame.cameraPosition.y, frame.cameraPosition.z);
  glUniform1i(uMeshTexture_, 0);
  glActiveTexture(GL_TEXTURE0);
  Mat4 viewProjection = frame.projection * frame.view;

  // One path for meshes, shadows and sprites. The uniforms that differ between draws are set each
  // time, so no draw inherits a value from the one before.
  auto draw = [&](const Mesh& mesh, const Mat4& world, const Material* material, Color tint, const Texture* texture,
                  const Rect& uv, bool lit) {
    // This may upload, which unbinds the vertex array, so the array is bound only further down.
    const GpuMesh& gpu = meshOf(mesh);
    Mat4 mvp = viewProjection * world;
    glUniformMatrix4fv(uMvp_, 1, GL_FALSE, mvp.data());
    glUniformMatrix4fv(uModel_, 1, GL_FALSE, world.data());
    Color color = (material ? material->color : Color::white()) * tint;
    glUniform4f(uColor_, color.r, color.g, color.b, color.a);
    glUniform1f(uLit_, lit ? 1.0f : 0.0f);
    if (material != nullptr) {
      glUniform3f(uShine_, material->specular, std::max(1.0f, material->shininess), material->rim);
    } else {
      glUniform3f(uShine_, 0, 1, 0);
    }
    glUniform4f(uUvRect_, uv.x, uv.y, uv.width, uv.height);
    glUniform1f(uUseTexture_, texture ? 1.0f : 0.0f);
    glBindTexture(GL_TEXTURE_2D, texture ? textureOf(*texture) : whiteTexture_);
    glBindVertexArray(gpu.vao);
    // Starts here so that only the draw call is timed; meshOf() and textureOf() time their own
    // uploads.
    DriverTimer timer(driverSeconds_);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  };

  // Solid meshes first; see-through ones (a fading piece) blend over them.
  auto translucent = [](const MeshDraw& d) { return d.material != nullptr && d.material->color.a < 1; };
  auto drawMesh = [&](const MeshDraw& d) {
    const Texture* texture = d.material && d.material->texture ? d.material->texture.get() : nullptr;
    // A mesh without a material is drawn white and lit, whereas a sprite without one is unlit.
    draw(*d.mesh, d.world, d.material, Color::white(), texture, {0, 0, 1, 1}, !d.material || d.material->lit);
  };
  glDisable(GL_BLEND);
  for (const MeshDraw& d : frame.meshes) {
    if (!translucent(d)) drawMesh(d);
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (const MeshDraw& d : frame.meshes) {
    if (translucent(d)) drawMesh(d);
  }
  // Contact shadows: after everything solid, so that a piece covers its own;
  // without depth writes, so that neighbouring shadows blend.
  glDepthMask(GL_FALSE);
  for (const MeshDraw& d : frame.meshes) {
    if (d.material == nullptr || d.material->contactShadow <= 0) continue;
    Vec3 foot = d.world.transformPoint({0, 0, 0});
    float lift = std::max(0.0f, foot.y - frame.shadowPlaneY);
    // A lifted piece's shadow spreads and fades.
    float strength = 0.55f * std::clamp(1 - lift / 0.08f, 0.0f, 1.0f);
    // At lift 0 the strength is 0.55, at 0.04 it is 0.275, and from 0.08 on it is 0 and the shadow
    // is skipped.
    if (strength <= 0) continue;
    // contactShadow acts as a radius, hence the 2. At lift 0.04 the size grows by 16 percent.
    float size = 2 * d.material->contactShadow * (1 + 4 * lift);
    // The 90 degrees about x lay the upright quad flat. The 0.0004 raises it off the plane, as two
    // surfaces at the same depth would flicker.
    Mat4 world = Mat4::trs({foot.x, frame.shadowPlaneY + 0.0004f, foot.z}, {90, 0, 0}, {size, size, 1});
    draw(spriteQuad_, world, nullptr, Color{1, 1, 1, strength}, &shadowTexture_, {0, 0, 1, 1}, false);
  }
  // Depth writes must be on again for the sprites and for the next frame, because glClear obeys
  // the depth mask.
  glDepthMask(GL_TRUE);
  // Blending is still on. Sprites go in list order and write depth, so a nearer one drawn first
  // hides what comes later behind it.
  for (const SpriteDraw& d : frame.sprites) {
    draw(spriteQuad_, d.world, d.material, d.color, d.sprite->texture.get(), d.sprite->uv,
         d.material && d.material->lit);
  }
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
}

void GlesRenderer::addQuad(const Rect& rect, const Rect& uv, Color color, unsigned texture) {
  // Neighbouring quads with the same texture share a batch, but the order is kept, because later
  // quads must cover earlier ones. Textures A, A, B give two batches: A from vertex 0 with 12
  // vertices and B from vertex 12 with 6.
  if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, vertices_.size(), 0});
  std::uint8_t r = byte(color.r), g = byte(color.g), b = byte(color.b), a = byte(color.a);
  float x0 = rect.x, y0 = rect.y, x1 = rect.right(), y1 = rect.bottom();
  float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
  GuiVertex quad[6] = {{x0, y0, u0, v0, r, g, b, a}, {x1, y0, u1, v0, r, g, b, a}, {x1, y1, u1, v1, r, g, b, a},
                       {x0, y0, u0, v0, r, g, b, a}, {x1, y1, u1, v1, r, g, b, a}, {x0, y1, u0, v1, r, g, b, a}};
  vertices_.insert(vertices_.end(), std::begin(quad), std::end(quad));
  batches_.back().count += 6;
}

void GlesRenderer::addShape(const Rect& rect, const RectShape& shape, Color color) {
  // The quad reaches past the rectangle by the blur and a pixel of soft edge;
  // the fragment shader cuts the shape out of it.
  float margin = shape.blur + 1;
  // Kept as an index, since adding the quad may move the vector's storage.
  std::size_t first = vertices_.size();
  addQuad({rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin}, {0, 0, 1, 1}, color,
          whiteTexture_);
  float cx = rect.x + rect.width / 2, cy = rect.y + rect.height / 2;
  for (std::size_t i = first; i < vertices_.size(); ++i) {
    GuiVertex& v = vertices_[i];
    // Offsets from the rectangle's centre, with the margin included, while the half sizes leave it
    // out: a rectangle 100 wide with blur 4 has localX from -55 to 55 and halfWidth 50.
    v.localX = v.x - cx;
    v.localY = v.y - cy;
    v.halfWidth = std::max(rect.width / 2, 0.01f);
    v.halfHeight = std::max(rect.height / 2, 0.01f);
    v.radius = shape.radius;
    v.blur = shape.blur;
    v.stroke = shape.stroke;
  }
}

void GlesRenderer::addText(const GuiDrawList& gui, const GuiDrawCommand& command, unsigned atlasTexture) {
  const Font& font = command.font;
  if (!font.face || !font.face->isValid()) return;
  std::string_view text = gui.text(command);
  layoutText(font, text, command.wordWrap ? command.rect.width : 0, layout_);
  bool filled = false;
  for (std::size_t i = 0; i < layout_.lines.size(); ++i) {
    const TextLine& line = layout_.lines[i];
    Vec2 origin = lineOrigin(layout_, i, command.rect, command.anchor);
    // Whole pixels: glyphs rasterised at their drawn size land on the pixel grid.
    float baseline = std::round(origin.y + layout_.ascent);
    float pen = std::round(origin.x);
    for (std::size_t pos = line.begin; pos < line.end;) {
      // Moves pos past the character, which is why the loop has no step of its own.
      char32_t c = decodeUtf8(text, pos);
      // This may add a new glyph to the atlas. When the atlas is emptied to make room, filled is
      // set, because texture coordinates already taken for earlier glyphs no longer hold.
      const GlyphAtlas::Glyph& glyph = atlas_.glyph(font, c, filled);
      if (glyph.width > 0) {
        // The pen keeps its fraction and only the quad is rounded, so errors do not add up:
        // advances of 7.4 place glyphs at 0, 7 and 15, not at 0, 7 and 14.
        Rect quad{std::round(pen) + static_cast<float>(glyph.offsetX), baseline + static_cast<float>(glyph.offsetY),
                  static_cast<float>(glyph.width), static_cast<float>(glyph.height)};
        Rect uv = glyph.uv;
        if (clipQuad(quad, uv, command.clip)) addQuad(quad, uv, command.color, atlasTexture);
      }
      pen += glyph.advance;
    }
  }
  // Collects over the texts of one pass; a later text that fits must not clear the mark.
  atlasFilled_ = atlasFilled_ || filled;
}

void GlesRenderer::drawGui(const GuiDrawList& gui, int width, int height) {
  // The batches need the atlas's GL name before its new glyphs are uploaded; the name stays the
  // same through that upload.
  unsigned atlasTexture = textureOf(atlas_.texture());
  // The limit of two passes keeps a frame with more glyphs than the atlas can hold from looping
  // without end.
  for (int attempt = 0; attempt < 2; ++attempt) {
    vertices_.clear();
    batches_.clear();
    atlasFilled_ = false;
    for (const GuiDrawCommand& command : gui.commands()) {
      switch (command.kind) {
        case GuiDrawCommand::Kind::Rect:
          if (command.shape.plain()) {
            addQuad(command.rect, {0, 0, 1, 1}, command.color, whiteTexture_);
          } else {
            addShape(command.rect, command.shape, command.color);
          }
          break;
        case GuiDrawCommand::Kind::Texture:
          addQuad(command.rect, command.uv, command.color, textureOf(*command.texture));
          break;
        case GuiDrawCommand::Kind::Text: addText(gui, command, atlasTexture); break;
      }
    }
    if (!atlasFilled_) break;  // else the atlas was emptied midway: lay the text out again
  }
  textureOf(atlas_.texture());  // uploads the glyphs added this frame
  if (vertices_.empty()) return;

  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(guiProgram_);
  glUniform2f(uScreen_, static_cast<float>(width), static_cast<float>(height));
  glUniform1i(uGuiTexture_, 0);
  glActiveTexture(GL_TEXTURE0);
  DriverTimer timer(driverSeconds_);
  glBindVertexArray(guiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, guiVbo_);
  // Gives the buffer new storage each frame, so the driver need not wait for draws still reading
  // the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GuiVertex)), vertices_.data(),
               GL_STREAM_DRAW);
  for (const Batch& batch : batches_) {
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
  }
  glBindVertexArray(0);
}

std::vector<std::uint8_t> GlesRenderer::readPixels(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // Framebuffer 0 is the window's, so call this after render() and before the buffers are swapped,
  // while the content is still defined.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows run bottom up.
  std::size_t row = static_cast<std::size_t>(width) * 4;
  // Going through half the rows is enough: with 5 rows, 0 and 4 change places, then 1 and 3, and
  // row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                     pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
  }
  return pixels;
}

}  // namespace host
