#include "platform/gl/mesh_cache.h"

namespace platform::gl {
namespace {
constexpr GLuint FIRST_INSTANCE_SLOT = 5;  // after the five vertex attributes
constexpr GLuint WORLD_SLOT = 5, TINT_SLOT = 9, GLOW_SLOT = 10, LAST_INSTANCE_SLOT = 10;
}  // namespace

void MeshCache::PointInstances(GLuint instances, size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  auto at = [&](size_t offset) { return reinterpret_cast<const void*>(first * sizeof(Instance) + offset); };
  for (GLuint column = 0; column < 4; column++)
    glVertexAttribPointer(WORLD_SLOT + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          at(offsetof(Instance, world) + column * sizeof(glm::vec4)));
  glVertexAttribPointer(TINT_SLOT, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, tint)));
  glVertexAttribPointer(GLOW_SLOT, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, glow)));
}

GpuMesh& MeshCache::Get(const std::shared_ptr<const engine::Model>& model, GLuint instances) {
  auto [it, fresh] = meshes_.try_emplace(model.get());
  GpuMesh& mesh = it->second;
  // A model freed and another made at the same address is a different model.
  if (!fresh && mesh.owner.lock() == model) return mesh;
  mesh = GpuMesh{};
  mesh.owner = model;
  mesh.vao = MakeVertexArray();
  mesh.vertices = MakeBuffer();
  mesh.indices = MakeBuffer();
  mesh.count = static_cast<GLsizei>(model->index.size());
  glBindVertexArray(mesh.vao.Id());
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.Id());
  glBufferData(GL_ARRAY_BUFFER, model->verts.size() * sizeof(engine::Vertex), model->verts.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, model->index.size() * sizeof(uint32_t), model->index.data(), GL_STATIC_DRAW);
  struct Field {
    GLint floats;
    size_t offset;
  };
  const Field fields[] = {{3, offsetof(engine::Vertex, pos)},
                          {3, offsetof(engine::Vertex, normal)},
                          {4, offsetof(engine::Vertex, colour)},
                          {4, offsetof(engine::Vertex, stain)},
                          {3, offsetof(engine::Vertex, joint)}};  // joint, open and rib lie together
  for (GLuint slot = 0; slot < FIRST_INSTANCE_SLOT; slot++) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, fields[slot].floats, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex),
                          reinterpret_cast<const void*>(fields[slot].offset));
  }
  for (GLuint slot = FIRST_INSTANCE_SLOT; slot <= LAST_INSTANCE_SLOT; slot++) {
    glEnableVertexAttribArray(slot);
    glVertexAttribDivisor(slot, 1);
  }
  PointInstances(instances, 0);
  return mesh;
}

void MeshCache::Sweep() { std::erase_if(meshes_, [](auto& m) { return m.second.owner.expired(); }); }

}  // namespace platform::gl
