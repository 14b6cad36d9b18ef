#pragma once
// A picture (a sprite, or a texture whole) tinted by a colour, optionally filled only in part: a bar that grows
// from one side, or a clock that sweeps round.
#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

struct ImageSettings {
  Sprite sprite;
  glm::vec4 colour{1};
  FillMethod fill = FillMethod::None;
  float amount = 1;             // 0 to 1 of the fill
  bool reversed = false;        // from the right, the bottom, or anticlockwise
  glm::vec4 outline{0};         // a sticker outline round the picture (icons); alpha 0 for none
  bool keepAspect = false;      // fit the sprite inside the rect instead of stretching it
  // A picture the renderer draws (a portrait, a camera's view), shown in place of the sprite once it has been
  // drawn and nothing until then. It is looked at as the UI is drawn, after the world: a picture first drawn in
  // this frame shows in this frame.
  std::shared_ptr<const RenderTexture> picture;
};

class Image : public Graphic {
 public:
  explicit Image(ImageSettings settings = {}) : settings(settings) {}
  ImageSettings settings;
  void Draw(DrawContext& context) override;
};

}  // namespace engine
