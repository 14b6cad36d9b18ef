#pragma once
// Draws the UI's draw list with OpenGL ES 3.0, in its order, over whatever the bound framebuffer holds.
// A sprite's texture number is a GL texture name here (a portrait's RenderTexture::texture, an atlas page).
#include <memory>
#include <string>

#include "engine/ui/draw_list.h"

namespace platform {

class UiRenderer {
 public:
  // Needs a current GL ES 3.0 context; null, with the reason in `error`, if a shader does not build.
  static std::unique_ptr<UiRenderer> Make(std::string& error);
  ~UiRenderer();
  void Draw(const engine::DrawList& list, glm::ivec2 viewport);
  int DrawCalls() const;  // of the last Draw

 private:
  struct Impl;
  explicit UiRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
