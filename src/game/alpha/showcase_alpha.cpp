/*
 * Serves several alpha dragons by index: the adapter holds their levels, the provider builds their
 * models for every level up to the adapter's maximum, and the camera follows the dragon whose
 * OnLevelUp came last.
 */
#include "game/alpha/showcase_alpha.h"

#include "engine/core/object.h"
#include "engine/di/container.h"  // the camera's injection
#include "game/foundation/data/id_generator.h"

namespace tollmere {

uint64_t AlphaDragonDataAdapter_Ad_MultiAlpha::GetAlphaDragonRequirementsId(int index, int level) const {
  return IdGenerator::Req::AlphaDragon(index, level);
}

// An index not seen before is entered at level 0 by the lookup itself, which is why _levels is
// mutable.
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
  // The top level is included: a maximum of 3 asks for levels 0 to 3, four models. A level with no
  // template, or whose model can't be made, adds nothing to the list.
  for (int level = 0; level <= levelMax; level++)
    if (const engine::Template* found = AlphaDragonRendererProvider::LoadNearest(type, level))
      if (AlphaDragonRenderer* renderer = AlphaDragonRendererProvider::Make(*found, _container))
        renderers.push_back(renderer);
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
