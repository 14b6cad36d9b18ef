/*
 * Gathers particles, trails and lines into CPU arrays on each call and draws them blended over
 * what the framebuffer already holds. Build has to succeed before the first Draw, since it makes
 * the programs, vertex arrays and buffers that Draw binds. Draw turns particles into one Sprite
 * each and passes trails and lines alike to AddRibbon, which appends triangles to a shared array.
 * Ribbons go out first and sprites second, each in a single draw call. The arrays are members, so
 * their capacity carries over from frame to frame.
 */
#include "platform/gl/effects.h"

#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "platform/gl/shaders.h"

namespace platform::gl {

bool Effects::Build(std::string& error) {
  sprites_ = Program::Build("particles", shaders::SPRITE_VERTEX, shaders::SPRITE_FRAGMENT, error);
  if (!sprites_) return false;
  ribbons_ = Program::Build("ribbons", shaders::RIBBON_VERTEX, shaders::RIBBON_FRAGMENT, error);
  if (!ribbons_) return false;
  ribbonView_ = ribbons_["uView"];
  spriteView_ = sprites_["uView"], spriteRight_ = sprites_["uRight"], spriteUp_ = sprites_["uUp"];

  spriteArray_ = MakeVertexArray();
  spriteBuffer_ = MakeBuffer();
  glBindVertexArray(spriteArray_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_.Id());
  const std::pair<GLint, size_t> spriteFields[] = {
      {4, offsetof(Sprite, centreSize)}, {4, offsetof(Sprite, colour)}, {2, offsetof(Sprite, angleSprite)}};
  for (GLuint slot = 0; slot < 3; slot++) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, spriteFields[slot].first, GL_FLOAT, GL_FALSE, sizeof(Sprite),
                          reinterpret_cast<const void*>(spriteFields[slot].second));
    // Divisor 1 advances the attribute once per instance, so all four corners of a quad read the
    // same Sprite and only the vertex index tells them apart.
    glVertexAttribDivisor(slot, 1);
  }

  ribbonArray_ = MakeVertexArray();
  ribbonBuffer_ = MakeBuffer();
  glBindVertexArray(ribbonArray_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, ribbonBuffer_.Id());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(RibbonVertex), reinterpret_cast<const void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(RibbonVertex),
                        reinterpret_cast<const void*>(offsetof(RibbonVertex, colour)));
  glBindVertexArray(0);
  return true;
}

// A strip turned to face the eye, two triangles per segment.
void Effects::AddRibbon(const std::vector<glm::vec3>& points, const std::vector<float>& widths,
                        const std::vector<glm::vec4>& colours, glm::vec3 eye) {
  if (points.size() < 2) return;
  auto side = [&](size_t i) {
    // The direction spans both neighbours, which smooths the bend; the ends use the one they have.
    // With three points, the middle one takes points[2] - points[0] and the first takes points[1]
    // - points[0].
    glm::vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0];
    glm::vec3 across = glm::cross(along, eye - points[i]);
    float length = glm::length(across);
    // The length is near zero when neighbours coincide or the strip runs straight at the eye; the
    // ribbon then pinches to a point instead of dividing by zero. Half the width goes to each
    // side.
    return length > 1e-6f ? across / length * widths[i] * .5f : glm::vec3(0);
  };
  glm::vec3 lastSide = side(0);
  for (size_t i = 1; i < points.size(); i++) {
    glm::vec3 s = side(i);
    RibbonVertex a{points[i - 1] - lastSide, colours[i - 1]}, b{points[i - 1] + lastSide, colours[i - 1]};
    RibbonVertex c{points[i] - s, colours[i]}, d{points[i] + s, colours[i]};
    // Each segment adds six vertices, so four points give 18. Its start reuses the side computed
    // for the previous segment's end, which keeps neighbouring segments joined without a gap.
    ribbonData_.insert(ribbonData_.end(), {a, b, c, b, d, c});
    lastSide = s;
  }
}

