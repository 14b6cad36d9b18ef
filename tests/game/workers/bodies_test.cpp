// What a worker's body does with its work: shots that fly to their target and land, templates by level, the
// buffed shot and breath, and the buff effect on workers that lack some of its parts.
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/pool/object_pool.h"
#include "game/workers/projectile.h"
#include "game/workers/shooter_dragon.h"
#include "game/workers/worker_dragon_buff_effect.h"
#include "game/workers/worker_dragon_renderer.h"
#include "worker_fixture.h"

namespace tollmere {
namespace {

struct Shot {
  std::string kind;
};

// Builds a template whose copies carry the kind as their object name, which is how the tests tell
// which template a shot came from. The kind and speed are captured by value, so the template
// outlives the call that made it.
engine::Template ProjectileOf(std::string kind, float speed = Projectile::DEFAULT_SPEED) {
  return [kind, speed](engine::Object* parent) -> engine::Object& {
    // Without a parent the copy goes into the active scene of the current engine.
    engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
    engine::Object& o = s.Create(kind, parent);
    o.Add<Projectile>().speed = speed;
    return o;
  };
}

class BodiesTest : public WorkerTest {
 protected:
  // A farmer with a renderer whose fire clip raises its event when the test says so.
  ShooterDragon& MakeShooter(WorkerDragon& worker) {
    // The mouth hangs under the model, one unit up, and serves as the firing point. The renderer
    // joins the animator, the callback and the mouth, and the shooter reaches them through it.
    engine::Object& o = worker.GetObject();
    engine::Object& model = world.Create("Model", &o);
    auto& animator = model.Add<engine::Animator>();
    auto& callback = model.Add<WorkerDragonAnimationCallback>();
    engine::Object& mouth = world.Create("Mouth", &model);
    mouth.SetLocalPosition({0, 1, 0});
    auto& renderer = o.Add<WorkerDragonRenderer>();
    renderer.animator = animator;
    renderer.animationCallback = callback;
    renderer.firingPoint = mouth;
    auto& shooter = o.Add<ShooterDragon>();
    shooter.workerDragon = worker;
    shooter.renderer = renderer;
    // The position in this list is the attack speed level. The shooter keeps pointers into the
    // levels vector, so that vector must not grow or shrink while a shooter is in use.
    for (auto& t : levels) shooter.projectilePrefabs.push_back(&t);
    shooter.buffProjectilePrefab = &buffed;
    return shooter;
  }
  // Stands in for the animation clip: it calls the callback the clip would call, so a test decides
  // when the shot leaves.
  void FireEvent(ShooterDragon& shooter) { shooter.renderer->animationCallback->FireProjectile(); }

