#include "platform/gl/shaders.h"

namespace platform::gl::shaders {

// Where each copy stands comes from its instance attributes or, when many copies of a small model are drawn
// at once (BATCHED), from a block of instances indexed by the copy each vertex belongs to.
const char* const INSTANCE_READING = R"(
#ifdef BATCHED
layout(location=11) in float aCopy;
layout(std140) uniform Copies { vec4 uCopies[COPIES * 6]; };
mat4 World() { int i = int(aCopy) * 6; return mat4(uCopies[i], uCopies[i + 1], uCopies[i + 2], uCopies[i + 3]); }
vec4 Tint() { return uCopies[int(aCopy) * 6 + 4]; }
vec4 Glow() { return uCopies[int(aCopy) * 6 + 5]; }
#else
layout(location=5) in mat4 aWorld; layout(location=9) in vec4 aTint; layout(location=10) in vec4 aGlow;
mat4 World() { return aWorld; }
vec4 Tint() { return aTint; }
vec4 Glow() { return aGlow; }
#endif
)";

// Every output costs a software driver per triangle on the drawing thread, so they are few: the tint is
// multiplied in here, and the spot in the shadow map is found per pixel. Surfaces that have no paint of their
// own (PLAIN) get the tint alone; the outline (INK) swells the model. What a variant does not need is left out
// rather than branched over, since a software driver runs both sides of a branch.
const char* const MESH_VERTEX = R"(
layout(location=0) in vec3 aPos; layout(location=1) in vec3 aNormal;
layout(location=2) in vec4 aColour; layout(location=3) in vec4 aStain; layout(location=4) in vec3 aMore;
uniform mat4 uView, uJoint[9];
uniform float uInk;
uniform vec3 uEye;
out vec4 vPosOpen, vNormalRib, vColour, vStain; out vec3 vGlow;
uniform bool uPosed;  // copies at rest skip the joints
void main() {
#ifdef BATCHED
  mat4 m = World();  // batches hold copies at rest: no joints to pay for
#else
  mat4 m = uPosed ? World() * uJoint[int(aMore.x)] : World();
#endif
  vec3 pos = (m * vec4(aPos, 1)).xyz, normal = normalize(mat3(m) * aNormal);
  vec4 tint = Tint();
  vPosOpen = vec4(pos, aMore.y); vNormalRib = vec4(normal, aMore.z);
#ifdef PLAIN
  vColour = tint; vStain = vec4(0);
#else
  vColour = vec4(aColour.rgb * tint.rgb, aColour.a); vStain = vec4(aStain.rgb * tint.rgb, aStain.w);
#endif
  vGlow = Glow().rgb;
  vec3 p = pos;
#ifdef INK
  // The outline is pushed back from the eye, so small parts get no line and faces are not scribbled over.
  p += (normal * step(0., aColour.a) + normalize(pos - uEye) * 2.5) * uInk;
#endif
  gl_Position = uView * vec4(p, 1);
})";

// The shadow pass needs only where each vertex lands.
const char* const DEPTH_VERTEX = R"(
layout(location=0) in vec3 aPos; layout(location=4) in vec3 aMore;
uniform mat4 uView, uJoint[9];
uniform bool uPosed;
void main() {
#ifdef BATCHED
  gl_Position = uView * (World() * vec4(aPos, 1));
#else
  gl_Position = uView * (World() * (uPosed ? uJoint[int(aMore.x)] * vec4(aPos, 1) : vec4(aPos, 1)));
#endif
}
)";

const char* const DEPTH_FRAGMENT = "void main() {}";

const char* const LIGHTING = R"(
in vec4 vPosOpen, vNormalRib, vColour, vStain; in vec3 vGlow;
#define vPos vPosOpen.xyz
#define vNormal vNormalRib.xyz
#define vOpenRib vec2(vPosOpen.w, vNormalRib.w)
out vec4 frag;
uniform highp sampler2DShadow uShadow;
uniform mat4 uSunView;
uniform vec3 uEye, uSun;
uniform float uBlur, uShadows;
uniform vec2 uScreen;
const vec3 Warm = vec3(1.05, 1.03, .98), Cool = vec3(.74, .75, .96);
vec3 hex(int c) { return vec3(c >> 16, c >> 8 & 255, c & 255) / 255.; }
float inside(float d, float soft) { return clamp(.5 - d / soft, 0., 1.); }
float sunlit() {
  vec3 at = (uSunView * vec4(vPos + normalize(vNormal) * .09, 1)).xyz * .5 + .5;  // off the surface: no acne
  vec3 a = vec3(1, .4, 0) * uBlur, b = vec3(-.4, 1, 0) * uBlur, p = at - vec3(0, 0, .0013);
  float taps = .25 * (texture(uShadow, p + a) + texture(uShadow, p - a) + texture(uShadow, p + b) + texture(uShadow, p - b));
  return mix(1., taps, uShadows);
}
vec3 shade(vec3 c, float light) { return c * mix(Cool * mix(vec3(1), c, .3), Warm, light); }
)";

