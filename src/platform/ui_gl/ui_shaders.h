/*
 * The vertex shader turns each instance into a four-vertex strip and passes its fields on flat;
 * the fragment shader then picks a drawing function by kind. Vertices 0 to 3 become corners (0,0),
 * (1,0), (0,1) and (1,1) from the two low bits of gl_VertexID. The shaders compare kinds with
 * plain numbers, so a change to PANEL, IMAGE, CUT_OUT or GLYPH must be made in their text too.
 * QUAD_VERTEX also needs a MATRICES define put before it, equal to the constant here, since that
 * sizes uToClip and the fourth head value indexes it.
 */
#pragma once
// The UI's shader: one program for every kind of quad, so that a whole list draws in a few calls. Each quad is
// an instance carrying its kind and its look: a rounded rectangle for every panel, lettering from the glyph
// atlas, pictures and cut-outs. Everything is in canvas units with y down; colours come out premultiplied.

namespace platform::ui_gl {

// The kinds, as the quads carry them.
inline constexpr int PANEL = 0, IMAGE = 1, CUT_OUT = 2, GLYPH = 3;
// Canvas matrices one draw can hold.
inline constexpr int MATRICES = 16;

// A quad around its rect (centre, half size) grown by its pad for shadows and pointers; a glyph's rect is its
// corners instead, with its atlas corners in `a` and its line's top and bottom, layer and drop in `e`.
inline constexpr const char* QUAD_VERTEX = R"(
layout(location = 0) in vec4 aRect;
layout(location = 1) in vec4 aHead;  // kind, alpha, pad, matrix
layout(location = 2) in vec4 aA; layout(location = 3) in vec4 aB; layout(location = 4) in vec4 aC;
layout(location = 5) in vec4 aD; layout(location = 6) in vec4 aE; layout(location = 7) in vec4 aClip;
uniform mat4 uToClip[MATRICES];
out vec2 vAt; out vec2 vUv; out float vShade;
flat out int vKind; flat out vec4 vHalf; flat out vec4 vA, vB, vC, vD, vE, vClip;
void main() {
  vKind = int(aHead.x);
  vHalf = vec4(aRect.zw, aHead.y, 0);
  vA = aA, vB = aB, vC = aC, vD = aD, vE = aE, vClip = aClip;
  mat4 toClip = uToClip[int(aHead.w)];
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  if (vKind == 3) {
    vec2 at = mix(aRect.xy, aRect.zw, corner);
    vAt = at;
    vUv = mix(aA.xy, aA.zw, corner);
    vShade = clamp((at.y - aE.x) / max(aE.y - aE.x, 1.), 0., 1.);
    gl_Position = toClip * vec4(at + vec2(0, aE.w), 0, 1);
  } else {
    vAt = (corner * 2. - 1.) * (aRect.zw + aHead.z);
    vUv = vec2(0);
    vShade = 0.;
    gl_Position = toClip * vec4(aRect.xy + vAt, 0, 1);
  }
})";

inline constexpr const char* QUAD_FRAGMENT = R"(
in vec2 vAt; in vec2 vUv; in float vShade;
flat in int vKind; flat in vec4 vHalf; flat in vec4 vA, vB, vC, vD, vE, vClip;
out vec4 frag;
uniform sampler2D uAtlas, uImage;
// Whether a picture of this call has a sticker outline. A rasteriser on the CPU runs every branch a quad's flat
// values choose between, so the outline's lookups would cost every other quad of the call; a uniform's branch it
// skips.
uniform bool uOutlines;
const float TAU = 6.2831853;
vec4 over(vec4 under, vec4 c, float a) { a *= c.a; return vec4(c.rgb * a, a) + under * (1. - a); }
float box(vec2 p, vec2 extent, float radius) {
  vec2 q = abs(p) - extent + radius;
  return length(max(q, 0.)) + min(max(q.x, q.y), 0.) - radius;
}

