#include "game/alpha/showcase_alpha.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/di/container.h"
#include "game/foundation/data/id_generator.h"

namespace tollmere {

uint64_t AlphaDragonDataAdapter_Ad_MultiAlpha::GetAlphaDragonRequirementsId(int index, int level) const {
  return IdGenerator::Req::AlphaDragon(index, level);
}

int AlphaDragonDataAdapter_Ad_MultiAlpha::GetCurrentLevel(int index) const { return _levels[index]; }

void AlphaDragonDataAdapter_Ad_MultiAlpha::LevelUp(int index) { _levels[index]++; }

int AlphaDragonRendererProvider_Ad_MultiAlpha::TypeOf(int index) const {
  for (const IndexType& pair : pairs)
    if (pair.index == index) return pair.type;
  return 1;
}

std::vector<AlphaDragonRenderer*> AlphaDragonRendererProvider_Ad_MultiAlpha::GetAlphaDragonRenderers(int index) {
  std::vector<AlphaDragonRenderer*> renderers;
  int type = TypeOf(index);
  int levelMax = _dataAdapter ? _dataAdapter->GetLevelMax(index) : 0;
  auto& resources = engine::Engine::Current().Service<engine::Resources>();
  for (int level = 0; level <= levelMax; level++) {
    const engine::Template* found = nullptr;
    for (int l = level; l >= 0 && !found; l--) found = resources.LoadTemplate(AlphaDragonRendererProvider::PathOf(type, l));
    if (!found) {
      engine::Log::Error("No model for {} or any level below it", AlphaDragonRendererProvider::PathOf(type, level));
      continue;
    }
    engine::Object& o = engine::Instantiate(*found);
    if (_container) _container->InjectHierarchy(o);
    auto* renderer = o.GetInChildren<AlphaDragonRenderer>(true);
    if (!renderer) {
      engine::Log::Error("{} is not an alpha dragon model", o.Name());
      o.Destroy();
      continue;
    }
    renderers.push_back(renderer);
  }
  return renderers;
}

engine::VirtualCamera* AdAlphaDragonCamera::AlphaDragonCamera() const {
  return GetObject().Get<engine::VirtualCamera>();
}

void AdAlphaDragonCamera::Inject(std::vector<AlphaDragonController*> controllers) {
  for (AlphaDragonController* controller : controllers) {
    engine::Ref<AlphaDragonController> dragon(*controller);
    controller->OnLevelUp.Subscribe(*this, [this, dragon](int) {
      if (auto* camera = AlphaDragonCamera(); camera && dragon) camera->follow = dragon->GetObject();
    });
  }
}

}  // namespace tollmere