const char* const GROUND_READING = R"(
uniform sampler2D uMap;
uniform vec3 uMapPlace;  // centre x, z and span
uniform float uTime;
vec4 map(vec2 p) { return texture(uMap, (p - uMapPlace.xy) / uMapPlace.z + .5); }
float wave(vec2 p) { return sin(p.x + 1.3 * sin(p.y * .83)) * sin(p.y + 1.1 * sin(p.x * .71)); }
)";

const char* const TOY_FRAGMENT = R"(
void main() {
  vec3 n = normalize(vNormal), v = normalize(uEye - vPos);
  vec3 stain = vStain.rgb * mix(vec3(1), vec3(.93, .8, .66), smoothstep(.36, .5, abs(fract(vOpenRib.y + .5) - .5)));
  vec3 c = mix(vColour.rgb, stain, inside(vStain.w, fwidth(vStain.w) + 1e-4));
  float sun = sunlit(), open = vOpenRib.x, facing = max(dot(n, v), 0.), gloss = max(vColour.a, 0.);
  float light = smoothstep(.3, .92, dot(n, uSun) * .5 + .5) * mix(.35, 1., sun);
  vec3 lit = shade(c, light) * mix(c * .5 + vec3(.26, .14, .22), vec3(1), open);
  lit += c * (1. - light) * (.08 * facing + vec3(.24, .17, .02) * smoothstep(.25, -.6, n.y));  // warm bounce
  lit += pow(1. - facing, 3.) * open * (.16 + .2 * n.y) * vec3(.9, .97, 1);                     // rim
  lit += pow(max(dot(n, normalize(uSun + v)), 0.), 14. + 50. * gloss) * gloss * .55 * sun;
  frag = vec4((vColour.a < 0. ? c : lit) + vGlow, 1);
})";

// The back faces of a slightly swollen copy: an outline in a deep shade of the model's own colour.
const char* const INK_FRAGMENT = R"(
void main() {
  vec3 c = vColour.rgb;
  frag = vec4(c * c * .42 + vec3(.13, .03, .1) + vGlow * .5, 1);
})";

// Grass, paths and the pond, all from the ground map; PLAIN. The pond's ripples drift with time.
const char* const GRASS_FRAGMENT = R"(
void main() {
  vec2 p = vPos.xz;
  vec4 m = map(p), behind = map(p - vec2(0, .2));
  float px = fwidth(p.y) * 1.2, big = wave(p * .55), fine = wave(p * 2.6);
  float ripple = wave(p * 2.6 + vec2(.7, .4) * uTime);
  vec3 c = mix(hex(0x68C84C), hex(0x96DC56), smoothstep(-1.5, 5.5, min(-m.r - 3., 4.) - min(m.g, 3.) * .5 + big));
  c = mix(c, c * vec3(1.08, 1.04, 1), inside(big + fine * .16 + .22, .05));
  float path = m.g + fine * .08;
  c = mix(c, hex(0x62B640), .55 * inside(path - .13, px));
  c = mix(vec3(dot(c, vec3(.3, .59, .11))), c, vColour.a) * vColour.rgb;  // the biome turns the grass alone
  vec3 dirt = mix(hex(0xF7DB9C), hex(0xEEC57E), smoothstep(-.8, 0., path));
  dirt = mix(dirt, hex(0xD5A160), inside(-behind.g - fine * .08, px) * .8);
  c = mix(c, dirt * (1. - .035 * inside(fine + .72, .1)), inside(path, px));
  vec3 pond = mix(hex(0x66E6E4), hex(0x219FE6), smoothstep(0., -2., m.b));
  float ring = .75 + .12 * sin(uTime * 1.3);
  pond = mix(pond, vec3(1), max(inside(-behind.b - .16 + ripple * .05, px), .3 * inside(abs(m.b + ring + ripple * .08) - .05, px)) * .9);
  c = mix(c, mix(pond, hex(0xB9824E), inside(-behind.b, px)), inside(m.b, px));
  frag = vec4(shade(c, mix(.12, .92, sunlit()) * (1. - m.a * .8)) * (1. - m.a * .12) + vGlow, 1);
})";

