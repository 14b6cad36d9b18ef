/*
 * Gives tests a whole dragon whose level-ups they move along by hand. SetUp registers the
 * databases and goods and starts collecting errors, while Build is left to the test, which picks
 * the saved level; until then the pointers to the dragon's parts are null. A level-up runs through
 * feeding, the goods' flight, the swell and swap, and a closing sequence that stays open until the
 * test finishes it. Signals are written to log as text in the order they come, so a test can check
 * the order as well as the content.
 */
#pragma once
// Island 1's alpha dragon without its looks: four levels of models that roar when told, requirements of fruit,
// goods that fly into the mouth, and the dragon's camera. Levels are saved in the alpha database as in play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/di/container.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/alpha/alpha_dragon.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/alpha/alpha_dragon_evolution.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/player_payment_database.h"
#include "game/foundation/data/requirement_database.h"
#include "game/foundation/data/world_data_corrector.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/sequences/joystick_lock.h"
#include "game/foundation/sequences/mutex_sequence.h"
#include "game/goods/beacon.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/hud/world_ui_scaling.h"
#include "game/requirements/requirement_handler.h"

namespace tollmere {

inline constexpr int FRUIT = Goods::FRUIT;
inline constexpr int PIG = Goods::PIG;

// A closing sequence the test ends, as a roar's clip event would.
class TestRoar : public engine::Component, public IEvolutionCompleteSequencePlayer {
 public:
  engine::Observable<engine::Unit> OnSequenceDone() const override { return done; }
  // Playing just counts. The sequence stays open until Finish, so a test can look at a level-up
  // halfway.
  void Play() override { plays++; }
  void Finish() { done.OnNext(); }
  engine::Subject<engine::Unit> done;
  int plays = 0;
};

// Builds one model per level straight into the scene, as templates would.
class TestModels : public IAlphaDragonRendererProvider {
 public:
  explicit TestModels(engine::Scene& scene, int levels) : scene_(scene), levels_(levels) {}
  // The argument is ignored, and a model's place in the list is its level.
  std::vector<AlphaDragonRenderer*> GetAlphaDragonRenderers(int) override {
    std::vector<AlphaDragonRenderer*> made;
    for (int level = 0; level < levels_; level++) {
      engine::Object& o = scene_.Create("Level" + std::to_string(level));
      // Off until the references are filled in, so nothing that runs on activation meets a
      // half-built model.
      o.SetActive(false);
      auto& mesh = o.Add<engine::MeshRenderer>();
      o.Add<TestRoar>();
      auto& r = o.Add<AlphaDragonRenderer>();
      r.meshRenderer = mesh;
      r.mouth = scene_.Create("Mouth", &o);
      r.mouth->SetLocalPosition({0, 2, 1});
      engine::Object& bubble = scene_.Create("Bubble Point", &o);
      bubble.Add<DistanceBaseScaler>();
      r.requirementBubblePosition = bubble;
      o.SetActive(true);
      made.push_back(&r);
    }
    return made;
  }

 private:
  engine::Scene& scene_;
  int levels_;
};

class TestCameras : public IAlphaDragonCameraProvider {
 public:
  explicit TestCameras(engine::Scene& scene) {
    auto& c = scene.Create("Alpha Dragon Camera").Add<engine::VirtualCamera>();
    // Starts disabled, so finding it enabled means that the code under test switched it on.
    c.SetEnabled(false);
    camera = c;
  }
  engine::VirtualCamera* AlphaDragonCamera() const override { return camera.Get(); }
  engine::Ref<engine::VirtualCamera> camera;
};

class AlphaTest : public ::testing::Test {
 protected:
  static constexpr float FRAME = 1 / 50.f;
  // Has to agree with level_max in the table that SetUp registers. Levels run from 0 to 3, which
  // takes four models.
  static constexpr int LEVEL_MAX = 3;

