/*
 * Turns each change of a monster's health into the width of its bar and holds the gauge's rotation
 * fixed.
 */
#include "game/monsters/monster_hp_gauge.h"

#include <algorithm>

#include "engine/core/object.h"
#include "game/monsters/monster.h"

namespace tollmere {

void MonsterHPGauge::OnEnable() {
  Monster* m = monster.Get();
  if (!m) return;
  m->Status().hp.Subscribe(*this, [this](float hp) {
    Monster* owner = monster.Get();
    float most = owner ? owner->Status().monsterData.maxHp : 0;
    // A missing owner or a maximum of zero gives an empty bar; 30 of 120 gives 0.25.
    float part = most > 0 ? std::clamp(hp / most, 0.f, 1.f) : 0;
    if (hpBarImage) {
      glm::vec3 s = hpBarImage->LocalScale();
      hpBarImage->SetLocalScale({part, s.y, s.z});
    }
    if (bar) bar->SetActive(hp > 0);
  });
}

}  // namespace tollmere

namespace tollmere {

void MonsterHPGauge::LateUpdate() { GetObject().SetRotation(glm::quat(1, 0, 0, 0)); }

}  // namespace tollmere