// The sea, PLAIN: deepening away from the coast, a net of light, and bands of foam that breathe with the tide.
const char* const SEA_FRAGMENT = R"(
void main() {
  vec2 p = vPos.xz;
  float px = fwidth(p.y) * 1.2, fine = wave(p * 1.7 + uTime), d = map(p).r;
  float tide = d + fine * .09 + .1 * sin(uTime * .6);
  vec3 c = mix(hex(0x8CF2DC), hex(0x2FCBE6), smoothstep(0., 2.2, tide));
  c = mix(c, hex(0x1C8FE8), smoothstep(1.5, 8., tide));
  float net = wave(p * vec2(.9, 1.4) + fine * .35 + vec2(.3, -.2) * uTime);
  c += .07 * inside(abs(net - .3) - .06, .08);
  float surge = fract(uTime * .12);
  float foam = inside(tide - .34 - fine * .1, px) + .75 * inside(abs(tide - .95 - surge * .3) - .1 * (net + .6), px)
             + .35 * (1. - surge) * inside(abs(tide - 1.9 - surge) - .09 * (.3 - net), px);
  foam += inside(map(p).b + fine * .06, px) + .5 * inside(abs(map(p).b - .25) - .05 * (fine + .7), px);
  c = mix(c, vec3(1), min(foam, 1.));
  c = mix(c, mix(hex(0xFDE7AE), hex(0xEBC583), inside(-d - .4, .15)), inside(tide, px));
  frag = vec4(shade(c * vColour.rgb, mix(.25, .92, sunlit())) + vGlow, 1);
})";

// The photo-studio floor behind the line-up and portraits; PLAIN.
const char* const STUDIO_FRAGMENT = R"(
void main() {
  float r = length(gl_FragCoord.xy / uScreen - vec2(.5, .42));
  vec3 c = mix(hex(0xE9F8FA), hex(0x93D2F0), smoothstep(.1, .75, r)) * vColour.rgb;
  frag = vec4(shade(c, mix(.42, .88, sunlit())) + vGlow, 1);
})";

const char* const SPRITE_VERTEX = R"(
layout(location=0) in vec4 aCentreSize; layout(location=1) in vec4 aColour; layout(location=2) in vec2 aAngleSprite;
uniform mat4 uView;
uniform vec3 uRight, uUp;
out vec2 vAt; out vec4 vColour; flat out int vSprite;
void main() {
  vAt = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2. - 1.;
  float a = radians(aAngleSprite.x);
  vec2 turned = mat2(cos(a), sin(a), -sin(a), cos(a)) * vAt;
  vec3 p = aCentreSize.xyz + (uRight * turned.x + uUp * turned.y) * aCentreSize.w * .5;
  vColour = aColour; vSprite = int(aAngleSprite.y);
  gl_Position = uView * vec4(p, 1);
})";

// Each sprite is drawn from a small distance function, so none needs a texture.
const char* const SPRITE_FRAGMENT = R"(
in vec2 vAt; in vec4 vColour; flat in int vSprite;
out vec4 frag;
float heart(vec2 p) {
  p.y = p.y * 1.1 + .5; p.x = abs(p.x);
  if (p.y + p.x > 1.) return length(p - vec2(.25, .75)) - .3536;
  return sqrt(min(dot(p - vec2(0, 1), p - vec2(0, 1)), dot(p - .5 * max(p.x + p.y, 0.), p - .5 * max(p.x + p.y, 0.)))) * sign(p.x - p.y);
}
void main() {
  vec2 p = vAt;
  float r = length(p), d, shine = 0.;
  if (vSprite == 1) d = r - .9 + .08 * sin(atan(p.y, p.x) * 5.);              // puff
  else if (vSprite == 2) { d = heart(p * .85) / .85; shine = smoothstep(.25, .0, length(p - vec2(-.3, .3))); }
  else if (vSprite == 3) d = pow(abs(p.x), .5) + pow(abs(p.y), .5) - .95;    // four-pointed glint
  else if (vSprite == 4) d = length(vec2(p.x * 1.9, p.y)) - .9 + .3 * abs(p.y);  // leaf
  else if (vSprite == 5) d = length(vec2(p.x * (1. + max(p.y + .3, 0.) * 1.2), p.y + .3)) - .62;  // flame, pointed upwards
  else if (vSprite == 6) d = length(vec2(p.x, p.y * .8 + .1)) - .7;         // drop
  else d = r - .85;                                                        // dot
  float soft = vSprite == 1 ? .35 : fwidth(d) * 1.5 + 1e-3;
  float a = clamp(.5 - d / soft, 0., 1.) * vColour.a;
  vec3 c = vColour.rgb + shine * .35;
  frag = vec4(c * a, a);
})";

const char* const RIBBON_VERTEX = R"(
layout(location=0) in vec3 aPos; layout(location=1) in vec4 aColour;
uniform mat4 uView;
out vec4 vColour;
void main() { vColour = aColour; gl_Position = uView * vec4(aPos, 1); }
)";

const char* const RIBBON_FRAGMENT = R"(
in vec4 vColour; out vec4 frag;
void main() { frag = vec4(vColour.rgb * vColour.a, vColour.a); }
)";

}  // namespace platform::gl::shaders
