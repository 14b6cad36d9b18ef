#pragma once
// The column of buttons at the left edge of the play screen: the options button, the pet screen button (it pulses
// while an egg may hatch and hatching is not locked; there is none on island 1) and the running timed buff with its
// time left. The column is laid out top down, so the shop, skin and gem-video buttons take their places in it as
// further rows. It slides in when the island becomes playable and out at the stage clear, and takes no input
// while the alpha dragon evolves.
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/render/render_texture.h"
#include "engine/tween/tween.h"
#include "game/foundation/data/world.h"
#include "game/options/option_context.h"  // complete where the panel is injected

namespace engine {
class Button;
struct CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace tollmere {

class AlphaDragonController;
class TimedBuffStatusContext;
class UITutorial_Button;
namespace Contexts::Pet {
class PetSystemUIContext;
}

class GamePlaySideUI : public engine::Component, public engine::Injectable<GamePlaySideUI> {
 public:
  static constexpr float SLIDE_TIME = 0.35f;
  static constexpr float PULSE_SCALE = 1.12f, PULSE_TIME = 0.45f;

  // Set on the scene object.
  engine::Ref<engine::RectTransform> slideRect;  // the column; slid along x between the two places
  float shownX = 0, hiddenX = -300;
  engine::Ref<engine::CanvasGroup> canvasGroup;  // the column's input
  engine::Ref<engine::Button> optionButton;       // opens the option screen
  engine::Ref<engine::Object> petButtonObject;
  engine::Ref<engine::Button> petButton;
  engine::Ref<engine::Object> petButtonPulse;  // scaled in and out while emphasized
  engine::Ref<engine::Object> petReadyMark;    // the "!" while emphasized
  engine::Ref<engine::Object> buffStatus;      // shown while a timed buff runs
  engine::Ref<engine::Image> buffIcon;
  engine::Ref<engine::Text> buffTimeText;
  std::function<std::shared_ptr<engine::RenderTexture>(int buffId)> buffIcons;  // the picture of each buff

  void Inject(World& world, AlphaDragonController* alphaDragon, Contexts::Pet::PetSystemUIContext* pets,
              TimedBuffStatusContext* buffs, Contexts::Option::OptionContext* options = nullptr);
  void Start() override;
  void LateUpdate() override;

  void SetEnable(bool enabled);
  void SetInteratable(bool interactable);
  // Highlights the pet button, sliding the column in if it is not yet; null when there is no pet button (island 1).
  UITutorial_Button* PlayPetButtonTutorial();

  bool IsEnabled() const { return enabled_; }
  bool IsEmphasized() const { return emphasized_; }
  bool IsInteractable() const { return interactable_; }

 private:
  void SetEmphasized(bool emphasized);
  void ShowBuff();

  World world_;
  Contexts::Pet::PetSystemUIContext* pets_ = nullptr;
  TimedBuffStatusContext* buffs_ = nullptr;
  engine::Tween slide_, pulse_;
  std::shared_ptr<engine::RenderTexture> shownIcon_;
  int shownBuff_ = -1, shownSeconds_ = -1;
  bool enabled_ = false, emphasized_ = false, interactable_ = true;
};

}  // namespace tollmere
