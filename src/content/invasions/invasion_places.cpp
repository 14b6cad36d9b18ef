/*
 * Turns an "invasion_spawn" place into a burrow with a CreatureSpawner on its root. The settings
 * are checked first, then the templates are registered, and last the objects are made and handed
 * to the spawner.
 */
#include <fmt/format.h>

#include "content/invasions/invader_look.h"
#include "content/models/model_library.h"
#include "content/places/place.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "game/invasions/creature_spawner.h"

namespace content {
namespace {

// Both are in the root's own frame, so the start point turns with the place. At 3.5 ahead it
// clears the rocks, which end near 1.6 + .59 = 2.19.
constexpr float START_TRACK_AHEAD = 3.5f, BORN_HEIGHT = .2f;

// A burrow creatures climb out of during an invasion; block birds named in "birds" keep it shut.
bool BuildInvasionSpawn(PlaceBuild& b, const Place& place, std::string& error) {
  std::vector<int> birds;
  if (place.settings.Has("birds")) {
    const engine::Json& list = place.settings["birds"];
    for (size_t i = 0; i < list.Size(); i++) {
      if (!list.At(i).IsNumber()) {
        // Nothing has been created yet, so a bad entry leaves the scene untouched. For [4, "x"]
        // the message names birds[1].
        error = fmt::format("invasion_spawn: birds[{}] should be a bird's id", i);
        return false;
      }
      birds.push_back(static_cast<int>(list.At(i).AsInt()));
    }
  }
  // Runs for each burrow; paths already registered are skipped.
  RegisterInvasionTemplates(engine::Engine::Current().Service<engine::Resources>(), b.models);
  engine::Object& root = b.scene.Create(fmt::format("Invasion Spawn {}", place.index));
  root.SetLocalPosition(place.at);
  root.SetLocalEuler({0, place.turn, 0});
  engine::Object& burrow = b.scene.Create("Burrow", &root);
  burrow.Add<engine::MeshRenderer>(b.models.Cached("invasion:burrow", [] { return BuildBurrow(PROP_DETAIL); }));
  engine::Object& born = b.scene.Create("Born", &root);
  born.SetLocalPosition({0, BORN_HEIGHT, 0});
  engine::Object& start = b.scene.Create("Start Track", &root);
  start.SetLocalPosition({0, BORN_HEIGHT, START_TRACK_AHEAD});
  auto& spawner = root.Add<tollmere::CreatureSpawner>();
  spawner.bornTransform = born;
  spawner.startTrackTransform = start;
  spawner.blockerIds = std::move(birds);
  return true;
}

}  // namespace

void RegisterInvasionPlaces(PlaceBuilders& builders) { builders.Add("invasion_spawn", BuildInvasionSpawn); }

}  // namespace content
