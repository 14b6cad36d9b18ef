/*
 * Lays a good's model portrait over a UI image: the collectable id is mapped to a kind of good,
 * the old icon is dropped, the host image turns transparent and a new portrait becomes its child.
 * The child's name is the one mark by which a later call finds that icon again.
 */
#include "content/hud/good_icons.h"

#include "content/models/model_library.h"
#include "content/ui/hud_kit.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data/collectable_database.h"

namespace content {

namespace {

constexpr glm::vec3 GOOD_TURN{-20, 25, 10};
constexpr const char* ICON_NAME = "GoodIcon";

// An id outside this list gives nullopt, on which ShowIcon logs a warning and returns before it
// touches the image.
std::optional<Good> GoodOf(int collectableId) {
  namespace G = tollmere::Goods;
  switch (collectableId) {
    case G::FRUIT: return Good::Fruit;
    case G::PIG: return Good::Piglet;
    case G::ROAST: return Good::Roast;
    case G::FISH: return Good::Fish;
    case G::FROZEN_FISH: return Good::FrozenFish;
    case G::ESSENCE: return Good::Essence;
    case G::EGG: return Good::Egg;
    case G::GEM: return Good::Gem;
    default: return std::nullopt;
  }
}

}  // namespace

void GoodPortraits::ShowIcon(engine::Image& image, int collectableId) {
  auto good = GoodOf(collectableId);
  if (!good) {
    engine::Log::Warning("No icon for good {}", collectableId);
    return;
  }
  engine::Object& holder = image.GetObject();
  // A reused row drops the icon of its last good.
  for (engine::Object* child : holder.Children())
    if (child->Name() == ICON_NAME) child->Destroy();
  image.settings.colour = glm::vec4(0);
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  auto* rect = holder.Get<engine::RectTransform>();
  // The icon is a square on the longer side: a 60 by 84 rect gives 84, and no rect gives 80.
  float size = rect ? std::max(rect->settings.size.x, rect->settings.size.y) : 80;
  engine::Object& icon = hud::Portrait(holder, hud::CENTRE, {0, 0}, size,
                                       engine::Icons::Of().Portrait(models.Goods(*good), GOOD_TURN));
  icon.SetName(ICON_NAME);
  if (auto* picture = icon.Get<engine::Image>()) picture->hitTarget = false;
}

}  // namespace content
