#pragma once

// GLSL ES 3.00 sources: the same text compiles natively and as WebGL2.
namespace host::gles_shaders {

inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_mvp;
uniform mat4 u_model;
uniform vec4 u_uvRect;
out vec3 v_normal;
out vec3 v_world;
out vec2 v_uv;
void main() {
  gl_Position = u_mvp * vec4(a_position, 1.0);
  v_normal = mat3(u_model) * a_normal;
  v_world = (u_model * vec4(a_position, 1.0)).xyz;
  v_uv = u_uvRect.xy + a_uv * u_uvRect.zw;
}
)";

// Diffuse light with an ambient term and a faint fill from the other side, so
// that turned forms read as solid; materials that shine add a highlight
// toward the light and a fill from the viewer, and a rim of light along the
// outline that keeps dark pieces apart from dark squares.
inline constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec3 v_normal;
in vec3 v_world;
in vec2 v_uv;
uniform vec4 u_color;
uniform vec3 u_lightDir;
uniform vec4 u_ambient;
uniform vec3 u_cameraPos;
uniform float u_lit;
uniform float u_useTexture;
uniform vec3 u_shine;  // specular strength, shininess, rim strength
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
  vec4 base = u_color;
  if (u_useTexture > 0.5) base *= texture(u_texture, v_uv);
  if (base.a < 0.01) discard;
  vec3 n = normalize(v_normal);
  vec3 toLight = -u_lightDir;
  vec3 toEye = normalize(u_cameraPos - v_world);
  float diffuse = max(dot(n, toLight), 0.0);
  float fill = max(dot(n, u_lightDir), 0.0) * 0.2;
  float side = clamp(1.0 - abs(n.y), 0.0, 1.0);  // clamped: a rounding's negative would spoil the products
  float rim = side * side * side * 0.08;
  vec3 lit = base.rgb * (u_ambient.rgb + vec3(diffuse * 0.8 + fill)) + vec3(rim);
  if (u_shine.x > 0.0 || u_shine.z > 0.0) {
    float facing = clamp(dot(n, toEye), 0.0, 1.0);
    float front = clamp(dot(n, normalize(toEye + vec3(0.0, 0.8, 0.0))), 0.0, 1.0);
    float highlight = pow(clamp(dot(n, normalize(toLight + toEye)), 0.0, 1.0), u_shine.y);
    float eyeHighlight = pow(front, u_shine.y * 0.5) * 0.35;
    float edge = 1.0 - facing;
    float outline = edge * edge * smoothstep(-0.3, 0.4, n.y);
    lit += base.rgb * front * 0.6 * u_shine.z;
    lit += vec3(u_shine.x * (highlight + eyeHighlight));
    lit += vec3(0.78, 0.84, 0.95) * (u_shine.z * outline);
  }
  fragColor = vec4(mix(base.rgb, lit, u_lit), base.a);
}
)";

inline constexpr const char* kGuiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
layout(location = 4) in vec4 a_shape;
layout(location = 5) in float a_stroke;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
out vec4 v_shape;
out float v_stroke;
void main() {
  gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0, 0.0, 1.0);
  v_uv = a_uv;
  v_color = a_color;
  v_local = a_local;
  v_shape = a_shape;
  v_stroke = a_stroke;
}
)";

// A shaped quad (v_shape.x > 0: half width, half height, corner radius, blur)
// is cut by the signed distance from its rounded rectangle, in pixels, so its
// edge is one pixel soft at every scale; a blur spreads the edge into a
// shadow, a stroke leaves only a ring inside the edge. Highp: pixel distances
// on a large screen are beyond mediump's precision.
inline constexpr const char* kGuiFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
in vec4 v_shape;
in float v_stroke;
uniform sampler2D u_texture;
out vec4 fragColor;
float roundedBox(vec2 p, vec2 half_, float r) {
  vec2 q = abs(p) - half_ + vec2(r);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
  vec4 c = v_color * texture(u_texture, v_uv);
  if (v_shape.x > 0.0) {
    float d = roundedBox(v_local, v_shape.xy, v_shape.z);
    float cover = v_shape.w > 0.0 ? 1.0 - smoothstep(-v_shape.w, v_shape.w, d) : clamp(0.5 - d, 0.0, 1.0);
    if (v_stroke > 0.0) cover *= clamp(0.5 + d + v_stroke, 0.0, 1.0);
    c.a *= cover;
  }
  fragColor = c;
}
)";

}  // namespace host::gles_shaders
