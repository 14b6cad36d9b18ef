// People share one body; the hat and what they hold are theirs.
#include "content/models/recipe_names.h"
#include "content/models/cast.h"
#include "content/models/face.h"
#include "content/models/palette.h"
#include "engine/mesh/place.h"

namespace content {


namespace {

// The shared body of people; `wear` dresses the head, whose centre is the origin; `hold` fills the right hand.
void AddPerson(Kit& k, Paint tunic, float girth, Kit::Fn wear, Kit::Fn hold) {
  k.Tube({{{0, .52f, 0}, girth}, {{0, .8f, 0}, girth * .82f}}, tunic);
  // Belt, buckle and shoulders are measured from girth, so a stouter body pushes them outwards: a
  // girth of .44 puts the buckle at z = .47 and the shoulders .352 from the middle.
  k.Hoop({0, .5f, 0}, girth - .02f, .06f, palette::Leather).Box({0, .5f, girth + .03f}, {.09f, .08f, .03f}, .025f, palette::Gold);
  k.Both([&] {
    k.OnJoint(LegL, {.16f, .4f, 0}, [&] {
      k.Tube({{{0, 0, 0}, .11f}, {{0, -.26f, 0}, .11f}}, 0x4A3C6C).Ball({0, -.31f, .06f}, {.14f, .11f, .2f}, palette::Leather);
    });
    k.OnJoint(ArmL, {girth * .8f, .86f, 0}, [&] { k.Tube({{{0, 0, 0}, .11f}, {{.18f, -.16f, .06f}, .1f}}, tunic).Ball({.25f, -.23f, .1f}, .12f, palette::Skin); });
  });
  // What is held is drawn outside Both so that it appears in one hand. Its place is the left
  // palm's (.25, -.23, .1) with x negated; move the palm and this must move too.
  k.OnJoint(ArmR, {-girth * .8f, .86f, 0}, [&] { k.At(Place({-.25f, -.23f, .1f}), hold); });
  k.OnJoint(Head, {0, 1, 0}, [&] {
    k.At(Place({0, .38f, .03f}), [&] {
      // The second, lower blob widens the cheeks and jaw. Eyes, blushes and smile are placed by
      // direction on this clay, so they follow if its shape changes.
      Clay face{{{{0, 0, 0}, {.47f, .44f, .43f}}, {{0, -.15f, .05f}, {.46f, .27f, .37f}}}, .08f};
      k.Sculpt(face, palette::Skin);
      k.Both([&] {
        AddBeadEye(k, face, {.42f, -.04f, .9f}, .1f);
        k.Decal(face, face.On({.64f, -.36f, .72f}), {0, 0, .08f, .05f}, 0, Glow(0xFF9490));
        k.Ball({.48f, -.08f, 0}, .085f, palette::Skin);
      });
      k.Ball({0, -.1f, .44f}, {.055f, .042f, .045f}, {0xFFA890, 0xFFC0A4});
      AddSmile(k, face, {0, -.54f, .9f}, .12f, false);
      // Runs inside the head joint and the shift to the head's centre, so hats, hair and beards
      // move with the head and can be written about the origin.
      wear();
    });
  });
}

}  // namespace

// The player's horned helmet, about the centre of the head; a hat skin takes its place.
void AddPlayerHelmet(Kit& k) {
  k.At({0, .17f, -.03f}, {-14, 0, 0}, 1, [&] {
    // The stain's boundary lies at x = -.065 and .065, which marks out a band .13 wide over the
    // crown from front to back.
    k.Lathe({}, {{.48f, 0}, {.46f, .14f}, {.37f, .3f}, {.2f, .41f}, {0, .44f}}, palette::Steel).Stain(0xFFC832, [](vec3 p) { return std::abs(p.x) - .065f; });
    k.Hoop({0, .02f, 0}, .47f, .068f, palette::Gold).Ball({0, .45f, 0}, .07f, palette::Gold);
    k.Both([&] { k.Tube({{{.4f, .17f, 0}, .125f}, {{.64f, .26f, 0}, .11f}, {{.74f, .47f, 0}, .07f}, {{.68f, .66f, 0}, .02f}}, palette::Ivory); });
  });
}

Model BuildPlayer(float detail) { return BuildPlayer(detail, true); }

Model BuildPlayer(float detail, bool holdsAxe) { return BuildPlayer(detail, holdsAxe, true); }

// The shorter overloads fill in true for the flags they lack and end up here, so
// BuildPlayer(detail) gives both axe and helmet.
Model BuildPlayer(float detail, bool holdsAxe, bool wearsHelmet) {
  Kit k(detail);
  AddPerson(k, {0x1C62D8, 0x38A0FF}, .33f, [&] {
    // The hair below is drawn with or without the helmet, so a bare head is not bald.
    if (wearsHelmet) AddPlayerHelmet(k);
    k.Ball({0, -.05f, -.14f}, {.48f, .38f, .38f}, palette::Ginger);
    // The tips fan out unevenly: roots at x = -.2, 0 and .2 end at -.22, .04 and .3, with the
    // outer two set back to z = .37 to follow the round brow.
    for (float x : {-.2f, 0.f, .2f}) k.Tube({{{x, .25f, .35f}, .1f}, {{x * 1.3f + .04f, .13f, .43f - std::abs(x) * .3f}, .03f}}, palette::Ginger);
    k.Both([&] {
      k.Ball({.44f, -.22f, .08f}, .115f, palette::Ginger).Ball({.48f, -.38f, .13f}, .095f, palette::Ginger).Ball({.5f, -.5f, .16f}, .06f, palette::Gold);
    });
  }, [&] {
    // Leaves the hand empty; the palm itself comes from AddPerson.
    if (!holdsAxe) return;
    k.At({}, {-14, 14, 30}, 1.15f, [&] {
      k.Tube({{{0, -.25f, 0}, .045f}, {{0, .88f, 0}, .045f}}, palette::Wood).Ball({0, -.27f, 0}, .07f, palette::Gold).Box({0, .64f, 0}, {.09f, .12f, .07f}, .03f, palette::Gold);
      // The stain's boundary is a circle of .46 about a point on the handle. The blade's foremost
      // points, at x = -.6, lie about .62 from it and the inner ones well within, so the cutting
      // edge is set apart from the rest.
      k.Puff({{0, .72f}, {-.2f, .72f}, {-.38f, .98f}, {-.38f, .98f}, {-.6f, .78f}, {-.6f, .48f}, {-.38f, .28f}, {-.38f, .28f}, {-.2f, .55f}, {0, .55f}}, {-.3f, .63f}, .06f, {0xFFB81C, 0xFFD232, 1})
          .Stain(0xFFF6C0, [](vec3 p) { return .46f - glm::distance(vec2(p), vec2(0, .63f)); });
    });
  });
  // The collar and the wooden frame are drawn outside the joints, as the trunk is, so they stay
  // put when the head or arms turn.
  k.Ring(8, [&](int) { k.Ball({0, .95f, .25f}, {.14f, .1f, .13f}, 0xFFF6E4); });
  k.Box({0, .52f, -.72f}, {.4f, .04f, .4f}, .03f, palette::Wood);
  k.Both([&] { k.Tube({{{.24f, .45f, -.36f}, .045f}, {{.24f, 1.1f, -.4f}, .045f}}, palette::Wood); });
  return k.Done();
}

Model BuildMerchant(float detail) {
  Kit k(detail);
  Paint white{0xD8DCF0, 0xFFFFFF}, plum{0x7430B8, 0xB060F0};
  AddPerson(k, plum, .44f, [&] {
    k.At({0, .24f, -.04f}, {-12, 0, 0}, 1, [&] {
      // The outline starts on the axis, runs out under the brim to .74, returns to the crown at
      // .42 and ends on the axis again, so the hat is closed above and below.
      k.Lathe({}, {{0, 0}, {.68f, -.02f}, {.74f, .08f}, {.66f, .07f}, {.42f, .08f}, {.4f, .36f}, {.28f, .5f}, {0, .53f}}, {0x0E8C94, 0x28C8C0}).Hoop({0, .15f, 0}, .41f, .06f, palette::Gold);
      k.Tube({{{.33f, .2f, .2f}, .03f}, {{.5f, .55f, .1f}, .13f}, {{.78f, .74f, 0}, .03f}}, {0xF0405C, 0xFFA070}, .4f);
    });
    k.Tube({{{0, -.33f, .22f}, .27f}, {{0, -.52f, .36f}, .2f}, {{0, -.72f, .46f}, .04f}}, white);
    k.Both([&] {
      k.Tube({{{.05f, -.19f, .46f}, .06f}, {{.2f, -.23f, .45f}, .08f}, {{.38f, -.15f, .39f}, .02f}}, white);
      k.Tube({{{.1f, .13f, .41f}, .035f}, {{.28f, .11f, .35f}, .045f}}, white);
    });
  }, [&] {
    // The gold disc is made lying flat, .08 thick, then turned 80 degrees about x so that it
    // stands nearly upright in the hand.
    k.At({-.08f, .26f, .08f}, {80, -15, 0}, 1, [&] { k.Lathe({}, {{0, -.04f}, {.22f, -.04f}, {.22f, .04f}, {0, .04f}}, palette::Gold).Hoop({0, .03f, 0}, .21f, .04f, palette::Gold); });
  });
  k.Box({0, .95f, -.62f}, {.55f, .52f, .3f}, .2f, palette::Plank).Tube({{{-.55f, 1.55f, -.66f}, .18f}, {{.55f, 1.55f, -.66f}, .18f}}, 0xF05454);
  return k.Done();
}

}  // namespace content
