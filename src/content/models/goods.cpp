/*
 * Builds the goods from the kit's shapes. AddGood draws one good into a kit the caller owns;
 * BuildGood wraps that into a finished model, and BuildCoarseGood falls back on it for goods that
 * have no hand-simplified form. The coarse fish repeat the close ones' placing and paints, so a
 * change to one needs the same change in the other.
 */
#include "content/models/recipe_names.h"
#include "content/models/goods.h"

#include "content/models/cast.h"
#include "content/models/face.h"
#include "content/models/palette.h"
#include "engine/mesh/place.h"

namespace content {


namespace {

constexpr float GOOD_OCCLUSION = .6f;  // goods are small and stacked: full occlusion muddies them
void AddFish(Kit& k, Paint scales, Paint fin, int belly) {
  k.Ball({.08f, 0, 0}, {.44f, .3f, .19f}, scales).Stain(belly, [](vec3 p) { return p.y + .07f; });
  k.Puff({{-.25f, 0}, {-.55f, .34f}, {-.68f, .26f}, {-.52f, 0}, {-.68f, -.26f}, {-.55f, -.34f}}, {-.44f, 0}, .06f, fin);
  k.Puff({{.28f, .2f}, {.02f, .52f}, {-.22f, .36f}, {-.16f, .14f}}, {0, .28f}, .04f, fin);
  for (float z : {-1, 1}) {
    k.Ball({.3f, .06f, .14f * z}, {.095f, .095f, .05f}, Glow(0xFFFFFF)).Ball({.315f, .06f, .175f * z}, {.055f, .06f, .028f}, Glow(0x1E1030));
    k.Tube({{{.1f, -.05f, .17f * z}, .03f}, {{-.05f, -.1f, .21f * z}, .06f}}, fin);
  }
}

}  // namespace

void AddGood(Kit& k, Good g) {
  switch (g) {
    case Good::Fruit:
      k.Ball({}, {.38f, .43f, .38f}, {0xD80C70, 0xFF5CA8, .6f});
      k.Ring(8, [&](int i) {
        // Odd turns of the ring start low and even ones high, which gives two staggered rows of
        // leaves. The stain's boundary is measured from the root, .13 above it, so it sits at the
        // same place on the leaves of both rows.
        vec3 root = i % 2 ? vec3(0, -.08f, .31f) : vec3(0, .2f, .25f);
        k.Tube({{root, .15f}, {root + vec3(0, .27f, i % 2 ? .16f : .13f), .03f}}, {0xFF3C94, 0xFF8CC0}, .5f).Stain(0xB4F04C, [&](vec3 p) { return root.y + .13f - p.y; });
      });
      k.Ring(3, [&](int) { k.Tube({{{0, .4f, .04f}, .1f}, {{0, .64f, .14f}, .03f}}, {0x4CC040, 0xB4F04C}); });
      break;
    // The coarse piglet uses the same drop of .46 and scale of .75; keep them equal, or the pig
    // jumps when one form replaces the other.
    case Good::Piglet: k.At({0, -.46f, 0}, {}, .75f, [&] { AddPig(k); }); break;
    case Good::Roast:
      k.Tube({{{-.2f, 0, 0}, .33f}, {{.02f, 0, 0}, .28f}, {{.24f, 0, 0}, .13f}}, {0xC8541C, 0xF08C30, .9f});
      k.Tube({{{-.34f, .2f, .17f}, .03f}, {{-.2f, .235f, .19f}, .045f}, {{-.04f, .2f, .17f}, .025f}}, Glow(0xFFD898));
      k.Tube({{{.25f, 0, 0}, .07f}, {{.58f, 0, 0}, .06f}}, palette::Ivory).Ball({.62f, .07f, 0}, .095f, palette::Ivory).Ball({.62f, -.07f, 0}, .095f, palette::Ivory);
      break;
    case Good::Fish: AddFish(k, {0x1C84F0, 0x3CB4FF, .8f}, {0xFF8A28, 0xFFC840}, 0xE8FAFF); break;
    case Good::FrozenFish:
      k.Box({0, 0, -.06f}, {.52f, .38f, .24f}, .07f, {0x6CCCF8, 0xD4F8FF, 1}).Facet();
      k.At({.05f, -.04f, .14f}, {}, .72f, [&] { AddFish(k, {0x4C9CE8, 0x64B8F8, 1}, {0x58A8F0, 0x88D0FF}, 0xD8F4FF); });
      k.Box({0, .36f, -.06f}, {.55f, .07f, .27f}, .065f, {0xE8F8FF, 0xFFFFFF});
      // The drips end at uneven heights because the lower end depends on x: about .14 at x = -.42,
      // .16 at -.28 and .26 at .38.
      for (float x : {-.42f, -.28f, .38f}) k.Tube({{{x, .33f, .18f}, .06f}, {{x, .2f + x * .15f, .2f}, .02f}}, {0xFFFFFF, 0xE0F6FF});
      break;
    case Good::Essence:
      k.Ball({0, -.1f, 0}, .38f, {0xB8D8FF, 0xE8F4FF, 1}).Stain(0xB43CFF, [](vec3 p) { return p.y - .06f; });
      k.Tube({{{0, .2f, 0}, .13f}, {{0, .36f, 0}, .12f}}, {0xD8ECFF, 0xE8F4FF, 1}).Hoop({0, .37f, 0}, .14f, .05f, palette::Gold).Box({0, .48f, 0}, {.1f, .1f, .1f}, .05f, palette::Plank);
      k.At({0, -.12f, .37f}, {}, .2f, [&] { k.Puff({{0, 1.4f}, {.1f, .1f}, {1.2f, 0}, {.1f, -.1f}, {0, -1.4f}, {-.1f, -.1f}, {-1.2f, 0}, {-.1f, .1f}}, {}, .15f, Glow(0xFFF4B0)); });
      break;
    case Good::Egg:
      AddEgg(k, {0xFFD890, 0xFFFCEC, .6f}, {0x22B8B0, 0x3CD4C4, -1});
      break;
    case Good::Gem:
      k.Lathe({}, {{0, -.45f}, {.52f, .12f}, {.32f, .38f}, {0, .38f}}, {0x00A070, 0x40F098, 1}, 7).Facet();
      // The bright table has the same seven sides as the stone, so their corners line up, and its
      // top lies at .39, just above the stone's .38, so the two faces do not coincide.
      k.Lathe({}, {{.3f, .38f}, {.29f, .39f}, {0, .39f}}, Glow(0xB8FFDC), 7).Ball({-.17f, .24f, .38f}, {.06f, .06f, .03f}, Glow(0xFFFFFF));
      break;
  }
}
namespace {
// One clay serves for the shell and for placing its spots. AddEggCracks holds the outline as plain
// numbers instead, so reshaping the egg means changing those too.
const Clay EGG{{{{0, -.1f, 0}, {.39f, .39f, .39f}}, {{0, .14f, 0}, {.29f, .38f, .29f}}}, .16f};
}  // namespace

void AddEgg(Kit& k, Paint shell, Paint spots) {
  k.Sculpt(EGG, shell);
  // A turn of 137.5 degrees, the golden angle, keeps the spots from lining up in columns while the
  // height passed to Around falls from 1.1 to -.7. Sizes cycle through .08, .105 and .13.
  for (int i = 0; i < 11; i++)
    k.Decal(EGG, EGG.On(Around(i * 137.5f, .8f, 1.1f - i * .18f), .08f + i % 3 * .025f), {0, 0, 1, 1}, 0, spots);
}

// Three zigzags round the waist, just proud of the shell, and a shorter one over the top.
void AddEggCracks(Kit& k) {
  Paint dark = Glow(0x5C3418);
  for (int side = 0; side < 3; side++) {
    float a = glm::radians(side * 120.f - 30);
    // The three sides lie at -30, 90 and 210 degrees. Here out points away from the axis and
    // across runs at right angles to it, along the shell.
    vec3 out(std::sin(a), 0, -std::cos(a)), across(std::cos(a), 0, std::sin(a));
    std::vector<Knot> path;
    for (int i = 0; i < 6; i++) {
      float y = -.12f + .07f * float(i) + (i % 2) * .05f;
      // Up to y = .14 the crack keeps a radius of .4, just outside the clay's .39; above that it
      // leans in with the narrowing top. The last knot has y = .28 and so r = .274.
      float r = y < .14f ? .4f : .4f - (y - .14f) * .9f;
      path.push_back({out * r + across * (.07f * float(i - 3) + (i % 2) * .03f) + vec3(0, y, 0), .018f});
    }
    k.Tube(path, dark);
  }
}

Model BuildGood(Good g, float detail) {
  Kit k(detail);
  AddGood(k, g);
  return k.Done(GOOD_OCCLUSION);
}

// Most goods are their close recipe at the fewest sides the kit makes. Those with many small parts (legs, fins,
// frost) are simplified by hand to keep their silhouette. Occlusion is not worth baking at this size.
Model BuildCoarseGood(Good g) {
  constexpr float COARSE_DETAIL = .05f;
  Kit k(COARSE_DETAIL);
  const Paint pink{0xFF94AC, 0xFFCCD2}, rose{0xFA6C94, 0xFF9CB4}, scales{0x1C84F0, 0x3CB4FF, .8f}, fin{0xFF8A28, 0xFFC840};
  // Keeps the body and back fin of AddFish, cuts the tail from six points to four, and leaves out
  // the belly stain, eyes and side fins.
  auto fish = [&](Paint body, Paint tail) {
    k.Ball({.08f, 0, 0}, {.44f, .3f, .19f}, body);
    k.Puff({{-.25f, 0}, {-.62f, .32f}, {-.52f, 0}, {-.62f, -.32f}}, {-.44f, 0}, .06f, tail);
    k.Puff({{.28f, .2f}, {.02f, .52f}, {-.22f, .36f}, {-.16f, .14f}}, {0, .28f}, .04f, tail);
  };
  switch (g) {
    case Good::Piglet:
      k.At({0, -.46f, 0}, {}, .75f, [&] {
        k.Ball({0, .6f, 0}, {.5f, .46f, .62f}, pink).Ball({0, .6f, .67f}, {.21f, .155f, .12f}, rose);
        k.Both([&] {
          k.Tube({{{.25f, .98f, .27f}, .12f}, {{.5f, 1.15f, .5f}, .03f}}, rose, .5f);
          for (float z : {-.38f, .26f}) k.Tube({{{.27f, .35f, z}, .14f}, {{.28f, .1f, z}, .1f}}, {0xFFA0B4, 0xE0608C});
        });
        k.Tube({{{0, .75f, -.68f}, .045f}, {{.06f, .85f, -.86f}, .04f}, {{-.04f, .94f, -.96f}, .02f}}, rose);
      });
      break;
    case Good::Fish: fish(scales, fin); break;
    case Good::FrozenFish:
      k.Box({0, 0, -.06f}, {.52f, .38f, .24f}, .07f, {0x6CCCF8, 0xD4F8FF, 1}).Facet();
      k.At({.05f, -.04f, .14f}, {}, .72f, [&] { fish({0x4C9CE8, 0x64B8F8, 1}, {0x58A8F0, 0x88D0FF}); });
      k.Box({0, .36f, -.06f}, {.55f, .07f, .27f}, .065f, {0xE8F8FF, 0xFFFFFF});
      break;
    default: AddGood(k, g);
  }
  return k.Done(0);
}

}  // namespace content