// Panels: fill blended top to bottom, an outline, a darker lip at the bottom, a shine across the top half, a
// soft shadow below, an optional speech-bubble pointer, and an outline broken into corners for ground markers.
// a: radius, outline width, lip height, pointer size; b, c: top and bottom fill; d: line; e: shadow, shine, dash gap.
float shape(vec2 p) {
  float d = box(p, vHalf.xy, vA.x);
  // The pointer is a wedge whose tip is vA.w below the bottom edge, cut off a little above that edge: a wedge
  // reaching up to the middle would stick out of the sides of a tall, narrow bubble.
  return vA.w > 0. ? min(d, max((abs(p.x) + p.y - vHalf.y - vA.w) * .707, vHalf.y - vA.w - p.y)) : d;
}
vec4 panel(float px) {
  float d = shape(vAt), t = clamp(vAt.y / vHalf.y * .5 + .5, 0., 1.);
  float outer = clamp(.5 - d / px, 0., 1.), inner = clamp(.5 - (d + vA.y) / px, 0., 1.);
  vec4 fill = mix(vB, vC, t);
  float lip = step(.1, vA.z) * clamp(.5 + (shape(vAt + vec2(0, vA.z)) + vA.y) / px, 0., 1.);
  fill.rgb *= mix(vec3(1), fill.rgb * .35 + vec3(.48, .48, .55), lip);
  fill.rgb = mix(fill.rgb, vec3(1), vE.y * clamp(.5 - (d + vA.y + 2.5) / px, 0., 1.) * smoothstep(.47, .43, t) * (1. - t));
  float dash = clamp(.5 + (min(abs(vAt.x), abs(vAt.y)) - vE.z) / px, 0., 1.);
  vec4 c = vec4(.04, .1, .22, 1) * vE.x * smoothstep(5., -4., shape(vAt - vec2(0, 4))) * (1. - outer);
  return c + mix(over(over(vec4(0), fill, 1.), vD, dash), over(vec4(0), fill, 1.), inner) * outer;
}

// Pictures, tinted, cut to their fill, with a sticker outline grown from their coverage when the line has alpha.
// a: the picture's uv corners; b: tint; c: line; d: fill method (0 none, 1 horizontal, 2 vertical, 3 radial),
// amount, reversed.
vec2 uvAt(vec2 local) { return mix(vA.xy, vA.zw, local); }
bool filled(vec2 local) {
  float m = vD.x, amount = vD.y;
  bool back = vD.z > .5;
  if (m < .5) return true;
  if (m < 1.5) return back ? local.x >= 1. - amount : local.x <= amount;
  if (m < 2.5) return back ? local.y <= amount : local.y >= 1. - amount;
  vec2 c = local - .5;
  float turn = fract(atan(c.x, -c.y) / TAU + 1.);  // clockwise from the top
  return back ? 1. - turn <= amount : turn <= amount;
}
vec4 image() {
  vec2 local = vAt / vHalf.xy * .5 + .5;
  if (!filled(local)) discard;
  vec4 c = texture(uImage, uvAt(local)) * vB;
  c.rgb *= c.a;
  if (uOutlines) {
    if (vC.a > 0.) {
      float edge = 0.;
      for (int i = 0; i < 12; i++) {
        float a = float(i) * .5236;
        edge += texture(uImage, uvAt(local + vec2(sin(a), cos(a) - .3) * .032)).a;
      }
      c += over(vec4(0), vC, min(edge * .6, 1.)) * (1. - c.a);
    }
  }
  return c;
}

// Cut-outs: darkness everywhere in the rect but a rounded hole. a: colour; b: the hole's centre and half size,
// relative to the rect's centre; c: its radius.
vec4 cutOut(float px) {
  float d = box(vAt - vB.xy, vB.zw, min(vC.x, min(vB.z, vB.w)));
  return vec4(vA.rgb * vA.a, vA.a) * clamp(.5 + d / px, 0., 1.);
}

// Lettering: red holds the letter, green its outline. b, c: top and bottom fill; d: line; e.z: 0 the outline,
// 1 the letter.
vec4 glyph() {
  vec2 s = texture(uAtlas, vUv).rg;
  vec4 c = vE.z < .5 ? vec4(vD.rgb, vD.a * s.g) : vec4(mix(vB, vC, smoothstep(.35, .7, vShade)).rgb, s.r);
  return vec4(c.rgb * c.a, c.a);
}

void main() {
  // What the scissor did: a pixel outside the quad's clip (x0, y0, x1, y1 in pixels) is not touched.
  vec2 fw = fwidth(vAt);
  if (any(lessThan(gl_FragCoord.xy, vClip.xy)) || any(greaterThanEqual(gl_FragCoord.xy, vClip.zw))) discard;
  vec4 c = vKind == 0 ? panel(length(fw) * .8) : vKind == 1 ? image() : vKind == 2 ? cutOut(length(fw)) : glyph();
  frag = c * vHalf.z;
})";

}  // namespace platform::ui_gl
