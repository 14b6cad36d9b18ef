#include "platform/ui_gl/ui_renderer.h"

#include <fmt/format.h>

#include <span>

#include "platform/gl/gl_util.h"
#include "platform/ui_gl/ui_shaders.h"

namespace platform {
namespace {
using engine::DrawItem;
using engine::DrawLayer;

constexpr float SHADOW_ROOM = 10;  // canvas units a panel's quad grows by for its shadow
constexpr float UNCLIPPED = 1e8f;
constexpr glm::vec4 NO_CLIP{-1e9f, -1e9f, 1e9f, 1e9f};
constexpr int QUAD_ATTRIBUTES = 8;

// One quad of the list, drawn as an instance; what each field holds depends on its kind (see the shader).
struct Quad {
  glm::vec4 rect, head, a, b, c, d, e, clip;
};
static_assert(sizeof(Quad) == QUAD_ATTRIBUTES * sizeof(glm::vec4));

// Quads drawn by one call: they share the picture bound for images and a handful of canvas matrices.
struct Batch {
  size_t first = 0, count = 0;
  GLuint image = 0;  // 0 while no image in the batch has asked for one
  bool outlines = false;  // some image has a sticker outline
  size_t matrixFirst = 0;
  int matrices = 0;
  const DrawLayer* lastLayer = nullptr;
};
}  // namespace

struct UiRenderer::Impl {
  gl::Program program;
  GLint toClip = -1, outlines = -1;
  gl::VertexArray vertices;
  gl::Buffer quadBuffer;
  gl::Texture white, atlas;
  glm::ivec2 atlasSize{0};
  uint64_t atlasVersion = 0;
  glm::ivec2 viewport{0};
  int calls = 0;
  // Kept from frame to frame, so that a frame allocates nothing once the UI has been seen at its busiest.
  std::vector<Quad> quads;
  std::vector<Batch> batches;
  std::vector<glm::mat4> matrices;

  bool Build(std::string& error) {
    std::string vertex = fmt::format("#define MATRICES {}\n{}", ui_gl::MATRICES, ui_gl::QUAD_VERTEX);
    program = gl::Program::Build("ui", vertex, ui_gl::QUAD_FRAGMENT, error);
    if (!program) return false;
    toClip = program["uToClip"], outlines = program["uOutlines"];
    program.Use();
    glUniform1i(program["uAtlas"], 0);
    glUniform1i(program["uImage"], 1);
    glUseProgram(0);
    vertices = gl::MakeVertexArray();
    quadBuffer = gl::MakeBuffer();
    glBindVertexArray(vertices.Id());
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer.Id());
    for (int slot = 0; slot < QUAD_ATTRIBUTES; slot++) {
      glEnableVertexAttribArray(slot);
      glVertexAttribDivisor(slot, 1);
    }
    glBindVertexArray(0);
    white = gl::MakeTexture({1, 1});
    const uint8_t pixel[4] = {255, 255, 255, 255};
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return true;
  }

  void UploadAtlas(const engine::GlyphAtlas& a) {
    if (a.Version() == atlasVersion) return;
    if (a.Size() != atlasSize) {
      atlas = gl::MakeTexture(a.Size(), {.format = GL_RG8});
      atlasSize = a.Size();
    }
    glBindTexture(GL_TEXTURE_2D, atlas.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, a.Size().x, a.Size().y, GL_RG, GL_UNSIGNED_BYTE, a.Pixels().data());
    atlasVersion = a.Version();
  }

  glm::vec2 Pixel(const DrawLayer& layer, glm::vec2 p) const {
    glm::vec4 c = layer.toClip * glm::vec4(p, 0, 1);
    return (glm::vec2(c) / c.w * 0.5f + 0.5f) * glm::vec2(viewport);
  }

