/*
 * Builds the scene the tutorial tests share and records what the runner announces. MakeRunner lays
 * out the arrow, gives the runner its tutorials and initializes it; the test then fires signals
 * and advances time with Run. Starts and ends travel from the tutorials through the runner to the
 * arrow and to the completion event, whose ids are collected here.
 */
#pragma once
// An island with the navigator arrow standing at the origin, its runner, a save folder of its own, and goods to
// carry: start tutorials, run frames, watch where the arrow points.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/storage/storage.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/save/save_store.h"
#include "game/goods/collectable.h"
#include "game/goods/inventory.h"
#include "game/tutorials/tutorial_handler.h"
#include "game/tutorials/tutorial_navigator_arrow.h"

namespace tollmere::testing {

// A tutorial the test drives by hand.
class ScriptedTutorial : public ITutorial, public engine::Lifetime {
 public:
  explicit ScriptedTutorial(int id) : id(id) {}
  int Id() const override { return id; }
  engine::Observable<> OnTutorialStart() const override { return start; }
  engine::Observable<> OnTutorialEnd() const override { return end; }
  engine::Observable<engine::Ref<engine::Object>> Target() const override { return target; }
  // Only noted, so a test can see whether the runner chose this tutorial. The signals work whether
  // or not it was activated.
  void Activate() override { activated = true; }

  int id;
  bool activated = false;
  engine::Subject<> start, end;
  // Keeps its value, so a target set before the start is still there for whoever subscribes later;
  // the subjects above pass on only what is sent while someone listens.
  engine::Property<engine::Ref<engine::Object>> target;
};

// A bag of goods in a plain list.
class ListBag : public IInventory {
 public:
  bool IsMonopolized() const override { return false; }
  void SetMonopolized(bool) override {}
  engine::Observable<> OnInventoryUpdated() const override { return updated; }
  void Stock(Collectable& good) override { Load(good); }
  // The good is in the list before the update goes out, so a listener that counts sees it. The bag
  // holds pointers only and is never full.
  void Load(Collectable& good) override {
    goods.push_back(&good);
    updated.OnNext();
  }
  bool Contains(int id) const override {
    for (auto* g : goods)
      if (g->Id() == id) return true;
    return false;
  }
  // Empties the list without destroying the goods, and signals even when it was empty already.
  void Drop() override {
    goods.clear();
    updated.OnNext();
  }
  Collectable* Peek() const override { return goods.empty() ? nullptr : goods.back(); }
  // Takes out the first good with this id and returns it. When there is none, it returns null and
  // signals nothing.
  Collectable* Release(int id) override {
    for (auto it = goods.begin(); it != goods.end(); ++it)
      if ((*it)->Id() == id) {
        // Copied out first, because erase makes the iterator invalid.
        Collectable* g = *it;
        goods.erase(it);
        updated.OnNext();
        return g;
      }
    return nullptr;
  }
  bool IsFull() const override { return false; }
  bool IsFullIncludingBuffer(int) const override { return false; }
  const std::vector<Collectable*>& GetInventory() const override { return goods; }

  std::vector<Collectable*> goods;
  engine::Subject<> updated;
};

class TutorialFixture : public ::testing::Test {
 protected:
  static constexpr float FRAME = 1 / 50.f;

  void SetUp() override {
    // Test name and process id together give a test a folder of its own, even with several test
    // programs running.
    folder_ = std::filesystem::temp_directory_path() /
              ("tollmere-tutorials-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    storage_ = std::make_unique<engine::Storage>(engine::StorageSettings{.dataFolder = folder_});
    ASSERT_TRUE(storage_->Open());
    SaveStore::Use(storage_.get());
    // The broadcaster is static and outlives the test, so the subscription is tied to the engine
    // and ends with it. Whether the id is stored is asked during the announcement, since asking
    // later could not show which came first.
    EventBroadcaster::GetSubject<Events::TutorialCompleted>().Subscribe(
        engine, [this](const Events::TutorialCompleted& e) {
          completed.push_back(e.id);
          storedWhenTold.push_back(TutorialHandler::HaveCompleted(e.id));
        });
  }
  void TearDown() override {
    // In this order nothing can reach the storage through the store once it is gone, and the files
    // are closed before they are deleted.
    SaveStore::Use(nullptr);
    storage_.reset();
    std::filesystem::remove_all(folder_);
  }

  // The arrow as the island lays it out: its own object, the marker, the holders and the visual.
  TutorialNavigatorArrow& MakeArrow() {
    engine::Object& own = world.Create("Arrow");
    engine::Object& marker = world.Create("Target", &own);
    engine::Object& overGoal = world.Create("TargetHolder", &marker);
    // Four above the marker, where the visual goes when the arrow locks on; the other holder,
    // three ahead of the arrow's own object, carries it while pointing.
    overGoal.SetLocalPosition({0, 4, 0});
    engine::Object& ahead = world.Create("ArrowHolder", &own);
    ahead.SetLocalPosition({0, 0, 3});
    visual = &world.Create("Visual", &ahead);
    grower = &world.Create("Tile", visual);
    auto& arrow = own.Add<TutorialNavigatorArrow>();
    arrow.target = marker;
    arrow.targetHolder = overGoal;
    arrow.arrowTransform = *visual;
    arrow.arrowHolder = ahead;
    holder = &ahead;
    // The fixture's pointers follow the latest arrow, so Marker and ArrowShown speak of that one
    // after a second call.
    this->arrow = &arrow;
    // The fields are all filled in before this first frame, so the arrow never runs half set up.
    Frame();
    return arrow;
  }

  // The tutorials are passed as bare pointers and stay with the caller, who must keep them alive
  // while the runner uses them. They are set before Initialize, which needs the list to activate
  // those not yet completed.
  TutorialHandler& MakeRunner(std::vector<ITutorial*> tutorials) {
    MakeArrow();
    auto& runner = world.Create("Runner").Add<TutorialHandler>();
    runner.tutorialArrow = *arrow;
    runner.SetUpTutorial(std::move(tutorials));
    runner.Initialize();
    return runner;
  }

  engine::Object& Spot(glm::vec3 at) {
    engine::Object& o = world.Create("Spot");
    o.SetPosition(at);
    return o;
  }

  Collectable& Good(int id) {
    auto& good = world.Create("Good").Add<Collectable>();
    good.collectableId = id;
    return good;
  }

  void Frame() { engine.Frame(FRAME); }
  // Rounds up to whole frames: Run(0.05f) takes three frames of 0.02, at 0, 0.02 and 0.04. Zero
  // runs none.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += FRAME) Frame();
  }
  // Where the arrow was told to point, which can differ from where the target stands now.
  glm::vec3 Marker() const { return arrow->target->Position(); }
  bool ArrowShown() const { return holder->ActiveSelf(); }

  engine::Engine engine;
  // Must stay below the engine, because members are initialized in the order they are declared.
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  TutorialNavigatorArrow* arrow = nullptr;
  engine::Object* visual = nullptr;
  engine::Object* grower = nullptr;
  engine::Object* holder = nullptr;
  std::vector<int> completed;
  std::vector<bool> storedWhenTold;

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Storage> storage_;
};

}  // namespace tollmere::testing
