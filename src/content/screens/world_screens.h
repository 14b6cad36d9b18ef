#pragma once
// The screens of an island's scene, each area building its own: the play screen's display, the stage's
// screens, the upgrade pop-ups.
namespace engine {
class Scene;
}

namespace content {

void BuildHudScreens(engine::Scene& scene);
// The goods carried and nothing else of the play screen: the showcase's.
void BuildResourceScreen(engine::Scene& scene);
void BuildStageScreens(engine::Scene& scene);
void BuildUpgradeScreens(engine::Scene& scene);

}  // namespace content
