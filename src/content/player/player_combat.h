#pragma once
// The character's fighting and fishing gear: an axe for each weapon level and the golden axe, swung with a trail
// and a whoosh; the health bar over its head, the heal glow and the stun's stars; the rod with its line and the
// catch's gauge.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/mesh/model.h"

namespace engine {
class MeshRenderer;
class Scene;
class Object;
}  // namespace engine

namespace tollmere {
class Player;
class TollmerePlayer;
class PlayerInteractionHandler;
}  // namespace tollmere

namespace content {

class ModelLibrary;

inline constexpr int AXE_LOOKS = 3;  // by weapon level; the last serves every level beyond

// Keeps an object in the figure's hand: the hand joint of the body's pose, then the grip's place in it.
class HandHold : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> body;
  engine::Joint joint = engine::ArmR;
  glm::vec3 grip{0};  // in the model's rest space
  void LateUpdate() override;
};

struct PlayerParts {
  engine::Object& root;
  engine::Object& visual;  // carries the figure's renderer and animator
  engine::MeshRenderer& body;
  tollmere::Player& player;
  tollmere::TollmerePlayer& levels;
  tollmere::PlayerInteractionHandler& reach;
};

void AddPlayerCombat(engine::Scene& scene, ModelLibrary& models, const PlayerParts& parts);

}  // namespace content
