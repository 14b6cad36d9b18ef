#pragma once
// What each good looks and sounds like: one template per kind under the collectables' default folder, built in
// its coarse form, since goods come by the thousand in bags and stocks.
#include "engine/core/resources.h"

namespace content {

void RegisterGoodTemplates(engine::Resources& resources);

}  // namespace content
