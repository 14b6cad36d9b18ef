#pragma once
// The roaming supply offer as the island shows it: the good on offer turning above a golden ring of light, a
// soft beam rising from it, and the zone the player walks into.
#include "engine/core/resources.h"

namespace content {

class ModelLibrary;

// The templates of both supply kinds under the offers' folder, once per run.
void RegisterOfferTemplates(engine::Resources& resources, ModelLibrary& models);

}  // namespace content
