// One recipe for every dragon. Age stretches the neck, snout, horns and wings and shrinks the head.
#include "content/models/recipe_names.h"
#include "content/models/dragon.h"

#include "content/models/face.h"
#include "content/models/palette.h"
#include "engine/mesh/place.h"

namespace content {


namespace {

constexpr float GROWN = .9f;  // older than this wears gold: crown, collar, a second pair of wings
constexpr float YOUNG = .5f;  // younger than this blushes; older raises its brows

// Draws the horns of one side; AddHead calls it inside Both, which mirrors them. Age mostly acts
// through the frame's scale, so a horn keeps its shape as it grows: Swept goes from .42 for a
// hatchling to 1.1 at full age.
void AddHorn(Kit& k, const Species& s, float age) {
  switch (s.horns) {
    case Horns::Swept:
      k.At({.3f, .4f, -.08f}, {}, .42f + .68f * age, [&] {
        k.Tube({{{0, 0, 0}, .21f - .04f * age}, {{.15f, .3f, -.12f}, .15f}, {{.22f, .58f, -.2f}, .1f}, {{.13f, .85f, -.14f}, .05f - .03f * age}}, age > GROWN ? palette::Gold : palette::Ivory);
      });
      if (age > YOUNG) k.Tube({{{.48f, .2f, -.15f}, .11f}, {{.72f, .34f, -.24f}, .08f}, {{.84f, .56f, -.27f}, .02f}}, age > GROWN ? palette::Gold : palette::Ivory);
      break;
    case Horns::Ram:
      k.At({.32f, .42f, -.12f}, {}, .55f + .6f * age, [&] {
        k.Tube({{{0, 0, 0}, .19f}, {{.22f, .24f, -.08f}, .21f}, {{.52f, .14f, -.14f}, .18f}, {{.6f, -.2f, -.02f}, .14f},
                {{.48f, -.36f, .2f}, .09f}, {{.48f, -.2f, .38f}, .03f}}, {s.accent, s.accentTip, .6f});
      });
      break;
    case Horns::Antlers:
      k.At({.26f, .42f, -.06f}, {}, .5f + .7f * age, [&] {
        k.Tube({{{0, 0, 0}, .09f}, {{.16f, .3f, -.05f}, .07f}, {{.42f, .52f, -.08f}, .06f}, {{.5f, .8f, -.05f}, .04f}}, palette::Wood);
        k.Tube({{{.14f, .27f, -.05f}, .06f}, {{.08f, .5f, 0}, .05f}, {{.12f, .66f, .02f}, .035f}}, palette::Wood);
        k.Tube({{{.38f, .48f, -.08f}, .05f}, {{.68f, .52f, -.04f}, .035f}}, palette::Wood);
        k.Ball({.5f, .84f, -.04f}, .09f, 0xFF8CC0).Ball({.72f, .54f, -.03f}, .07f, 0xFFB8D8);
      });
      break;
    case Horns::Crystal:
      // The crystals step outwards and back from the middle of the brow, each smaller than the one
      // before: factors 1, .8 and .6 on top of the age's scale.
      for (int i = 0; i < 3; i++)
        k.At({.2f * i, .46f - .07f * i * i, .12f - .14f * i}, {8.f - 14 * i, 0, -24.f * i}, (.5f + .6f * age) * (1 - .2f * i), [&] {
          k.Lathe({}, {{.1f, -.1f}, {.17f, .45f}, {0, .85f}}, {0x8CB8FF, 0xFFFFFF, 1}, 5).Facet();
        });
      break;
    case Horns::Triple:  // the brow horns reach forward; the nose horn is the head's own
      k.At({.28f, .42f, .02f}, {}, .5f + .75f * age, [&] {
        k.Tube({{{0, 0, 0}, .17f}, {{.07f, .28f, .1f}, .12f}, {{.05f, .46f, .34f}, .07f}, {{0, .5f, .55f}, .02f}}, palette::Ivory);
      });
      break;
    case Horns::Spikes:
      for (int i = 0; i < 3; i++)
        k.At({.2f + .13f * i, .4f - .08f * i, -.08f - .17f * i}, {-35.f - 12 * i, 0, -24.f - 14 * i}, (.5f + .55f * age) * (1 - .16f * i), [&] {
          k.Lathe({}, {{.1f, 0}, {.06f, .32f}, {0, .62f}}, {s.accent, s.accentTip, .6f}, 6);
        });
  }
}

// Drawn flat: x runs outwards from the shoulder, y up.
void AddWing(Kit& k, const Species& s) {
  Paint bone{s.dark, s.skin}, web{s.accent, s.accentTip, .1f};
  // The Bat and Feather arms both bend here, and their fingers or feathers are placed from this
  // point, so moving it reshapes both wings.
  vec3 wrist(.55f, .8f, 0);
  switch (s.wings) {
    case Wings::Bat: {
      // The three finger tips are shared by the membrane's outline and the bones drawn over it.
      // Changing one here moves both, which keeps each bone ending at the edge of the web.
      vec2 a(1.6f, .85f), b(1.42f, .1f), c(.8f, -.28f);
      k.Puff({{0, 0}, {.25f, .4f}, wrist, wrist, {1.1f, 1}, a, a, {1.2f, .52f}, b, b, {.9f, .2f}, c, c, {.42f, .08f}, {0, -.25f}}, {.58f, .6f}, .03f, web);
      k.Tube({{{0, 0, 0}, .11f}, {{.3f, .34f, 0}, .08f}, {wrist, .085f}}, bone);
      k.Tube({{wrist, .085f}, {{1.08f, .97f, 0}, .06f}, {{a, 0}, .025f}}, {s.skin, s.skin});
      k.Tube({{wrist, .05f}, {{1.05f, .56f, 0}, .04f}, {{b, 0}, .02f}}, {s.skin, s.dark});
      k.Tube({{wrist, .05f}, {{.74f, .28f, 0}, .04f}, {{c, 0}, .02f}}, {s.skin, s.dark});
      k.Tube({{wrist, .07f}, {wrist + vec3(-.04f, .22f, 0), .015f}}, palette::Ivory);
      break;
    }
    case Wings::Feather:
      for (int i = 0; i < 6; i++)
        k.At(wrist * (1 - i * .16f) + vec3(0, 0, i * .012f), {0, 0, -58.f - i * 17}, 1.15f - i * .1f, [&] {
          k.Tube({{{0, 0, 0}, .07f}, {{0, .6f, 0}, .17f}, {{-.06f, 1, 0}, .07f}}, web, .3f);
        });
      k.Tube({{{0, 0, .05f}, .13f}, {{.28f, .42f, .05f}, .19f}, {{.58f, .8f, .05f}, .17f}, {{.95f, 1.05f, .03f}, .04f}}, bone, .6f);
      break;
    case Wings::Leaf:
      for (int i = 0; i < 2; i++)
        k.At({0, 0, i * .08f}, {0, 0, -42.f - i * 50}, 1 - i * .28f, [&] {
          k.Puff({{0, 0}, {-.55f, .6f}, {-.4f, 1.35f}, {0, 1.85f}, {0, 1.85f}, {.4f, 1.35f}, {.55f, .6f}}, {0, .7f}, .04f, web);
          k.Tube({{{0, 0, .02f}, .06f}, {{0, 1.55f, .03f}, .015f}}, s.dark);
          // This Both mirrors within the leaf's own frame, so the veins branch to either side of
          // its midrib.
          k.Both([&] { for (float y : {.45f, .85f}) k.Tube({{{0, y, .03f}, .028f}, {{.28f, y + .3f, .03f}, .012f}}, s.dark); });
        });
      break;
    case Wings::Fin:
      k.Puff({{0, 0}, {.2f, 1}, {.6f, 1.35f}, {.8f, .85f}, {1.4f, .95f}, {1.15f, .4f}, {1.5f, .05f}, {.7f, -.2f}}, {.3f, .25f}, .05f, web);
      for (vec3 tip : {vec3(.5f, 1.25f, 0), vec3(1.3f, .88f, 0), vec3(1.4f, .08f, 0)}) k.Tube({{{0, 0, 0}, .1f}, {tip, .04f}}, bone);
      break;
    case Wings::Fins:
      for (int i = 0; i < 3; i++)
        k.At({0, 0, i * .05f}, {0, 0, -8.f - i * 36}, 1 - i * .17f, [&] {
          k.Puff({{0, 0}, {.4f, .2f}, {.95f, .7f}, {1.3f, 1.15f}, {.75f, 1.05f}, {.3f, .62f}}, {.55f, .55f}, .04f, web);
          k.Tube({{{0, 0, 0}, .08f}, {{.7f, .55f, 0}, .05f}, {{1.25f, 1.1f, 0}, .02f}}, bone);
        });
  }
}

// Works in a frame whose origin is the tail's last knot, with y leading away from the tail, so
// tips start near zero and grow along y.
void AddTailTip(Kit& k, const Species& s) {
  switch (s.tip) {
    case Tip::Spade:
      k.Puff({{0, .05f}, {-.25f, -.14f}, {-.48f, .12f}, {-.2f, .42f}, {0, .7f}, {0, .7f}, {.2f, .42f}, {.48f, .12f}, {.25f, -.14f}}, {0, .22f}, .11f, {s.accentTip, s.accent});
      break;
    case Tip::Club:
      k.Ball({0, .1f, 0}, .28f, s.skin);
      // Each spike starts .22 from the centre, inside the ball of radius .28, and reaches .45, so
      // .17 shows.
      for (float a : {-100, -50, 0, 50, 100}) k.At({0, .1f, 0}, {15, 0, a}, 1, [&] { k.Tube({{{0, .22f, 0}, .1f}, {{0, .45f, 0}, .02f}}, {s.accent, s.accentTip}); });
      break;
    case Tip::Flower:
      k.At({0, .15f, .06f}, {65, 0, 0}, 1, [&] {
        k.Ring(5, [&](int) { k.Ball({0, 0, .22f}, {.15f, .06f, .19f}, 0xFF8CC0); });
        k.Ball({0, .04f, 0}, .11f, palette::Gold);
      });
      break;
    case Tip::Fluke:
      for (float a : {-42, 0, 42})
        k.At({}, {0, 0, a}, 1, [&] { k.Tube({{{0, 0, 0}, .05f}, {{0, .35f, 0}, .14f}, {{0, .65f, 0}, .03f}}, {s.accent, s.accentTip}, .4f); });
  }
}

// Outfits that aren't worn on the head draw nothing here; the scarf is added at the neck by
// Dragon.
void AddHat(Kit& k, Outfit outfit) {
  if (outfit == Outfit::StrawHat)
    k.At({0, .44f, -.14f}, {-22, 0, 6}, 1, [&] {
      k.Lathe({}, {{0, 0}, {.7f, -.04f}, {.72f, .02f}, {.4f, .09f}, {.36f, .3f}, {.24f, .4f}, {0, .42f}}, {0xF2C050, 0xFFE48C, .1f});
      k.Hoop({0, .13f, 0}, .37f, .06f, 0xF0484C);
    });
  if (outfit == Outfit::ChefHat)
    k.At({0, .44f, -.08f}, {-14, 0, -6}, 1, [&] {
      k.Lathe({}, {{.3f, 0}, {.3f, .35f}}, 0xFFFFFF);
      k.Ring(5, [&](int) { k.Ball({0, .45f, .19f}, .24f, 0xFFFFFF); });
    });
  if (outfit == Outfit::Shell)
    k.At({.08f, .43f, -.04f}, {-8, 0, -14}, 1, [&] {
      // 18 columns of 20 degrees close the circle, and five rows climb a quarter turn from radius
      // .44 to 0 at the crown. Only row 0 is jagged: even columns sit at .04, odd ones at -.1. The
      // column count has to stay even, or two equal teeth would meet at the seam.
      k.Skin(18, 5, palette::Ivory, [](int u, int v) { return vec4(Around(u * 20, .44f * cos(v * PI / 8), .32f * sin(v * PI / 8) - (v ? 0 : u % 2 * .14f - .04f)), .6f + v * .1f); });
    });
}

void AddHead(Kit& k, const Species& s, float age, Outfit outfit) {
  // The species' snout counts only with age: every hatchling has its nose at .3, while a grown
  // dragon with a snout of 1 has it at .6. The smile and nostrils are aimed from the same value
  // and move with it.
  float nose = .3f + .3f * age * s.snout;
  Clay skull{{{{0, .04f, 0}, {.6f, .54f, .52f}},
              {{.3f, -.2f, .08f}, {.34f, .28f, .34f}},
              {{-.3f, -.2f, .08f}, {.34f, .28f, .34f}},
              {{0, -.21f, nose}, {.39f, .26f, .35f + .06f * age}}}, .14f};
  // Belly colour fills where this is negative: below y = -.3 at the front, higher towards the
  // cheeks through the x term. Behind z = .25 the limit sinks, to -.55 at z = 0, so the back of
  // the head keeps its skin colour.
  k.Sculpt(skull, {s.skin, s.skin, .3f}).Stain(s.belly, [&](vec3 p) { return p.y + .3f - .42f * p.x * p.x + std::max(.25f - p.z, 0.f); });
  AddSmile(k, skull, {0, -.29f, nose + .38f}, .24f + .07f * age, true);
  k.Both([&] {
    AddEye(k, skull, {.58f, .25f + .06f * age, .76f}, .205f - .03f * age, s.iris);
    // The brow's tilt follows age, from about -3 degrees just past YOUNG to 8 at full age.
    if (age > YOUNG) k.Decal(skull, skull.On({.48f, .8f, .66f}) * Place({}, {0, 0, -14 + 22 * age}), {0, 0, .14f, .035f}, 0, Glow(s.brow), -.04f);
    k.Decal(skull, skull.On({.12f, -.07f, nose + .3f}), {0, 0, .032f, .024f}, 0, Glow(s.brow));
    if (age < YOUNG) k.Decal(skull, skull.On({.8f, -.2f, .58f}), {0, 0, .095f, .06f}, 0, Glow(0xFFA0A8));
    // The shell and the straw hat sit where the horns would grow, so those outfits go without; the
    // chef's hat keeps them.
    if (outfit != Outfit::Shell && outfit != Outfit::StrawHat) AddHorn(k, s, age);
    // The comparison adds 1 when true, giving grown dragons a third frill on each side.
    for (int i = 0; i < 2 + (age > GROWN); i++)
      k.At({.5f, -.1f, -.14f}, {0, 15, -62.f - 30 * i}, .8f + .4f * age - .15f * i, [&] {
        k.Tube({{{0, 0, 0}, .08f}, {{0, .22f, 0}, .115f}, {{0, .46f, 0}, .02f}}, {s.accent, s.accentTip}, .45f);
      });
  });
  // Kept out of Both because it sits on the midline, where one horn is enough.
  if (s.horns == Horns::Triple && outfit != Outfit::Shell)
    k.At(skull.On({0, .5f, 1}, .6f + .6f * age), [&] {
      k.Tube({{{0, 0, -.04f}, .13f}, {{0, .06f, .2f}, .08f}, {{0, .18f, .36f}, .02f}}, palette::Ivory);
    });
  // The crown spikes need a bare head, and Crystal already fills the middle of the brow with its
  // own first piece.
  if (outfit == Outfit::None && s.horns != Horns::Crystal)
    for (int i = 0; i < 3; i++)
      k.At(skull.On({0, 1, .3f - .55f * i}, .8f + .4f * age), [&] { k.Tube({{{0, 0, -.03f}, .1f}, {{0, .03f, .17f}, .03f}}, {s.accent, s.accentTip}); });
  if (age > GROWN)
    k.At(skull.On({0, .72f, .7f}), [&] {
      k.Puff({{0, -.2f}, {0, -.2f}, {.17f, 0}, {0, .22f}, {0, .22f}, {-.17f, 0}}, {}, .04f, palette::Gold).Ball({0, 0, .03f}, {.07f, .1f, .05f}, {s.iris, 0xB0FFF0, 1});
    });
  AddHat(k, outfit);
}

// Builds the whole body in one kit: proportions first, then the spine, which the head's joint and
// the back's ridge both follow. The order of the outfit tests matters little, but a Shell dragon
// gets no legs, since the egg cup takes their place.
Model Dragon(const Species& s, float age, Outfit outfit, float detail) {
  Kit k(detail);
  Paint hide{s.dark, s.skin}, trim{s.accent, s.accentTip};
  // With plump and neck at 1, hip goes from .54 to .72 and the neck's top from 1.2 to 2.07. The
  // spine's first knot uses hip as both height and radius, so the belly touches the ground at any
  // age or plumpness.
  float hip = (.54f + .18f * age) * s.plump, chest = 1 + .3f * age, top = 1.2f + age * (.42f + .45f * s.neck);
  // A neck longer than the recipe's sways back and then forward, so that it reads as a neck from the front.
  float sway = std::max(s.neck - 1, 0.f) * age;
  float slim = 1 / (1 + .2f * sway);  // and is slimmer, so that the head does not hide it
  std::vector<Knot> spine{{{0, hip, 0}, hip}, {{0, chest, .04f}, hip * .8f}, {{0, glm::mix(chest, top, .55f), .02f - .16f * sway}, hip * .54f * slim}, {{0, top, .08f + .12f * sway}, hip * .45f * slim}};
  // The y of this normalized pair is how far a point faces forwards, so the belly colour covers
  // about 42 degrees to each side of the front. The 1e-4 keeps a point on the axis from being
  // normalized at zero length.
  k.Tube(spine, hide).Stain(s.belly, [&](vec3 p) { return .74f - glm::normalize(vec2(p.x, p.z + 1e-4f)).y; }, 4.2f);
  if (outfit == Outfit::Scarf) k.Hoop({0, top - .16f, .08f}, .4f, .12f, 0xFFD23C).Tube({{{.25f, top - .2f, .45f}, .09f}, {{.34f, top - .55f, .58f}, .13f}}, 0xFFD23C, .4f);
  if (age > GROWN)
    k.At({0, chest + .4f, .06f}, {24, 0, 0}, 1, [&] {
      k.Hoop({}, hip * .62f, .085f, palette::Gold).Ball({0, -.1f, hip * .74f}, {.19f, .19f, .08f}, palette::Gold).Ball({0, -.1f, hip * .74f + .05f}, {.12f, .12f, .07f}, {s.iris, 0xB0FFF0, 1});
    });
  // The joint repeats the position of the spine's last knot, so the head turns on the end of the
  // neck; change both together. The scale falls from 1.2 to 1.1 with age while the body grows.
  k.OnJoint(Head, {0, top, .08f + .12f * sway}, [&] { k.At({0, .38f, .1f}, {}, 1.2f - .1f * age, [&] { AddHead(k, s, age, outfit); }); });

  k.Both([&] {
    k.OnJoint(WingL, {hip * .5f, chest + .05f, -hip * .5f}, [&] {
      // The squared term holds the wings back until late: with a span of 1 the scale is .66 at age
      // 0, about .92 at .5 and 1.61 at 1.
      k.At({}, {-16, 10, age > GROWN ? 9 : -8}, (.66f + .85f * age * age + .1f * age) * s.span, [&] { AddWing(k, s); });
      // The second pair hangs on the same joint as the first, so both beat together.
      if (age > GROWN) k.At({.1f, -.1f, -.25f}, {-16, 14, -30}, 1.1f, [&] { AddWing(k, s); });
    });
    if (s.arms) k.OnJoint(ArmL, {hip * .68f, chest - .04f, hip * .3f}, [&] {
      k.At({}, {}, .85f + .4f * age, [&] {
        k.Tube({{{0, 0, 0}, .14f}, {{.1f, -.16f, .16f}, .12f}, {{.03f, -.17f, .34f}, .125f}}, {s.skin, s.skin});
        // Finger claws are the one part left out at lower detail; the toes' claws stay.
        if (detail > .9f)
          for (float x : {-.04f, .03f, .1f}) k.Tube({{{x, -.19f, .41f}, .04f}, {{x, -.24f, .49f}, .012f}}, palette::Ivory);
      });
    });
    if (outfit != Outfit::Shell)
      k.OnJoint(LegL, {hip * .72f, .45f, .05f}, [&] {
        // Stepping back down by the joint's height puts the scaling's centre on the ground, so
        // bigger legs grow upwards and the feet stay at y = 0.
        k.At({0, -.45f, 0}, {0, 22, 0}, .85f + .4f * age, [&] {
          k.Ball({.02f, .36f, .04f}, {.27f, .33f, .35f}, hide).Ball({.02f, .11f, .3f}, {.21f, .13f, .27f}, hide);
          for (float x : {-.09f, .02f, .13f}) k.Tube({{{x, .1f, .49f}, .058f}, {{x, .05f, .62f}, .02f}}, palette::Ivory);
        });
      });
  });

  if (outfit == Outfit::Shell) {
    const vec2 cup[] = {{0, 0}, {.42f, .05f}, {.68f, .28f}, {.77f, .55f}, {.76f, .7f}, {.69f, .7f}, {.5f, .4f}};
    // The seven rows match the cup's seven profile points, the last of which folds back inside.
    // Rows 4 and 5 form the rim, where v / 2 is 2: odd columns rise .16 and even ones drop .04, so
    // the count of 22 must stay even.
    k.Skin(22, 7, palette::Ivory, [&](int u, int v) { return vec4(Around(u * 360.f / 22, cup[v].x, cup[v].y + (v / 2 == 2) * (u % 2 * .2f - .04f)), std::min(v / 3.f, 1.f)); });
  }
  k.OnJoint(Tail, {0, outfit == Outfit::Shell ? .55f : .36f, -hip * .5f}, [&] {
    // The square root softens plumpness: 1.44 thickens the tail by only 1.2.
    k.At({}, {}, (.72f + .5f * age) * std::sqrt(s.plump) * s.tail, [&] {
      std::vector<Knot> tail{{{0, .05f, 0}, .33f}, {{.4f, -.06f, -.42f}, .25f}, {{.98f, -.1f, -.25f}, .18f}, {{1.32f, .02f, .15f}, .12f}, {{1.42f, .3f, .3f}, .07f}};
      k.Tube(tail, {s.dark, s.skin});
      for (float t : {.25f, .42f, .58f}) {
        Knot n = Along(tail, t);
        // Sizes come from the tail's radius at that point, so the spikes shrink towards the tip. A
        // base at .8 of the radius is buried in the tail, and the point rises .7 of a radius above
        // it.
        k.Tube({{n.p + vec3(0, n.r * .8f, 0), n.r * .5f}, {n.p + vec3(0, n.r * 1.7f, 0), .03f}}, trim);
      }
      k.At(tail.back().p, {-10, 0, -10}, .85f, [&] { AddTailTip(k, s); });
    });
  });
  // The ridge samples the same spine as the body, so it follows the neck's sway. The sail's flat
  // panels are turned 90 degrees to stand along the midline, with their feet sunk into the back.
  if (s.sail)
    for (float t : {.12f, .32f, .52f, .72f, .9f}) {
      Knot n = Along(spine, t);
      k.At(n.p - vec3(0, 0, n.r * .8f), {0, 90, 0}, .55f + .35f * age, [&] {
        k.Puff({{-.28f, 0}, {.3f, 0}, {.06f, .5f}, {-.36f, .44f}}, {-.05f, .2f}, .04f, trim);
      });
    }
  else
    for (float t : {.1f, .4f, .75f}) {
      Knot n = Along(spine, t);
      k.Tube({{n.p - vec3(0, 0, n.r * .9f), .13f}, {n.p - vec3(0, -.1f, n.r + .2f), .03f}}, trim);
    }
  return k.Done();
}

}  // namespace

// The head alone, about the origin and without the joint or the extra scale that Dragon gives it.
Model BuildDragonHead(DragonKind kind, float age, Outfit outfit, float detail) {
  const Species& s = SpeciesOf(kind);
  Kit k(detail);
  AddHead(k, s, age, outfit);
  return k.Done();
}

Model BuildDragon(DragonKind kind, float age, Outfit outfit, float detail) { return Dragon(SpeciesOf(kind), age, outfit, detail); }

// Levels outside 1 to 4 are clamped, then spread evenly over the ages 0, 1/3, 2/3 and 1. Brows
// therefore appear at level 3, and gold only at level 4.
Model BuildAlpha(DragonKind kind, int level, float detail) {
  level = std::clamp(level, 1, ALPHA_LEVELS);
  float age = float(level - 1) / (ALPHA_LEVELS - 1);
  return Dragon(SpeciesOf(kind), age, level == 1 ? Outfit::Shell : Outfit::None, detail);
}

Model BuildWorker(WorkerLook look, float detail) {
  switch (look) {
    case WorkerLook::Fisher: return Dragon(SpeciesOf(DragonKind::Frost), HATCHLING, Outfit::Scarf, detail);
    case WorkerLook::Cook: return Dragon(SpeciesOf(DragonKind::Grove), HATCHLING, Outfit::ChefHat, detail);
    // The farmer leaves the switch for the final return, which also serves as the result for a
    // look without a case.
    case WorkerLook::Farmer: break;
  }
  return Dragon(SpeciesOf(DragonKind::Crag), HATCHLING, Outfit::StrawHat, detail);
}

}  // namespace content
