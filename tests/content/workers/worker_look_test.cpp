// The island's workers as built: each kind's body, the hop out of the egg with its cheer, and the fire clip's
// event, which the shot waits for, reaching the shooter long before the shot would give up waiting.
#include "content/workers/worker_look.h"

#include <gtest/gtest.h>

#include "content/effects/effects.h"
#include "content/models/model_library.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/workers/projectile.h"
#include "game/workers/shooter_dragon.h"
#include "game/workers/worker_dragon.h"
#include "game/workers/worker_dragon_buff_effect.h"
#include "game/workers/worker_dragon_emotion.h"

namespace content {
namespace {

using tollmere::DragonWorkPlaceType;

// Builds workers in an empty world for the tests. Make returns one that is still hidden, and a
// test that needs it awake calls Hatch and then runs frames.
class WorkerLookTest : public ::testing::Test {
 protected:
  tollmere::WorkerDragon& Make(DragonWorkPlaceType type) {
    engine::Object& slot = world.Create("Dragon Slot");
    // Away from the origin, so that a model placed by world position instead of relative to its
    // slot would show up.
    slot.SetPosition({3, 0, 1});
    engine::Object& o = AddWorkerDragon(world, engine.Service<ModelLibrary>(), slot, type);
    return *o.Get<tollmere::WorkerDragon>();
  }
  void Run(float seconds) {
    // The small margin absorbs rounding in the summed float, so that Run(1) gives 60 frames and
    // not a 61st.
    for (float t = 0; t < seconds - 1e-4f; t += FRAME) engine.Frame(FRAME);
  }
  static constexpr float FRAME = 1 / 60.f;
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
};

TEST_F(WorkerLookTest, EachKindGetsItsBodyAndEveryWorkerItsMoodsAndBuff) {
  struct Case {
    DragonWorkPlaceType type;
    bool shooter, fire, pond;
  } cases[] = {{DragonWorkPlaceType::DragonFruitFarm, true, false, false},
               {DragonWorkPlaceType::PigBarn, true, false, false},
               {DragonWorkPlaceType::Grill, false, true, false},
               {DragonWorkPlaceType::Pond, false, false, true}};
  // Each kind must have its own component and lack the other two, so a wrong extra one fails as
  // surely as a missing one.
  for (auto& c : cases) {
    tollmere::WorkerDragon& worker = Make(c.type);
    engine::Object& o = worker.GetObject();
    EXPECT_FALSE(o.ActiveSelf()) << "hidden until its egg hatches";
    auto* shooter = o.Get<tollmere::ShooterDragon>();
    auto* fire = o.Get<tollmere::FireDragon>();
    auto* pond = o.Get<tollmere::PondDragon>();
    EXPECT_EQ(shooter != nullptr, c.shooter) << int(c.type);
    EXPECT_EQ(fire != nullptr, c.fire) << int(c.type);
    EXPECT_EQ(pond != nullptr, c.pond) << int(c.type);
    if (shooter) {
      // These are parts the build has to fill in; the worker is never hatched here, so only the
      // wiring is checked, not how it plays.
      EXPECT_EQ(shooter->projectilePrefabs.size(), 3u);
      EXPECT_NE(shooter->buffProjectilePrefab, nullptr);
      EXPECT_GE(shooter->fireSFXId, 0) << "a shot is heard";
    }
    if (fire) EXPECT_TRUE(fire->fireBreathParticle && fire->buffBreathParticle && fire->fireOnTargetParticle && !fire->firePoints.empty());
    if (pond) EXPECT_TRUE(pond->waterBreathParticle && pond->buffBreathParticle);
    auto* emotion = o.Get<tollmere::WorkerDragonEmotionController>();
    ASSERT_NE(emotion, nullptr);
    EXPECT_EQ(emotion->emojiFxs.size(), 3u);
    EXPECT_TRUE(emotion->sweatParticle && emotion->animator && emotion->faceController);
    auto* buff = o.Get<tollmere::WorkerDragonBuffEffect>();
    ASSERT_NE(buff, nullptr);
    EXPECT_NE(buff->buffParticlePrefab, nullptr);
  }
}

TEST_F(WorkerLookTest, TheWorkerHopsOutOfTheEggOntoItsSlotWithACheer) {
  tollmere::WorkerDragon& worker = Make(DragonWorkPlaceType::DragonFruitFarm);
  std::vector<int> effects, sounds;
  // Both subscriptions are made before Hatch, so an event raised at once is not missed.
  tollmere::EventBroadcaster::GetSubject<tollmere::Events::PlayFX>().Subscribe(
      world, [&](const tollmere::Events::PlayFX& fx) { effects.push_back(fx.effectId); });
  tollmere::EventBroadcaster::GetSubject<tollmere::Events::PlaySFX>().Subscribe(
      world, [&](const tollmere::Events::PlaySFX& s) { sounds.push_back(s.sfxId); });
  // The hop moves this child and not the worker itself, so its local position is the height above
  // the slot.
  engine::Object* model = worker.GetObject().Find("Model");
  ASSERT_NE(model, nullptr);
  worker.Hatch();
  engine.Frame(FRAME);
  EXPECT_GT(model->LocalPosition().y, .1f) << "it starts up on its nest";
  Run(1);
  EXPECT_NEAR(glm::length(model->LocalPosition()), 0, 1e-3f) << "and lands on its slot";
  EXPECT_NEAR(model->LocalScale().x, 1, 1e-3f);
  // The whole list is compared, so a second burst of hearts or any other effect in that second
  // fails too.
  EXPECT_EQ(effects, std::vector<int>{Fx::HEARTS});
  EXPECT_EQ(sounds, std::vector<int>{Sfx::APPEAR});
}

TEST_F(WorkerLookTest, TheFireClipsEventSendsTheShotAtOnce) {
  tollmere::WorkerDragon& worker = Make(DragonWorkPlaceType::PigBarn);
  worker.Hatch();
  // The hatching has to be over first, so that the fire clip starts from idle.
  Run(2);  // born and idle
  auto& shooter = *worker.GetObject().Get<tollmere::ShooterDragon>();
  engine::Object& pig = world.Create("Pig");
  // Straight ahead of the slot: the same x of 3, and 5 further along z.
  pig.SetPosition({3, 0, 6});
  int landed = 0;
  shooter.Fire(pig, [&] { landed++; });
  // Fire has already created the projectile as an inactive root object. It turns active when the
  // shot leaves, which is what the loop below waits for.
  tollmere::Projectile* shot = nullptr;
  for (auto* o : world.Roots())
    if (auto* p = o->Get<tollmere::Projectile>()) shot = p;
  ASSERT_NE(shot, nullptr);
  float waited = 0;
  // The time-out bounds the loop, so a missing event ends in a failed check and not in an endless
  // wait.
  while (!shot->GetObject().ActiveSelf() && waited < tollmere::ShooterDragon::FIRE_EVENT_TIMEOUT) {
    engine.Frame(FRAME);
    waited += FRAME;
  }
  // Half a second is 30 frames; a shot released only by the time-out would come later than that.
  EXPECT_LT(waited, .5f) << "the clip's event came, not the time-out";
  Run(2);
  // Counted over two more seconds, so the callback must come once and not again.
  EXPECT_EQ(landed, 1);
}

}  // namespace
}  // namespace content
