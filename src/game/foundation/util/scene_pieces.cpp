/*
 * Switches groups of objects on and off, reports trigger contacts by layer and sets an animator
 * layer's weight on state entry. The sensor turns its layer names into indexes in Awake, and both
 * trigger handlers filter by those.
 */
#include "game/foundation/util/scene_pieces.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace tollmere {

void GameObjectGroup::Enable() const {
  // Refs whose object is gone are skipped, so a group may outlive some of its members.
  for (auto& o : gameObjects)
    if (o) o->SetActive(true);
}

void GameObjectGroup::Disable() const {
  for (auto& o : gameObjects)
    if (o) o->SetActive(false);
}

void ObjectLayerSensor::Awake() {
  // Starts afresh so that a second Awake does not list layers twice. An empty name begins its
  // search at COUNT, so it never matches.
  layerMasks_.clear();
  // Only names the layer table knows: asking by name would make a new layer, and that one holds nothing.
  for (auto& name : targetLayerNames)
    for (int layer = name.empty() ? engine::Layers::COUNT : 0; layer < engine::Layers::COUNT; layer++)
      if (engine::Layers::Name(layer) == name) {
        // A layer index, not a bit mask: Matches compares it directly with the object's layer.
        layerMasks_.push_back(layer);
        break;
      }
}

bool ObjectLayerSensor::Matches(const engine::Object& o) const {
  return std::find(layerMasks_.begin(), layerMasks_.end(), o.Layer()) != layerMasks_.end();
}

void ObjectLayerSensor::OnTriggerEnter(engine::Collider& other) {
  engine::Object& o = other.GetObject();
  if (!Matches(o)) return;
  // Set before the signal, so listeners already read the new state.
  IsTargetIn = true;
  OnTargetIn.OnNext(o);
}

void ObjectLayerSensor::OnTriggerExit(engine::Collider& other) {
  engine::Object& o = other.GetObject();
  if (!Matches(o)) return;
  IsTargetIn = false;
  OnTargetOut.OnNext(o);
}

void SetLayerWeight::OnStateEnter(engine::Animator& animator, const engine::StateInfo&, int layer) {
  animator.SetLayerWeight(layer, layerWeight);
}

}  // namespace tollmere
