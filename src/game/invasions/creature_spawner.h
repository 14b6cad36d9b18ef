#pragma once
// A spawn point of the island: creatures appear at its born mark, walk to its start mark, and go for their
// targets from there. Block birds named in its place entry keep it shut while they sit on it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"

namespace tollmere {

class Creature;
class ISpawnBlocker;

class CreatureSpawner : public engine::Component {
 public:
  static constexpr float RELEASE_GAP = 1.2f, POP_TIME = .4f;

  // Set in the scene.
  engine::Ref<engine::Object> bornTransform;
  engine::Ref<engine::Object> startTrackTransform;
  std::vector<int> blockerIds;  // the birds that keep it shut

  void Start() override;
  // Finds the blockers it names among those of the scene (once the island is built).
  void LinkBlockers(const std::vector<ISpawnBlocker*>& blockers);
  bool IsCanSpawn() const;

  // Clones of the template at the born mark, ready and hidden; each leaves the list when it dies.
  std::vector<Creature*> Spawn(const engine::Template& prefab, int hp, float speed, int count);
  // Lets the spawned creatures out one after another.
  void Release();
  void ClearList() { spawned_.clear(); }
  // Every creature it sent that is still there dies at once, and the list is emptied.
  void KillAll();
  std::vector<Creature*> SpawnedCreatureList() const;

 private:
  engine::Routine ReleaseRoutine();
  std::vector<engine::Ref<Creature>> spawned_;
  std::vector<ISpawnBlocker*> blockers_;
  std::vector<engine::Ref<engine::Object>> blockerObjects_;  // to tell whether each blocker is still there
  bool linked_ = false;
};

}  // namespace tollmere