int Effects::Draw(const engine::RenderWorld& world, const glm::mat4& view, const glm::mat4& viewProjection,
                  glm::vec3 eye, uint32_t layers) {
  // Bit n of the mask stands for layer n: an object on layer 3 shows only if layers has bit 8 set
  // in value. The shift needs a layer from 0 to 31.
  auto seen = [&](const engine::Component& c) { return (layers >> c.GetObject().Layer()) & 1u; };
  // GLM indexes by column first, so these read rows of the view matrix: the camera's right and up
  // axes in world space.
  glm::vec3 right{view[0][0], view[1][0], view[2][0]}, up{view[0][1], view[1][1], view[2][1]};
  glm::vec3 ahead{view[0][2], view[1][2], view[2][2]};

  sorting_.clear();
  world.Particles().Each([&](const engine::ParticleSystem& system) {
    if (!seen(system)) return;
    float sprite = static_cast<float>(system.Settings().sprite);
    for (auto& p : system.Particles()) {
      glm::vec3 at = system.WorldPosition(p);
      sorting_.push_back({glm::dot(at - eye, ahead), {{at, system.SizeOf(p)}, system.ColourOf(p), {p.angle, sprite}}});
    }
  });
  // Back to front, so blending reads right.
  std::sort(sorting_.begin(), sorting_.end(), [](auto& a, auto& b) { return a.first > b.first; });
  spriteData_.clear();
  for (auto& s : sorting_) spriteData_.push_back(s.second);

  ribbonData_.clear();
  std::vector<glm::vec3> points;
  std::vector<float> widths;
  std::vector<glm::vec4> colours;
  world.Trails().Each([&](const engine::TrailRenderer& trail) {
    if (!seen(trail)) return;
    points.clear(), widths.clear(), colours.clear();
    for (auto& p : trail.Points()) {
      float age = trail.AgeOf(p);
      points.push_back(p.position);
      // Age 0 gives the start width and age 1 the end width. From 0.2 to 0, a point of age 0.25
      // gets 0.15, and one of age 1 gets the floor of 1e-4.
      widths.push_back(std::max(glm::mix(trail.settings.startWidth, trail.settings.endWidth, age), TRAIL_MIN_WIDTH));
      colours.push_back(glm::mix(trail.settings.startColour, trail.settings.endColour, age));
    }
    AddRibbon(points, widths, colours, eye);
  });
  world.Lines().Each([&](const engine::LineRenderer& line) {
    if (!seen(line)) return;
    widths.assign(line.positions.size(), line.width);
    colours.assign(line.positions.size(), line.colour);
    AddRibbon(line.positions, widths, colours, eye);
  });
  // Leaves before any GL state is touched.
  if (spriteData_.empty() && ribbonData_.empty()) return 0;

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // colours arrive premultiplied
  // Only depth writes stop; the depth test stays as the caller set it, so blended pieces do not
  // block one another through the depth buffer.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  if (!ribbonData_.empty()) {
    ribbons_.Use();
    glUniformMatrix4fv(ribbonView_, 1, GL_FALSE, &viewProjection[0][0]);
    glBindVertexArray(ribbonArray_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, ribbonBuffer_.Id());
    Stream(GL_ARRAY_BUFFER, ribbonData_.data(), ribbonData_.size() * sizeof(RibbonVertex));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(ribbonData_.size()));
  }
  if (!spriteData_.empty()) {
    sprites_.Use();
    glUniformMatrix4fv(spriteView_, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(spriteRight_, 1, &right.x);
    glUniform3fv(spriteUp_, 1, &up.x);
    glBindVertexArray(spriteArray_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_.Id());
    Stream(GL_ARRAY_BUFFER, spriteData_.data(), spriteData_.size() * sizeof(Sprite));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(spriteData_.size()));
  }
  // These are fixed values, not the ones found on entry, so callers must expect culling on and
  // blending off. Depth writes have to come back because the mask also governs clearing depth.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glBindVertexArray(0);
  return static_cast<int>(spriteData_.size());
}

}  // namespace platform::gl
