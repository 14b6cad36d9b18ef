#pragma once
// What the skins look like: each hat and whole character of the skin table, made in code and kept as the
// template "Skin/<prefab>" that the player's look and the skin screen's preview build, and their portraits for
// the skin screen's cards.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/mesh/model.h"
#include "engine/render/render_texture.h"

namespace engine {
class MeshRenderer;
class Resources;
}  // namespace engine

namespace content {

// Hats are made about the centre of the head; whole characters stand on the ground facing +z, on the player's
// joints so that the player's moves drive them.
inline constexpr glm::vec3 HEAD_CENTRE{0, 1.38f, .03f};  // where the player's head sits on its figure

void RegisterSkinLooks(engine::Resources& resources);

// On the hat point, a child of the body's object: keeps it where the head joint carries the head's centre, so the
// hat nods and tips with the head.
class HeadFollower : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> body;
  void LateUpdate() override;
};

// The model of a skin's prefab, or none for a name no look is made for.
std::shared_ptr<const engine::Model> SkinModel(std::string_view prefab);
bool IsSkinHat(std::string_view prefab);

// The player without a hat: what a hat skin is worn on.
std::shared_ptr<const engine::Model> BareHeadedPlayer();

// A preview sprite named by the skin database ("Skin/SkinPreview/skin_12", or "skin_B12" for the dark look of a
// skin not owned): its picture, and the colour to show it in (a dark silhouette for the dark look).
struct SkinSprite {
  std::shared_ptr<engine::RenderTexture> picture;
  glm::vec4 colour{1};
};
SkinSprite SkinPreviewSprite(std::string_view path);

}  // namespace content
