/*
 * Holds the source text of the vertex and fragment stages for the sky, the models, the ground grid
 * and the glows. A vertex stage's outputs reach its fragment stage by name, so both must change
 * together. The shared sky text is joined on by literal concatenation after the #version line,
 * which has to come first in a shader. Fog depends on distance relative to fogDistance, which must
 * be above zero: at half of it a colour is about 33% haze, at the full distance about 80%.
 */
#pragma once
// The front end's GLSL 3.30 programs. One light (the sun) and one fog for
// the whole world, so the sky, the ground and the models agree. The fog is a
// haze of its own colour, apart from the sky's, so distant ground never
// passes for sky.
namespace contrail::frontend::shaders {

// Shared by the lit passes: the sun, the sky's colours and the fog, all
// dimmed with the daylight (1 by day, 0 at darkest night).
#define CONTRAIL_SKY_COMMON                                                                \
  "const vec3 sunDirection = normalize(vec3(-0.35, 0.75, 0.45));\n"                        \
  "uniform float daylight;\n"                                                              \
  "uniform float fogDistance;\n"                                                           \
  "vec3 HorizonColor() { return mix(vec3(0.06, 0.08, 0.16), vec3(0.78, 0.86, 0.94), daylight); }\n" \
  "vec3 ZenithColor() { return mix(vec3(0.01, 0.02, 0.06), vec3(0.22, 0.46, 0.82), daylight); }\n"  \
  "float Light() { return mix(0.3, 1.0, daylight); }\n"                                    \
  "vec3 HazeColor() { return mix(vec3(0.04, 0.05, 0.08), vec3(0.55, 0.62, 0.62), daylight); }\n" \
  "vec3 Fogged(vec3 color, float distance) {\n"                                            \
  "  float f = 1.0 - exp(-pow(distance / fogDistance, 2.0) * 1.6);\n"                      \
  "  return mix(color, HazeColor(), clamp(f, 0.0, 1.0));\n"                                \
  "}\n"

// Needs no vertex attributes: drawing three vertices as a triangle gives the corners (-1,-1),
// (3,-1) and (-1,3) from gl_VertexID, and that one triangle covers the whole screen. With z equal
// to w the sky lies exactly on the far plane, so a depth test against a buffer cleared to 1 must
// accept equal depth.
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 ndc;
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  ndc = corner * 2.0 - 1.0;
  gl_Position = vec4(ndc, 1.0, 1.0);
})";

inline constexpr const char* kSkyFragment = "#version 330 core\n" CONTRAIL_SKY_COMMON R"(
in vec2 ndc;
uniform mat4 inverseViewProjection;
out vec4 fragColor;
void main() {
  vec4 far = inverseViewProjection * vec4(ndc, 1.0, 1.0);
  vec4 near = inverseViewProjection * vec4(ndc, -1.0, 1.0);
  vec3 ray = normalize(far.xyz / far.w - near.xyz / near.w);
  float up = max(ray.y, 0.0);
  vec3 color = mix(HorizonColor(), ZenithColor(), pow(up, 0.55));
  // Below the horizon lies ground past the drawn grid: haze, never the sky's colour,
  // so the horizon shows where it is from any height.
  color = mix(color, HazeColor(), smoothstep(0.0, 0.015, -ray.y));
  float sun = max(dot(ray, sunDirection), 0.0) * daylight * daylight;
  color += vec3(1.0, 0.9, 0.7) * (pow(sun, 600.0) * 1.5 + pow(sun, 12.0) * 0.18);
  fragColor = vec4(color, 1.0);
})";

// Models: position, normal, texture coordinate; colour and skin from the material.
inline constexpr const char* kModelVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 texCoord;
void main() {
  vec4 world = model * vec4(position, 1.0);
  worldPosition = world.xyz;
  worldNormal = mat3(transpose(inverse(model))) * normal;
  texCoord = uv;
  gl_Position = viewProjection * world;
})";