  // The pixels an item may touch, as a scissor box would take them: whole pixels from the clip's lower corner.
  glm::vec4 ClipBox(const DrawLayer& layer, const engine::Rect& clip) const {
    if (layer.world || clip.min.x < -UNCLIPPED) return NO_CLIP;
    glm::vec2 a = Pixel(layer, clip.min), b = Pixel(layer, clip.max), lo = glm::min(a, b), hi = glm::max(a, b);
    glm::vec2 from{GLint(lo.x), GLint(lo.y)};
    glm::vec2 size{GLsizei(std::max(0.f, hi.x - lo.x)), GLsizei(std::max(0.f, hi.y - lo.y))};
    return {from, from + size};
  }

  // Whether canvas rect `r` of a clipped screen layer falls wholly outside its clip box, a pixel to spare.
  bool ClippedAway(const DrawLayer& layer, const glm::vec4& box, const engine::Rect& r) const {
    if (box == NO_CLIP) return false;
    glm::vec2 a = Pixel(layer, r.min), b = Pixel(layer, r.max), lo = glm::min(a, b), hi = glm::max(a, b);
    return hi.x < box.x - 1 || hi.y < box.y - 1 || lo.x > box.z + 1 || lo.y > box.w + 1;
  }

  Batch& Open() {
    if (!batches.empty()) batches.back().count = quads.size() - batches.back().first;
    batches.push_back({.first = quads.size(), .matrixFirst = matrices.size()});
    return batches.back();
  }

  // The current batch's slot for a layer's matrix; a full batch makes way for a new one.
  float Slot(const DrawLayer& layer) {
    Batch* b = &batches.back();
    if (b->lastLayer == &layer) return float(b->matrices - 1);
    if (b->matrices == ui_gl::MATRICES) b = &Open();
    matrices.push_back(layer.toClip);
    b->matrices++;
    b->lastLayer = &layer;
    return float(b->matrices - 1);
  }

  // A picture other than the batch's starts a new batch.
  void UseImage(GLuint texture) {
    if (batches.back().image && batches.back().image != texture) Open();
    batches.back().image = texture;
  }

  void AddPanel(const DrawLayer& layer, const DrawItem& item, const glm::vec4& clip) {
    const engine::PanelStyle& s = item.panel;
    float pad = SHADOW_ROOM + s.pointer;
    if (ClippedAway(layer, clip, {item.rect.min - pad, item.rect.max + pad})) return;
    glm::vec2 centre = item.rect.Centre(), half = item.rect.Size() * 0.5f;
    quads.push_back({{centre, half},
                     {ui_gl::PANEL, item.alpha, pad, Slot(layer)},
                     {s.radius, s.outline, s.lip, s.pointer},
                     s.top,
                     s.bottom,
                     s.line,
                     {s.shadow, s.shine, s.dashGap, 0},
                     clip});
  }

  void AddImage(const DrawLayer& layer, const DrawItem& item, const glm::vec4& clip) {
    if (ClippedAway(layer, clip, item.rect)) return;
    UseImage(item.sprite.texture ? item.sprite.texture : white.Id());
    batches.back().outlines |= item.outlineColour.a > 0;
    glm::vec2 centre = item.rect.Centre(), half = item.rect.Size() * 0.5f;
    float fill[3] = {float(item.fill), item.fillAmount, item.fillReversed ? 1.f : 0.f};
    quads.push_back({{centre, half},
                     {ui_gl::IMAGE, item.alpha, 0, Slot(layer)},
                     item.sprite.uv,
                     item.colour,
                     item.outlineColour,
                     {fill[0], fill[1], fill[2], 0},
                     {},
                     clip});
  }

  void AddCutOut(const DrawLayer& layer, const DrawItem& item, const glm::vec4& clip) {
    if (ClippedAway(layer, clip, item.rect)) return;
    glm::vec2 centre = item.rect.Centre(), half = item.rect.Size() * 0.5f;
    glm::vec2 holeCentre = item.hole.Centre() - centre, holeHalf = item.hole.Size() * 0.5f;
    quads.push_back({{centre, half},
                     {ui_gl::CUT_OUT, item.alpha, 0, Slot(layer)},
                     item.colour,
                     {holeCentre, holeHalf},
                     {item.holeRadius, 0, 0, 0},
                     {},
                     {},
                     clip});
  }

