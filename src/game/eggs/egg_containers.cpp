/*
 * Calls one egg template per request and hands on whatever it returns, or null when there is no
 * template to call.
 */
#include "game/eggs/egg_containers.h"

#include "engine/core/log.h"

namespace tollmere {

DragonEgg* DefaultDragonEggFactory::GetEggInstance() { return eggTemplate_ ? eggTemplate_() : nullptr; }

QueuedDragonEggFactory::QueuedDragonEggFactory(std::vector<EggTemplate> templates)
    : eggTemplatesQueue_(std::move(templates)) {
  if (eggTemplatesQueue_.empty()) engine::Log::Error("An egg factory without templates makes no eggs");
}

DragonEgg* QueuedDragonEggFactory::GetEggInstance() {
  if (eggTemplatesQueue_.empty()) return nullptr;
  // With three templates the calls use 0, 1, 2, 2 and so on; the empty check above keeps size() -
  // 1 from wrapping.
  size_t n = std::min(counter_++, eggTemplatesQueue_.size() - 1);
  return eggTemplatesQueue_[n] ? eggTemplatesQueue_[n]() : nullptr;
}

}  // namespace tollmere
