/*
 * Hands out a portrait's RenderTexture at once and queues its drawing. kept_ holds weak
 * references, so it keeps no picture alive; pending_ holds strong ones until TakePending gives
 * them away.
 */
#include "engine/render/icons.h"

#include "engine/core/engine.h"

namespace engine {

Icons& Icons::Of() { return Engine::Current().Service<Icons>(); }

std::shared_ptr<RenderTexture> Icons::Portrait(std::shared_ptr<const Model> model, glm::vec3 turn, int size) {
  // Dead entries go first: a new model could be allocated at a freed one's address and match its
  // `key`.
  std::erase_if(kept_, [](const Kept& k) { return k.model.expired() || k.image.expired(); });
  for (auto& k : kept_)
    if (k.key == model.get() && k.turn == turn && k.size == size) return k.image.lock();
  auto image = std::make_shared<RenderTexture>(RenderTexture{.size = {size, size}});
  kept_.push_back({model, model.get(), turn, size, image});
  pending_.push_back({std::move(model), turn, image});
  return image;
}

std::vector<Icons::Request> Icons::TakePending(size_t most) {
  if (most >= pending_.size()) return std::exchange(pending_, {});
  std::vector<Request> taken(std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.begin() + long(most)));
  pending_.erase(pending_.begin(), pending_.begin() + long(most));
  return taken;
}

}  // namespace engine
