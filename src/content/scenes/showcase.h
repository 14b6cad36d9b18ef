#pragma once
// The showcase island, for promotional recordings: its layout file ("Scenes/Showcase.json") lays out several alpha
// dragons of different species, every kind of work place, the grill the player pays onto, the endless egg merchant
// and a pond with a scripted catch. Its "showcase" entry fixes the player's levels, the dragons' species and
// shared last level, and the fish the character catches.
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace tollmere {
class AlphaDragonDataAdapter_Ad_MultiAlpha;
class AlphaDragonRendererProvider_Ad_MultiAlpha;
}  // namespace tollmere

namespace content {

inline constexpr const char* SHOWCASE_SCENE = "Showcase";
inline constexpr const char* SHOWCASE_FILE = "Scenes/Showcase.json";

struct BuiltShowcase {
  tollmere::AlphaDragonDataAdapter_Ad_MultiAlpha* alphaDragonDataAdapter = nullptr;
  tollmere::AlphaDragonRendererProvider_Ad_MultiAlpha* alphaDragonRendererProvider = nullptr;
};

// Builds the showcase into a scene as the given world number; false, with the reason, when its layout file does
// not read or one of its entries does not fit.
bool BuildShowcase(engine::Scene& scene, int world, BuiltShowcase& built, std::string& error);

}  // namespace content
