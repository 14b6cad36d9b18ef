#pragma once
// The pig pen's offer: a small window over the island, "More pigs?", with a video button and "No thanks". It
// leaves the stick free, so that walking out of the pen closes it too.
namespace engine {
class Scene;
}
namespace tollmere {
class MorePigsPopUp;
}

namespace content {

class ModelLibrary;

tollmere::MorePigsPopUp& AddMorePigsPopUp(engine::Scene& scene, ModelLibrary& models);

}  // namespace content