  void SetUp() override {
    // The listener captures this, so TearDown has to put the previous one back before the fixture
    // is gone.
    previous_ = engine::Log::SetListener([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    DatabaseCenter::Register(std::make_unique<AlphaDragonDatabase>(
        CSVReader::Read("world,alpha_level,egg\n1,1,2\n"), CSVReader::Read("world,type,level_max\n1,1,3\n")));
    // Three requirements for the three steps from level 0 to level 3. The keys must be the ids
    // that converter yields for this island, or the dragon's requirements would not be found.
    DatabaseCenter::Register(std::make_unique<RequirementDatabase>(std::map<uint64_t, std::vector<ItemWithAmount>>{
        {100, {{FRUIT, 3}}}, {101, {{FRUIT, 2}, {PIG, 1}}}, {102, {{FRUIT, 1}}}}));
    DatabaseCenter::Register(std::make_unique<PlayerPaymentDatabase>());
    DatabaseCenter::Register(std::make_unique<CollectableDatabase>(
        std::vector<CollectableData>{{.id = FRUIT}, {.id = PIG}}));
    // The templates must be in Resources before LoadPrefabs collects them.
    for (int id : {FRUIT, PIG}) AddGood(id);
    CollectableManager::LoadPrefabs("");
    EventBroadcaster::GetSubject<Events::AlphaDragonLevelUp>().Subscribe(
        world, [this](const Events::AlphaDragonLevelUp& e) {
          log.push_back("broadcast " + std::to_string(e.previousLevel) + ">" + std::to_string(e.currentLevel));
        });
  }
  void TearDown() override { engine::Log::SetListener(previous_); }

  void AddGood(int id) {
    auto t = std::make_shared<CollectableTemplate>();
    t->collectableId = id;
    // Captures id by value, since the factory is called after AddGood has returned.
    t->prefab = [id](engine::Object* parent) -> engine::Object& {
      // Without a parent, the good goes into the active scene.
      engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
      engine::Object& o = s.Create("Good", parent);
      o.Add<engine::Rigidbody>();
      o.Add<engine::SphereCollider>(engine::SphereShape{.radius = 0.4f});
      o.Add<Collectable>().collectableId = id;
      return o;
    };
    engine.Service<engine::Resources>().Add("CollectablePrefabs/Default/Good" + std::to_string(id), t);
  }

  // The dragon on its nest at the saved level, composed as the island's container would.
  void Build(int savedLevel = 0) {
    // The saved level is raised before the dragon exists, so that the controller starts from it.
    for (int i = 0; i < savedLevel; i++) DatabaseCenter::Get<AlphaDragonDatabase>()->LevelUp();
    root = &world.Create("Alpha Dragon");
    // Kept off while the parts are added and linked, so that they become active together with
    // their references in place.
    root->SetActive(false);
    handler = &root->Add<RequirementHandler>();
    dragon = &root->Add<AlphaDragon>();
    dragon->requirementHandler = *handler;
    dragon->keepFeedingAfterEvolution = true;
    engine::Object& zone = world.Create("Feeding Zone", root);
    beacon = &zone.Add<Beacon>();
    dragon->beacon = *beacon;
    evolution = &world.Create("Models", root).Add<AlphaDragonEvolutionHandler>();
    evolution->SetUp(models);
    controller = &root->Add<AlphaDragonController>();
    controller->alphaDragon = *dragon;
    controller->alphaDragonEvolutionHandler = *evolution;
    controller->requirementHandler = *handler;
    controller->alphaDragonBeacon = *beacon;
    root->SetActive(true);
    beacon->Activate();
    // The adapter is injected first because the controller receives it in the next call.
    adapter.Inject(island, converter);
    controller->Inject(island, adapter, cameras, nullptr);
    // Subscribed before Initialize, so signals sent during it would be logged too.
    controller->OnLevelUp.Subscribe(world, [this](int l) { log.push_back("level up " + std::to_string(l)); });
    controller->OnEvolvingSequenceDone.Subscribe(world, [this](int l) { log.push_back("done " + std::to_string(l)); });
    controller->OnStageClear.Subscribe(world, [this] { log.push_back("stage clear"); });
    controller->Initialize();
    Frame();
  }

  Collectable& Good(int id) {
    Collectable* good = CollectableManager::Instantiate(id);
    EXPECT_NE(good, nullptr);
    // Starts five units from the origin, and adds to returned when it is recycled.
    good->GetObject().SetPosition({0, 0, 5});
    good->OnRecycleEvent().Subscribe(world, [this] { returned++; });
    return *good;
  }
  // Feeds goods one after the other, as the paying loop does.
  void Feed(int id, int count) {
    // No frame runs between two goods, so a batch is in flight together and a single wait of
    // FLIGHT_TIME covers it.
    for (int i = 0; i < count; i++) dragon->Consume(Good(id));
  }
  // Gives 0 both for an item that is fully paid and for one that is not asked for. Build must have
  // run, because handler is null before it.
  int Missing(int id) const {
    for (const ItemWithAmount& i : *handler->GetRequirements())
      if (i.itemId == id) return i.amount;
    return 0;
  }
  TestRoar& RoarOf(int level) { return *evolution->Renderer(level)->GetObject().Get<TestRoar>(); }
  // The swell, the swap, the pop; then the new model's roar ends.
  void PlayEvolutionTo(int level) {
    Run(AlphaDragonRenderer::SWELL_TIME + 0.1f);
    // TestRoar does not end by itself, so without this call the level-up would stay open.
    RoarOf(level).Finish();
    Frame();
  }
  // A whole level: the requirement fed, the good landed, the evolution played.
  void ReachNextLevel() {
    // Walks over a copy, because feeding changes the handler's own list. For {FRUIT, 2}, {PIG, 1}
    // it feeds two fruits and then one pig.
    for (const ItemWithAmount& i : std::vector<ItemWithAmount>(*handler->GetRequirements()))
      if (i.amount > 0) Feed(i.itemId, i.amount);
    Run(AlphaDragon::FLIGHT_TIME + 0.1f);
    // Read after the goods have landed: the controller then already counts the new level, which is
    // the index of the model that has to roar.
    PlayEvolutionTo(controller->CurrentLevel());
  }

  void Frame() { engine.Frame(FRAME); }
  void Run(float seconds) {
    // The small slack keeps rounding in the sum from adding a frame: 0.1 s is 5 frames of 0.02 s.
    // A part of a frame counts as a whole one, so 0.05 s runs 3 frames.
    for (float t = 0; t < seconds - 1e-4f; t += FRAME) engine.Frame(FRAME);
  }

  // Declared first because world, models and cameras are built from it. Members are destroyed in
  // reverse order, so the engine also outlives them.
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  World island{1, 1};
  WorldBaseRequirementsIdConverter converter;
  AlphaDragonDatabaseAdapter adapter;
  TestModels models{world, LEVEL_MAX + 1};
  TestCameras cameras{world};
  engine::Object* root = nullptr;
  RequirementHandler* handler = nullptr;
  AlphaDragon* dragon = nullptr;
  Beacon* beacon = nullptr;
  AlphaDragonEvolutionHandler* evolution = nullptr;
  AlphaDragonController* controller = nullptr;
  std::vector<std::string> log;
  std::vector<std::string> errors;
  int returned = 0;

 private:
  engine::Log::Listener previous_;
};

}  // namespace tollmere
