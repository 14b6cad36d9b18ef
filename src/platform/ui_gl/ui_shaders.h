#pragma once
// The UI's shaders: one rounded rectangle for every panel, lettering from the glyph atlas, pictures and cut-outs.
// Everything is in canvas units with y down; colours come premultiplied out of every fragment shader.

namespace platform::ui_gl {

// A quad around uRect (centre, half size) grown by uPad for shadows and pointers.
inline constexpr const char* QUAD_VERTEX = R"(
uniform mat4 uToClip; uniform vec4 uRect; uniform float uPad;
out vec2 vAt;
void main() {
  vAt = (vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2. - 1.) * (uRect.zw + uPad);
  gl_Position = uToClip * vec4(uRect.xy + vAt, 0, 1);
})";

inline constexpr const char* COMMON = R"(
in vec2 vAt; out vec4 frag;
uniform vec4 uRect; uniform float uAlpha;
vec4 over(vec4 under, vec4 c, float a) { a *= c.a; return vec4(c.rgb * a, a) + under * (1. - a); }
float box(vec2 p, vec2 extent, float radius) {
  vec2 q = abs(p) - extent + radius;
  return length(max(q, 0.)) + min(max(q.x, q.y), 0.) - radius;
}
)";

// Fill blended top to bottom, an outline, a darker lip at the bottom, a shine across the top half, a soft shadow
// below, an optional speech-bubble pointer, and an outline broken into corners for ground markers.
inline constexpr const char* PANEL_FRAGMENT = R"(
uniform vec4 uShape;  // radius, outline width, lip height, pointer size
uniform vec3 uLook;   // shadow, shine, dash gap
uniform vec4 uTop, uBottom, uLine;
float shape(vec2 p) {
  float d = box(p, uRect.zw, uShape.x);
  return uShape.w > 0. ? min(d, max((abs(p.x) + p.y - uRect.w - uShape.w) * .707, -p.y)) : d;
}
void main() {
  float d = shape(vAt), px = length(fwidth(vAt)) * .8, t = clamp(vAt.y / uRect.w * .5 + .5, 0., 1.);
  float outer = clamp(.5 - d / px, 0., 1.), inner = clamp(.5 - (d + uShape.y) / px, 0., 1.);
  vec4 fill = mix(uTop, uBottom, t);
  float lip = step(.1, uShape.z) * clamp(.5 + (shape(vAt + vec2(0, uShape.z)) + uShape.y) / px, 0., 1.);
  fill.rgb *= mix(vec3(1), fill.rgb * .35 + vec3(.48, .48, .55), lip);
  fill.rgb = mix(fill.rgb, vec3(1), uLook.y * clamp(.5 - (d + uShape.y + 2.5) / px, 0., 1.) * smoothstep(.47, .43, t) * (1. - t));
  float dash = clamp(.5 + (min(abs(vAt.x), abs(vAt.y)) - uLook.z) / px, 0., 1.);
  frag = vec4(.04, .1, .22, 1) * uLook.x * smoothstep(5., -4., shape(vAt - vec2(0, 4))) * (1. - outer);
  frag += mix(over(over(vec4(0), fill, 1.), uLine, dash), over(vec4(0), fill, 1.), inner) * outer;
  frag *= uAlpha;
})";

// A picture, tinted, cut to its fill, with a sticker outline grown from its coverage when uLine has alpha.
inline constexpr const char* IMAGE_FRAGMENT = R"(
uniform sampler2D uImage;
uniform vec4 uUv, uColour, uLine;
uniform vec3 uFill;  // method (0 none, 1 horizontal, 2 vertical, 3 radial), amount, reversed
const float TAU = 6.2831853;
vec2 uvAt(vec2 local) { return mix(uUv.xy, uUv.zw, local); }
bool filled(vec2 local) {
  float m = uFill.x, amount = uFill.y;
  bool back = uFill.z > .5;
  if (m < .5) return true;
  if (m < 1.5) return back ? local.x >= 1. - amount : local.x <= amount;
  if (m < 2.5) return back ? local.y <= amount : local.y >= 1. - amount;
  vec2 c = local - .5;
  float turn = fract(atan(c.x, -c.y) / TAU + 1.);  // clockwise from the top
  return back ? 1. - turn <= amount : turn <= amount;
}
void main() {
  vec2 local = vAt / uRect.zw * .5 + .5;
  if (!filled(local)) discard;
  vec4 c = texture(uImage, uvAt(local)) * uColour;
  c.rgb *= c.a;
  if (uLine.a > 0.) {
    float edge = 0.;
    for (int i = 0; i < 12; i++) {
      float a = float(i) * .5236;
      edge += texture(uImage, uvAt(local + vec2(sin(a), cos(a) - .3) * .032)).a;
    }
    c += over(vec4(0), uLine, min(edge * .6, 1.)) * (1. - c.a);
  }
  frag = c * uAlpha;
})";

// Darkness everywhere in the rect but a rounded hole.
inline constexpr const char* CUT_OUT_FRAGMENT = R"(
uniform vec4 uColour, uHole;  // hole centre and half size, relative to the rect's centre
uniform float uHoleRadius;
void main() {
  float d = box(vAt - uHole.xy, uHole.zw, min(uHoleRadius, min(uHole.z, uHole.w))), px = length(fwidth(vAt));
  frag = vec4(uColour.rgb * uColour.a, uColour.a) * clamp(.5 + d / px, 0., 1.) * uAlpha;
})";

// Lettering, glyph by glyph from the atlas: red holds the letter, green its outline.
inline constexpr const char* TEXT_VERTEX = R"(
layout(location = 0) in vec2 aAt; layout(location = 1) in vec2 aUv; layout(location = 2) in vec2 aBand;
uniform mat4 uToClip; uniform vec2 uShift;
out vec2 vUv; out float vShade;
void main() {
  vUv = aUv;
  vShade = clamp((aAt.y - aBand.x) / max(aBand.y - aBand.x, 1.), 0., 1.);
  gl_Position = uToClip * vec4(aAt + uShift, 0, 1);
})";

inline constexpr const char* TEXT_FRAGMENT = R"(
in vec2 vUv; in float vShade; out vec4 frag;
uniform sampler2D uAtlas;
uniform int uLayer;  // 0 the outline, 1 the letter
uniform vec4 uTop, uBottom, uLine;
uniform float uAlpha;
void main() {
  vec2 s = texture(uAtlas, vUv).rg;
  vec4 c = uLayer == 0 ? vec4(uLine.rgb, uLine.a * s.g) : vec4(mix(uTop, uBottom, smoothstep(.35, .7, vShade)).rgb, s.r);
  frag = vec4(c.rgb * c.a, c.a) * uAlpha;
})";

}  // namespace platform::ui_gl
