#include "platform/ui_gl/ui_renderer.h"

#include "platform/gl/gl_util.h"
#include "platform/ui_gl/ui_shaders.h"

namespace platform {
namespace {
using engine::DrawItem;
using engine::DrawLayer;

constexpr float SHADOW_ROOM = 10;  // canvas units a panel's quad grows by for its shadow
constexpr float UNCLIPPED = 1e8f;

struct TextVertex {
  glm::vec2 at, uv, band;
};
}  // namespace

struct UiRenderer::Impl {
  gl::Program panel, image, cutOut, text;
  gl::VertexArray empty, textVertices;
  gl::Buffer textBuffer;
  gl::Texture white, atlas;
  glm::ivec2 atlasSize{0};
  uint64_t atlasVersion = 0;
  glm::ivec2 viewport{0};
  int calls = 0;

  bool Build(std::string& error) {
    std::string common = ui_gl::COMMON;
    panel = gl::Program::Build("ui panel", ui_gl::QUAD_VERTEX, common + ui_gl::PANEL_FRAGMENT, error);
    if (panel) image = gl::Program::Build("ui image", ui_gl::QUAD_VERTEX, common + ui_gl::IMAGE_FRAGMENT, error);
    if (image) cutOut = gl::Program::Build("ui cut-out", ui_gl::QUAD_VERTEX, common + ui_gl::CUT_OUT_FRAGMENT, error);
    if (cutOut) text = gl::Program::Build("ui text", ui_gl::TEXT_VERTEX, ui_gl::TEXT_FRAGMENT, error);
    if (!text) return false;
    empty = gl::MakeVertexArray();
    textVertices = gl::MakeVertexArray();
    textBuffer = gl::MakeBuffer();
    glBindVertexArray(textVertices.Id());
    glBindBuffer(GL_ARRAY_BUFFER, textBuffer.Id());
    for (int slot = 0; slot < 3; slot++) {
      glEnableVertexAttribArray(slot);
      glVertexAttribPointer(slot, 2, GL_FLOAT, GL_FALSE, sizeof(TextVertex), reinterpret_cast<void*>(slot * sizeof(glm::vec2)));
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

  void Clip(const DrawLayer& layer, const engine::Rect& clip) {
    if (layer.world || clip.min.x < -UNCLIPPED) {
      glDisable(GL_SCISSOR_TEST);
      return;
    }
    auto pixel = [&](glm::vec2 p) {
      glm::vec4 c = layer.toClip * glm::vec4(p, 0, 1);
      return (glm::vec2(c) / c.w * 0.5f + 0.5f) * glm::vec2(viewport);
    };
    glm::vec2 a = pixel(clip.min), b = pixel(clip.max), lo = glm::min(a, b), hi = glm::max(a, b);
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(lo.x), GLint(lo.y), GLsizei(std::max(0.f, hi.x - lo.x)), GLsizei(std::max(0.f, hi.y - lo.y)));
  }

  void Quad(const gl::Program& p, const DrawLayer& layer, const DrawItem& item, float pad) {
    glUniformMatrix4fv(p["uToClip"], 1, GL_FALSE, &layer.toClip[0][0]);
    glm::vec2 centre = item.rect.Centre(), half = item.rect.Size() * 0.5f;
    glUniform4f(p["uRect"], centre.x, centre.y, half.x, half.y);
    glUniform1f(p["uPad"], pad);
    glUniform1f(p["uAlpha"], item.alpha);
    glBindVertexArray(empty.Id());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    calls++;
  }

  void DrawPanel(const DrawLayer& layer, const DrawItem& item) {
    const engine::PanelStyle& s = item.panel;
    panel.Use();
    glUniform4f(panel["uShape"], s.radius, s.outline, s.lip, s.pointer);
    glUniform3f(panel["uLook"], s.shadow, s.shine, s.dashGap);
    glUniform4fv(panel["uTop"], 1, &s.top.x);
    glUniform4fv(panel["uBottom"], 1, &s.bottom.x);
    glUniform4fv(panel["uLine"], 1, &s.line.x);
    Quad(panel, layer, item, SHADOW_ROOM + s.pointer);
  }

  void DrawImage(const DrawLayer& layer, const DrawItem& item) {
    image.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, item.sprite.texture ? item.sprite.texture : white.Id());
    glUniform1i(image["uImage"], 0);
    glUniform4fv(image["uUv"], 1, &item.sprite.uv.x);
    glUniform4fv(image["uColour"], 1, &item.colour.x);
    glUniform4fv(image["uLine"], 1, &item.outlineColour.x);
    glUniform3f(image["uFill"], float(item.fill), item.fillAmount, item.fillReversed ? 1.f : 0.f);
    Quad(image, layer, item, 0);
  }

