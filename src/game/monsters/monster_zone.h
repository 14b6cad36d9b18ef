#pragma once
// A monster zone: spawn points that each keep one monster in play. A point without one counts up and brings the
// next after the monster's respawn delay, scaled in from nothing. The zone counts only while it is shown; on the
// islands where it is new it waits hidden for the alpha dragon's evolution to level 2, then the guide camera
// shows it appearing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/di/injectable.h"
#include "game/foundation/data/monster_database.h"
#include "game/foundation/data/world.h"
#include "game/merchants/merchant_reveal.h"
#include "game/monsters/monster.h"

namespace tollmere {

class AlphaDragonController;
class GuideCameraController;
class Player;

struct MonsterSpawnPoint {
  const engine::Template* monsterPrefab = nullptr;
  int monsterId = 0;                        // the template's row of the monster table
  engine::Ref<engine::Object> spawnPoint;   // where it stands, and which way it faces
  bool isOverrideData = false;
  MonsterData overrideData;                 // used instead of the table's row when overriding
  MonsterData targetMonsterData;            // the table's row, read at the start
  engine::Ref<Monster> spawnedMonster;
  float noneMonsterTime = 0;                // seconds without a monster

  float GetRespawnTime() const { return isOverrideData ? overrideData.respawnDelay : targetMonsterData.respawnDelay; }
};

class MonsterZone : public engine::Component, public engine::Injectable<MonsterZone> {
 public:
  static constexpr float SCALE_IN_TIME = 0.35f;
  static constexpr float APPEAR_FX_HEIGHT = 1;

  std::vector<MonsterSpawnPoint> monsterSpawnPoints;
  int appearVFXId = -1, appearSFXId = -1;

  void Inject(Player* player);
  Monster* SpawnMonster(MonsterSpawnPoint& point);
  void ForceSpawn();
  void Appear();
  const std::vector<engine::Ref<Monster>>& Monsters() const { return monsters_; }

  void Start() override;
  void Update() override;

 private:
  engine::Ref<Player> player_;
  std::vector<engine::Ref<Monster>> monsters_;
};

// Keeps the zone hidden on its first island and those before it while the alpha dragon is below level 2.
class MonsterZoneRevealSequencePlayer : public engine::Lifetime {
 public:
  static constexpr int FIRST_WORLD = 6;
  static constexpr int FIRST_LEVEL = 2;

  void Inject(World& world, AlphaDragonController* alphaDragonController, GuideCameraController* guideCameraController,
              MonsterZone* monsterZone);
  void Initialize();
  bool Waiting() const { return reveal_.Waiting(); }

 private:
  World world_;
  engine::Ref<AlphaDragonController> alpha_;
  GuideCameraController* guide_ = nullptr;
  engine::Ref<MonsterZone> zone_;
  MerchantReveal reveal_;
};

}  // namespace tollmere
