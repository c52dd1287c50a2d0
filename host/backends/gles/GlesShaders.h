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
out vec2 v_uv;
void main() {
  gl_Position = u_mvp * vec4(a_position, 1.0);
  v_normal = mat3(u_model) * a_normal;
  v_uv = u_uvRect.xy + a_uv * u_uvRect.zw;
}
)";

// Diffuse light with an ambient term and a faint fill from the other side, so
// that the pieces' turned forms read as solid without shadows.
inline constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec3 v_normal;
in vec2 v_uv;
uniform vec4 u_color;
uniform vec3 u_lightDir;
uniform vec4 u_ambient;
uniform float u_lit;
uniform float u_useTexture;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
  vec4 base = u_color;
  if (u_useTexture > 0.5) base *= texture(u_texture, v_uv);
  if (base.a < 0.01) discard;
  vec3 n = normalize(v_normal);
  float diffuse = max(dot(n, -u_lightDir), 0.0);
  float fill = max(dot(n, u_lightDir), 0.0) * 0.2;
  float rim = pow(1.0 - abs(n.y), 3.0) * 0.08;
  vec3 lit = base.rgb * (u_ambient.rgb + vec3(diffuse * 0.8 + fill)) + vec3(rim);
  fragColor = vec4(mix(base.rgb, lit, u_lit), base.a);
}
)";

inline constexpr const char* kGuiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
  gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0, 0.0, 1.0);
  v_uv = a_uv;
  v_color = a_color;
}
)";

inline constexpr const char* kGuiFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
  fragColor = v_color * texture(u_texture, v_uv);
}
)";

}  // namespace host::gles_shaders
