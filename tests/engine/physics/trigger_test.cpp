// Zones: who hears an enter and an exit, and when.
#include "physics_fixture.h"

namespace engine::testing {
namespace {

constexpr glm::vec3 EAST{1, 0, 0};
constexpr float WALK_SPEED = 5;

TEST_F(PhysicsTest, BothSidesHearABodyCrossAZone) {
  Zone("zone", {5, 1, 0});
  // No ground is made here, so gravity is off to keep the walker level with the zone.
  Object& walker = Walker({0, 0, 0}, {.mass = WALKER_MASS, .useGravity = false});
  Body(walker).SetVelocity(EAST * WALK_SPEED);
  Run(3);
  // The walker covers 15 units, well past the zone's far side at 6. Comparing the whole log also
  // shows that a trigger makes no solid contact, and the zone, made first, is told first.
  EXPECT_EQ(log, (Log{"zone enters walker", "walker enters zone", "zone leaves walker", "walker leaves zone"}));
}

// A static zone is put to rest between moves; moved by the game, on its own or with its parent, it is met where it
// now stands and left where it stood.
class MovedZone : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

// The walker stays at the origin and the zone is brought to it and taken away again, so each
// contact has to come from the zone's own move.
TEST_P(MovedZone, IsMetWhereItNowStands) {
  bool byParent = GetParam();
  Object& holder = Named("holder", {0, 0, 0});
  Object& zone = Zone("zone", {10, 1, 0});
  zone.SetParent(&holder, true);
  Object& walker = Walker({0, 0, 0}, {.mass = WALKER_MASS, .useGravity = false});
  // Gives the zone time to be taken in and put to rest far from the walker, before it is moved.
  Run(0.2f);
  ASSERT_TRUE(Zones().empty());
  Object& moved = byParent ? holder : zone;
  // Both ways bring the zone to (0, 1, 0): set directly, or carried by the holder, whose move of
  // -10 takes it from 10 to 0.
  moved.SetPosition(byParent ? glm::vec3(-10, 0, 0) : glm::vec3(0, 1, 0));
  Run(0.2f);
  EXPECT_EQ(Zones(), (Log{"zone enters walker", "walker enters zone"}));
  moved.SetPosition(byParent ? glm::vec3(0, 0, 0) : glm::vec3(10, 1, 0));
  Run(0.2f);
  EXPECT_EQ(Zones(), (Log{"zone enters walker", "walker enters zone", "zone leaves walker", "walker leaves zone"}));
  // Confirms that the walker did not drift and cause the contacts itself.
  EXPECT_NEAR(walker.Position().x, 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(OnItsOwnOrWithItsParent, MovedZone, ::testing::Bool());

// Every kind of body is seen by a static zone it passes through.
struct BodyKind {
  const char* name;
  bool kinematic;
  bool trigger;
};

class ZonesSeeEveryBody : public PhysicsTest, public ::testing::WithParamInterface<BodyKind> {};

TEST_P(ZonesSeeEveryBody, ThatPassesThrough) {
  BodyKind kind = GetParam();
  // The mover has no ear, so only the zone's side is logged; the test asks what the zone sees.
  Zone("zone", {5, 1, 0});
  Object& mover = Named("mover", {0, 1, 0});
  mover.Add<SphereCollider>(SphereShape{.radius = 0.5f, .trigger = kind.trigger});
  Rigidbody& body = mover.Add<Rigidbody>(BodySettings{.useGravity = false, .kinematic = kind.kinematic});
  if (kind.kinematic) {
    // A kinematic body is moved by position each step, a dynamic one by its velocity. Both cover
    // 15 units and pass right through the zone, which spans 4 to 6.
    Drive(body, EAST * WALK_SPEED, 3);
  } else {
    body.SetVelocity(EAST * WALK_SPEED);
    Run(3);
  }
  EXPECT_EQ(log, (Log{"zone enters mover", "zone leaves mover"})) << kind.name;
  // Past the zone by a wide margin; a body held up by it would have stopped near 4.
  EXPECT_GT(mover.Position().x, 9) << "a trigger or a zone blocks nothing";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ZonesSeeEveryBody,
                         ::testing::Values(BodyKind{"dynamic solid", false, false},
                                           BodyKind{"dynamic trigger", false, true},
                                           BodyKind{"kinematic solid", true, false},
                                           BodyKind{"kinematic trigger", true, true}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

// A zone shown under a player who stands still reports the player entering.
class ShownZone : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShownZone, ReportsThePlayerStandingInIt) {
  bool byObject = GetParam();
  Ground();
  Object& walker = Walker({0, 0, 0});
  Object& zone = Zone("zone", {0, 1, 0}, {4, 2, 4});
  // Hidden before the first step, so the zone has never met the walker when it is shown.
  if (byObject)
    zone.SetActive(false);
  else
    Shape(zone).SetEnabled(false);
  // Long enough for the walker to come to rest. The zone must then find a body that does not move,
  // with no motion to bring the two together.
  Run(1);
  // Zones() leaves out the walker's solid contact with the ground, which the full log would hold.
  ASSERT_TRUE(Zones().empty());
  if (byObject)
    zone.SetActive(true);
  else
    Shape(zone).SetEnabled(true);
  Run(0.1f);
  // Here the walker was made before the zone, so its side comes first.
  EXPECT_EQ(Zones(), (Log{"walker enters zone", "zone enters walker"}));
  EXPECT_NEAR(walker.Position().x, 0, 1e-3f) << "the walker stands still";
}

INSTANTIATE_TEST_SUITE_P(Switches, ShownZone, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ObjectActivated" : "ColliderEnabled"; });

// However the player goes out of the world, every zone it stood in hears it leave, at once.
struct Going {
  const char* name;
  // Takes the walker out of the world in one particular way.
  void (*go)(Object& walker);
  bool walkerHears;  // its own components hear only while its object is still active
};

class LeavingTheWorld : public PhysicsTest, public ::testing::WithParamInterface<Going> {};

TEST_P(LeavingTheWorld, LeavesEveryZone) {
  Going going = GetParam();
  Ground();
  // The two zones overlap and the walker stands in both, so leaving only one of them would show.
  Zone("first", {0, 1, 0}, {4, 2, 4});
  Zone("second", {0.5f, 1, 0}, {4, 2, 4});
  Object& walker = Walker({0, 0, 0});
  Run(0.2f);
  // Both contacts must exist before the walker goes, or the exits below would prove nothing. The
  // log is then cleared to hold exits alone.
  ASSERT_EQ(Count("first enters walker") + Count("second enters walker"), 2);
  log.clear();
  going.go(walker);
  Log expected{"first leaves walker", "second leaves walker"};
  // The zones are told in the order they were made, and each contact tells both of its sides
  // before the next contact begins.
  if (going.walkerHears) expected = {"first leaves walker", "walker leaves first", "second leaves walker",
                                     "walker leaves second"};
  // No step has run since the walker went, so the exits must come from the act of switching off or
  // destroying, not from the next pass over contacts.
  EXPECT_EQ(Zones(), expected) << going.name << ": heard at once, before any step";
  // Further steps must not find the ended contacts again and tell them a second time.
  Run(0.5f);
  EXPECT_EQ(Zones(), expected) << going.name << ": and only once";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTheWorld,
    ::testing::Values(Going{"ColliderOff", [](Object& w) { w.Get<Collider>()->SetEnabled(false); }, true},
                      Going{"BodyOff", [](Object& w) { w.Get<Rigidbody>()->SetEnabled(false); }, true},
                      Going{"Deactivated", [](Object& w) { w.SetActive(false); }, false},
                      Going{"Destroyed",
                            [](Object& w) {
                              w.Destroy();
                              // A frame of zero seconds reaches the end of the frame, where the
                              // walker goes, without adding time for a physics step.
                              Engine::Current().Frame(0);  // destruction takes effect at the end of a frame
                            },
                            false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AZoneHiddenWithThePlayerInsideHearsNothingButThePlayerDoes) {
  Ground();
  Object& zone = Zone("zone", {0, 1, 0}, {4, 2, 4});
  Walker({0, 0, 0});
  Run(0.2f);
  log.clear();
  // The reverse of the test above: now the zone's object is inactive, so its own ear hears
  // nothing, while the walker, still active, is told at once.
  zone.SetActive(false);
  EXPECT_EQ(Zones(), (Log{"walker leaves zone"}));
  zone.SetActive(true);
  Run(0.1f);
  // Showing the zone again starts a new contact, and both sides hear that enter although the
  // walker has not moved.
  EXPECT_EQ(Zones(), (Log{"walker leaves zone", "zone enters walker", "walker enters zone"}));
}

TEST_F(PhysicsTest, ATriggerRidingABodyMeetsZones) {
  // The player's interaction collider: a trigger on a child of its body.
  Zone("zone", {5, 1, 0});
  // The player has a body and an ear but no collider; its only shape is on the child made below.
  Object& player = Named("player", {0, 1, 0}, "Player");
  Rigidbody& body = player.Add<Rigidbody>(BodySettings{.kinematic = true});
  Object& reach = Named("reach", {0, 1, 0}, "Player");
  reach.SetParent(&player);
  reach.Add<SphereCollider>(SphereShape{.radius = 0.5f, .trigger = true});
  player.Add<Ear>(&log);
  reach.Add<Ear>(&log);
  Drive(body, EAST * WALK_SPEED, 3);
  // For each contact the zone names only the object that owns the collider. The reach hears first,
  // then the player through its body, and the zone is told once, not twice.
  EXPECT_EQ(log, (Log{"zone enters reach", "reach enters zone", "player enters zone", "zone leaves reach",
                      "reach leaves zone", "player leaves zone"}))
      << "the trigger's object and its body's object both hear";
}

TEST_F(PhysicsTest, ACallbackThatHidesItsZoneLeavesNoHalfToldContact) {
  struct Shy : Component {
    // Switches the zone off while the contact is still being told, between the two sides.
    void OnTriggerEnter(Collider&) override { GetObject().SetActive(false); }
  };
  Object& zone = Zone("zone", {0, 1, 0});
  // Added after the ear that Zone() gives, and the ear's line is in the log, so the enter is
  // recorded even though the zone then hides.
  zone.Add<Shy>();
  Object& walker = Walker({0, 0, 0}, {.useGravity = false});
  Run(0.2f);
  // The zone heard the enter and hid; the walker never heard the enter, so it hears no exit either.
  EXPECT_EQ(log, (Log{"zone enters walker"}));
  // Walks the body out of where the zone stood, which would bring out an exit if half of the
  // contact had been kept.
  Body(walker).SetVelocity(EAST * WALK_SPEED);
  Run(1);
  EXPECT_EQ(log, (Log{"zone enters walker"}));
}

TEST_F(PhysicsTest, TheLayerMatrixKeepsLayersApart) {
  // The matrix is shared by the whole process, not held by the engine; the fixture's destructor
  // resets it so that the next test starts from the defaults.
  Layers::SetCollides(Layers::Get("Player"), Layers::Get("Beacon"), false);
  Zone("zone", {5, 1, 0});
  Object& walker = Walker({0, 0, 0}, {.mass = WALKER_MASS, .useGravity = false});
  Body(walker).SetVelocity(EAST * WALK_SPEED);
  Run(3);
  // The walker goes straight through the zone, and neither side hears of it.
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTest, SwitchingALayerEndsAContactTheMatrixForbids) {
  // Only this pair is forbidden. Ghost still meets Beacon and Ground, so the walker keeps its
  // floor and its first zone throughout.
  Layers::SetCollides(Layers::Get("Player"), Layers::Get("Ghost"), false);
  Ground();
  Zone("zone", {0, 1, 0}, {4, 2, 4});
  Object& walker = Walker({0, 0, 0});
  Run(0.2f);
  log.clear();
  // Changes the layer in the middle of a contact. Both the old and the new layer meet the zone's,
  // so the contact must go on without a leave and a new enter.
  walker.SetLayer(Layers::Get("Ghost"));
  Run(0.1f);
  EXPECT_TRUE(Zones().empty()) << "still touching: Ghost meets Beacon";
  Object& other = Zone("other", {0, 1, 0}, {4, 2, 4});
  // Changed before any step has run, so the walker never meets this zone while it is still on the
  // Beacon layer.
  other.SetLayer(Layers::Get("Player"));
  Run(0.1f);
  EXPECT_TRUE(Zones().empty()) << "Ghost does not meet Player";
  // Player meets Player, so the overlap that was there all along becomes a contact, though nothing
  // has moved.
  walker.SetLayer(Layers::Get("Player"));
  Run(0.1f);
  EXPECT_EQ(Zones(), (Log{"walker enters other", "other enters walker"})) << "told in the order they were made";
  // The pair is forbidden again while the two still overlap: the contact must end with exits on
  // both sides. The first zone adds no line, as its contact is not touched.
  walker.SetLayer(Layers::Get("Ghost"));
  Run(0.1f);
  EXPECT_EQ(Zones(), (Log{"walker enters other", "other enters walker", "walker leaves other",
                          "other leaves walker"}));
}

}  // namespace
}  // namespace engine::testing
