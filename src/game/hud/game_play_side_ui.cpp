/*
 * Drives the side column of the play screen: its slide, its input, the pet button's pulse, the
 * trader's rows and the timed-buff display. Inject wires the buttons to their screens and
 * subscribes to the pets, skins, trader and dragon, and every one of these but the world may be
 * null. Start places the column out of sight and ties its slide to the intro and the stage clear.
 * The pulse depends on two flags, emphasized_ and interactable_, which are joined in
 * SetEmphasized. The buff display is polled each frame rather than subscribed.
 */
#include "game/hud/game_play_side_ui.h"

#include "engine/core/object.h"
#include "engine/di/container.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/rewarded_ad_adapter.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/timers/timer_system.h"
#include "game/gems/rv_gem_button.h"
#include "game/merchants/gem_merchant.h"
#include "game/options/option_context.h"
#include "game/pets/pet_system_ui_context.h"
#include "game/shop/shop_popup_context.h"
#include "game/skins/skin_ui_context.h"
#include "game/timed_buffs/timed_buff_system.h"
#include "game/tutorials/ui_tutorial_manager.h"

namespace tollmere {

namespace {
constexpr int NO_PET_BUTTON_WORLD = 1;
}

void GamePlaySideUI::Inject(World& world, AlphaDragonController* alphaDragon,
                            Contexts::Pet::PetSystemUIContext* pets, TimedBuffStatusContext* buffs,
                            Contexts::Option::OptionContext* options, Contexts::Shop::ShopPopupContext* shop,
                            Contexts::Skin::SkinUIContext* skins, IRewardedAdAdapter* adAdapter,
                            GemMerchant* gemMerchant) {
  world_ = world;
  pets_ = pets;
  buffs_ = buffs;
  // On world 1, or without a pet context, the button is hidden and nothing subscribes to the eggs,
  // so the column never becomes emphasized.
  bool petButtonShown = world.id != NO_PET_BUTTON_WORLD && pets;
  if (auto* o = petButtonObject.Get()) o->SetActive(petButtonShown);
  if (petButtonShown) {
    // Either value changing gives a new result: ready and unlocked is true, ready but locked is
    // false.
    pets->HaveEggReadyToHatch.CombineLatest(engine::Observable<bool>(pets->HatchLockedReactive),
                                            [](bool ready, bool locked) { return ready && !locked; })
        .Subscribe(*this, [this](bool emphasized) { SetEmphasized(emphasized); });
    if (auto* b = petButton.Get()) b->OnClick().Subscribe(*this, [pets] { pets->Open(); });
  }
  // The click handlers hold the contexts as plain pointers, so each context must live as long as
  // this panel's subscriptions.
  if (auto* b = optionButton.Get(); b && options) b->OnClick().Subscribe(*this, [options] { options->OnOpen(); });
  if (auto* b = shopButton.Get(); b && shop) b->OnClick().Subscribe(*this, [shop] { shop->OnOpenMain(); });
  if (auto* b = skinButton.Get(); b && skins) b->OnClick().Subscribe(*this, [skins] { skins->OnOpen(); });
  // Hidden first, so the marker does not stay up when there is no skin context to drive it.
  if (auto* mark = skinNewMark.Get()) mark->SetActive(false);
  if (skins)
    skins->IsActiveNewIcon.Subscribe(*this, [this](bool shown) {
      if (auto* mark = skinNewMark.Get()) mark->SetActive(shown);
    });
  if (auto* gem = rvGemButton.Get(); gem && adAdapter) gem->AddAdAdapter(*adAdapter);
  SetGemMerchant(gemMerchant);
  if (alphaDragon) {
    alphaDragon->OnEvolvingSequenceStart.Subscribe(*this, [this] { SetInteratable(false); });
    alphaDragon->OnEvolvingSequenceDone.Subscribe(*this, [this](int) { SetInteratable(true); });
  }
}

void GamePlaySideUI::SetGemMerchant(GemMerchant* gemMerchant) {
  // Drops the former trader's subscription first, so that after a second call only the new trader
  // moves the rows. It has a lifetime of its own because the panel's other subscriptions must go
  // on.
  traderActive_.EndWork();
  if (!gemMerchant) {
    ShowTraderRows(false);
    return;
  }
  // The present state is read directly; the subscription then follows the changes.
  ShowTraderRows(gemMerchant->GetObject().ActiveSelf());
  gemMerchant->OnActiveSubject.Subscribe(traderActive_, [this](bool active) { ShowTraderRows(active); });
}

void GamePlaySideUI::ShowTraderRows(bool shown) {
  if (auto* row = skinButtonObject.Get()) row->SetActive(shown);
  if (auto* gem = rvGemButton.Get()) gem->GetObject().SetActive(shown);
}

void GamePlaySideUI::Start() {
  // Out of sight until the island is playable.
  if (auto* rect = slideRect.Get()) rect->settings.position.x = hiddenX;
  auto* status = DatabaseCenter::Get<PlayerStatusDatabase>();
  // With the intro already behind, the column slides in at once; otherwise, or with no status
  // database, it waits for StageIntroDone.
  if (status && status->IsIntroShown())
    SetEnable(true);
  else
    EventBroadcaster::GetSubject<Events::StageIntroDone>().First().Subscribe(*this, [this] { SetEnable(true); });
  EventBroadcaster::GetSubject<Events::StageClear>().First().Subscribe(*this, [this] { SetEnable(false); });
  ShowBuff();
}

void GamePlaySideUI::SetEnable(bool enabled) {
  enabled_ = enabled;
  auto* rect = slideRect.Get();
  if (!rect) return;
  // The new slide starts from where the column stands, so turning back midway does not jump:
  // stopped at -150 on the way in, it leaves from -150 for -300.
  slide_.Kill();
  float to = enabled ? shownX : hiddenX;
  slide_ = engine::Tween::Float(*this, rect->settings.position.x, to, SLIDE_TIME, [this](float x) {
             if (auto* r = slideRect.Get()) r->settings.position.x = x;
           }).Ease(enabled ? engine::Ease::OutBack : engine::Ease::InBack);
}

// Off: presses pass through the column to the play below, and the pulse rests.
void GamePlaySideUI::SetInteratable(bool interactable) {
  interactable_ = interactable;
  if (auto* group = canvasGroup.Get()) {
    group->interactable = interactable;
    group->blocksPointer = interactable;
  }
  // The same emphasis is applied again because interactable_ has changed, which may start or stop
  // the pulse. The ready mark does not depend on input and stays as it was.
  SetEmphasized(emphasized_);
}

void GamePlaySideUI::SetEmphasized(bool emphasized) {
  emphasized_ = emphasized;
  if (auto* mark = petReadyMark.Get()) mark->SetActive(emphasized);
  auto* pulse = petButtonPulse.Get();
  if (!pulse) return;
  bool pulsing = emphasized && interactable_;
  // A repeated value leaves a running pulse alone instead of starting it over.
  if (pulsing == pulse_.IsActive()) return;
  pulse_.Kill();
  // A killed pulse can leave the scale anywhere between 1 and 1.12; from 1 the button rests at its
  // true size and the next pulse begins evenly.
  pulse->SetLocalScale(1);
  if (pulsing) pulse_ = engine::Tween::Scale(*pulse, PULSE_SCALE, PULSE_TIME).Ease(engine::Ease::InOutSine).Loops(-1, engine::LoopType::Yoyo);
}

// Asked for when the island becomes playable, maybe before the column has heard so itself: it slides in first,
// and the hole follows the button in.
UITutorial_Button* GamePlaySideUI::PlayPetButtonTutorial() {
  auto* button = petButton.Get();
  if (!button) return nullptr;
  if (!enabled_) SetEnable(true);
  return UITutorialManager::StartButtonTutorial(*button);
}

void GamePlaySideUI::LateUpdate() { ShowBuff(); }

// The first running timed buff, with its picture and whole seconds left.
void GamePlaySideUI::ShowBuff() {
  std::shared_ptr<BuffTimerContext> running;
  // Stays null when no buff runs; the shared pointer keeps the context alive to the end of this
  // call.
  if (buffs_ && buffs_->BuffTimers.Count() > 0) running = buffs_->BuffTimers[0];
  int id = running ? running->Id : -1, seconds = running ? running->TimeLeft.Value() : -1;
  if (auto* group = buffStatus.Get(); group && group->ActiveSelf() != (running != nullptr)) group->SetActive(running != nullptr);
  // The picture is asked for only when the buff changes, with -1 standing for none.
  if (id != shownBuff_) {
    shownBuff_ = id;
    shownIcon_ = running && buffIcons ? buffIcons(id) : nullptr;
    // Made transparent so that the former buff's picture does not show under the new one while
    // that is not yet drawn.
    if (auto* icon = buffIcon.Get()) icon->settings.colour = glm::vec4(0);
  }
  // Checked each frame, since the picture may be drawn some frames after it was asked for.
  if (auto* icon = buffIcon.Get(); icon && shownIcon_ && shownIcon_->drawn) {
    icon->settings.sprite = engine::PictureSprite(*shownIcon_);
    icon->settings.colour = glm::vec4(1);
  }
  // The text is written only when the whole second changes. With no buff running -1 is stored, so
  // a buff of 30 seconds that follows another stopped at 30 still writes its time.
  if (seconds != shownSeconds_) {
    shownSeconds_ = seconds;
    if (auto* text = buffTimeText.Get(); text && running) text->SetText(TimerText(seconds));
  }
}

}  // namespace tollmere

// Instantiated here, where the types that the header only declares, such as AlphaDragonController,
// are complete.
template class engine::Injectable<tollmere::GamePlaySideUI>;
