/*
 * Keeps one monster in play at each spawn point. Update counts up the points whose spawnedMonster
 * is empty and passes those past their respawn time to SpawnMonster, whose kill handler empties
 * the reference again and so restarts the count. The player reaches the monsters from two sides:
 * Inject hands it to those already out, SpawnMonster to later ones. The sequence player below
 * hides the zone and later shows it through callbacks given to reveal_.
 */
#include "game/monsters/monster_zone.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/di/container.h"
#include "engine/tween/tween.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/data/database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/pool/object_pool.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/player/player.h"

namespace tollmere {

void MonsterZone::Inject(Player* player) {
  player_ = player;
  for (auto& monster : monsters_)
    if (monster) monster->Watch(player);
}

void MonsterZone::Start() {
  auto* table = DatabaseCenter::Get<MonsterDatabase>();
  for (MonsterSpawnPoint& point : monsterSpawnPoints) {
    const MonsterData* row = table ? table->GetMonsterData(point.monsterId) : nullptr;
    if (row)
      point.targetMonsterData = *row;
    else
      engine::Log::Error("Monster {} has no row in the monster table", point.monsterId);
  }
}

void MonsterZone::Update() {
  float dt = engine::Time::Delta();
  for (MonsterSpawnPoint& point : monsterSpawnPoints) {
    if (point.spawnedMonster) continue;
    point.noneMonsterTime += dt;
    if (point.noneMonsterTime >= point.GetRespawnTime()) SpawnMonster(point);
  }
}

Monster* MonsterZone::SpawnMonster(MonsterSpawnPoint& point) {
  if (!point.monsterPrefab || !point.spawnPoint) return nullptr;
  engine::Object& at = *point.spawnPoint;
  engine::Object& o = ObjectPool::Spawn(*point.monsterPrefab, nullptr, at.Position(), at.Rotation());
  o.SetParent(&GetObject());
  o.SetLocalRotation(at.LocalRotation());
  Monster* monster = o.Get<Monster>();
  if (!monster) {
    engine::Log::Error("A monster zone's template has no monster");
    ObjectPool::Recycle(o);
    return nullptr;
  }
  point.spawnedMonster = *monster;
  point.noneMonsterTime = 0;
  monster->Watch(player_.Get());
  monster->Spawn();
  // Comes after Spawn, which sets the health from the row it holds and may read the table again;
  // the other way round, Spawn could overwrite the override.
  if (point.isOverrideData) monster->SetMonsterData(point.overrideData);
  engine::Ref<Monster> ref(*monster);
  MonsterSpawnPoint* held = &point;  // the points stay put: the list is set once on the scene
  // Pooled monsters are reused, so First limits the handler to this life's kill; without it a
  // later life's death would run it again.
  monster->OnKilled.First().Subscribe(*this, [this, held, ref] {
    if (held->spawnedMonster.Get() == ref.Get()) held->spawnedMonster = {};
    // Sweeps out monsters destroyed without a kill as well.
    std::erase_if(monsters_, [&](const engine::Ref<Monster>& m) { return !m || m.Get() == ref.Get(); });
  });
  monsters_.push_back(ref);
  o.SetLocalScale(0);
  // The easing runs a little past full size before it settles at 1.
  engine::Tween::Scale(o, 1, SCALE_IN_TIME).Ease(engine::Ease::OutBack);
  return monster;
}

void MonsterZone::ForceSpawn() {
  if (monsterSpawnPoints.empty()) return;
  MonsterSpawnPoint& first = monsterSpawnPoints.front();
  // Skips the respawn delay for the first point alone; a monster already there is kept.
  if (!first.spawnedMonster) SpawnMonster(first);
  first.noneMonsterTime = 0;
}

void MonsterZone::Appear() {
  GetObject().SetActive(true);
  glm::vec3 at = GetObject().Position();
  EventBroadcaster::Broadcast(Events::PlayFX(appearVFXId, at + glm::vec3(0, APPEAR_FX_HEIGHT, 0)));
  EventBroadcaster::Broadcast(Events::PlaySFX(appearSFXId, at));
}

void MonsterZoneRevealSequencePlayer::Inject(World& world, AlphaDragonController* alphaDragonController,
                                             GuideCameraController* guideCameraController, MonsterZone* monsterZone) {
  world_ = world;
  alpha_ = alphaDragonController;
  guide_ = guideCameraController;
  zone_ = monsterZone;
}

void MonsterZoneRevealSequencePlayer::Initialize() {
  MonsterZone* zone = zone_.Get();
  if (!zone) return;
  // The callbacks may run after the zone is gone, so they hold a Ref and test it instead of
  // keeping the raw pointer.
  engine::Ref<MonsterZone> target(*zone);
  reveal_.Start(*this, {FIRST_WORLD, FIRST_LEVEL}, world_.id, alpha_.Get(), guide_,
                {&zone->GetObject(),
                 [target] {
                   if (MonsterZone* z = target.Get()) z->GetObject().SetActive(false);
                 },
                 [target] {
                   if (MonsterZone* z = target.Get()) {
                     z->Appear();
                     z->ForceSpawn();
                   }
                 },
                 "The monster zone"});
}

}  // namespace tollmere
