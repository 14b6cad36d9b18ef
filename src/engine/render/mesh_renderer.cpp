#include "engine/render/mesh_renderer.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/render/render_world.h"

namespace engine {

bool MeshRenderer::Posed() const {
  // Asked of every renderer every frame: compare the whole pose at once.
  static const Pose REST{};
  return std::memcmp(&pose, &REST, sizeof(Pose)) != 0;
}

Bounds MeshRenderer::WorldBounds(bool posed) const {
  if (!model) return {};
  Bounds local{model->boundsMin, model->boundsMax};
  // A posed joint can swing outside the rest bounds; grow them by a margin rather than bound every joint.
  if (posed) {
    constexpr float POSE_MARGIN = .25f;
    glm::vec3 grow = (local.max - local.min) * POSE_MARGIN;
    local = {local.min - grow, local.max + grow};
  }
  return local.Transformed(GetObject().WorldMatrix());
}

std::array<glm::mat4, JOINT_COUNT> MeshRenderer::JointMatrices() const {
  std::array<glm::mat4, JOINT_COUNT> joints;
  for (int j = 0; j < JOINT_COUNT; j++) {
    glm::vec3 pivot = model ? model->pivot[j] : glm::vec3(0);
    const JointPose& p = pose[j];
    glm::mat4 local = glm::translate(glm::mat4(1), pivot + p.offset) * glm::mat4_cast(p.rotation) *
                      glm::scale(glm::mat4(1), p.scale) * glm::translate(glm::mat4(1), -pivot);
    joints[j] = j == Root ? local : joints[Root] * local;
  }
  return joints;
}

void MeshRenderer::OnEnable() { RenderWorld::Of().meshes_.Join(*this, place_); }
void MeshRenderer::OnDisable() { RenderWorld::Of().meshes_.Leave(place_); }

}  // namespace engine
