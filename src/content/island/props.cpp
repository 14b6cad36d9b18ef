/*
 * Models each prop out of simple solids gathered in a Kit. BuildProp makes the Kit, picks one Add
 * function by the enum and returns the finished model; BuildFence does the same for a run of posts
 * given by the caller. The Add functions only append to the Kit they are handed, so they nest: the
 * pen calls AddFence, a filled crate calls AddCrate and then AddGood, and a flower patch mixes
 * AddTuft and AddBloom. Scattered details take their positions from the Kit's Chance.
 */
#include "content/models/recipe_names.h"
#include "content/island/props.h"

#include "content/models/palette.h"
#include "engine/mesh/place.h"

namespace content {


void AddFruitTree(Kit& k) {
  k.Tube({{{0, 0, 0}, .36f}, {{.06f, .8f, 0}, .25f}, {{0, 2.2f, 0}, .22f}}, palette::Wood);
  k.At({0, 2.3f, 0}, {-12, 0, 0}, 1, [&] {
    // The lower leaves are turned 30 degrees, half the 60 between neighbours in a ring of six, so
    // they show in the gaps of the upper ring.
    k.At({}, {0, 30, 0}, 1, [&] {
      k.Ring(6, [&](int) {
        k.Tube({{{0, 0, 0}, .16f}, {{0, .22f, .65f}, .42f}, {{0, .06f, 1.25f}, .4f}, {{0, -.34f, 1.65f}, .12f}}, {0x0C8450, 0x38C45C, .3f}, .45f);
      });
    });
    k.Ring(6, [&](int i) {
      k.Tube({{{0, .15f, 0}, .12f}, {{0, .55f, .28f}, .27f}, {{0, .72f, .62f}, .12f}}, {0x20A050, 0x6CDC60, .3f}, .5f);
      // One leaf is left without fruit, so the crown carries five.
      if (i != 3) k.At({0, .14f, 1.1f}, {24, 0, 0}, .98f, [&] { AddGood(k, Good::Fruit); });
    });
    k.Ball({0, .5f, 0}, .2f, 0xFFE060);
  });
}
void AddPine(Kit& k) {
  k.Tube({{{0, 0, 0}, .3f}, {{0, 1, 0}, .22f}}, palette::Wood);
  // Three tiers stand at .8, 1.65 and 2.5 with sizes 1.35, 1.05 and .75. The lowest reaches .8 +
  // 1.42 * 1.35 = 2.72, well past the foot of the next, so no trunk shows between them.
  for (int i = 0; i < 3; i++)
    k.At({0, .8f + i * .85f, 0}, {0, i * 25.f, 0}, 1.35f - i * .3f, [&] {
      const vec2 tier[] = {{0, .05f}, {.85f, -.04f}, {1, .08f}, {.9f, .28f}, {.45f, .85f}, {.12f, 1.35f}, {0, 1.42f}};
      // Sixteen steps of 22.5 degrees close the circle, and 7 must match the length of tier. Odd
      // steps stand 7% further out and hang lower, which scallops the hem; the count has to stay
      // even for the pattern to meet itself. The last value is the paint's shade, capped at 1
      // because the top tier would reach 1.29.
      k.Skin(16, 7, {0x0E8860, 0x5CD470, .1f}, [&](int u, int v) {
        return vec4(Around(u * 22.5f, tier[v].x * (1 + u % 2 * .07f), tier[v].y - u % 2 * .1f * tier[v].x), std::min(tier[v].y * .7f + i * .15f, 1.f));
      });
    });
}
void AddBush(Kit& k) {
  Paint leaves{0x229848, 0x70D44C, .1f};
  k.Ball({0, .35f, 0}, {.62f, .55f, .6f}, leaves).Ball({.55f, .22f, .15f}, .42f, leaves).Ball({-.52f, .2f, .2f}, .38f, leaves);
}
void AddRock(Kit& k) {
  k.At({0, .18f, 0}, {12, 20, 14}, 1, [&] { k.Box({}, {.52f, .4f, .44f}, .28f, palette::Stone); });
  k.At({.55f, .06f, .3f}, {-10, 60, 8}, 1, [&] { k.Box({}, {.26f, .2f, .24f}, .15f, palette::Stone); });
}
// Joins each post to the one before it and never the last to the first, so a closed fence must
// repeat its first post at the end. An empty list adds nothing and a single post gets no rails.
void AddFence(Kit& k, const std::vector<vec3>& posts) {
  for (size_t i = 0; i < posts.size(); i++) {
    k.Box(posts[i] + vec3(0, .5f, 0), {.15f, .55f, .15f}, .08f, {0xB87840, 0xFAD08C, .1f});
    if (i)
      for (float y : {.36f, .76f}) k.Tube({{posts[i - 1] + vec3(0, y, 0), .085f}, {posts[i] + vec3(0, y, 0), .085f}}, {0xE0A460, 0xE0A460, .1f});
  }
}
void AddCrate(Kit& k) {
  k.Box({0, .2f, 0}, {.72f, .2f, .55f}, .04f, palette::Wood);
  // The rim boards reach from .29 to .55, and AddCrateOf rests its goods at that upper edge.
  for (float s : {-1, 1}) k.Box({0, .42f, .55f * s}, {.8f, .13f, .06f}, .04f, palette::Plank).Box({.74f * s, .42f, 0}, {.06f, .13f, .56f}, .04f, palette::Plank);
}
void AddBarrel(Kit& k) {
  // The profile lists radius and height. It climbs the outside to .95, turns inwards and drops to
  // .88 before running to radius 0, so the lid is closed and lies .07 below the rim.
  k.Lathe({}, {{.36f, 0}, {.46f, .3f}, {.46f, .65f}, {.38f, .95f}, {.32f, .95f}, {.31f, .88f}, {0, .88f}}, palette::Wood);
  k.Hoop({0, .25f, 0}, .43f, .045f, palette::Steel).Hoop({0, .7f, 0}, .43f, .045f, palette::Steel);
}

void AddNest(Kit& k) {
  k.Lathe({}, {{3.1f, 0}, {3.1f, .3f}, {2.95f, .42f}, {0, .42f}}, palette::Stone, 24);
  k.Ring(16, [&](int i) { k.Box({0, .24f, 3}, {.56f, .28f + i % 2 * .04f, .36f}, .16f, i % 2 ? palette::Stone : Paint{0x9C9CB8, 0xE4E2EA, .05f}); });
  // The straw starts at height .4, just under the stone's top at .42, so no gap opens between
  // them.
  k.Lathe({}, {{2.5f, .4f}, {2.3f, .75f}, {1.8f, .62f}, {0, .55f}}, {0xE09828, 0xFFD460, 0}, 20);
  k.Ring(22, [&](int i) {
    k.Tube({{{-.55f, .55f, 2.1f + i % 2 * .3f}, .07f}, {{0, .78f, 2.25f}, .13f}, {{.6f, .68f + i % 3 * .08f, 2.4f - i % 2 * .35f}, .04f}}, {0xE8A030, 0xFFE480, .1f});
  });
}
void AddHatchery(Kit& k) {
  k.Lathe({}, {{1.35f, 0}, {1.35f, .2f}, {1.22f, .3f}, {0, .3f}}, palette::Stone);
  k.Ring(11, [&](int i) { k.Tube({{{-.45f, .36f, .85f}, .07f}, {{0, .55f, .8f}, .16f}, {{.45f, .5f + i % 2 * .14f, .8f}, .05f}}, {0xE8A030, 0xFFE480, .1f}); });
  k.At({0, 1.15f, 0}, {-8, 0, 8}, 1.8f, [&] { AddGood(k, Good::Egg); });
}
void AddPen(Kit& k) {
  k.At({0, .01f, 0}, {90, 0, 0}, 1, [&] {
    k.Puff({{-4.1f, -3.2f}, {0, -3}, {4, -3.2f}, {4, 3}, {0, 2.9f}, {-4.1f, 3.1f}, {-3.8f, 0}}, {}, .04f, {0xEEC070, 0xDCA45C, 0});
  });
  // Here p.y is a radius, not a height: the three discs are 1.15, .85 and .25 wide from the centre
  // and all lie on the ground.
  for (vec3 p : {vec3(-1.5f, 1.15f, 1.1f), vec3(-.4f, .85f, 1.4f), vec3(-2.9f, .25f, .6f)})
    k.Lathe({p.x, 0, p.z}, {{p.y, .04f}, {p.y - .1f, .1f}, {0, .1f}}, {0x8C5434, 0xA4683C, .6f}, 20);
  // Stalks start within 3.2 of the middle in x and 2.4 in z and are .4 long, so they end inside
  // the fence at 3.8 and 3.
  for (int i = 0; i < 26; i++) {
    vec3 p(k.Chance(-3.2f, 3), .05f, k.Chance(-2.4f, 2.4f));
    k.Tube({{p, .03f}, {p + Around(k.Chance(0, 360), .4f), .02f}}, Glow(0xFFE89C));
  }
  // The run begins at z -.4 and ends at z 1.7 on the same side. As AddFence leaves the ends
  // unjoined, that is the gateway, 2.1 wide.
  AddFence(k, {{-3.8f, 0, -.4f}, {-3.8f, 0, -1.6f}, {-3.3f, 0, -2.9f}, {-1.6f, 0, -3}, {.1f, 0, -3}, {1.9f, 0, -3}, {3.8f, 0, -2.9f}, {3.8f, 0, 2.9f}, {1.9f, 0, 3}, {.1f, 0, 3}, {-1.6f, 0, 3}, {-3.3f, 0, 2.9f}, {-3.8f, 0, 1.7f}});
}

void AddBarn(Kit& k) {
  k.Box({0, .7f, 0}, {1.1f, .7f, .9f}, .1f, {0xE8CCA0, 0xFFF4DC, 0}).Ball({0, .35f, .88f}, {.52f, .8f, .06f}, Glow(0x5C3430));
  // A box turned 45 degrees makes the gable: its corners reach about .72 * 1.41 = 1.02 from the
  // centre, so the peak is near 2.3, the sides stay inside the 1.1 walls and the lower half is
  // hidden in them.
  k.At({0, 1.3f, 0}, {0, 0, 45}, 1, [&] { k.Box({}, {.72f, .72f, .88f}, .05f, {0xFFF4DC, 0xFFF4DC, 0}); });
  k.Both([&] {
    // Each row sits .44 further out and .38 lower, a slope of about 41 degrees, while the boards
    // lean only 34, so the rows step over one another like shingles.
    for (int i = 0; i < 3; i++) k.At({.24f + i * .44f, 2.24f - i * .38f, 0}, {0, 0, -34}, 1, [&] { k.Box({}, {.36f, .09f, 1.12f}, .08f, {0xC8302C, 0xFF6850}); });
  });
  k.Tube({{{-.58f, 0, .92f}, .09f}, {{-.48f, .85f, .92f}, .09f}, {{0, 1.2f, .92f}, .09f}, {{.48f, .85f, .92f}, .09f}, {{.58f, 0, .92f}, .09f}}, palette::Wood);
  k.Tube({{{0, 2.42f, -1.1f}, .13f}, {{0, 2.42f, 1.1f}, .13f}}, palette::Plank);
}

void AddGrill(Kit& k) {
  k.Ring(10, [&](int) { k.Box({0, .25f, 1.05f}, {.33f, .28f, .24f}, .14f, palette::Stone); });
  k.Ball({0, .1f, 0}, {.95f, .2f, .95f}, {0x8C2418, 0xFF7A1E, -1});
  // Five flames stand 72 degrees apart on a circle of .48; the sixth has radius 0, which puts it
  // in the middle, and is the largest.
  for (int i = 0; i < 6; i++)
    k.At(Around(i * 72, i < 5 ? .48f : 0, .3f), {}, i < 5 ? .7f + i % 2 * .2f : 1.1f, [&] {
      k.Tube({{{0, .1f, 0}, .28f}, {{.04f, .5f, 0}, .17f}, {{-.05f, .9f, 0}, .02f}}, {0xFFE850, 0xFF6A1E, -1});
    });
  k.Both([&] { k.Box({1.45f, .85f, 0}, {.12f, .85f, .12f}, .07f, palette::Wood); });
  k.Tube({{{-1.7f, 1.55f, 0}, .06f}, {{1.75f, 1.55f, 0}, .06f}}, palette::Steel);
  k.At({0, 1.55f, 0}, {}, 1.55f, [&] { AddGood(k, Good::Roast); });
}
void AddJetty(Kit& k) {
  // Planks are .56 deep and set .62 apart, which leaves gaps of .06. The jetty runs from its
  // origin towards negative z, so its placement marks the shore end.
  for (int i = 0; i < 10; i++) k.At({0, -.02f, -i * .62f}, {0, k.Chance(-2, 2), 0}, 1, [&] { k.Box({}, {1.1f, .09f, .28f}, .05f, i % 3 ? palette::Plank : Paint{0xC08048, 0xDFA660, .1f}); });
  k.Both([&] {
    // The posts go down to -1.5, below the sea at the default cliff height of 1.25, when the jetty
    // stands at grass level.
    for (float z : {-.2f, -2.6f, -5.6f}) k.Tube({{{1.1f, -1.5f, z}, .19f}, {{1.1f, .55f, z}, .19f}}, palette::Wood).Hoop({1.1f, .25f, z}, .2f, .06f, palette::Ivory);
  });
}
void AddShip(Kit& k) {
  const Paint CARVING{0xE88C1C, 0xFFC838, .5f};
  const vec2 section[] = {{0, -.4f}, {.7f, -.25f}, {.95f, .4f}, {1, 1.05f}, {1.05f, 1.1f}, {1.05f, 1.25f}, {.88f, 1.25f}, {.85f, .8f}, {0, .8f}};
  // The hull is a circle of section points stretched to 1.5 in x and 3.1 in z, pinched and lifted
  // towards the ends. At p.z 1.05 the rail rises .65 * 1.16 = .75, from 1.25 amidships to 2. The
  // stain works on finished positions, so its .022 is .65 divided by 3.1 cubed; change the lift or
  // the length and it must follow, or the band leaves the rail.
  k.Skin(28, 9, {0x80452A, 0xE0A05C, .15f}, [&](int u, int v) {
    vec3 p = Around(u * 360.f / 28, section[v].x);
    return vec4(p.x * 1.5f * (1 - .3f * p.z * p.z), section[v].y + .65f * std::pow(std::abs(p.z), 3.f), p.z * 3.1f, v < 4 ? v * .16f : v == 7 ? .5f : 1);
  }).Stain(0x3050B8, [](vec3 p) { return std::abs(p.y - .022f * std::pow(std::abs(p.z), 3.f) - 1.3f) - .22f; });
  for (float z : {-1.6f, -.8f, .8f, 1.6f}) k.Box({0, 1.05f, z}, {1.25f - .14f * z * z, .05f, .2f}, .04f, palette::Plank);
  k.Tube({{{0, .6f, 2.7f}, .32f}, {{0, 1.8f, 3.25f}, .27f}, {{0, 2.7f, 3.1f}, .24f}}, CARVING).Tube({{{0, 2.9f, 3.05f}, .42f}, {{0, 2.75f, 3.6f}, .28f}}, CARVING);
  k.Tube({{{0, .6f, -2.7f}, .3f}, {{0, 1.9f, -3.3f}, .22f}, {{0, 2.6f, -3}, .16f}, {{0, 2.3f, -2.65f}, .1f}}, CARVING);
  k.Both([&] {
    k.Ball({.3f, 3.03f, 3.2f}, .14f, Glow(0xFFFFFF)).Ball({.38f, 3.06f, 3.25f}, .08f, Glow(0x1E1030)).Tube({{{.15f, 3.1f, 3}, .1f}, {{.28f, 3.5f, 2.75f}, .02f}}, palette::Ivory);
    // The half step puts the shields at z -1.38, -.46, .46 and 1.38, even about the middle. Their
    // x and turn follow the hull's curve: 1.57 out near the middle, 1.31 at the ends.
    for (int i = -2; i < 2; i++) {
      float z = i * .92f + .46f;
      k.At({1.6f - .15f * z * z, .95f, z}, {-12, 90 - z * 12, 0}, 1, [&] { k.Ball({}, {.42f, .42f, .09f}, i & 1 ? 0xFF5854 : 0xFFD040).Ball({0, 0, .07f}, .12f, palette::Steel); });
    }
  });
  k.Tube({{{0, .8f, 0}, .14f}, {{0, 5.6f, 0}, .09f}}, palette::Wood).Ball({0, 5.7f, 0}, .17f, palette::Gold);
  k.At({0, 5.4f, 0}, {0, 80, 0}, 1, [&] { k.Puff({{0, .25f}, {0, .25f}, {.6f, .3f}, {1.3f, .1f}, {1.3f, .1f}, {.6f, -.1f}, {0, -.22f}, {0, -.22f}}, {.4f, .05f}, .04f, palette::Gold); });
  k.At({}, {0, 58, 0}, 1, [&] {
    k.Tube({{{-1.9f, 5, .15f}, .09f}, {{1.9f, 5, .15f}, .09f}}, palette::Wood);
    // Five stripes, each .7 wide, make the sail. Neighbours compute the same x for their shared
    // edge, .35 between stripes 0 and 1, and so meet without a gap.
    for (int i = -2; i <= 2; i++)
      k.Skin(4, 8, i % 2 ? Paint{0xF0E4DC, 0xFFFFFF, 0} : Paint{0xE02C3C, 0xFF5854, 0}, [&](int u, int v) {
        // The four u steps go round a thin slab: left and right in front, then right and left .03
        // behind. At t = 1 the sine is almost 0, which brings the cloth back to the yard at height
        // 5; it bellies most near t = .4.
        float t = v / 7.f, x = (i + (u % 3 ? .5f : -.5f)) * .7f;
        return vec4(x * (1 + .1f * sin(t * PI)), 2.3f + 2.7f * t, .2f + sin(t * 2.6f + .54f) * (.85f - .1f * x * x) + (u / 2) * .03f, t);
      });
  });
}

void AddCrateOf(Kit& k, Good g) {
  AddCrate(k);
  for (vec3 p : {vec3(-.36f, .55f, -.15f), vec3(.36f, .55f, -.12f), vec3(0, .7f, .15f)})
    k.At(p, {-25, p.x * 40, 15}, .85f, [&] { AddGood(k, g); });
}

// Green would vanish on the grass: markers are cream with a gold rim.
void AddMarker(Kit& k, float size) {
  constexpr float RIM = .08f, PLATE = .03f;
  k.Lathe({}, {{0, 0}, {size / 2, 0}, {size / 2, PLATE}, {0, PLATE}}, {0xFFF4DC, 0xFFFBEA, 0});
  // The hoop's radius is drawn in by its own thickness so its outer edge meets the plate's: for
  // size 2.2, 1.02 + .08 = 1.1.
  k.Hoop({0, PLATE, 0}, size / 2 - RIM, RIM, palette::Gold);
}

void AddTuft(Kit& k) {
  // The outer blades lean 28 degrees away from the middle one and are a fifth smaller.
  for (float x : {-1, 0, 1})
    k.At({x * .08f, 0, 0}, {0, 0, -x * 28}, 1 - std::abs(x) * .2f, [&] { k.Lathe({}, {{.07f, 0}, {.06f, .2f}, {0, .42f}}, {0x58B83C, 0xA8E858, 0}, 4); });
}

void AddBloom(Kit& k, bool pink) {
  k.Ring(5, [&](int) { k.Lathe({0, .14f, .12f}, {{.09f, 0}, {0, .03f}}, Glow(pink ? 0xFFA0CC : 0xFFFFFF), 6); });
  k.Lathe({0, .17f, 0}, {{.07f, 0}, {0, .05f}}, Glow(0xFFC828), 6);
}

void AddFlowers(Kit& k, int count, vec2 half) {
  // Every third item is a bloom and every ninth is pink: a count of 40 gives 26 tufts, 9 white
  // blooms and 5 pink. The patch spans twice half in x and z.
  for (int i = 0; i < count; i++) {
    vec3 p(k.Chance(-half.x, half.x), 0, k.Chance(-half.y, half.y));
    k.At(p, {0, k.Chance(-40, 40), 0}, k.Chance(.8f, 1.25f), [&] {
      if (i % 3)
        AddTuft(k);
      else
        AddBloom(k, i % 9 == 0);
    });
  }
}

void AddPondDressing(Kit& k) {
  for (vec3 p : {vec3(-2.2f, 0, .6f), vec3(-1.4f, 0, 1.2f), vec3(1.6f, 0, 1.3f)}) k.Ball(p, {.45f, .04f, .42f}, 0x58CC50);
  // Sits on the first pad, so it repeats that pad's x and z; move them together.
  k.At({-2.2f, .12f, .6f}, {}, 1, [&] {
    k.Ring(6, [&](int) { k.Tube({{{}, .06f}, {{0, .12f, .17f}, .07f}}, {0xFF70B0, 0xFFD8EC}); });
    k.Ball({0, .12f, 0}, .07f, palette::Gold);
  });
  // The reeds fan out, leaning from -.21 to .21 at the tip, with heights alternating between 1 and
  // 1.3.
  for (int i = 0; i < 4; i++) {
    vec3 root(-2.9f + i * .25f, 0, -2.1f - i % 2 * .2f), tip = root + vec3((i - 1.5f) * .14f, 1 + i % 2 * .3f, 0);
    k.Tube({{root, .04f}, {tip, .03f}}, 0x48B040).Tube({{tip, .09f}, {tip + vec3(0, .3f, 0), .09f}}, palette::Wood);
  }
  k.Hoop({.2f, 0, .3f}, .5f, .045f, Glow(0xE8FFFF)).Hoop({.2f, -.01f, .3f}, .85f, .03f, Glow(0xA8ECFF));
}

void AddFruitBed(Kit& k) { k.Lathe({}, {{1.25f, 0}, {1.12f, .12f}, {.95f, .08f}, {0, .16f}}, {0xD8A060, 0xB47844, 0}); }

void AddHeart(Kit& k) {
  // The points given twice are the tip at the bottom and the notch at the top, where the outline
  // turns sharply.
  k.Puff({{0, -.55f}, {0, -.55f}, {.62f, 0}, {.48f, .52f}, {.12f, .48f}, {0, .2f}, {0, .2f}, {-.12f, .48f}, {-.48f, .52f}, {-.62f, 0}}, {}, .2f,
         {0xFF8CB8, 0xFF4488, 1});
}

Model BuildProp(Prop p, float detail) {
  constexpr float MARKER_SIZE = 2.2f;
  constexpr int PATCH_FLOWERS = 40;
  constexpr vec2 PATCH{3, 3};
  // The enum's value plus one gives each prop a number of its own, and never 0.
  Kit k(detail, uint64_t(p) + 1);
  // There is no default case: a new Prop without one here would come out as an empty model, and it
  // needs its entry in PROP_NAMES too.
  switch (p) {
    case Prop::FruitTree: AddFruitTree(k); break;
    case Prop::Pine: AddPine(k); break;
    case Prop::Bush: AddBush(k); break;
    case Prop::Rock: AddRock(k); break;
    case Prop::Crate: AddCrate(k); break;
    case Prop::Barrel: AddBarrel(k); break;
    case Prop::Nest: AddNest(k); break;
    case Prop::Hatchery: AddHatchery(k); break;
    case Prop::Pen: AddPen(k); break;
    case Prop::Barn: AddBarn(k); break;
    case Prop::Grill: AddGrill(k); break;
    case Prop::Jetty: AddJetty(k); break;
    case Prop::Ship: AddShip(k); break;
    case Prop::Marker: AddMarker(k, MARKER_SIZE); break;
    // Leaves from inside the switch because it finishes with Done(0), as the land's parts do,
    // rather than the plain Done below.
    case Prop::Flowers: AddFlowers(k, PATCH_FLOWERS, PATCH); return k.Done(0);
    case Prop::PondDressing: AddPondDressing(k); break;
    case Prop::FruitBed: AddFruitBed(k); break;
    case Prop::Heart: AddHeart(k); break;
  }
  return k.Done();
}

Model BuildFence(const std::vector<vec3>& posts, float detail) {
  Kit k(detail);
  AddFence(k, posts);
  return k.Done();
}

}  // namespace content
