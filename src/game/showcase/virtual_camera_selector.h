#pragma once
// Q, W, E, R and T switch between up to five cameras for recordings; a key beyond the list does nothing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class VirtualCamera;
}

namespace tollmere {

class VirtualCameraSelector : public engine::Component {
 public:
  static constexpr int KEYS[] = {'q', 'w', 'e', 'r', 't'};
  std::vector<engine::Ref<engine::VirtualCamera>> _vCams;

  int Current() const { return current_; }
  void Start() override;
  void Update() override;

 private:
  void Select(int index);
  int current_ = 0;
};

}  // namespace tollmere
