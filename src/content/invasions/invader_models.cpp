/*
 * Sculpts the invasion models from Kit shapes: each public builder opens a Kit at the caller's
 * detail, adds its parts and returns what Done() makes of them. The invader helpers raise the body
 * with an outer At, so that the feet end near y = 0, and hang limbs on named joints. Those joints
 * are what the moves in InvaderMoves turn, so a part outside them follows none of the limb swings.
 */
#include <cmath>

#include "content/invasions/invader_look.h"
#include "content/models/cast.h"
#include "content/models/face.h"
#include "content/models/palette.h"
#include "content/models/recipe_names.h"
#include "engine/mesh/place.h"

namespace content {
namespace {

// Kind 2: a round beetle on six stubby legs with a spiked shell and snapping jaws.
void AddBeetle(Kit& k) {
  Paint shell{0x1E7C4C, 0x6CE08C, .7f}, belly{0xE0A020, 0xFFE070}, spike{0xFF5050, 0xFFC0A0};
  k.At(Place({0, .7f, 0}), [&] {
    Clay body{{{{0, .08f, -.05f}, {.62f, .45f, .68f}}, {{0, -.18f, .1f}, {.55f, .3f, .5f}}}, .15f};
    k.Sculpt(body, shell);
    k.Ball({0, -.28f, .05f}, {.5f, .18f, .55f}, belly);
    for (float z : {-.35f, .05f, .4f}) k.Ball({0, .5f, z}, {.09f, .16f, .09f}, spike);
    k.Both([&] {
      for (float z : {-.3f, 0.f, .3f}) k.Tube({{{.18f, .42f, z}, .07f}, {{.3f, .6f, z}, .015f}}, spike);
      AddBeadEye(k, body, {.3f, .25f, .9f}, .1f);
      k.Tube({{{.18f, -.1f, .62f}, .07f}, {{.3f, -.08f, .85f}, .05f}, {{.12f, -.1f, 1}, .02f}}, palette::Ivory);
      k.OnJoint(LegL, {.4f, -.3f, .2f}, [&] { k.Tube({{{0, 0, 0}, .08f}, {{.25f, -.35f, .1f}, .06f}}, shell); });
      // This pair of legs hangs on the arm joints, so the arm swings of the shared moves drive it.
      k.OnJoint(ArmL, {.4f, -.3f, -.25f}, [&] { k.Tube({{{0, 0, 0}, .08f}, {{.25f, -.35f, -.1f}, .06f}}, shell); });
    });
  });
}

// Kind 3: a small purple imp with bat wings, a pointed tail and a glowing trident.
void AddImp(Kit& k) {
  Paint hide{0xA0208C, 0xF070D8}, wing{0x501868, 0xB060D0}, eye{0xFFF040, 0xFFFFA0, -1};
  k.At(Place({0, .9f, 0}), [&] {
    Clay body{{{{0, .25f, 0}, {.42f, .42f, .4f}}, {{0, -.2f, 0}, {.32f, .38f, .3f}}}, .18f};
    k.Sculpt(body, hide);
    k.Both([&] {
      k.At(body.On({.4f, .45f, .8f}, .14f), [&] { k.Ball({}, {1, .7f, .4f}, eye).Ball({0, 0, .3f}, {.35f, .5f, .1f}, Glow(0x301020)); });
      k.Tube({{{.22f, .58f, 0}, .09f}, {{.36f, .9f, -.08f}, .02f}}, palette::Ivory);
      // The outline starts at the joint's own origin, so the wing flaps about its root when the
      // joint turns.
      k.OnJoint(WingL, {.3f, .25f, -.25f}, [&] {
        k.Puff({{0, 0}, {.7f, .35f}, {.9f, -.1f}, {.55f, -.05f}, {.5f, -.35f}, {.2f, -.2f}}, {.4f, 0}, .04f, wing);
      });
      k.OnJoint(LegL, {.16f, -.5f, 0}, [&] { k.Tube({{{0, 0, 0}, .1f}, {{0, -.3f, .08f}, .08f}}, hide); });
    });
    AddSmile(k, body, {0, .1f, 1}, .18f, true);
    k.Tube({{{0, -.35f, -.3f}, .06f}, {{0, -.5f, -.6f}, .04f}, {{0, -.3f, -.85f}, .02f}}, hide);
    k.Ball({0, -.28f, -.88f}, {.07f, .07f, .03f}, {0xFF3060, 0xFF90A0});
    // Built outside Both, so there is one trident, and it swings with the right arm's joint.
    k.OnJoint(ArmR, {-.4f, .05f, .05f}, [&] {
      k.At({-.15f, -.1f, .2f}, {10, 0, 10}, 1, [&] {
        k.Tube({{{0, -.5f, 0}, .035f}, {{0, .55f, 0}, .035f}}, palette::Gold);
        for (float x : {-.1f, 0.f, .1f}) k.Tube({{{x, .5f, 0}, .03f}, {{x * 1.2f, .75f, 0}, .005f}}, Glow(0xFFB030));
      });
    });
  });
}

}  // namespace

// Any kind other than 1 and 2 comes out as the imp.
Model BuildInvaderKind(int kind, float detail) {
  if (kind == 1) return BuildInvader(detail);
  Kit k(detail);
  if (kind == 2) AddBeetle(k);
  else AddImp(k);
  return k.Done();
}

Model BuildBurrow(float detail) {
  Kit k(detail, 7);
  k.Lathe({0, 0, 0}, {{1.5f, 0}, {1.35f, .1f}, {1.1f, .12f}, {0, .1f}}, {0x2A1A14, 0x4A3424, .05f});
  // The dark disc tops out at .05 + .08 = .13, just above the mound's .12 lip, so the earth
  // doesn't cover it.
  k.Ball({0, .05f, 0}, {1.05f, .08f, 1.05f}, Glow(0x180C10));
  k.Ring(9, [&](int i) {
    // Sizes repeat as .35, .47, .59 around the ring. Each rock's centre is at .6 of its size and
    // its half height is .8, so a fifth of the size sinks into the ground.
    float s = .35f + .12f * static_cast<float>(i % 3);
    k.Ball({1.6f, s * .6f, 0}, {s, s * .8f, s * .9f}, palette::Stone);
  });
  k.Ball({.5f, .12f, .3f}, {.12f, .06f, .12f}, Glow(0xC040FF));
  k.Ball({-.4f, .12f, -.4f}, {.1f, .05f, .1f}, Glow(0xC040FF));
  return k.Done();
}

Model BuildRewardBox(float detail) {
  Kit k(detail);
  Paint wood{0xC8702C, 0xF0A850, .15f}, band{0xE0A010, 0xFFE050, .9f};
  k.Box({0, .32f, 0}, {.42f, .32f, .32f}, .06f, wood);
  // The bands are .02 deeper than the wood on either side (.34 against .32), which keeps their
  // faces from coinciding.
  for (float x : {-.3f, .3f}) k.Box({x, .32f, 0}, {.05f, .34f, .34f}, .02f, band);
  k.Box({0, .68f, 0}, {.45f, .06f, .35f}, .04f, {0xE03C5C, 0xFF7A90});
  k.Ball({0, .74f, 0}, {.12f, .05f, .12f}, Glow(0xFFF080));
  k.Ball({0, .34f, .33f}, {.08f, .1f, .03f}, band);
  return k.Done();
}

Model BuildThreatSign(float detail) {
  Kit k(detail);
  Paint red{0xE81E2C, 0xFF6058};
  k.Ball({0, 0, 0}, {.3f, .3f, .08f}, {0xFFFFFF, 0xFFFFFF, -1});
  // The strokes reach z = .09, just past the disc's .08, so they aren't buried in it.
  k.Box({0, .06f, .07f}, {.045f, .13f, .02f}, .02f, red);
  k.Ball({0, -.15f, .07f}, {.05f, .05f, .02f}, red);
  return k.Done();
}

}  // namespace content
