#pragma once
// One invasion from its request to its end, and the countdown that asks for them.
//
// The controller owns the invasion as a state of the island: IsDuringInvasion from the request until the last
// creature has died. The invasion runs as an exclusive sequence: it waits for a level-up or a camera guide playing
// before it, and nothing queued behind it starts before its reward sequence has ended. Creatures come in groups,
// one per work place with hatched dragons (its dragons are scared until that group is dead) and one on the alpha
// dragon. The firer arms the countdown once the alpha dragon reaches the world's level and fires while no
// efficiency buff holds it, up to the world's number of invasions.
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/invasion_database.h"
#include "game/foundation/data/world.h"
#include "game/invasions/invasion_rules.h"

namespace tollmere {

class AlphaDragonController;
class Creature;
class CreatureSpawner;
class CreatureThreatTarget;
class DragonWorkPlace;
class WorkerDragon;

// Plays what the player sees around an invasion; the run waits for the outro's end.
class IInvasionInOutPlayer {
 public:
  virtual ~IInvasionInOutPlayer() = default;
  virtual engine::Observable<engine::Unit> OnIntroDone() const = 0;
  virtual engine::Observable<engine::Unit> OnOutroDone() const = 0;
  virtual void PlayIntro(CreatureSpawner& spawner) = 0;
  virtual void PlayOutro() = 0;
};

// Whether the efficiency buff is running as the island starts: it holds invasions until it ends.
class IEfficiencyBuffState {
 public:
  virtual ~IEfficiencyBuffState() = default;
  virtual bool IsEfficiencyBuffRunning() const = 0;
};

// The creatures sent at one work place (or, with none, at the alpha dragon), and the dragons they frighten.
class InvasionGroup : public engine::Lifetime {
 public:
  InvasionGroup(std::vector<Creature*> creatures, std::vector<CreatureThreatTarget*> targets,
                std::vector<engine::Ref<WorkerDragon>> scared);
  ~InvasionGroup() override { EndWork(); }
  void SetDisFree();  // the invasion starts: its dragons are scared until its creatures are dead
  bool IsFree() const { return free_; }
  const std::vector<engine::Ref<Creature>>& Creatures() const { return creatures_; }

 private:
  void SetFree();
  std::vector<engine::Ref<Creature>> creatures_;
  std::vector<engine::Ref<WorkerDragon>> scared_;
  int left_ = 0;
  bool free_ = true;
};

class InvasionEventController : public engine::Lifetime {
 public:
  static constexpr std::string_view LAST_SPAWNER_INDEX_KEY = "last_spawner_index";
  static constexpr std::string_view CREATURE_FOLDER = "Creature/Creature";
  static constexpr float ALPHA_THREAT_BOUND = 2.5f;

  engine::Property<bool> IsDuringInvasion{false};
  engine::Subject<> OnInvasionStart;
  engine::Subject<> OnInvasionEnd;

  ~InvasionEventController() override { EndWork(); }
  void Inject(World& world, IInvasionInOutPlayer& inOut, AlphaDragonController& alpha,
              std::vector<CreatureSpawner*> spawners);
  void SetInvasionData(const InvasionData& data);
  // A template to clone and a spawn point to send creatures from: without either no invasion can come.
  bool CanInvade() const { return prefab_ && !spawners_.empty(); }
  void StartInvasionEvent(bool playIntro);
  const std::vector<Creature*>& GetCreatureList() const { return creatures_; }
  const std::vector<std::unique_ptr<InvasionGroup>>& Groups() const { return groups_; }
  const std::vector<CreatureSpawner*>& CreatureSpawners() const { return spawners_; }

 private:
  void Play();
  void Spawn();
  void Finish();
  int ChooseSpawner();
  CreatureThreatTarget& AlphaTarget();

  World world_;
  IInvasionInOutPlayer* inOut_ = nullptr;
  AlphaDragonController* alpha_ = nullptr;
  std::vector<CreatureSpawner*> spawners_;
  InvasionData data_;
  const engine::Template* prefab_ = nullptr;
  bool playIntro_ = true;
  int spawnerIndex_ = -1;
  std::vector<Creature*> creatures_;
  std::vector<std::unique_ptr<InvasionGroup>> groups_;
  engine::Lifetime run_;  // the subscriptions of the invasion running now
};

class InvasionEventFirer : public engine::Lifetime {
 public:
  class Debugger;  // its page of the debug panel
  ~InvasionEventFirer() override { EndWork(); }
  void Inject(InvasionEventController& controller, World& world, AlphaDragonController& alpha,
              IEfficiencyBuffState* efficiency);
  void Initialize();
  void Tick();
  // Starts an invasion now unless one runs.
  void StartInvasion();
  const InvasionSchedule* Schedule() const { return schedule_.get(); }
  InvasionEventController& Controller() const { return *controller_; }

 private:
  void Launch();

  InvasionEventController* controller_ = nullptr;
  AlphaDragonController* alpha_ = nullptr;
  IEfficiencyBuffState* efficiency_ = nullptr;
  World world_;
  std::unique_ptr<InvasionSchedule> schedule_;
};

}  // namespace tollmere
