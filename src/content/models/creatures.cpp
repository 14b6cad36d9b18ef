/*
 * Models the pig, the invader and the bird from blended clay lumps, tapered tubes and balls, set
 * in nested local frames. Each Build function opens a kit at the asked detail, fills it and
 * returns what Done gives, while the pig's shapes stay apart so that they can join a kit that
 * already holds other things. Pieces inside Both are written for the +x side and mirrored. The
 * invader and the bird hang limbs on named joints; the pig has none.
 */
#include "content/models/recipe_names.h"
#include "content/models/cast.h"
#include "content/models/face.h"
#include "content/models/palette.h"
#include "engine/mesh/place.h"

namespace content {



void AddPig(Kit& k) {
  Paint pink{0xFF94AC, 0xFFCCD2}, rose{0xFA6C94, 0xFF9CB4};
  // The lift sets the pig on the ground: its legs end at -.5 with radius .1, and .6 - .5 - .1 = 0.
  k.At(Place({0, .6f, 0}), [&] {
    Clay body{{{{0, 0, -.15f}, {.52f, .46f, .58f}}, {{0, .06f, .25f}, {.48f, .45f, .42f}}}, .1f};
    k.Sculpt(body, pink).Ball({0, 0, .67f}, {.21f, .155f, .12f}, rose);
    k.Both([&] {
      k.Ball({.075f, .01f, .78f}, {.035f, .055f, .018f}, Glow(0x9C2C54));
      AddBeadEye(k, body, {.26f, .26f, .6f}, .09f);
      k.Tube({{{.25f, .38f, .27f}, .12f}, {{.38f, .55f, .33f}, .13f}, {{.5f, .55f, .5f}, .03f}}, rose, .5f);
      for (float z : {-.38f, .26f}) k.Tube({{{.27f, -.25f, z}, .14f}, {{.28f, -.5f, z}, .1f}}, {0xFFA0B4, 0xE0608C});
    });
    // The curl starts at z -.68, just inside the rump, which reaches -.15 - .58 = -.73, so no gap
    // shows.
    k.Tube({{{0, .15f, -.68f}, .045f}, {{.06f, .25f, -.86f}, .04f}, {{0, .4f, -.8f}, .04f}, {{-.08f, .3f, -.8f}, .035f}, {{-.04f, .34f, -.96f}, .02f}}, rose);
  });
}
Model BuildPig(float detail) {
  Kit k(detail);
  AddPig(k);
  return k.Done();
}

Model BuildInvader(float detail) {
  Kit k(detail);
  Paint fur{0x44389C, 0x8470E0};
  k.At(Place({0, .85f, 0}), [&] {
    Clay body{{{{0, .12f, 0}, {.58f, .55f, .5f}}, {{0, -.24f, .04f}, {.66f, .42f, .54f}}}, .2f};
    k.Sculpt(body, fur);
    // On gives a frame on the clay's surface in that direction, so the mouth and its tusks follow
    // when the body is reshaped.
    k.At(body.On({0, -.25f, 1}), [&] {
      k.Ball({}, {.33f, .13f, .06f}, Glow(0x40102C));
      k.Both([&] { k.Tube({{{.21f, -.08f, .04f}, .07f}, {{.26f, .15f, .08f}, .02f}}, palette::Ivory).Box({.055f, .07f, .05f}, {.045f, .05f, .02f}, .015f, palette::Ivory); });
    });
    k.Both([&] {
      k.At(body.On({.42f, .36f, .85f}, .16f), [&] {
        k.Ball({}, {1, 1, .4f}, {0xFFC41E, 0xFFF880, -1}).Ball({-.15f, -.05f, .3f}, {.28f, .6f, .15f}, Glow(0x1E1030));
        k.Tube({{{-1.1f, .45f, .3f}, .28f}, {{1, 1.15f, .1f}, .32f}}, palette::Ink);
      });
      k.Tube({{{.5f, .2f, 0}, .12f}, {{.78f, .32f, -.04f}, .17f}, {{1.08f, .55f, -.08f}, .02f}}, {0x6A58B8, 0xF0509C}, .4f);
      k.OnJoint(ArmL, {.58f, -.15f, .05f}, [&] { k.Tube({{{0, 0, 0}, .12f}, {{.26f, -.14f, .18f}, .15f}}, fur); });
      k.OnJoint(LegL, {.3f, -.5f, 0}, [&] { k.Ball({0, -.22f, .14f}, {.2f, .14f, .28f}, fur); });
    });
    // The angle also shortens the spike: the middle one reaches .98, the outer two .98 - 28 * .004
    // = .868.
    for (float a : {-28, 0, 28}) k.At({}, {0, 0, a}, 1, [&] { k.Tube({{{0, .6f, 0}, .14f}, {{0, .98f - std::abs(a) * .004f, -.05f}, .02f}}, {0xE02C7C, 0xFF88B8}); });
    // The club shares the right arm's pivot, the mirror of ArmL's, so it swings with that arm. It
    // stands just in front of the mirrored fist at {-.26, -.14, .18}.
    k.OnJoint(ArmR, {-.58f, -.15f, .05f}, [&] {
      k.At({-.28f, -.14f, .26f}, {20, 0, 28}, 1, [&] {
        k.Tube({{{0, -.15f, 0}, .05f}, {{0, .3f, 0}, .08f}, {{0, .7f, 0}, .19f}}, palette::Wood);
        k.Ring(5, [&](int) { k.Tube({{{0, .68f, .15f}, .06f}, {{0, .72f, .31f}, .01f}}, palette::Steel); });
      });
    });
  });
  return k.Done();
}

Model BuildBird(float detail) {
  Kit k(detail);
  Paint coat{0x1E56C0, 0x3C9CF4}, quill{0x2C7CE8, 0x7CF0F0}, beak{0xFF8A14, 0xFFD23C, .6f};
  // The stain colours where its function is negative, here within .62 of a point before the chest.
  k.Ball({0, 1, 0}, {.7f, .72f, .72f}, coat).Stain(0xFFF6E0, [](vec3 p) { return glm::distance(p, {0, 1, .75f}) - .62f; });
  k.OnJoint(Head, {0, 1.5f, .1f}, [&] {
    k.At(Place({0, .35f, .08f}), [&] {
      Clay head{{{{}, {.55f, .5f, .5f}}, {{0, -.25f, -.02f}, {.5f, .3f, .45f}}}, .1f};
      k.Sculpt(head, {0xD8E4FA, 0xFFFFFF});
      k.Tube({{{0, -.04f, .4f}, .2f}, {{0, -.04f, .72f}, .16f}, {{0, -.25f, .92f}, .03f}}, beak).Ball({0, -.22f, .52f}, {.15f, .08f, .22f}, 0xF07814);
      k.Both([&] { AddEye(k, head, {.58f, .2f, .75f}, .16f, 0xFFA81E); });
      for (float a : {-30, 0, 30})
        k.At({0, .35f, 0}, {-15, 0, a}, 1, [&] { k.Tube({{{0, 0, 0}, .05f}, {{0, .32f, 0}, .12f}, {{0, .56f, -.14f}, .04f}}, {0xF03C4C, 0xFFA040}, .6f); });
    });
  });
  k.Both([&] {
    k.OnJoint(WingL, {.55f, 1.25f, -.05f}, [&] {
      // Feathers run from the wing's tip back to the shoulder, turning from -52 to -136 degrees
      // and shrinking from 1.1 to .7. The small z step keeps overlapping ones from lying in one
      // plane.
      for (int i = 0; i < 5; i++)
        k.At({.5f - i * .11f, .35f - i * .09f, i * .02f}, {0, 0, -52.f - i * 21}, 1.1f - i * .1f, [&] { k.Tube({{{0, 0, 0}, .1f}, {{0, .6f, 0}, .19f}, {{-.05f, 1, 0}, .08f}}, quill, .3f); });
      k.Tube({{{0, 0, .06f}, .24f}, {{.45f, .28f, .06f}, .22f}, {{.9f, .66f, .05f}, .06f}}, coat, .6f);
    });
    k.Tube({{{.26f, .45f, .05f}, .07f}, {{.28f, .08f, .08f}, .06f}}, beak);
    for (float x : {-.16f, 0.f, .16f}) k.Tube({{{.28f, .07f, .08f}, .07f}, {{.3f + x, .05f, .36f}, .05f}}, beak);
  });
  // Multiplying x by 1.6 spreads the tips, from .35 to .56 at the sides, while the roots stay
  // together.
  for (float x : {-.35f, 0.f, .35f}) k.Tube({{{0, .7f, -.5f}, .1f}, {{x, .8f, -1.1f}, .2f}, {{x * 1.6f, 1.1f, -1.5f}, .06f}}, quill, .3f);
  return k.Done();
}


}  // namespace content
