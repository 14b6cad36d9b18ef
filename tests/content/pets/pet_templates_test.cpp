// The pets as built from the game's own pet tables: every pet has the model, egg and shot the rules ask for,
// each looks like itself, the egg hatches on its clip's last moment, the clips follow the pet's motion, and the
// texts say what the abilities do.
#include "content/pets/pet_templates.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fstream>
#include <set>
#include <sstream>

#include "content/pets/pet_models.h"
#include "content/pets/pet_portraits.h"
#include "content/pets/pet_texts.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/locale/terms.h"
#include "engine/mesh/mesh_check.h"
#include "engine/render/icons.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/eggs/dragon_egg.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/pet_ability_database.h"
#include "game/foundation/data/pet_database.h"
#include "game/goods/aligned_stock_layout.h"
#include "engine/physics/rigidbody.h"
#include "game/pets/pet_dragon.h"
#include "game/pets/pet_dragon_renderer.h"
#include "game/workers/projectile.h"

namespace content {
namespace {

// Reads a whole table file as text. A file that can't be opened yields an empty string here, and
// the fixture then asserts that the pet table gave some ids.
std::string Table(const std::string& name) {
  std::ifstream in(fmt::format("{}/Tables/{}.csv", TOLLMERE_ASSETS, name));
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Matches the type as well as the name, since a bool or number of the same name would not answer
// to a trigger.
bool HasTrigger(const engine::Animator& a, std::string_view name) {
  for (int i = 0; i < a.ParameterCount(); i++)
    if (a.Parameter(i).name == name && a.Parameter(i).type == engine::ParameterType::Trigger) return true;
  return false;
}

// The state playing, or the one it blends into.
std::string_view Playing(const engine::Animator& a) {
  return a.InTransition() ? a.NextState().name : a.CurrentState().name;
}

// Loads the real pet and ability tables into the shared database centre, then registers the pet
// templates with this engine's resources. The databases go in first, and each test gets a new
// engine and world.
class PetTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tollmere::DatabaseCenter::Register(std::make_unique<tollmere::PetDatabase>(Table("pet_data")));
    tollmere::DatabaseCenter::Register(std::make_unique<tollmere::PetAbilityDatabase>(Table("pet_ability_data")));
    pets = tollmere::DatabaseCenter::Get<tollmere::PetDatabase>();
    ASSERT_NE(pets, nullptr);
    ASSERT_FALSE(pets->PetIds().empty());
    RegisterPetTemplates(resources());
  }
  engine::Resources& resources() { return engine.Service<engine::Resources>(); }
  // Creates an object from the template registered under a path, with no parent. The path is
  // printed if nothing is registered there.
  engine::Object& Make(const std::string& path) {
    const engine::Template* t = resources().LoadTemplate(path);
    EXPECT_NE(t, nullptr) << path;
    return engine::Instantiate(*t, nullptr);
  }
  void Run(float seconds) {
    // Steps whole frames until the time is used up. The small margin absorbs float rounding, so
    // that .2 seconds gives 12 frames and not a stray 13th.
    for (float t = 0; t < seconds - 1e-4f; t += FRAME) engine.Frame(FRAME);
  }
  static constexpr float FRAME = 1 / 60.f;
  engine::Engine engine;
  // Created and made active while the fixture is constructed, so objects made later without a
  // parent have a scene to go to. It uses the engine member, which must stay declared above it.
  engine::Scene& world = [this]() -> engine::Scene& {
    engine::Scene& s = engine.scenes.CreateEmpty("World001");
    engine.scenes.SetActive(s);
    return s;
  }();
  tollmere::PetDatabase* pets = nullptr;
};

TEST_F(PetTemplatesTest, EveryPetOfTheTableHasWhatTheRulesNeed) {
  // Walks the ids in the table rather than a fixed list, so a pet added to the data is checked
  // without touching this test.
  for (int id : pets->PetIds()) {
    const tollmere::PetData& pet = *pets->GetPetData(id);
    SCOPED_TRACE(pet.petPrefab);
    engine::Object& model = Make(pet.petPrefab);
    auto* renderer = model.Get<tollmere::PetDragonRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Asserted because the lines below dereference these references.
    ASSERT_TRUE(renderer->animator && renderer->mouthPoint && renderer->worryParticle && renderer->stockLayout);
    EXPECT_TRUE(HasTrigger(*renderer->animator, tollmere::PetDragonRenderer::ATTACK)) << "the shot's trigger";
    EXPECT_GT(renderer->attackTiming, 0);
    EXPECT_FALSE(renderer->worryParticle->Playing()) << "worry shows only while the player is down";
    EXPECT_GE(renderer->positionHeight, 0);
    EXPECT_GE(renderer->previewHeight, 0);
    EXPECT_EQ(renderer->stockLayout->LayoutParent(), &renderer->stockLayout->GetObject());
    ASSERT_NE(renderer->ProjectilePrefab(), nullptr);
    // The projectile component sits on the created object, so the prefab has to be instantiated
    // before it can be checked.
    engine::Object& shot = engine::Instantiate(*renderer->ProjectilePrefab(), nullptr);
    EXPECT_NE(shot.Get<tollmere::Projectile>(), nullptr);

    engine::Object& eggObject = Make(pet.eggPrefab);
    auto* egg = eggObject.Get<tollmere::DragonEgg>();
    ASSERT_NE(egg, nullptr);
    EXPECT_TRUE(egg->animator && egg->eggAnimationEventHandler && egg->shell);
    EXPECT_TRUE(HasTrigger(*egg->animator, tollmere::DragonEgg::START_HATCHING));
    EXPECT_FALSE(egg->IsInteractable()) << "a pet egg is handed over, never picked up from the ground";
  }
}

TEST_F(PetTemplatesTest, EachPetLooksLikeItselfAndItsModelsAreSound) {
  std::set<std::tuple<size_t, int, int>> shapes;
  std::set<int> skins;
  // Looks are numbered from 1, and id 0 gives the plain egg that the painted ones are compared
  // with below.
  for (int id = 1; id <= PET_LOOKS; id++) {
    SCOPED_TRACE(id);
    auto pet = PetModel(id), egg = PetEggModel(id);
    for (auto* m : {pet.get(), egg.get()}) {
      EXPECT_EQ(meshcheck::Faults(*m), "");
      EXPECT_GE(m->boundsMin.y, -.05f) << "stands on the ground";
      EXPECT_LE(m->index.size() / 3, 7000u) << "cheap enough to follow the player everywhere";
    }
    // Two pets with the same silhouette and size would be one pet in two colours.
    glm::vec3 extent = pet->boundsMax - pet->boundsMin;
    // Width and height are scaled by 20 and cut to whole numbers, so sizes fall into steps of .05:
    // 1.23 becomes 24 and 1.26 becomes 25. Two pets collide only if their index count and both
    // steps agree.
    shapes.insert({pet->index.size(), int(extent.x * 20), int(extent.y * 20)});
    skins.insert(PetLookOf(id).skin);
    // Painting shows up as a different vertex count, so comparing counts is enough to tell a
    // painted egg from the plain one.
    EXPECT_NE(egg->verts.size(), PetEggModel(0)->verts.size()) << "its egg is painted, not the grey one";
  }
  // A set drops duplicates, so a full count means that no two pets share a shape.
  EXPECT_EQ(shapes.size(), size_t(PET_LOOKS));
  EXPECT_EQ(skins.size(), size_t(PET_LOOKS));
}

TEST_F(PetTemplatesTest, AnEggGlowsWobblesAndHatchesAtTheEndOfItsClip) {
  engine::Object& o = Make(pets->GetPetData(pets->PetIds().front())->eggPrefab);
  auto& egg = *o.Get<tollmere::DragonEgg>();
  auto* shell = egg.shell->Get<engine::MeshRenderer>();
  ASSERT_NE(shell, nullptr);
  int done = 0;
  egg.OnHatchingComplete().Subscribe(world, [&] { done++; });
  Run(.2f);
  egg.StartHatching();
  // One second into the clip the egg must already glow and wobble, but not yet have reported that
  // it hatched.
  Run(1);
  EXPECT_GT(shell->material.emission.x, .3f) << "the shell lights up as it hatches";
  // The length over all three angles accepts a wobble around any axis.
  EXPECT_GT(glm::length(glm::eulerAngles(shell->pose[engine::Root].rotation)), .01f) << "and wobbles";
  EXPECT_EQ(done, 0);
  // Runs the rest of the clip plus .2 seconds. Expecting exactly one call also catches an egg that
  // reports its hatching twice.
  Run(PET_EGG_HATCH_SECONDS - 1 + .2f);
  EXPECT_EQ(done, 1) << "the clip's last moment hatches it, long before the egg gives up waiting";
  EXPECT_FALSE(egg.shell->ActiveSelf());
}

TEST_F(PetTemplatesTest, TheClipsFollowThePetsMotionAndItsShots) {
  engine::Object& pet = Make(pets->GetPetData(pets->PetIds().front())->petPrefab);
  auto& renderer = *pet.Get<tollmere::PetDragonRenderer>();
  auto& animator = *renderer.animator;
  Run(.5f);
  EXPECT_FALSE(animator.GetBool("moving"));
  EXPECT_EQ(Playing(animator), "Idle");
  animator.SetTrigger(tollmere::PetDragonRenderer::ATTACK);
  // Stops at the very moment the shot is due, which ties the renderer's timing to the length of
  // the attack state.
  Run(renderer.attackTiming);
  EXPECT_EQ(Playing(animator), "Attack") << "the pounce is on when the shot leaves";
  // The trigger is set only once, so the animator has to find its own way back to idle.
  Run(1);
  EXPECT_EQ(Playing(animator), "Idle");
  // Moves the pet at 6 units a second, .1 a frame, for 40 frames. Nothing here sets the moving
  // flag, so it has to come from the change in position.
  for (int i = 0; i < 40; i++) {
    pet.SetPosition(pet.Position() + glm::vec3(0, 0, 6 * FRAME));
    engine.Frame(FRAME);
  }
  EXPECT_TRUE(animator.GetBool("moving")) << "running after the player";
  EXPECT_EQ(Playing(animator), "Move");
  Run(1);
  EXPECT_FALSE(animator.GetBool("moving")) << "and idle again once the player stops";
}

TEST_F(PetTemplatesTest, AWingedPetHoversOverThePlayersGroundAndTheOthersTrotOnIt) {
  engine::Object& player = world.Create("Player");
  // The ground height of .5 is what the expected heights at the end are measured from.
  player.SetPosition({2, .5f, 1});
  auto& followee = player.Add<tollmere::PetFollowee>();
  engine::Object& point = world.Create("Following Point", &player);
  point.SetLocalPosition({-1.3f, 1.6f, -1.4f});
  followee.followingPoint = point;
  engine::Object& pet = world.Create("Pet", &player);
  pet.SetLocalPosition({-1.3f, 1.6f, -1.4f});  // the pet object itself flies at the following point's height
  auto& body = pet.Add<engine::Rigidbody>(engine::BodySettings{.useGravity = false});
  engine::Object& models = world.Create("Model", &pet);
  auto& dragon = pet.Add<tollmere::PetDragon>();
  dragon.rigidbody = body;
  dragon.rendererParent = models;
  // One frame has to pass before the pet is expected to have found its followee among its parents.
  engine.Frame(FRAME);
  ASSERT_EQ(dragon.Followee, &followee);
  struct Case {
    int id;
    bool flies;
  } cases[] = {{1, true}, {3, false}};
  for (const Case& c : cases) {
    ASSERT_EQ(PetLookOf(c.id).flies, c.flies);
    // The model hangs under the same parent as it would on a live pet, because its height depends
    // on the pet and player above it.
    engine::Object& model = engine::Instantiate(*resources().LoadTemplate(pets->GetPetData(c.id)->petPrefab), &models);
    Run(.2f);
    engine::Object* lift = model.Find("Lift");
    ASSERT_NE(lift, nullptr);
    // The pet object itself is at .5 + 1.6 = 2.1. The winged model must come down to 1.5, and the
    // walking one all the way to the player's .5.
    EXPECT_NEAR(lift->Position().y, .5f + (c.flies ? 1.f : 0.f), 1e-3f) << c.id;
    // Removed before the next case, so only one model hangs under the pet at a time.
    model.Destroy();
  }
}

TEST_F(PetTemplatesTest, TextsNameEveryPetAndSayWhatItsAbilitiesDo) {
  auto& terms = engine.Service<engine::Terms>();
  auto* abilities = tollmere::DatabaseCenter::Get<tollmere::PetAbilityDatabase>();
  std::set<std::string> names;
  for (int id : pets->PetIds()) {
    const tollmere::PetData& pet = *pets->GetPetData(id);
    // Both terms must exist before their texts are compared, otherwise the checks below would
    // judge the wrong text.
    ASSERT_TRUE(terms.Has(pet.nameKey) && terms.Has(pet.descriptionKey)) << id;
    names.insert(terms.Get(pet.nameKey));
    const std::string& desc = terms.Get(pet.descriptionKey);
    // The description must contain the text generated from each ability's row, so changing a value
    // in the table without the text following it fails here.
    for (const tollmere::PetAbilityData& a : abilities->GetPetAbilityData(id))
      EXPECT_NE(desc.find(DescribeAbility(a)), std::string::npos) << id << ": " << a.abilityKey;
  }
  EXPECT_EQ(names.size(), pets->PetIds().size()) << "no two pets share a name";
  // The placeholder must be gone and the number must be there; either check alone would miss a
  // term that drops the value.
  EXPECT_EQ(terms.Format(UNLOCK_STAGE_TERM, {{"island", "3"}}).find("{island}"), std::string::npos);
  EXPECT_NE(terms.Format(UNLOCK_STAGE_TERM, {{"island", "3"}}).find('3'), std::string::npos);
  EXPECT_TRUE(terms.Has(UNLOCK_UPDATE_TERM));
}

TEST(PetTexts, EachAbilityKeyReadsAsWhatItDoes) {
  struct Case {
    const char* key;
    float v1, v2;
    const char* says;  // empty: nothing the player can see
  } cases[] = {
      {"inventory", 5, 0, "5 more goods"},       {"speed", .5f, 0, "+0.5"},
      {"stack_limit", 3, 0, "stocks 3 more"},    {"attack_fruitpig", 1, 1.5f, "fruit trees and pigs"},
      {"attack_fish", 2, 1.2f, "Fishes"},        {"attack_all", 3, 1, "fruit, pigs and fish"},
      {"attack_creature", 2, 1, "monsters"},     {"attack_invasion", 2, 1, ""},
  };
  // Calls the description directly with made-up values, so it needs neither the tables nor an
  // engine.
  for (const Case& c : cases) {
    std::string text = DescribeAbility({.abilityKey = c.key, .value1 = c.v1, .value2 = c.v2});
    // Searching for an empty string always succeeds, so an ability with nothing to say needs its
    // own check that the text is empty.
    if (*c.says) EXPECT_NE(text.find(c.says), std::string::npos) << c.key << ": " << text;
    else EXPECT_EQ(text, "") << c.key;
  }
}

TEST_F(PetTemplatesTest, PortraitsAreAskedOfTheIcons) {
  const tollmere::PetData& pet = *pets->GetPetData(pets->PetIds().front());
  // Asks for three different pictures: the egg, the grown pet and the dummy pet.
  auto egg = PetPortrait(pet, true), body = PetPortrait(pet, false), dummy = PetPortrait(pets->GetDummyPetData(), false);
  ASSERT_TRUE(egg && body && dummy);
  EXPECT_NE(egg, body);
  EXPECT_NE(dummy, egg);
  // Compares handles, so a second request must return the same picture and not an equal copy.
  EXPECT_EQ(PetPortrait(pet, false), body) << "the same card shares one picture";
  // No frame has run since the requests, so all three pictures should still be waiting to be
  // drawn.
  EXPECT_GE(engine::Icons::Of().PendingCount(), 3u);
}

}  // namespace
}  // namespace content
