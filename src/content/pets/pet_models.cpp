// The pets' recipe: a pear body, a big round head with the painted face, and the parts that make each pet its own.
#include "content/models/recipe_names.h"
#include "content/pets/pet_models.h"

#include <cmath>

#include "content/models/face.h"
#include "content/models/palette.h"
#include "engine/mesh/place.h"

namespace content {

namespace {

// clang-format off
const PetLook LOOKS[PET_LOOKS] = {
    {"Sprout",  0x2EA84A, 0x74E060, 0xFBF7C8, 0x5CC23C, 0xD6F55C, 0x6CD040, 0xFF9C28, 0x2EA84A, PetEars::None,    PetCrown::Sprout,   PetBack::Leaf,    PetTail::Leaf,  PetCoat::Plain,   EggPattern::Spots,   1.f},
    {"Zephyr",  0x3A9CF0, 0x8AD8FF, 0xFFFFFF, 0xFFFFFF, 0xCFF4FF, 0xE8F8FF, 0x7A5CFF, 0x3A9CF0, PetEars::Long,    PetCrown::None,     PetBack::Feather, PetTail::Fluff, PetCoat::Plain,   EggPattern::Band,    .86f},
    {"Pouch",   0xD07A30, 0xF5B860, 0xFFF0D0, 0x8A4E2C, 0xC07A48, 0x8A4E2C, 0x3CB4FF, 0xA85A28, PetEars::Round,   PetCrown::Nubs,     PetBack::Pack,    PetTail::Stub,  PetCoat::Plain,   EggPattern::Stripes, 1.25f, false},
    {"Prism",   0xA458E8, 0xE8A0FF, 0xFFF0FF, 0x7CF0FF, 0xFFFFFF, 0x9CEAFF, 0xFF5CA8, 0xFFFFFF, PetEars::Pointed, PetCrown::Horn,     PetBack::Fairy,   PetTail::Star,  PetCoat::Stars,   EggPattern::Band,    .92f},
    {"Bubbles", 0xFF6C9C, 0xFFB4CA, 0xFFF0F4, 0xFF3C7C, 0xFFA0C8, 0xFF8CB4, 0x3A9CF0, 0xFFFFFF, PetEars::Frills,  PetCrown::None,     PetBack::Fins,    PetTail::Fluke, PetCoat::Spots,   EggPattern::Spots,   1.05f, false},
    {"Shelly",  0x2E9C64, 0x7CD890, 0xFFF4C8, 0xC07838, 0xF0B060, 0x7CD890, 0x50C8FF, 0xE08C3C, PetEars::None,    PetCrown::Nubs,     PetBack::Shell,   PetTail::Stub,  PetCoat::Plain,   EggPattern::Band,    1.2f,  false},
    {"Blaze",   0xE03038, 0xFF6A4A, 0xFFE6B0, 0xFF9C1E, 0xFFE050, 0xFFA028, 0x2CF0D8, 0xFF9C1E, PetEars::None,    PetCrown::Flame,    PetBack::Bat,     PetTail::Flame, PetCoat::Plain,   EggPattern::Stripes, 1.f,   true, true},
    {"Barley",  0xF0C890, 0xFFF0D8, 0xFFFFFF, 0xFF9CB0, 0xFFD0DA, 0xFF9CB0, 0x8C5CFF, 0xF0A030, PetEars::Round,   PetCrown::None,     PetBack::None,    PetTail::Stub,  PetCoat::Stripes, EggPattern::Spots,   1.4f,  false},
    {"Nova",    0x2A2A88, 0x5862DC, 0xC8D0FF, 0xFFC83C, 0xFFF2A8, 0x3C48C0, 0xFFD23C, 0xFFF2A8, PetEars::Pointed, PetCrown::Moon,     PetBack::Bat,     PetTail::Star,  PetCoat::Stars,   EggPattern::Spots,   .95f,  true, true},
    {"Dash",    0xD0308C, 0xFF6CB8, 0xFFEAF4, 0xFFB8DC, 0xFFFFFF, 0xFF6CB8, 0x38D07C, 0x7A1C5C, PetEars::Pointed, PetCrown::None,     PetBack::None,    PetTail::Whip,  PetCoat::Spots,   EggPattern::Spots,   .82f,  false},
    {"Bramble", 0x8C5A3A, 0xC88C5C, 0xFFE8C8, 0x5A3422, 0xA06A44, 0x5A3422, 0x50C850, 0xE03A5A, PetEars::Round,   PetCrown::Berries,  PetBack::Quills,  PetTail::Stub,  PetCoat::Plain,   EggPattern::Spots  , 1.15f, false},
    {"Floe",    0x2F6CD8, 0x58B4FF, 0xFFFFFF, 0xBCE8FF, 0xFFFFFF, 0x2F6CD8, 0x40E0D0, 0xFFFFFF, PetEars::None,    PetCrown::Crystals, PetBack::Fins,    PetTail::Fluke, PetCoat::Plain,   EggPattern::Band,    1.1f,  false},
    {"Cinder",  0x3A2C48, 0x64507A, 0xFFA040, 0xFF5A1E, 0xFFD040, 0x4A3A5C, 0xFF8A1E, 0xFF7A1E, PetEars::None,    PetCrown::Curls,    PetBack::Bat,     PetTail::Spade, PetCoat::Stripes, EggPattern::Stripes, 1.05f, true, true},
    {"Goldie",  0xF2A818, 0xFFE060, 0xFFFBEA, 0xFF4C64, 0xFFA0A8, 0xFFFFFF, 0x30C0FF, 0xFFFFFF, PetEars::Pointed, PetCrown::Crown,    PetBack::Feather, PetTail::Fluff, PetCoat::Plain,   EggPattern::Band,    1.f},
};
// clang-format on

constexpr float HEAD_SIZE = 1.12f;
// The head joint turns about HEAD_PIVOT, and HEAD_AT then lifts the skull's centre off that point,
// to y 1.54 in the model. HEAD_SIZE is applied after both, so it grows the head about its own
// centre without moving the neck.
const vec3 BODY_AT{0, .62f, 0}, HEAD_PIVOT{0, 1.12f, .06f}, HEAD_AT{0, .42f, .1f};

// A colour lifted towards white, for the light end of a ramp.
int Lighter(int hex, float f) {
  // Takes one 8-bit channel out, moves it towards 255 and puts it back in its place.
  // Lighter(0xFBF7C8, .5f) gives 0xFDFBE3. Keep f between 0 and 1, or a channel can spill into its
  // neighbour.
  auto mix = [&](int shift) { return int(glm::mix(float((hex >> shift) & 255), 255.f, f)) << shift; };
  return mix(16) | mix(8) | mix(0);
}

// Draws one ear on the positive x side; AddHead calls it inside Both, which supplies the other.
// The inner part is a slimmer shape set a little forward in z, so the accent colour shows from the
// front only.
void AddEars(Kit& k, const PetLook& p) {
  Paint hide{p.dark, p.skin}, inner{p.accent, p.accentTip, .1f};
  switch (p.ears) {
    case PetEars::None: break;
    case PetEars::Pointed:
      k.At({.3f, .34f, -.06f}, {0, 0, -18}, 1, [&] {
        k.Tube({{{0, 0, 0}, .19f}, {{.02f, .26f, -.02f}, .12f}, {{.04f, .5f, -.04f}, .02f}}, hide, .45f);
        k.Tube({{{0, .04f, .07f}, .11f}, {{.02f, .26f, .05f}, .07f}, {{.035f, .42f, .03f}, .01f}}, inner, .3f);
      });
      break;
    case PetEars::Long:
      k.At({.22f, .36f, -.08f}, {-14, 0, -14}, 1, [&] {
        k.Tube({{{0, 0, 0}, .13f}, {{.04f, .36f, -.03f}, .16f}, {{.06f, .78f, -.1f}, .05f}}, hide, .45f);
        k.Tube({{{0, .08f, .07f}, .07f}, {{.04f, .36f, .05f}, .1f}, {{.055f, .7f, -.02f}, .03f}}, inner, .3f);
      });
      break;
    case PetEars::Round:
      k.At({.36f, .34f, -.06f}, {0, 0, -38}, 1, [&] {
        k.Ball({}, {.19f, .19f, .09f}, hide).Ball({0, .01f, .06f}, {.12f, .12f, .05f}, inner);
      });
      break;
    case PetEars::Frills:
      // Three fronds stacked up the side of the head, at heights -.02, .1 and .22. They lean out
      // by 78, 50 and 22 degrees, so the lowest lies almost flat and the highest stands up.
      for (int i = 0; i < 3; i++)
        k.At({.44f, -.02f + .12f * i, -.1f}, {0, 20, -78.f + 28 * i}, 1, [&] {
          k.Tube({{{0, 0, 0}, .06f}, {{0, .24f, 0}, .1f}, {{0, .44f, 0}, .03f}}, inner, .5f);
        });
      break;
  }
}

// Runs once for the whole head, unlike AddEars, so crowns that come in pairs call Both themselves.
void AddCrown(Kit& k, const PetLook& p) {
  Paint leaf{0x4CB838, 0xC8F060, .2f};
  switch (p.crown) {
    case PetCrown::None: break;
    case PetCrown::Sprout:
    case PetCrown::Berries: {
      // The two crowns share stem and leaves; berries only swap the stem to wood and add three
      // fruits.
      bool berries = p.crown == PetCrown::Berries;
      k.Tube({{{0, .46f, 0}, .045f}, {{.03f, .62f, .02f}, .035f}, {{.02f, .76f, .03f}, .03f}}, berries ? palette::Wood : leaf);
      k.Both([&] {
        k.At({.02f, .72f, .03f}, {0, 0, -55}, 1, [&] {
          // The leaf's tip is listed twice in a row, as are the pointed tips of the bat wing, the
          // spade and the star, while the round fairy wings list each point once. Keep such pairs
          // together when editing an outline.
          k.Puff({{0, 0}, {-.13f, .12f}, {0, .34f}, {0, .34f}, {.13f, .12f}}, {0, .14f}, .04f, leaf);
        });
      });
      if (berries)
        for (vec3 at : {vec3(.1f, .64f, .08f), vec3(-.08f, .6f, .1f), vec3(0, .8f, .06f)}) k.Ball(at, .08f, {0xC0203C, 0xFF6070, .8f});
      break;
    }
    case PetCrown::Horn:
      k.At({0, .42f, .2f}, {28, 0, 0}, 1, [&] {
        k.Lathe({}, {{.1f, 0}, {.075f, .22f}, {.04f, .4f}, {0, .52f}}, palette::Gold, 7);
        // The hoop's radius shrinks with height to follow the horn's taper: about .068 at y .12
        // and .049 at y .26.
        for (float y : {.12f, .26f}) k.Hoop({0, y, 0}, .085f - y * .14f, .02f, palette::Ivory);
      });
      break;
    case PetCrown::Nubs:
      k.Both([&] { k.Tube({{{.2f, .4f, -.04f}, .1f}, {{.25f, .55f, -.1f}, .07f}, {{.27f, .64f, -.14f}, .03f}}, palette::Ivory); });
      break;
    case PetCrown::Curls:
      k.Both([&] {
        k.At({.28f, .4f, -.1f}, {}, .62f, [&] {
          k.Tube({{{0, 0, 0}, .19f}, {{.22f, .24f, -.08f}, .21f}, {{.52f, .14f, -.14f}, .18f}, {{.6f, -.2f, -.02f}, .14f},
                  {{.48f, -.36f, .2f}, .09f}, {{.48f, -.2f, .38f}, .03f}}, {p.accent, p.accentTip, .6f});
        });
      });
      break;
    case PetCrown::Crystals:
      // The middle crystal stands upright at scale .55. Its neighbours sit .04 lower at scale .43
      // and lean 24 degrees outwards.
      for (int i = -1; i <= 1; i++)
        k.At({.15f * i, .42f - .04f * std::abs(i), -.05f}, {0, 0, -24.f * i}, .55f - .12f * std::abs(i), [&] {
          k.Lathe({}, {{.12f, -.1f}, {.18f, .45f}, {0, .85f}}, {0x8CB8FF, 0xFFFFFF, 1}, 5).Facet();
        });
      break;
    case PetCrown::Flame:
      k.Tube({{{0, .4f, 0}, .17f}, {{0, .62f, -.05f}, .12f}, {{.04f, .86f, -.12f}, .02f}}, {0xFF6A1A, 0xFFE860, -1});
      k.Both([&] { k.Tube({{{.14f, .38f, -.02f}, .1f}, {{.2f, .56f, -.06f}, .06f}, {{.24f, .68f, -.1f}, .01f}}, {0xFF6A1A, 0xFFE860, -1}); });
      break;
    case PetCrown::Moon: {
      std::vector<Knot> arc;
      // A crescent lying on its back, horns up, with a star between them.
      for (int i = 0; i <= 8; i++) {
        // The angle runs from 100 to 260 degrees, so the middle knot, at 180, is the lowest point,
        // y .76. The radius swells from .015 at the horns to .095 there.
        float a = glm::radians(100.f + 160.f * i / 8);
        float r = .08f * std::sin(PI * i / 8) + .015f;
        arc.push_back({{.24f * std::sin(a), .98f + .22f * std::cos(a), -.08f}, r});
      }
      k.Tube(arc, {0xFFB81E, 0xFFF4A0, .9f});
      // The stem ends at y .78, inside the thick middle of the crescent, so the moon doesn't float
      // free of the head.
      k.Tube({{{0, .46f, -.06f}, .07f}, {{0, .78f, -.08f}, .04f}}, {0xFFB81E, 0xFFF4A0, .9f});
      k.Ball({0, 1.04f, -.08f}, .07f, Glow(0xFFF2A8));
      break;
    }
    case PetCrown::Crown:
      k.At({0, .44f, -.02f}, {-8, 0, 0}, 1, [&] {
        k.Lathe({}, {{.25f, 0}, {.27f, .13f}, {.23f, .13f}, {.21f, 0}}, palette::Gold, 14);
        // Ring turns the frame for each copy, so the point is drawn at the same front position
        // five times and the index isn't needed.
        k.Ring(5, [&](int) { k.Tube({{{0, .1f, .25f}, .05f}, {{0, .26f, .26f}, .015f}}, palette::Gold).Ball({0, .27f, .26f}, .04f, palette::Gold); });
        k.Ball({0, .07f, .27f}, {.06f, .07f, .035f}, {0x2CA8F0, 0xB0F0FF, 1});
      });
      break;
  }
}

void AddHead(Kit& k, const PetLook& p) {
  // One large blob for the skull, two for the cheeks and one for the muzzle, melted into a single
  // surface. The face, stripes and quills are placed against this surface, so changing a blob
  // shifts them too.
  Clay skull{{{{0, .04f, 0}, {.58f, .52f, .52f}},
              {{.3f, -.2f, .08f}, {.34f, .28f, .34f}},
              {{-.3f, -.2f, .08f}, {.34f, .28f, .34f}},
              {{0, -.21f, .3f}, {.38f, .25f, .33f}}}, .14f};
  // The belly colour goes where this value is below zero. At the middle of the face that means y
  // under -.3, and the edge rises towards the cheeks, to about -.2 at x .5. Behind z .25 the last
  // term grows and keeps the patch off the back of the head.
  k.Sculpt(skull, {p.skin, p.skin, .3f}).Stain(p.belly, [](vec3 q) { return q.y + .3f - .42f * q.x * q.x + std::max(.25f - q.z, 0.f); });
  AddSmile(k, skull, {0, -.29f, .68f}, .23f, true);
  k.Both([&] {
    AddEye(k, skull, {.58f, .25f, .76f}, .21f, p.iris);
    k.Decal(skull, skull.On({.12f, -.07f, .6f}), {0, 0, .03f, .022f}, 0, Glow(p.dark));
    k.Decal(skull, skull.On({.8f, -.2f, .58f}), {0, 0, .095f, .06f}, 0, Glow(0xFFA0A8));
    AddEars(k, p);
  });
  // Three stripes over the top of the head, the outer two starting further back than the middle
  // one.
  if (p.pattern == PetCoat::Stripes)
    for (int i = 0; i < 3; i++) k.Decal(skull, skull.On({.12f * (i - 1), 1, -.1f - .15f * std::abs(i - 1)}), {0, 0, .06f, .2f}, 0, {p.coat, p.coat, .2f});
  // Pets with quills get them in two places: fifteen here, which turn with the head, and twenty on
  // the body from AddBackLoad. Odd rows are shifted sideways by half a step, so quills don't line
  // up.
  if (p.back == PetBack::Quills)
    for (int row = 0; row < 3; row++)
      for (int i = -2; i <= 2; i++)
        k.At(skull.On({.36f * i + .18f * (row % 2), .9f - .35f * row, -1}), [&] {
          k.Tube({{{0, 0, -.06f}, .08f}, {{0, .05f, .22f}, .04f}, {{0, .1f, .4f}, .01f}}, {p.accent, p.accentTip, .2f});
        });
  AddCrown(k, p);
}

// Wings are drawn flat: x runs out from the shoulder, y up.
void AddWing(Kit& k, const PetLook& p) {
  Paint bone{p.dark, p.skin}, web{p.web, p.accentTip, .15f};
  // The wrist is shared by the bat wing's web and its bones, and by the row of feathers, so moving
  // it reshapes both kinds of wing.
  vec3 wrist(.55f, .8f, 0);
  switch (p.back) {
    case PetBack::Bat: {
      // These are the tips of the web. The bones to a and b end exactly on them, while c is only a
      // corner of the outline.
      vec2 a(1.5f, .85f), b(1.35f, .15f), c(.8f, -.2f);
      k.Puff({{0, 0}, {.25f, .4f}, wrist, wrist, {1.05f, 1}, a, a, {1.15f, .55f}, b, b, {.9f, .2f}, c, c, {.42f, .08f}, {0, -.2f}}, {.58f, .6f}, .035f, web);
      k.Tube({{{0, 0, 0}, .1f}, {{.3f, .34f, 0}, .08f}, {wrist, .08f}}, bone);
      k.Tube({{wrist, .075f}, {{1.05f, .97f, 0}, .055f}, {{a, 0}, .025f}}, {p.skin, p.skin});
      k.Tube({{wrist, .05f}, {{1.02f, .56f, 0}, .04f}, {{b, 0}, .02f}}, {p.skin, p.dark});
      break;
    }
    case PetBack::Feather:
      // Feathers start at the wrist and step back towards the shoulder, turning from -58 to -134
      // degrees and shrinking from 1.1 to .7. The small z step keeps overlapping feathers out of
      // the same plane.
      for (int i = 0; i < 5; i++)
        k.At(wrist * (1 - i * .18f) + vec3(0, 0, i * .012f), {0, 0, -58.f - i * 19}, 1.1f - i * .1f, [&] {
          k.Tube({{{0, 0, 0}, .07f}, {{0, .6f, 0}, .18f}, {{-.06f, 1, 0}, .07f}}, web, .3f);
        });
      k.Tube({{{0, 0, .05f}, .13f}, {{.28f, .42f, .05f}, .19f}, {{.58f, .8f, .05f}, .17f}, {{.95f, 1.05f, .03f}, .04f}}, web, .6f);
      break;
    case PetBack::Leaf:
      for (int i = 0; i < 2; i++)
        k.At({0, 0, i * .08f}, {0, 0, -42.f - i * 50}, 1 - i * .28f, [&] {
          k.Puff({{0, 0}, {-.55f, .6f}, {-.4f, 1.35f}, {0, 1.85f}, {0, 1.85f}, {.4f, 1.35f}, {.55f, .6f}}, {0, .7f}, .04f, web);
          k.Tube({{{0, 0, .02f}, .06f}, {{0, 1.55f, .03f}, .015f}}, p.dark);
        });
      break;
    case PetBack::Fairy:
      // A round upper wing and a small lower one, each rimmed.
      k.At({0, 0, 0}, {0, 0, -40}, 1, [&] {
        k.Puff({{0, 0}, {-.5f, .7f}, {-.35f, 1.3f}, {.1f, 1.5f}, {.5f, 1.2f}, {.45f, .5f}}, {0, .8f}, .035f, {p.web, p.accentTip, .6f});
      });
      k.At({0, 0, .04f}, {0, 0, -125}, .6f, [&] {
        k.Puff({{0, 0}, {-.4f, .7f}, {0, 1.2f}, {.4f, .7f}}, {0, .6f}, .035f, {p.accent, p.accentTip, .6f});
      });
      break;
    case PetBack::Fins:
      k.At({0, 0, 0}, {0, 0, -30}, .7f, [&] {
        k.Puff({{0, 0}, {.2f, 1}, {.6f, 1.2f}, {.8f, .8f}, {1.2f, .7f}, {.9f, .25f}, {.6f, -.1f}}, {.35f, .35f}, .05f, {p.accent, p.accentTip, .2f});
      });
      break;
    default: break;
  }
}

void AddTail(Kit& k, const PetLook& p) {
  Paint hide{p.dark, p.skin}, trim{p.accent, p.accentTip};
  // A stub is one ball and needs no spine, so it leaves before the tail is laid out. Under a shell
  // it takes the hide colours, otherwise the belly's.
  if (p.tail == PetTail::Stub) {
    k.Ball({0, .02f, -.1f}, .17f, p.back == PetBack::Shell ? hide : Paint{p.belly, Lighter(p.belly, .5f)});
    return;
  }
  bool whip = p.tail == PetTail::Whip;
  float r = whip ? .6f : 1;
  // The spine swings out to the side and back, then curls up. r thins these five knots for the
  // whip, which then gets two more to carry its tip higher.
  std::vector<Knot> tail{{{0, .05f, 0}, .24f * r}, {{.3f, -.05f, -.32f}, .18f * r}, {{.72f, -.08f, -.2f}, .13f * r},
                         {{.98f, .04f, .12f}, .09f * r}, {{1.05f, .28f, .24f}, .055f * r}};
  if (whip) tail.insert(tail.end(), {{{.92f, .62f, .24f}, .05f}, {{.78f, .95f, .2f}, .045f}});
  k.Tube(tail, hide);
  // The tip hangs on whichever knot is last, so the whip's extra knots have to be in the list by
  // now.
  k.At(tail.back().p, {-10, 0, -10}, .7f, [&] {
    switch (p.tail) {
      case PetTail::Spade:
        k.Puff({{0, .05f}, {-.25f, -.14f}, {-.48f, .12f}, {-.2f, .42f}, {0, .7f}, {0, .7f}, {.2f, .42f}, {.48f, .12f}, {.25f, -.14f}}, {0, .22f}, .11f, {p.accentTip, p.accent});
        break;
      case PetTail::Fluff: k.Ball({0, .22f, 0}, {.3f, .38f, .3f}, {p.accent, p.accentTip, .1f}); break;
      case PetTail::Fluke:
        for (float a : {-48, 48})
          k.At({}, {0, 0, a}, 1, [&] { k.Tube({{{0, 0, 0}, .06f}, {{0, .3f, 0}, .18f}, {{0, .55f, 0}, .03f}}, trim, .4f); });
        break;
      case PetTail::Flame:
        k.Tube({{{0, 0, 0}, .2f}, {{0, .3f, 0}, .16f}, {{.05f, .7f, 0}, .02f}}, {0xFF6A1A, 0xFFE860, -1});
        break;
      case PetTail::Leaf:
        k.Puff({{0, 0}, {-.3f, .3f}, {0, .8f}, {0, .8f}, {.3f, .3f}}, {0, .3f}, .05f, {0x4CB838, 0xC8F060, .2f});
        break;
      case PetTail::Star: {
        std::vector<vec2> star;
        for (int i = 0; i < 10; i++) {
          // Ten points, 36 degrees apart, alternate between radius .45 and .2, which makes a
          // five-pointed star with one tip straight up. The outer points are doubled below.
          float a = glm::radians(36.f * i), len = i % 2 ? .2f : .45f;
          star.push_back({len * std::sin(a), .35f + len * std::cos(a)});
          if (i % 2 == 0) star.push_back(star.back());
        }
        k.Puff(star, {0, .35f}, .1f, {0xFFB81E, 0xFFF4A0, .9f});
        break;
      }
      case PetTail::Whip: k.Ball({0, .12f, 0}, {.16f, .24f, .16f}, trim); break;
      case PetTail::Stub: break;
    }
  });
}

// Things carried on the back in place of wings.
void AddBackLoad(Kit& k, const PetLook& p, const Clay& body) {
  switch (p.back) {
    case PetBack::Pack:
      // Depths are multiplied by plump so the pack stays on the back of a wider body: at 1.25 the
      // bag's centre moves from -.52 to -.65.
      k.Box({0, .18f, -.52f * p.plump}, {.4f, .4f, .2f}, .12f, {p.accent, p.accentTip, .1f});
      k.Box({0, .5f, -.48f * p.plump}, {.38f, .12f, .24f}, .08f, {Lighter(p.accent, .15f), Lighter(p.accentTip, .25f), .1f});
      k.Ball({0, .34f, -.72f * p.plump}, {.08f, .08f, .03f}, palette::Gold);
      k.Ball({.2f, .66f, -.46f * p.plump}, .15f, {0xD80C70, 0xFF5CA8, .5f});  // a fruit peeping out
      k.Both([&] { k.Tube({{{.26f, .42f, -.3f}, .045f}, {{.3f, .5f, .05f}, .05f}, {{.3f, .2f, .3f}, .04f}}, {p.accent, p.accentTip, .1f}); });
      break;
    case PetBack::Shell:
      // The tilt swings the shell's axis from straight up to nearly straight back, so what is
      // drawn upwards in here points away from the pet's back.
      k.At({0, .24f, -.2f}, {-72, 0, 0}, 1.12f, [&] {
        // Only the three outer radii follow plump. A wider pet gets a wider rim, while the top of
        // the dome keeps its size.
        k.Lathe({}, {{.55f * p.plump, -.02f}, {.56f * p.plump, .1f}, {.46f * p.plump, .28f}, {.26f, .4f}, {0, .43f}},
                {p.accent, p.accentTip, .5f}, 14);
        k.Ball({0, .36f, 0}, {.2f, .08f, .2f}, {Lighter(p.accent, .2f), Lighter(p.accentTip, .4f), .4f});
        k.Ring(6, [&](int) { k.Ball({0, .24f, .36f}, {.13f, .06f, .1f}, {Lighter(p.accent, .2f), Lighter(p.accentTip, .4f), .4f}); });
        k.Hoop({0, .02f, 0}, .56f * p.plump, .05f, {Lighter(p.dark, .1f), p.belly});
      });
      break;
    case PetBack::Quills:
      for (int row = 0; row < 4; row++)
        for (int i = -2; i <= 2; i++) {
          // Rows go down the back at .85, .45, .05 and -.35, and odd rows are shifted by .12 so
          // their quills fall beside those above.
          vec3 dir(.32f * i + .12f * (row % 2), .85f - .4f * row, -1);
          k.At(body.On(dir, 1), [&] {
            k.Tube({{{0, 0, -.06f}, .075f}, {{0, .04f, .2f}, .04f}, {{0, .08f, .36f}, .01f}}, {p.accent, p.accentTip, .2f});
          });
        }
      break;
    default: break;
  }
}

void AddCoat(Kit& k, const PetLook& p, const Clay& body) {
  switch (p.pattern) {
    case PetCoat::Plain: break;
    case PetCoat::Spots:
      // These directions point to the back or the sides, which leaves the pale belly at the front
      // unmarked. The star coat below keeps to the same rule.
      for (vec3 dir : {vec3(.7f, .5f, -.5f), vec3(.9f, -.1f, -.2f), vec3(.4f, .1f, -.9f), vec3(.6f, -.45f, -.6f), vec3(0, .6f, -1)})
        k.Both([&] { k.Decal(body, body.On(dir, .1f + .04f * std::abs(dir.y)), {0, 0, 1, 1}, 1, {p.coat, p.coat, .2f}); });
      break;
    case PetCoat::Stripes:
      for (int i = 0; i < 3; i++)
        k.Both([&] { k.Decal(body, body.On({.55f, .5f - .4f * i, -.8f}, .3f) * Place({}, {0, 0, -20}), {0, 0, .25f, .9f}, 1, {p.coat, p.coat, .2f}); });
      break;
    case PetCoat::Stars:
      for (vec3 dir : {vec3(.6f, .4f, -.7f), vec3(.9f, -.2f, -.3f), vec3(.3f, -.3f, -1), vec3(0, .7f, -1)})
        k.Both([&] { k.Decal(body, body.On(dir, .06f), {0, 0, 1, 1}, 1, Glow(p.coat)); });
      break;
  }
}

}  // namespace

// Ids count from 1 and wrap round, so any ordinary id finds a look. With fourteen looks, 1 gives
// the first, 15 the first again and 0 the last. The second addition is needed because % keeps the
// sign of a negative number in C++.
const PetLook& PetLookOf(int petId) { return LOOKS[((petId - 1) % PET_LOOKS + PET_LOOKS) % PET_LOOKS]; }

// The body is built in place and the head, wings, arms, legs and tail go on joints, so they can
// move on their own. plump widens the body in x and z but not in height, and the joints of the
// limbs move out with it: at 1.4 the arm's pivot goes from x .4 to .56.
Model BuildPet(const PetLook& p, float detail) {
  Kit k(detail);
  Paint hide{p.dark, p.skin}, trim{p.accent, p.accentTip};
  float w = p.plump;
  k.At(Place(BODY_AT), [&] {
    Clay body{{{{0, -.08f, 0}, {.5f * w, .48f, .45f * w}}, {{0, .3f, .03f}, {.36f * w, .34f, .33f * w}}}, .15f};
    // The belly colour shows where this is below zero. Above y .5 it is 1, which keeps the top in
    // hide colours; lower down it turns negative within about 52 degrees of straight ahead. The
    // tiny offset keeps normalize from getting a zero vector on the body's axis.
    k.Sculpt(body, hide).Stain(p.belly, [](vec3 q) { return q.y > .5f ? 1.f : .62f - glm::normalize(vec2(q.x, q.z + 1e-4f)).y; }, 3.6f);
    AddCoat(k, p, body);
    if (p.spikes)
      for (float y : {.5f, .15f, -.2f}) k.At(body.On({0, y, -1}), [&] { k.Tube({{{0, 0, -.05f}, .11f}, {{0, .06f, .16f}, .02f}}, trim); });
    AddBackLoad(k, p, body);
  });
  k.OnJoint(Head, HEAD_PIVOT, [&] { k.At(HEAD_AT, {}, HEAD_SIZE, [&] { AddHead(k, p); }); });
  // Only the left limbs are written out; Both supplies the right ones.
  k.Both([&] {
    // These four kinds have no wing to draw: AddBackLoad handles three of them and None has
    // nothing. A new kind that isn't a wing must be added here, or it gets an empty wing joint.
    if (p.back != PetBack::None && p.back != PetBack::Pack && p.back != PetBack::Shell && p.back != PetBack::Quills)
      k.OnJoint(WingL, {.28f * w, 1, -.28f * w}, [&] { k.At({}, {-16, 10, -8}, .62f, [&] { AddWing(k, p); }); });
    k.OnJoint(ArmL, {.4f * w, .86f, .2f * w}, [&] {
      k.Tube({{{0, 0, 0}, .12f}, {{.08f, -.14f, .14f}, .1f}, {{.03f, -.15f, .29f}, .105f}}, {p.skin, p.skin});
    });
    k.OnJoint(LegL, {.28f * w, .36f, .05f}, [&] {
      // The pivot is at hip height, .36, and this step goes back down by as much. The foot can
      // then be shaped from the ground up while the leg still swings from the hip.
      k.At({0, -.36f, 0}, {0, 20, 0}, .82f, [&] {
        k.Ball({.02f, .34f, .04f}, {.26f, .3f, .32f}, hide).Ball({.02f, .11f, .28f}, {.2f, .12f, .25f}, hide);
        for (float x : {-.08f, .02f, .12f}) k.Tube({{{x, .1f, .46f}, .055f}, {{x, .05f, .57f}, .02f}}, palette::Ivory);
      });
    });
  });
  // The pivot moves back in line with plump, but the tail's size grows only with its square root:
  // at 1.4 it is about .95 instead of 1.12.
  k.OnJoint(Tail, {0, .4f, -.34f * w}, [&] { k.At({}, {}, .8f * std::sqrt(w), [&] { AddTail(k, p); }); });
  return k.Done();
}

// The egg borrows the pet's colours and pattern, so it hints at what is inside. It has no joints
// and is a single still shape.
Model BuildPetEgg(const PetLook& p, float detail) {
  Kit k(detail);
  k.At(Place({0, .62f, 0}), [&] {
    // A wide low blob and a narrow tall one make the egg. With the .62 lift its bottom touches y 0
    // and its top reaches about 1.3. BuildMysteryEgg repeats these numbers, so change both to keep
    // the outlines alike.
    Clay egg{{{{0, -.12f, 0}, {.5f, .5f, .5f}}, {{0, .16f, 0}, {.39f, .52f, .39f}}}, .25f};
    k.Sculpt(egg, {Lighter(p.skin, .1f), Lighter(p.skin, .55f), .45f});
    Paint mark{p.accent, p.accent, .35f}, dot{p.coat, p.coat, .35f};
    switch (p.egg) {
      case EggPattern::Spots: {
        const vec4 spots[] = {{.6f, .3f, .8f, .15f}, {-.7f, .1f, .7f, .13f}, {.1f, .7f, .7f, .1f}, {-.3f, -.3f, .9f, .12f},
                              {.8f, -.4f, .3f, .1f}, {-.6f, .6f, -.3f, .1f}, {.2f, -.1f, -.9f, .14f}, {.7f, .5f, -.5f, .09f},
                              {-.9f, -.3f, -.3f, .12f}};
        int i = 0;
        // The first three numbers of a spot are its direction and the fourth its size. Each third
        // spot takes the coat colour, the others the accent.
        for (vec4 s : spots) k.Decal(egg, egg.On(vec3(s), s.w), {0, 0, 1, 1}, 0, i++ % 3 == 2 ? dot : mark);
        break;
      }
      case EggPattern::Band:
        // Ten patches at 36 degree steps circle the middle to read as one band. The dots
        // alternate, above the band for odd steps and below it for even ones.
        for (int i = 0; i < 10; i++) {
          float a = glm::radians(36.f * i);
          vec3 dir(std::sin(a), 0, std::cos(a));
          k.Decal(egg, egg.On(dir, .2f), {0, 0, 1, .55f}, 0, mark);
          k.Decal(egg, egg.On(dir + vec3(0, i % 2 ? .55f : -.5f, 0), .06f), {0, 0, 1, 1}, 1, dot);
        }
        break;
      case EggPattern::Stripes:
        for (int i = 0; i < 6; i++) {
          float a = glm::radians(60.f * i + 20);
          // The stripes stand 60 degrees apart, slant by 12 and alternate between coat and accent
          // colour.
          vec3 dir(std::sin(a), .15f, std::cos(a));
          k.Decal(egg, egg.On(dir, .5f) * Place({}, {0, 0, 12}), {0, 0, .16f, .85f}, 0, i % 2 ? mark : dot);
        }
        break;
    }
    // The white gleam is put on after the pattern, whichever was chosen, so it lies over the
    // marks.
    k.Decal(egg, egg.On({-.45f, .6f, .65f}, .1f), {0, 0, .7f, 1.2f}, 2, Glow(0xFFFFFF));
  });
  return k.Done();
}

// Takes no look, so nothing about it gives away the pet: grey shell, pale spots and the usual egg
// shape.
Model BuildMysteryEgg(float detail) {
  Kit k(detail);
  k.At(Place({0, .62f, 0}), [&] {
    Clay egg{{{{0, -.12f, 0}, {.5f, .5f, .5f}}, {{0, .16f, 0}, {.39f, .52f, .39f}}}, .25f};
    k.Sculpt(egg, {0x8C92AE, 0xD0D4E0, .3f});
    // The directions are the first five of the spotted egg's, and they all face forwards, so the
    // back stays plain.
    for (vec3 dir : {vec3(.6f, .3f, .8f), vec3(-.7f, .1f, .7f), vec3(.1f, .7f, .7f), vec3(-.3f, -.3f, .9f), vec3(.8f, -.4f, .3f)})
      k.Decal(egg, egg.On(dir, .12f), {0, 0, 1, 1}, 0, {0xE8ECF6, 0xE8ECF6, .2f});
  });
  return k.Done();
}

}  // namespace content
