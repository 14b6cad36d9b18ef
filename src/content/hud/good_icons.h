#pragma once
// Goods' icons on the UI: each good's model portrait, turned as the HUD shows goods.
#include "game/hud/resources_ui.h"

namespace content {

class GoodPortraits : public tollmere::IGoodIcons {
 public:
  void ShowIcon(engine::Image& image, int collectableId) override;
};

}  // namespace content
