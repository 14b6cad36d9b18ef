#pragma once
// Builds each model the first time it is asked for and keeps it: one mesh per recipe, shared by every user.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/models/dragon.h"
#include "content/models/goods.h"
#include "engine/mesh/model.h"

namespace content {

// Detail for play; the close-up line-up uses 1 and more.
constexpr float PLAY_DETAIL = .6f, ALPHA_DETAIL = 1.1f, PROP_DETAIL = .65f;

class ModelLibrary {
 public:
  using Shared = std::shared_ptr<const engine::Model>;

  Shared Dragon(DragonKind kind, float age, Outfit outfit, float detail = PLAY_DETAIL);
  Shared Alpha(DragonKind kind, int level, float detail = ALPHA_DETAIL);
  Shared Worker(WorkerLook look, float detail = PLAY_DETAIL);
  Shared Player(float detail = PLAY_DETAIL);
  Shared Merchant(float detail = PLAY_DETAIL);
  Shared Pig(float detail = PLAY_DETAIL);
  Shared Invader(float detail = PLAY_DETAIL);
  Shared Bird(float detail = PLAY_DETAIL);
  Shared Goods(Good g, float detail = PLAY_DETAIL);
  Shared CoarseGoods(Good g);

  // Any other recipe, under a key that names it and its parameters.
  Shared Cached(const std::string& key, const std::function<engine::Model()>& build);
  size_t Size() const { return models_.size(); }

 private:
  std::map<std::string, Shared, std::less<>> models_;
};

}  // namespace content
