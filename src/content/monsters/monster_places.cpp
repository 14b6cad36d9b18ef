/*
 * Registers a builder that turns a "monster_zone" place into scene objects: a root with the
 * place's position and turn, a lair mesh under it, and a spawn point object for each monster. The
 * points come from the place's settings or, when it has none, from a built-in list. They are read
 * before anything is created, so a bad point ends the build with a message and no half-made zone.
 * No monster is put in the scene here; the zone component gets a template, an id and a spawn point
 * for each.
 */
#include <fmt/format.h>

#include "content/effects/effects.h"
#include "content/models/model_library.h"
#include "content/models/palette.h"
#include "content/monsters/monster_effects.h"
#include "content/monsters/monster_look.h"
#include "content/places/place.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/di/container.h"
#include "engine/mesh/kit.h"
#include "engine/render/mesh_renderer.h"
#include "game/monsters/monster_zone.h"
#include "game/player/player.h"

namespace content {
namespace {

using engine::Kit;
using glm::vec3;

// A lair on the volcano's flank: scorched ground, a glowing lava pool and jagged rocks round it.
void AddLair(Kit& k) {
  k.At({0, .03f, 0}, {90, 0, 0}, 1, [&] {
    k.Puff({{-4.6f, -1.2f}, {-3.2f, -3.8f}, {0, -4.6f}, {3.6f, -3.6f}, {4.8f, -.4f}, {3.8f, 3.2f}, {.4f, 4.4f}, {-3.4f, 3.6f}},
           {0, 0}, .06f, {0x2E2228, 0x54404A, .1f});
  });
  k.Ball({.9f, .04f, .5f}, {1.3f, .08f, .9f}, engine::Glow(0xFF7A1E)).Ball({.9f, .07f, .5f}, {.8f, .07f, .5f}, engine::Glow(0xFFD040));
  const vec3 rocks[] = {{-4.2f, 0, 2.4f}, {-4.6f, 0, -1.6f}, {4.4f, 0, 2.2f}, {3.2f, 0, -3.6f}, {-1.8f, 0, 4.2f}, {1.2f, 0, -4.4f}};
  for (int i = 0; i < 6; i++) {
    // Heights run .7, .95, 1.2 and then repeat, and each rock is turned 53 degrees further than
    // the last, so six rocks from one recipe don't look alike.
    float h = .7f + .25f * float(i % 3);
    k.At(rocks[i], {0, float(i) * 53, 0}, 1, [&] {
      k.Tube({{{0, 0, 0}, .42f}, {{.05f, h * .6f, 0}, .3f}, {{.1f, h, .02f}, .05f}}, {0x3E3440, 0x807088, .12f}, .8f).Facet();
      if (i % 2 == 0) k.Ball({.2f, h * .35f, .25f}, .07f, engine::Glow(0xFF9A30));
    });
  }
}

struct Point {
  vec3 at;
  float turn;
  MonsterKind kind;
};

// Three monsters by default: two slimes and a crab guarding the pool.
const Point DEFAULT_POINTS[] = {
    {{-2.2f, 0, 1.4f}, 150, MonsterKind::LavaSlime},
    {{2.4f, 0, 1.8f}, 210, MonsterKind::LavaSlime},
    {{.4f, 0, -2.2f}, 0, MonsterKind::RockCrab},
};

// Appends to points as it goes, so after a failure the entries before the bad one are still in the
// list. An empty list succeeds and gives a zone with no monsters; the defaults don't step in.
bool ReadPoints(const engine::Json& list, std::vector<Point>& points, std::string& error) {
  for (size_t i = 0; i < list.Size(); i++) {
    const engine::Json& p = list.At(i);
    std::string kind = p["monster"].AsString("slime");
    if (kind != "slime" && kind != "crab") {
      error = fmt::format("monster_zone: points[{}].monster should be \"slime\" or \"crab\"", i);
      return false;
    }
    const engine::Json& at = p["at"];
    if (at.Size() != 2) {
      error = fmt::format("monster_zone: points[{}].at should be [x, z]", i);
      return false;
    }
    // The second number is z, not height: [2, -1] becomes {2, 0, -1}, measured from the zone's
    // root.
    points.push_back({{at.At(0).AsFloat(), 0, at.At(1).AsFloat()}, p["turn"].AsFloat(),
                      kind == "slime" ? MonsterKind::LavaSlime : MonsterKind::RockCrab});
  }
  return true;
}

bool BuildMonsterZone(PlaceBuild& b, const Place& place, std::string& error) {
  std::vector<Point> points;
  if (place.settings.Has("points")) {
    if (!ReadPoints(place.settings["points"], points, error)) return false;
  } else {
    points.assign(std::begin(DEFAULT_POINTS), std::end(DEFAULT_POINTS));
  }
  engine::Object& root = b.scene.Create(fmt::format("Monster Zone {}", place.index));
  root.SetLocalPosition(place.at);
  root.SetLocalEuler({0, place.turn, 0});
  engine::Object& lair = b.scene.Create("Lair", &root);
  // The lair takes nothing from the place's settings, which is why one fixed key can serve all
  // zones.
  lair.Add<engine::MeshRenderer>(b.models.Cached("monster:lair", [] {
    Kit k(PROP_DETAIL);
    AddLair(k);
    return k.Done();
  }));
  auto& zone = root.Add<tollmere::MonsterZone>();
  zone.appearVFXId = MonsterFx::ERUPTION;  // its rumble comes with it
  zone.appearSFXId = Sfx::APPEAR;
  engine::Object& holder = b.scene.Create("Spawn Points", &root);
  for (const Point& p : points) {
    engine::Object& o = b.scene.Create("Spawn Point", &holder);
    // The lift puts the point just over the scorched ground, which is laid at .03.
    o.SetLocalPosition(p.at + vec3(0, .05f, 0));
    o.SetLocalEuler({0, p.turn, 0});
    const engine::Template& prefab = MonsterPrefab(b.models, p.kind);
    // The zone keeps the template's address, so this must be the library's lasting template and
    // not a local copy.
    zone.monsterSpawnPoints.push_back({.monsterPrefab = &prefab, .monsterId = MonsterIdOf(p.kind), .spawnPoint = o});
  }
  return true;
}

}  // namespace

void RegisterMonsterPlaces(PlaceBuilders& builders) { builders.Add("monster_zone", BuildMonsterZone); }

}  // namespace content
