#pragma once
// The look of an egg that hatches on a clip: its shell lights up to white while the clip wobbles and cracks it.
// Worn by the alpha dragon's egg level and by the pet screen's egg preview.
#include <glm/glm.hpp>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"

namespace tollmere {

class EggRenderer : public engine::Component {
 public:
  static constexpr const char* START_HATCHING = "startHatching";
  static constexpr float DEFAULT_HATCH_TIME = 2;
  static constexpr float GLOW_SHARE = .75f;  // of the hatch time, the glow's rise

  float hatchTime = DEFAULT_HATCH_TIME;  // seconds of the model's hatch clip
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::MeshRenderer> renderer;
  bool unscaled = false;  // real time: a screen may show the hatch while the game stands still

  // The glow rises to white, linearly, and the hatch clip starts.
  void PlayHatchAnimation();
  float GlowTime() const { return hatchTime * GLOW_SHARE; }
};

}  // namespace tollmere