// The order of the steps matters. The normal is turned toward the eye before anything reads it,
// and water comes after fields, rock and snow because it replaces them, along with the normal that
// the lighting below uses. Snow is full 80 units above snowLine, but only where n.y is at least
// 0.6. Emission is added after Light() has dimmed the rest, so it keeps its strength at night, and
// fog comes last so that it covers emission and highlight too.
inline constexpr const char* kModelFragment = "#version 330 core\n" CONTRAIL_SKY_COMMON R"(
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 texCoord;
uniform vec3 cameraPosition;
uniform vec4 tint;
uniform sampler2D mainTexture;
uniform sampler2D emissionTexture;
uniform float emission;
uniform float ground;  // 1 paints the ground's look instead of the texture
uniform vec3 fields;
uniform vec3 otherFields;
uniform vec3 patches;
uniform vec3 rock;
uniform vec3 water;
uniform float waterLevel;
uniform float snowLine;
out vec4 fragColor;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
void main() {
  vec3 toEye = cameraPosition - worldPosition;
  vec3 n = normalize(worldNormal);
  if (dot(n, toEye) < 0.0) n = -n;  // either winding lights from the viewer's side
  vec4 albedo = tint * texture(mainTexture, texCoord);
  if (ground > 0.5) {
    float patch = Hash(floor(worldPosition.xz / 160.0));
    vec3 grass = mix(fields, otherFields, patch);
    if (patch > 0.82) grass = patches;
    vec3 c = mix(grass, rock, smoothstep(0.8, 0.6, n.y));
    c = mix(c, vec3(0.95), smoothstep(snowLine, snowLine + 80.0, worldPosition.y) * step(0.6, n.y));
    if (worldPosition.y <= waterLevel) {
      c = water;
      n = vec3(0.0, 1.0, 0.0);  // a calm surface, which catches the sun
    }
    albedo = vec4(c, 1.0);
  }
  float diffuse = max(dot(n, sunDirection), 0.0);
  // Sky light from above, the ground's bounce from below, so undersides read too.
  vec3 ambient = mix(vec3(0.34, 0.31, 0.26), vec3(0.55, 0.62, 0.76), 0.5 + 0.5 * n.y);
  vec3 lit = albedo.rgb * (vec3(1.0, 0.96, 0.88) * diffuse * 0.85 + ambient * 0.6) * Light();
  vec3 h = normalize(normalize(toEye) + sunDirection);
  lit += vec3(0.25) * pow(max(dot(n, h), 0.0), 40.0) * daylight;
  lit += texture(emissionTexture, texCoord).rgb * emission;
  fragColor = vec4(Fogged(lit, length(toEye)), albedo.a);
})";

// Ground: a grid around the camera, raised into hills away from the airfield.
inline constexpr const char* kTerrainVertex = R"(#version 330 core
layout(location = 0) in vec2 grid;
uniform vec2 origin;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec3 worldNormal;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}
// Two octaves: llvmpipe shades vertices on one thread, so each costs.
float Height(vec2 p) {
  float hills = Noise(p / 900.0) * 0.7 + Noise(p / 320.0) * 0.3;
  float away = smoothstep(1800.0, 3800.0, length(p));
  return away * hills * hills * 700.0;
}
void main() {
  vec2 p = origin + grid;
  float h = Height(p);
  float e = 30.0;
  vec3 dx = vec3(e, Height(p + vec2(e, 0)) - h, 0.0);
  vec3 dz = vec3(0.0, Height(p + vec2(0, e)) - h, e);
  worldNormal = normalize(cross(dz, dx));
  worldPosition = vec3(p.x, h, p.y);
  gl_Position = viewProjection * vec4(worldPosition, 1.0);
})";

// Uses the same Hash and 160-unit cells as the ground branch of kModelFragment, so a given world x
// and z falls in the same patch in both; change them together. floor keeps the cells on either
// side of zero apart: x 200, z -10 is cell (1, -1). Snow starts at height 420, which
// kTerrainVertex reaches only where its `hills` value exceeds about 0.77, since its heights top
// out at 700.
inline constexpr const char* kTerrainFragment = "#version 330 core\n" CONTRAIL_SKY_COMMON R"(
in vec3 worldPosition;
in vec3 worldNormal;
uniform vec3 cameraPosition;
out vec4 fragColor;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
void main() {
  vec3 n = normalize(worldNormal);
  vec2 field = floor(worldPosition.xz / 160.0);
  float patch = Hash(field);
  vec3 grass = mix(vec3(0.30, 0.50, 0.20), vec3(0.45, 0.58, 0.26), patch);
  if (patch > 0.82) grass = vec3(0.62, 0.56, 0.32);
  vec3 rock = vec3(0.46, 0.42, 0.38);
  vec3 color = mix(grass, rock, smoothstep(0.75, 0.55, n.y));
  color = mix(color, vec3(0.95), smoothstep(420.0, 520.0, worldPosition.y) * step(0.6, n.y));
  float diffuse = max(dot(n, sunDirection), 0.0);
  vec3 lit = color * (vec3(1.0, 0.96, 0.88) * diffuse * 0.85 + vec3(0.45, 0.52, 0.62) * 0.45) *
             Light();
  fragColor = vec4(Fogged(lit, length(cameraPosition - worldPosition)), 1.0);
})";

// Glowing billboards: tracers, flashes, fire and smoke.
inline constexpr const char* kGlowVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 texCoord;
out vec4 tint;
void main() {
  texCoord = uv;
  tint = color;
  gl_Position = viewProjection * vec4(position, 1.0);
})";

// Makes a round spot out of a square: fade is 1 at the centre, 0.5 at uv (0.75, 0.5), and 0 from
// the inscribed circle out to the corners. Only alpha fades and the colour is not premultiplied,
// so the blend function has to weigh the source by its alpha for the edge to look soft.
inline constexpr const char* kGlowFragment = R"(#version 330 core
in vec2 texCoord;
in vec4 tint;
out vec4 fragColor;
void main() {
  float fade = clamp(1.0 - length(texCoord * 2.0 - 1.0), 0.0, 1.0);
  fragColor = vec4(tint.rgb, tint.a * fade);
})";

#undef CONTRAIL_SKY_COMMON

}  // namespace contrail::frontend::shaders