  void DrawCutOut(const DrawLayer& layer, const DrawItem& item) {
    cutOut.Use();
    glm::vec2 centre = item.hole.Centre() - item.rect.Centre(), half = item.hole.Size() * 0.5f;
    glUniform4fv(cutOut["uColour"], 1, &item.colour.x);
    glUniform4f(cutOut["uHole"], centre.x, centre.y, half.x, half.y);
    glUniform1f(cutOut["uHoleRadius"], item.holeRadius);
    Quad(cutOut, layer, item, 0);
  }

  void DrawText(const DrawLayer& layer, const DrawItem& item) {
    if (item.glyphs.empty() || !atlas) return;
    std::vector<TextVertex> vertices;
    vertices.reserve(item.glyphs.size() * 6);
    glm::vec2 texel = 1.f / glm::vec2(atlasSize);
    for (const engine::GlyphQuad& g : item.glyphs) {
      glm::vec2 uv0 = glm::vec2(g.atlas) * texel, uv1 = glm::vec2(g.atlas + g.atlasSize) * texel;
      TextVertex corners[4] = {{g.at.min, uv0, g.band},
                               {{g.at.max.x, g.at.min.y}, {uv1.x, uv0.y}, g.band},
                               {{g.at.min.x, g.at.max.y}, {uv0.x, uv1.y}, g.band},
                               {g.at.max, uv1, g.band}};
      for (int i : {0, 1, 2, 2, 1, 3}) vertices.push_back(corners[i]);
    }
    glBindBuffer(GL_ARRAY_BUFFER, textBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(TextVertex)), vertices.data(), GL_STREAM_DRAW);
    text.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas.Id());
    glUniform1i(text["uAtlas"], 0);
    glUniformMatrix4fv(text["uToClip"], 1, GL_FALSE, &layer.toClip[0][0]);
    glUniform4fv(text["uTop"], 1, &item.textTop.x);
    glUniform4fv(text["uBottom"], 1, &item.textBottom.x);
    glUniform4fv(text["uLine"], 1, &item.textLine.x);
    glUniform1f(text["uAlpha"], item.alpha);
    glBindVertexArray(textVertices.Id());
    // The outline twice (dropped a little, as a shadow, then in place), then the letters over every outline.
    struct Pass {
      int layer;
      float shift;
    };
    std::vector<Pass> passes;
    if (item.outlined) passes = {{0, item.drop}, {0, 0}};
    passes.push_back({1, 0});
    for (Pass pass : passes) {
      glUniform1i(text["uLayer"], pass.layer);
      glUniform2f(text["uShift"], 0, pass.shift);
      glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
      calls++;
    }
  }

  void DrawLayerItems(const DrawLayer& layer) {
    for (const DrawItem& item : layer.items) {
      Clip(layer, item.clip);
      switch (item.kind) {
        case DrawItem::Panel: DrawPanel(layer, item); break;
        case DrawItem::Image: DrawImage(layer, item); break;
        case DrawItem::Text: DrawText(layer, item); break;
        case DrawItem::CutOut: DrawCutOut(layer, item); break;
      }
    }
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
  glViewport(0, 0, viewport.x, viewport.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const DrawLayer& layer : list.layers) r.DrawLayerItems(layer);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace platform