  std::vector<engine::Template> levels{ProjectileOf("Level 0"), ProjectileOf("Level 1"), ProjectileOf("Level 2")};
  engine::Template buffed = ProjectileOf("Buffed");
};

TEST_F(BodiesTest, AProjectileSixUnitsAwayAtSpeedThreeHitsAfterTwoSeconds) {
  engine::Template t = ProjectileOf("Shot", 3);
  // The pool holds one copy, so a pooled count of 1 at the end means that the very shot fired has
  // come back.
  ObjectPool::CreatePool(t, 1);
  Projectile& shot = *ObjectPool::Spawn<Projectile>(t);
  int hits = 0;
  shot.OnHit().Subscribe(world, [&] { hits++; });
  shot.FireTo({6, 0, 0});
  // After 1.9 s at speed 3 the shot is at x = 5.7, still short of 6. The next 0.15 s carries it
  // past the 2 s it needs, so the hit falls between the two checks.
  Run(1.9f);
  EXPECT_EQ(hits, 0);
  EXPECT_NEAR(shot.GetObject().Position().x, 5.7f, .3f) << "a straight line at its speed";
  Run(.15f);
  EXPECT_EQ(hits, 1);
  EXPECT_FALSE(shot.GetObject().ActiveSelf()) << "back in its pool";
  EXPECT_EQ(ObjectPool::CountPooled(t), 1);
}

TEST_F(BodiesTest, TheShooterPicksItsTemplateByAttackSpeedLevelClampedToWhatItHas) {
  struct Case {
    int levelUps;
    // There are three templates, so the highest usable level is 2: five upgrades must give Level 2
    // again and not read past the end of the list.
    const char* expected;
  } cases[] = {{0, "Level 0"}, {1, "Level 1"}, {2, "Level 2"}, {5, "Level 2"}};
  for (auto& c : cases) {
    // A table and provider for this case alone keep its upgrades from adding to those of the next.
    // The worker uses both, so it is destroyed below while they still exist.
    WorkerDragonDatabase table{CSVReader::Read(POWERS)};
    WorkerDragonStatusProvider own{&table};
    engine::Object& o = world.Create("Worker");
    auto& worker = o.Add<WorkerDragon>();
    worker.Inject(own);
    worker.SetWorkPlaceType(DragonWorkPlaceType::DragonFruitFarm);
    ShooterDragon& shooter = MakeShooter(worker);
    Frame();  // the shooter starts
    // The upgrades come after the shooter has started, so a level fixed at the start would give
    // Level 0 in all four cases.
    for (int i = 0; i < c.levelUps; i++) table.WorkerLevelUp(DragonWorkPlaceType::DragonFruitFarm);
    engine::Object& target = world.Create("Tree");
    Projectile* shot = shooter.Fire(target);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetObject().Name(), c.expected) << c.levelUps;
    o.Destroy();
    Frame();
  }
}

TEST_F(BodiesTest, AShotLeavesAtTheFireEventAndATargetGoneMeanwhileIsHitWhereItWas) {
  WorkerDragon& worker = HatchedIdleWorker();
  ShooterDragon& shooter = MakeShooter(worker);
  Frame();
  engine::Object& target = world.Create("Pig");
  target.SetPosition({0, 0, 3});
  int landed = 0;
  shooter.Fire(target, [&] { landed++; });
  Projectile* shot = nullptr;
  // The spawned shot sits at the root of the scene. IsSpawned passes over a projectile that is
  // merely waiting in its pool.
  for (auto* o : world.Roots())
    if (auto* p = o->Get<Projectile>(); p && ObjectPool::IsSpawned(*o)) shot = p;
  ASSERT_NE(shot, nullptr);
  Frames(5);
  EXPECT_FALSE(shot->GetObject().ActiveSelf()) << "hidden until the clip's fire event";
  // The target goes before the fire event, so by the time the shot leaves there is no object to
  // ask for a position; the shot has to go by the place remembered from earlier.
  target.Destroy();
  Frame();
  FireEvent(shooter);
  Frame();
  EXPECT_TRUE(shot->GetObject().ActiveSelf());
  // The object is held by reference because landing puts the shot back in its pool instead of
  // destroying it: its last position can still be read after the flight.
  engine::Object& flying = shot->GetObject();
  Run(2);
  EXPECT_EQ(landed, 1) << "the hit still comes";
  EXPECT_NEAR(flying.Position().z, 3, 1e-3f);
  EXPECT_NEAR(flying.Position().y, ShooterDragon::AIM_HEIGHT, 1e-3f) << "aimed above the target's feet";
}

TEST_F(BodiesTest, AFireClipWhoseEventNeverComesStillSendsTheShot) {
  WorkerDragon& worker = HatchedIdleWorker();
  ShooterDragon& shooter = MakeShooter(worker);
  Frame();
  engine::Object& target = world.Create("Tree");
  target.SetPosition({2, 0, 0});
  int landed = 0;
  shooter.Fire(target, [&] { landed++; });
  // FireEvent is not called here, so only the timeout can release the shot. The two seconds on top
  // are for the flight to a target two units away.
  Run(ShooterDragon::FIRE_EVENT_TIMEOUT + 2);
  EXPECT_EQ(landed, 1) << "a harvest must not wait for ever";
}

TEST_F(BodiesTest, WhileBuffedTheShooterFiresItsBuffedProjectile) {
  WorkerDragon& worker = HatchedIdleWorker();
  ShooterDragon& shooter = MakeShooter(worker);
  Frame();
  engine::Object& target = world.Create("Tree");
  shooter.OnBuff();
  // The name is read straight from the returned shot, with no frame or fire event in between: the
  // template is picked inside Fire, by the buff state at that moment.
  EXPECT_EQ(shooter.Fire(target)->GetObject().Name(), "Buffed");
  shooter.OffBuff();
  EXPECT_EQ(shooter.Fire(target)->GetObject().Name(), "Level 0");
}

class FireDragonTest : public WorkerTest {
 protected:
  FireDragon& MakeFireDragon() {
    engine::Object& o = world.Create("Cook");
    auto& fire = o.Add<FireDragon>();
    // Loops over the addresses of the three fields so that they can be assigned. With playOnEnable
    // off the particles start silent, and one that plays was started by the dragon.
    for (auto* p : {&fire.fireBreathParticle, &fire.buffBreathParticle, &fire.fireOnTargetParticle}) {
      engine::Object& fx = world.Create("Fx", &o);
      *p = fx.Add<engine::ParticleSystem>(engine::ParticleSettings{.playOnEnable = false});
    }
    return fire;
  }
};

TEST_F(FireDragonTest, ABuffWhileIdleOnlyMarksItAndTheNextBreathIsTheBuffedOne) {
  FireDragon& fire = MakeFireDragon();
  fire.OnBuff();
  EXPECT_FALSE(fire.buffBreathParticle->Playing());
  fire.StartFiring();
  EXPECT_TRUE(fire.buffBreathParticle->Playing());
  EXPECT_FALSE(fire.fireBreathParticle->Playing());
  // The fire on the target goes with either breath; only the breath itself depends on the buff.
  EXPECT_TRUE(fire.fireOnTargetParticle->Playing());
  fire.OffBuff();  // mid-breath: back to plain fire
  EXPECT_TRUE(fire.fireBreathParticle->Playing());
  EXPECT_FALSE(fire.buffBreathParticle->Playing());
  // A buff in mid-breath swaps the particles at once, and the plain one has to stop, or both would
  // show together.
  fire.OnBuff();
  EXPECT_TRUE(fire.buffBreathParticle->Playing());
  EXPECT_FALSE(fire.fireBreathParticle->Playing());
  fire.StopFiring();
  for (auto* p : {&fire.fireBreathParticle, &fire.buffBreathParticle, &fire.fireOnTargetParticle})
    EXPECT_FALSE((*p)->Playing());
}

class BuffEffectTest : public WorkerTest {
 protected:
  engine::Template glow = [](engine::Object* parent) -> engine::Object& {
    engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
    engine::Object& o = s.Create("Glow", parent);
    o.Add<engine::ParticleSystem>();
    return o;
  };
};

// Workers lacking the particle, the body renderer or a buffable body still show what they have.
TEST_F(BuffEffectTest, TheEffectCopesWithAWorkerMissingAnyOfItsParts) {
  struct Case {
    // The rows are a worker with none of the parts, one with each part alone, and one with the
    // lot, so a missing part cannot be covered for by another.
    bool particle, body, buffable;
  } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}};
  for (auto& c : cases) {
    WorkerDragon& worker = MakeWorker();
    engine::Object& o = worker.GetObject();
    engine::Object& model = world.Create("Model", &o);
    PondDragon* pond = c.buffable ? &o.Add<PondDragon>() : nullptr;
    auto& effect = o.Add<WorkerDragonBuffEffect>();
    effect.workerDragonRenderer = model;
    if (c.particle) effect.buffParticlePrefab = &glow;
    engine::MeshRenderer* body = c.body ? &model.Add<engine::MeshRenderer>(nullptr) : nullptr;
    if (body) {
      // A tint other than white shows the difference between getting its own colour back and being
      // reset to a default.
      body->material.tint = {.2f, .4f, .6f, 1};
      effect.dragonBodyRenderer = *body;
    }
    worker.Hatch();
    Frame();
    EventBroadcaster::Broadcast(Events::EfficiencyBuffEnabled{});
    // The wait outlasts the scaling, so the model has reached its full buffed size and the colour
    // is being read in the middle of its pulse.
    Run(WorkerDragonBuffEffect::SCALE_SECONDS + .6f);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_NEAR(model.LocalScale().x, WorkerDragonBuffEffect::BUFF_SCALE, 1e-3f);
    EXPECT_EQ(effect.BuffParticle() != nullptr, c.particle);
    if (body) EXPECT_NE(body->material.tint, glm::vec4(.2f, .4f, .6f, 1)) << "the colour pulses";
    if (pond) EXPECT_TRUE(pond->IsBuffed());
    EventBroadcaster::Broadcast(Events::EfficiencyBuffDisabled{});
    Run(WorkerDragonBuffEffect::SCALE_SECONDS + .1f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_NEAR(model.LocalScale().x, 1, 1e-3f);
    EXPECT_EQ(effect.BuffParticle(), nullptr);
    if (body) EXPECT_EQ(body->material.tint, glm::vec4(.2f, .4f, .6f, 1)) << "its own colour again";
    if (pond) EXPECT_FALSE(pond->IsBuffed());
    // Gone before the next row, so that row's broadcasts are answered by its own worker alone.
    o.Destroy();
    Frame();
  }
}

