#pragma once
// Models on the GPU: uploaded the first time they are drawn, freed once the last holder lets go of them.
#include <memory>
#include <unordered_map>

#include "engine/mesh/model.h"
#include "platform/gl/gl_util.h"

namespace platform::gl {

// What each drawn copy of a model gets: where it stands, its tint and its glow.
struct Instance {
  glm::mat4 world;
  glm::vec4 tint;
  glm::vec4 glow;
};

struct GpuMesh {
  VertexArray vao;
  Buffer vertices, indices;
  GLsizei count = 0;
  std::weak_ptr<const engine::Model> owner;
};

class MeshCache {
 public:
  // The mesh of `model`, whose vertex array reads instances from `instances`.
  GpuMesh& Get(const std::shared_ptr<const engine::Model>& model, GLuint instances);
  // Points the mesh's instance attributes at the `first` instance of the bound instance buffer.
  static void PointInstances(GLuint instances, size_t first);
  void Sweep();  // frees the meshes of models nobody holds any more
  size_t Size() const { return meshes_.size(); }

 private:
  std::unordered_map<const engine::Model*, GpuMesh> meshes_;
};

}  // namespace platform::gl
