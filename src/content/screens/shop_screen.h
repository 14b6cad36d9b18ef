#pragma once
// The shop: a full-screen pop-up over a drifting pattern, with four tabs. Main points at what the others hold;
// Gem holds the gem video; Skin and Pet turn a showcase model of the game's real skins and pets and list them.
namespace engine {
class Scene;
}
namespace tollmere {
class ShopPopup;
}

namespace content {

// Builds the screen into the loading scene, with its showcase stage and the gem video's notice; the returned
// component gets its context and the ad adapter from the system container.
tollmere::ShopPopup& AddShopScreen(engine::Scene& scene);

}  // namespace content