TEST_F(BuffEffectTest, AWorkerHatchedWhileTheBuffRunsShowsItOnceEnabled) {
  EfficiencyBuffFirer firer;
  WorkerDragon& worker = MakeWorker();
  // The firer gets its workers before it is initialised, and both come before the broadcast it has
  // to pass on.
  firer.Inject({&worker});
  firer.Initialize();
  auto& effect = worker.GetObject().Add<WorkerDragonBuffEffect>();
  effect.buffParticlePrefab = &glow;
  EventBroadcaster::Broadcast(Events::EfficiencyBuffEnabled{});
  // The interval of 2 is divided by 1 + 1.4 = 2.4, which gives a wait of about 0.83.
  EXPECT_FLOAT_EQ(worker.GetAttackCooldown(), 2 / 2.4f) << "the firer buffs unhatched workers too";
  EXPECT_FALSE(effect.IsPlaying()) << "a hidden worker shows nothing";
  // No second broadcast follows, so the effect has to find out for itself on being enabled that a
  // buff is already running.
  worker.Hatch();
  Frame();
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_NE(effect.BuffParticle(), nullptr);
  EventBroadcaster::Broadcast(Events::EfficiencyBuffDisabled{});
  // No frame runs after the broadcast: both the pace and the effect must be back by the time it
  // returns.
  EXPECT_FLOAT_EQ(worker.GetAttackCooldown(), 2);
  EXPECT_FALSE(effect.IsPlaying());
}

}  // namespace
}  // namespace tollmere
