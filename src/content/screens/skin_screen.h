#pragma once
// The skin screen: a live preview of the character in the chosen skin, its name, the buy button for skins sold
// for gems and the video that pays gems, the three tabs and their cards. Kept in the loading scene for the run
// and opened by the side panel's skin button.
namespace engine {
class Scene;
}
namespace tollmere {
class SkinUI;
}

namespace content {

// Builds the screen and its preview stage into the loading scene; the returned component gets its context from
// the system container.
tollmere::SkinUI& AddSkinScreen(engine::Scene& scene);

}  // namespace content