  // The outline twice (dropped a little, as a shadow, then in place), then the letters over every outline.
  void AddText(const DrawLayer& layer, const DrawItem& item, const glm::vec4& clip) {
    if (item.glyphs.empty() || !atlas) return;
    glm::vec2 texel = 1.f / glm::vec2(atlasSize);
    float slot = Slot(layer);
    struct Pass {
      float layer, shift;
    };
    const Pass outlined[] = {{0, item.drop}, {0, 0}, {1, 0}};
    std::span<const Pass> passes(outlined);
    if (!item.outlined) passes = passes.last(1);
    for (Pass pass : passes)
      for (const engine::GlyphQuad& g : item.glyphs) {
        glm::vec2 uv0 = glm::vec2(g.atlas) * texel, uv1 = glm::vec2(g.atlas + g.atlasSize) * texel;
        quads.push_back({{g.at.min, g.at.max},
                         {ui_gl::GLYPH, item.alpha, 0, slot},
                         {uv0, uv1},
                         item.textTop,
                         item.textBottom,
                         item.textLine,
                         {g.band, pass.layer, pass.shift},
                         clip});
      }
  }

  void Gather(const engine::DrawList& list) {
    quads.clear(), batches.clear(), matrices.clear();
    Open();
    for (const DrawLayer& layer : list.layers)
      for (const DrawItem& item : layer.items) {
        if (item.alpha == 0) continue;  // adds nothing under this blending
        glm::vec4 clip = ClipBox(layer, item.clip);
        switch (item.kind) {
          case DrawItem::Panel: AddPanel(layer, item, clip); break;
          case DrawItem::Image: AddImage(layer, item, clip); break;
          case DrawItem::Text: AddText(layer, item, clip); break;
          case DrawItem::CutOut: AddCutOut(layer, item, clip); break;
        }
      }
    batches.back().count = quads.size() - batches.back().first;
  }

  // New storage every frame: the driver need not wait for the last frame's draws to finish with the old.
  void Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer.Id());
    gl::Stream(GL_ARRAY_BUFFER, quads.data(), quads.size() * sizeof(Quad));
  }

  void Submit() {
    program.Use();
    glBindVertexArray(vertices.Id());
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer.Id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas ? atlas.Id() : white.Id());
    glActiveTexture(GL_TEXTURE1);
    GLuint bound = 0;
    for (const Batch& b : batches) {
      if (b.count == 0) continue;
      GLuint image = b.image ? b.image : white.Id();
      if (image != bound) glBindTexture(GL_TEXTURE_2D, bound = image);
      glUniformMatrix4fv(toClip, b.matrices, GL_FALSE, &matrices[b.matrixFirst][0][0]);
      glUniform1i(outlines, b.outlines);
      for (int slot = 0; slot < QUAD_ATTRIBUTES; slot++)
        glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(Quad),
                              reinterpret_cast<void*>(b.first * sizeof(Quad) + slot * sizeof(glm::vec4)));
      glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(b.count));
      calls++;
    }
    glActiveTexture(GL_TEXTURE0);
  }
};

UiRenderer::UiRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
UiRenderer::~UiRenderer() = default;

std::unique_ptr<UiRenderer> UiRenderer::Make(std::string& error) {
  auto impl = std::make_unique<Impl>();
  if (!impl->Build(error)) return nullptr;
  return std::unique_ptr<UiRenderer>(new UiRenderer(std::move(impl)));
}

int UiRenderer::DrawCalls() const { return impl_->calls; }

void UiRenderer::Draw(const engine::DrawList& list, glm::ivec2 viewport) {
  Impl& r = *impl_;
  r.calls = 0;
  r.viewport = viewport;
  if (list.atlas) r.UploadAtlas(*list.atlas);
  r.Gather(list);
  if (r.quads.empty()) return;
  glViewport(0, 0, viewport.x, viewport.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  r.Upload();
  r.Submit();
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace platform
