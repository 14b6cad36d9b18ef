/*
 * Starts a glow tween and an animator trigger together, each skipped when its reference is empty.
 */
#include "game/eggs/egg_renderer.h"

#include "engine/tween/tween.h"

namespace tollmere {

void EggRenderer::PlayHatchAnimation() {
  if (engine::MeshRenderer* mesh = renderer.Get()) {
    glm::vec3 from = mesh->material.emission;
    engine::Ref<engine::MeshRenderer> target = *mesh;
    // With the default hatch time the glow lasts 2 * 0.75 = 1.5 seconds, and each step looks the
    // mesh up again.
    engine::Tween glow = engine::Tween::Float(*this, 0, 1, GlowTime(),
                         [target, from](float t) {
                           if (auto* m = target.Get()) m->material.emission = glm::mix(from, glm::vec3(1), t);
                         })
        .Ease(engine::Ease::Linear);
    if (unscaled) glow.Unscaled();
  }
  if (engine::Animator* a = animator.Get()) a->SetTrigger(START_HATCHING);
}

}  // namespace tollmere
