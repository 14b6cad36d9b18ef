#pragma once
// Models on the GPU: uploaded the first time they are drawn, freed once the last holder lets go of them.
#include <memory>
#include <unordered_map>

#include "engine/mesh/model.h"
#include "platform/gl/gl_util.h"

namespace platform::gl {

// What each drawn copy of a model gets: where it stands, its tint and its glow.
// Laid out as six vec4s, so that a block of them reads as a uniform block too.
struct Instance {
  glm::mat4 world;
  glm::vec4 tint;
  glm::vec4 glow;
};

// A small model repeated many times in one buffer, each vertex marked with its copy, so that one plain draw
// places a whole run of copies from a block of instances. A software driver pays for every instance of an
// instanced draw as for a draw of its own; this way it pays per vertex only.
struct GpuBatch {
  VertexArray vao, shadowVao;  // the shadow pass reads positions only, packed tight
  Buffer vertices, positions, copyMarks, indices;
  int copies = 0;       // how many one draw can place
  GLsizei perCopy = 0;  // indices of one copy
};

struct GpuMesh {
  VertexArray vao;
  Buffer vertices, indices;
  GLsizei count = 0;
  std::weak_ptr<const engine::Model> owner;
  GpuBatch batch;  // made the first time many copies are drawn at rest
};

class MeshCache {
 public:
  // Small models repeat in a batch up to this many vertices, and only when they have at most this many.
  static constexpr int BATCH_VERTICES = 65536, MOST_BATCHED_VERTICES = 256;

  // The mesh of `model`, whose vertex array reads instances from `instances`.
  GpuMesh& Get(const std::shared_ptr<const engine::Model>& model, GLuint instances);
  // The batch of a mesh got above, made on first use; null for models too big to batch.
  // `mostCopies` is what a block of instances can hold.
  const GpuBatch* Batch(GpuMesh& mesh, const engine::Model& model, int mostCopies);
  // Points the mesh's instance attributes at the `first` instance of the bound instance buffer.
  static void PointInstances(GLuint instances, size_t first);
  void Sweep();  // frees the meshes of models nobody holds any more
  size_t Size() const { return meshes_.size(); }

 private:
  std::unordered_map<const engine::Model*, GpuMesh> meshes_;
};

}  // namespace platform::gl
