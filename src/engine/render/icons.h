#pragma once
// Model portraits for the UI: asked for here, drawn by the renderer at its next frame, kept while anyone
// holds them. The same model and turn share one picture.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mesh/model.h"
#include "engine/render/render_texture.h"

namespace engine {

class Icons {
 public:
  static constexpr int DEFAULT_SIZE = 192;
  struct Request {
    std::shared_ptr<const Model> model;
    glm::vec3 turn;  // degrees, applied z, x, then y
    std::shared_ptr<RenderTexture> image;
  };

  static Icons& Of();  // the running engine's
  // The portrait of a model turned by `turn`, framed to fill the picture, on a clear background.
  std::shared_ptr<RenderTexture> Portrait(std::shared_ptr<const Model> model, glm::vec3 turn, int size = DEFAULT_SIZE);
  // For the renderer: the portraits still to draw, in the order asked, at most `most` of them; the rest wait.
  std::vector<Request> TakePending(size_t most = SIZE_MAX);
  size_t PendingCount() const { return pending_.size(); }

 private:
  struct Kept {
    std::weak_ptr<const Model> model;
    const Model* key;
    glm::vec3 turn;
    int size;
    std::weak_ptr<RenderTexture> image;
  };
  std::vector<Kept> kept_;
  std::vector<Request> pending_;
};

}  // namespace engine
