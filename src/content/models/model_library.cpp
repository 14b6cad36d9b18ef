/*
 * Turns each request for a model into a text key and passes it to Cached along with a function
 * that can build the model. The key holds the recipe's name and its parameters, so equal requests
 * share one mesh and the build runs only on a miss. No entry is removed here, so the map grows
 * with each new combination.
 */
#include "content/models/model_library.h"

#include <fmt/format.h>

#include "content/models/cast.h"

namespace content {

namespace {
// Ages closer than this share a mesh: a dragon grows in steps the eye cannot tell apart.
constexpr float AGE_STEP = .01f;
// An age of .437 becomes .44. The step matches the two decimals in the dragon's key; with a finer
// step, different ages would fall under one key.
float Step(float age) { return std::round(age / AGE_STEP) * AGE_STEP; }
}  // namespace

// The model is built before it is inserted, so a build that throws leaves no entry and the next
// request tries again.
ModelLibrary::Shared ModelLibrary::Cached(const std::string& key, const std::function<engine::Model()>& build) {
  auto found = models_.find(key);
  if (found != models_.end()) return found->second;
  return models_.emplace(key, std::make_shared<const engine::Model>(build())).first->second;
}

ModelLibrary::Shared ModelLibrary::Dragon(DragonKind kind, float age, Outfit outfit, float detail) {
  // Rounding comes before both the key and the build, so the kept mesh does not depend on which
  // nearby age was asked for first.
  age = Step(age);
  return Cached(fmt::format("dragon/{}/{:.2f}/{}/{:.2f}", int(kind), age, int(outfit), detail),
                [&] { return BuildDragon(kind, age, outfit, detail); });
}
ModelLibrary::Shared ModelLibrary::Alpha(DragonKind kind, int level, float detail) {
  return Cached(fmt::format("alpha/{}/{}/{:.2f}", int(kind), level, detail), [&] { return BuildAlpha(kind, level, detail); });
}
ModelLibrary::Shared ModelLibrary::Worker(WorkerLook look, float detail) {
  return Cached(fmt::format("worker/{}/{:.2f}", int(look), detail), [&] { return BuildWorker(look, detail); });
}
ModelLibrary::Shared ModelLibrary::Player(float detail) {
  return Cached(fmt::format("player/{:.2f}", detail), [&] { return BuildPlayer(detail); });
}
ModelLibrary::Shared ModelLibrary::Merchant(float detail) {
  return Cached(fmt::format("merchant/{:.2f}", detail), [&] { return BuildMerchant(detail); });
}
ModelLibrary::Shared ModelLibrary::Pig(float detail) {
  return Cached(fmt::format("pig/{:.2f}", detail), [&] { return BuildPig(detail); });
}
ModelLibrary::Shared ModelLibrary::Invader(float detail) {
  return Cached(fmt::format("invader/{:.2f}", detail), [&] { return BuildInvader(detail); });
}
ModelLibrary::Shared ModelLibrary::Bird(float detail) {
  return Cached(fmt::format("bird/{:.2f}", detail), [&] { return BuildBird(detail); });
}
// Details that agree to two decimals share an entry, and the first one asked for decides the mesh:
// .651 after .65 returns the .65 model.
ModelLibrary::Shared ModelLibrary::Goods(Good g, float detail) {
  return Cached(fmt::format("good/{}/{:.2f}", int(g), detail), [&] { return BuildGood(g, detail); });
}
ModelLibrary::Shared ModelLibrary::CoarseGoods(Good g) {
  return Cached(fmt::format("good/{}/coarse", int(g)), [&] { return BuildCoarseGood(g); });
}

}  // namespace content
