/*
 * Keeps GL copies of models, keyed by the model's address. Get uploads a model and sets up its
 * per-vertex and per-instance attributes, and PointInstances can later aim the instance ones at
 * another run. Batch adds to the same entry a buffer of repeated copies, if the model is small
 * enough. Sweep erases entries whose model has died; until then references from Get stay valid,
 * because an unordered_map does not move its elements when it grows.
 */
#include "platform/gl/mesh_cache.h"

#include <algorithm>
#include <vector>

namespace platform::gl {
namespace {
constexpr GLuint FIRST_INSTANCE_SLOT = 5;  // after the five vertex attributes
// A mat4 attribute takes four slots, one per column, so world fills 5 to 8 and tint starts at 9.
constexpr GLuint WORLD_SLOT = 5, TINT_SLOT = 9, GLOW_SLOT = 10, LAST_INSTANCE_SLOT = 10;
constexpr GLuint COPY_SLOT = 11;  // which copy of a batch a vertex belongs to

struct Field {
  GLint floats;
  size_t offset;
};
// An entry's position is its attribute slot, so the order must match the shaders' input locations
// and the count must equal FIRST_INSTANCE_SLOT.
constexpr Field FIELDS[] = {{3, offsetof(engine::Vertex, pos)},
                            {3, offsetof(engine::Vertex, normal)},
                            {4, offsetof(engine::Vertex, colour)},
                            {4, offsetof(engine::Vertex, stain)},
                            {3, offsetof(engine::Vertex, joint)}};  // joint, open and rib lie together

// Points the five vertex attributes at the bound vertex buffer.
void PointVertices() {
  for (GLuint slot = 0; slot < FIRST_INSTANCE_SLOT; slot++) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, FIELDS[slot].floats, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex),
                          reinterpret_cast<const void*>(FIELDS[slot].offset));
  }
}
}  // namespace

// Changes whichever vertex array is bound, so bind the mesh's first. OpenGL ES 3.0 has no draw
// call with a starting instance, so the start is folded into the pointers: with 96-byte instances
// and first 10, world column 1 begins at byte 960 + 16 = 976.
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
  // Move assignment frees any GL objects of the dead model and empties its batch, so Batch will
  // build a new one.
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
  PointVertices();
  for (GLuint slot = FIRST_INSTANCE_SLOT; slot <= LAST_INSTANCE_SLOT; slot++) {
    glEnableVertexAttribArray(slot);
    glVertexAttribDivisor(slot, 1);
  }
  PointInstances(instances, 0);
  return mesh;
}

const GpuBatch* MeshCache::Batch(GpuMesh& mesh, const engine::Model& model, int mostCopies) {
  GpuBatch& b = mesh.batch;
  // A finished batch is returned whatever mostCopies now says, so later callers must not pass a
  // smaller limit than the first.
  if (b.copies > 0) return &b;
  int verts = static_cast<int>(model.verts.size());
  if (verts == 0 || verts > MOST_BATCHED_VERTICES || mostCopies < 2) return nullptr;
  // A model of 24 vertices would fit 2730 times, but a mostCopies of 170 caps it at 170.
  b.copies = std::min(mostCopies, BATCH_VERTICES / verts);
  b.perCopy = static_cast<GLsizei>(model.index.size());
  std::vector<engine::Vertex> vertices;
  std::vector<glm::vec3> positions;
  std::vector<uint16_t> marks, indices;
  vertices.reserve(size_t(verts) * b.copies);
  marks.reserve(vertices.capacity());
  indices.reserve(model.index.size() * b.copies);
  for (int c = 0; c < b.copies; c++) {
    vertices.insert(vertices.end(), model.verts.begin(), model.verts.end());
    for (const engine::Vertex& v : model.verts) positions.push_back(v.pos);
    marks.insert(marks.end(), verts, static_cast<uint16_t>(c));
    // Indices are shifted to their own copy's vertices. As copies times verts is at most 65536,
    // the highest index is 65535 and still fits 16 bits.
    for (uint32_t i : model.index) indices.push_back(static_cast<uint16_t>(c * verts + i));
  }
  b.vertices = MakeBuffer(), b.positions = MakeBuffer(), b.copyMarks = MakeBuffer(), b.indices = MakeBuffer();
  glBindBuffer(GL_ARRAY_BUFFER, b.vertices.Id());
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(engine::Vertex), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, b.positions.Id());
  glBufferData(GL_ARRAY_BUFFER, positions.size() * sizeof(glm::vec3), positions.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, b.copyMarks.Id());
  glBufferData(GL_ARRAY_BUFFER, marks.size() * sizeof(uint16_t), marks.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
  auto pointMarks = [&] {
    glBindBuffer(GL_ARRAY_BUFFER, b.copyMarks.Id());
    glEnableVertexAttribArray(COPY_SLOT);
    // Unnormalised shorts reach the shader as floats of the same value, so copy 3 reads as 3.0.
    glVertexAttribPointer(COPY_SLOT, 1, GL_UNSIGNED_SHORT, GL_FALSE, sizeof(uint16_t), nullptr);
    // The element buffer binding belongs to the bound vertex array, so both arrays need this call
    // to share the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices.Id());
  };
  b.vao = MakeVertexArray();
  glBindVertexArray(b.vao.Id());
  glBindBuffer(GL_ARRAY_BUFFER, b.vertices.Id());
  PointVertices();
  pointMarks();
  b.shadowVao = MakeVertexArray();
  glBindVertexArray(b.shadowVao.Id());
  glBindBuffer(GL_ARRAY_BUFFER, b.positions.Id());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
  pointMarks();
  glBindVertexArray(0);
  return &b;
}

// Erasing an entry deletes its GL objects, so this needs the context current. Until it runs, dead
// models keep their GPU memory.
void MeshCache::Sweep() { std::erase_if(meshes_, [](auto& m) { return m.second.owner.expired(); }); }

}  // namespace platform::gl
