#pragma once
// The loading screen: the game's name over the sea, an egg that hops while it waits, and a bar that fills.
// It shows while the loading manager is loading.
namespace engine {
class Scene;
}
namespace tollmere::Contexts {
struct LoadingContext;
}

namespace content {

void AddLoadingScreen(engine::Scene& scene, tollmere::Contexts::LoadingContext& context);

}  // namespace content
