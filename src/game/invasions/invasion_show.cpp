/*
 * Plays what the player sees around an invasion: the intro and outro, the reward box, the count of
 * creatures left and the arrows towards those off screen. The outro waits for a running intro,
 * then starts the reward sequence, which sets up a box, shows it through the guide camera and
 * signals when done, and the outro passes that signal on. From then on the box lives by itself:
 * blows wear it down, a pop-up settles whether the goods are doubled, and a routine hands them
 * out. The counter and the arrows follow the controller's start and end events independently.
 */
#include "game/invasions/invasion_show.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/di/container.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/ad_positions.h"
#include "game/ads/rv_popup_manager.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/efficiency_buff_database.h"
#include "game/foundation/data/requirement_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/pool/object_pool.h"
#include "game/foundation/save/save_store.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/foundation/sequences/mutex_sequence.h"
#include "game/foundation/util/util.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/hud/progress_ui.h"
#include "game/invasions/creature.h"
#include "game/invasions/creature_spawner.h"
#include "game/invasions/potion_dropper.h"
#include "game/player/player.h"
#include "game/player/player_harvester.h"
#include "game/player/pop_signs.h"
#include "game/supplies/supply_bundle.h"

namespace tollmere {

// The box.

void InvasionRewardBox::Setup(std::vector<ItemWithAmount> reward, World world, RVPopUpManager* popUps,
                              IPotionDropper* potions) {
  reward_ = std::move(reward);
  world_ = world;
  popUps_ = popUps;
  potions_ = potions;
  // The box is spawned through a pool, so hit points and flags are set afresh; a box still marked
  // open would take no blows.
  hp_ = HP;
  open_ = appearing_ = appeared_ = false;
}

// The waiting state: the collider is on but the mesh is hidden, and TakeDamage turns blows away
// until Appear has finished.
void InvasionRewardBox::Idle() {
  if (auto* c = boxCollider.Get()) c->SetEnabled(true);
  if (auto* a = animator.Get()) a->SetTrigger(IDLE);
  if (auto* mesh = boxMesh.Get()) mesh->SetActive(false);
}

void InvasionRewardBox::Appear() {
  appearing_ = true;
  GetObject().SetActive(true);
  // The box can be hit only once the growth has ended. With no mesh there is nothing to wait for,
  // so it is ready at once.
  if (engine::Object* mesh = boxMesh.Get()) {
    mesh->SetActive(true);
    mesh->SetLocalScale(0);
    engine::Tween::Scale(*mesh, APPEAR_SCALE, APPEAR_TIME).OnComplete(*this, [this] {
      appearing_ = false;
      appeared_ = true;
    });
  } else {
    appearing_ = false;
    appeared_ = true;
  }
  glm::vec3 at = GetObject().Position();
  EventBroadcaster::Broadcast(Events::PlayFX(appearVFXId, at + glm::vec3(0, 1, 0)));
  EventBroadcaster::Broadcast(Events::PlaySFX(appearSFXId, at));
}

void InvasionRewardBox::TakeDamage(IHarvester& harvester, float harvestPower) {
  // Not before it has shown itself: a box still hidden or growing takes no blow.
  if (open_ || appearing_ || !appeared_ || hp_ <= 0) return;
  hp_ -= harvestPower;
  // Noted at each blow, so the last one to hit counts as the opener. The object ref is kept beside
  // the raw pointer because it can tell later whether the harvester still exists.
  opener_ = &harvester;
  openerObject_ = harvester.HarvesterObject();
  // The lid stays shut until the pop-up answers. Meanwhile the spent hit points and the disabled
  // collider keep further blows from asking again.
  if (hp_ <= 0) {
    if (auto* c = boxCollider.Get()) c->SetEnabled(false);
    OpenPopUp();
    return;
  }
  if (auto* a = animator.Get()) a->SetTrigger(HIT);
  if (engine::Object* mesh = boxMesh.Get()) engine::Tween::PunchScale(*mesh, glm::vec3(.3f), .2f);
}

void InvasionRewardBox::OpenPopUp() {
  // With no pop-up manager nobody can offer the video, so the box opens with the plain reward.
  if (!popUps_) {
    Open(false);
    return;
  }
  popUps_->SetPlacement(PLACEMENT_ID, "rv_supply", ZQXRVPositionName::RV_DoubleCaseReward);
  popUps_->SetDefaultImage();
  // The window names what the video doubles, not what an earlier offer gave.
  SupplyBundle reward;
  if (auto* goods = DatabaseCenter::Get<CollectableDatabase>())
    for (const ItemWithAmount& item : reward_) reward.emplace_back(goods->GetCollectableData(item.itemId), item.amount);
  popUps_->SetDescription(DescribeSupplies(reward));
  // Only the first answer is taken; it goes straight to Open as the choice between plain and
  // doubled.
  popUps_->OpenRVPopUp("invasion_bonus", false, false, *this).First().Subscribe(*this, [this](bool watched) {
    Open(watched);
  });
}

void InvasionRewardBox::Open(bool doubled) {
  if (open_) return;
  if (auto* c = boxCollider.Get()) c->SetEnabled(false);
  if (auto* a = animator.Get()) a->SetTrigger(OPEN);
  glm::vec3 at = GetObject().Position();
  EventBroadcaster::Broadcast(Events::PlayFX(openVFXId, at + glm::vec3(0, 1, 0)));
  EventBroadcaster::Broadcast(Events::PlaySFX(openProcessSFXId, at));
  // Set before the routine starts, so a second call to Open returns early and the goods are handed
  // out once.
  open_ = true;
  StartRoutine(Opening(doubled));
}

engine::Routine InvasionRewardBox::Opening(bool doubled) {
  co_await engine::Seconds(OPEN_WAIT_TIME);
  glm::vec3 at = GetObject().Position();
  EventBroadcaster::Broadcast(Events::PlaySFX(openCompleteSFXId, at));
  Haptics::Pop();
  // Refs, because the routine sleeps many times between making a good and handing it over, and a
  // good may be gone by then.
  std::vector<engine::Ref<Collectable>> made;
  auto& random = engine::Engine::Current().random;
  for (const ItemWithAmount& item : reward_) {
    // One object is made per unit: an amount of 3 gives 3 goods, or 6 when doubled.
    int count = doubled ? item.amount * 2 : item.amount;
    for (int i = 0; i < count; i++) {
      Collectable* good = CollectableManager::Instantiate(item.itemId, &GetObject());
      // Ends this item only; the remaining items of the reward are still made.
      if (!good) break;
      engine::Object& o = good->GetObject();
      // The good starts at the box's own origin while it is its child, and is then let go so that
      // the arc moves it apart from the box.
      o.SetLocalPosition(glm::vec3(0));
      o.SetLocalRotation(glm::quat(1, 0, 0, 0));
      o.SetParent(nullptr);
      glm::vec3 offset{random.Range(-BURST, BURST), 0, random.Range(-BURST, BURST)};
      ArcPath::TweenArcPath(o, at + offset, BURST_TIME, BURST_HEIGHT);
      made.push_back(engine::Ref<Collectable>(*good));
      co_await engine::Seconds(GOOD_GAP);
    }
  }
  // The first box ever opened on island 4 brings an efficiency potion.
  std::string key = fmt::format(HAS_OPEN_KEY, POTION_WORLD);
  // All three must hold: the right island, no potion marked as given yet, and a dropper to drop
  // it.
  if (world_.id == POTION_WORLD && Prefs::GetInt(key) != 1 && potions_) {
    potions_->DropPotion(at + glm::vec3(2, 0, 0));
    // Marked as given once the player holds it: a potion left lying when the island ends comes again.
    if (auto* potions = DatabaseCenter::Get<EfficiencyBuffDataBase>()) {
      int had = potions->EfficiencyItemCount();
      // The count read just before is the mark to beat: with 2 held, the first value of 3 or more
      // writes the key. The key is captured by copy because the routine's local may be gone when
      // that happens.
      potions->EfficiencyItemCountProperty().Where([had](int n) { return n > had; }).First().Subscribe(*this, [key](int) {
        Prefs::SetInt(key, 1);
      });
    }
  }
  co_await engine::Seconds(ALIGN_WAIT_TIME);
  // The goods go to whoever broke the box, or to the island's player when that one is gone.
  IHarvester* to = openerObject_ ? opener_ : nullptr;
  if (!to)
    for (PlayerHarvester* h : GetObject().GetScene().FindComponents<PlayerHarvester>()) to = h;
  std::vector<Collectable*> goods;
  for (auto& g : made)
    if (Collectable* c = g.Get()) goods.push_back(c);
  if (to) {
    for (Collectable* c : goods) {
      to->Harvest({c});
      co_await engine::Seconds(GOOD_GAP);
    }
  } else {
    // With nobody to take them, the goods are removed instead of being left lying around the box.
    CollectableManager::Destroy(goods);
  }
  // The mesh is switched off only when the shrink has finished, as doing it earlier would cut the
  // animation short.
  if (engine::Object* mesh = boxMesh.Get())
    engine::Tween::Scale(*mesh, 0, APPEAR_TIME).OnComplete(*this, [this] {
      if (engine::Object* m = boxMesh.Get()) m->SetActive(false);
    });
}

// The reward sequence.

void InvasionEventRewardSequence::Inject(World& world, GuideCameraController& guide, AlphaDragonController& alpha,
                                         IAlphaDragonDataAdapter& adapter, RVPopUpManager* popUps,
                                         IPotionDropper* potions) {
  world_ = world;
  guide_ = &guide;
  alpha_ = &alpha;
  adapter_ = &adapter;
  popUps_ = popUps;
  potions_ = potions;
}

std::vector<ItemWithAmount> InvasionEventRewardSequence::GetReward() const {
  auto* requirements = DatabaseCenter::Get<RequirementDatabase>();
  if (!requirements) return {};
  const auto& full = requirements->GetRequirements(adapter_->GetAlphaDragonRequirementsId(0, adapter_->GetCurrentLevel(0)));
  const std::vector<ItemWithAmount>* open = alpha_->GetRequirements();
  // With no list of open goods an empty one is passed, which matches no item, so the reward comes
  // out empty.
  return InvasionReward(full, open ? *open : std::vector<ItemWithAmount>{});
}

engine::Object& InvasionEventRewardSequence::Spawner() {
  // Made once and then reused, so that all boxes are offset from the same origin and keep their
  // places in the rows.
  if (engine::Object* s = spawner_.Get()) return *s;
  // Beside where the player pays the alpha dragon: the boxes stand on ground the player walks anyway.
  engine::Object& alpha = alpha_->GetObject();
  engine::Object& s = alpha.GetScene().Create("Reward Box Spawner");
  glm::vec3 beacon = alpha_->BeaconPosition();
  glm::vec3 out = beacon - alpha.Position();
  // Flattened, so a height difference between ring and dragon neither tilts the direction nor
  // lifts the boxes.
  out.y = 0;
  // A quarter turn of the outward direction: out (0, 0, 1) gives side (1, 0, 0). When ring and
  // dragon share a spot there is no direction to normalize, so the x axis stands in.
  glm::vec3 side = glm::length(out) > .01f ? glm::normalize(glm::vec3(out.z, 0, -out.x)) : glm::vec3(1, 0, 0);
  s.SetPosition(beacon + side * BOX_SIDE);
  if (glm::length(out) > .01f) s.LookAt(s.Position() + out);
  spawner_ = s;
  return s;
}

void InvasionEventRewardSequence::Play() { StartRoutine(*this, Sequence()); }

engine::Routine InvasionEventRewardSequence::Sequence() {
  const engine::Template* prefab = engine::Engine::Current().Service<engine::Resources>().LoadTemplate(BOX_TEMPLATE);
  InvasionRewardBox* box = nullptr;
  if (prefab) {
    engine::Object& spawner = Spawner();
    // The size is read before this box is added, so the first box gets offset 0 and stands on the
    // spawner itself, the second 3 to its side.
    engine::Object& o = ObjectPool::Spawn(*prefab, &spawner, RewardBoxOffset(static_cast<int>(boxes_.size())));
    o.SetLocalRotation(glm::quat(1, 0, 0, 0));
    box = o.Get<InvasionRewardBox>();
    if (box) {
      boxes_.push_back(engine::Ref<InvasionRewardBox>(*box));
      // Setup has to precede Appear, because it clears the flags that Appear sets. The reward is
      // worked out here, from what the dragon still needs at this moment.
      box->Setup(GetReward(), world_, popUps_, potions_);
      box->Idle();
    }
  }
  // Without a box the guide and the waits are skipped, but the signal below is still sent, so the
  // outro can end.
  if (box) {
    guide_->StartGuide(box->GetObject());
    co_await engine::Seconds(STEP);
    // The box may have gone during the wait, so its ref is asked before it is shown.
    if (boxes_.back()) box->Appear();
    co_await engine::Seconds(STEP);
    guide_->EndGuide();
    co_await engine::Seconds(STEP);
  }
  OnSequenceDone.OnNext();
}

// The intro and the outro.

void InvasionInOutPlayer::Inject(GuideCameraController& guide, ProgressUI* progress, Player& player,
                                 PlayerWarningSign* sign, InvasionEventRewardSequence& reward) {
  guide_ = &guide;
  progress_ = progress;
  player_ = &player;
  sign_ = sign;
  reward_ = &reward;
}

void InvasionInOutPlayer::PlayIntro(CreatureSpawner& spawner) {
  // Raised before the routine starts, so a PlayOutro coming right after already sees the intro as
  // running.
  introPlaying_ = true;
  engine::StartRoutine(spawner, Intro(engine::Ref<engine::Object>(spawner.GetObject())));
}

engine::Routine InvasionInOutPlayer::Intro(engine::Ref<engine::Object> spawnPoint) {
  // Held until the unlock near the end, after waits of 1, 1, 1.5, .1 and .9 seconds: 4.5 in all.
  // Each lock needs that matching unlock.
  MutexSequenceManager::LockJoystick();
  if (spawnPoint) player_->LookAt(*spawnPoint.Get());
  if (sign_) sign_->Show();
  EventBroadcaster::Broadcast(Events::PlayBGM{SILENCE_BGM});
  co_await engine::Seconds(1);
  if (spawnPoint) guide_->StartGuide(*spawnPoint.Get());
  co_await engine::Seconds(1);
  EventBroadcaster::Broadcast(Events::PlayBGM{START_INVASION_BGM});
  co_await engine::Seconds(1.5f);
  guide_->EndGuide();
  if (progress_) progress_->SwitchToInvasionUI();
  co_await engine::Seconds(.1f);
  EventBroadcaster::Broadcast(Events::PlaySFX(START_INVASION_SFX, glm::vec3(0)));
  co_await engine::Seconds(.9f);
  if (sign_) sign_->Hide();
  MutexSequenceManager::UnlockJoystick();
  // Cleared before the signal, so an outro asked for by one of its listeners starts at once
  // instead of waiting for another intro.
  introPlaying_ = false;
  onIntroDone_.OnNext();
}

void InvasionInOutPlayer::PlayOutro() {
  // Creatures killed during the intro would switch the display back under it: the outro waits for its end.
  if (introPlaying_)
    onIntroDone_.First().Subscribe(*this, [this] { Outro(); });
  else
    Outro();
}

void InvasionInOutPlayer::Outro() {
  if (progress_) progress_->SwitchToCheckPointsUI();
  // Subscribed before Play, since a sequence without a box has no waits and its signal must not be
  // missed. Taking only the first keeps earlier outros from answering later ones.
  reward_->OnSequenceDone.First().Subscribe(*this, [this] { onOutroDone_.OnNext(); });
  EventBroadcaster::Broadcast(Events::PlayBGM{NORMAL_BGM});
  reward_->Play();
}

// The counter.

void CreatureLeftUI::Inject(InvasionEventController& controller) {
  controller_ = &controller;
  controller.OnInvasionStart.Subscribe(*this, [this] {
    // Drops the subscriptions of an earlier invasion, so its creatures cannot add to the new
    // count.
    counting_.EndWork();
    max_ = static_cast<int>(controller_->GetCreatureList().size());
    dead_ = 0;
    for (Creature* c : controller_->GetCreatureList())
      c->OnDead.Subscribe(counting_, [this] {
        dead_++;
        Refresh();
      });
    // Draws the full number before anything has died.
    Refresh();
  });
  controller.OnInvasionEnd.Subscribe(*this, [this] { counting_.EndWork(); });
}

void CreatureLeftUI::Refresh() {
  if (engine::Text* t = countText.Get()) {
    t->SetText(fmt::format("x {}", Left()));
    // Deaths can follow each other faster than the punch lasts; the old punch is ended so that two
    // do not work on the scale together.
    engine::Tween::Kill(t->GetObject(), true);
    engine::Tween::PunchScale(t->GetObject(), glm::vec3(.5f), .15f);
  }
}

}  // namespace tollmere

namespace tollmere {

void CreatureMarkers::Inject(InvasionEventController& controller) {
  controller.OnInvasionStart.Subscribe(*this, [this, &controller] {
    // Arrows are kept and reused between invasions: after one with 3 creatures, one with 5 makes 2
    // more. Clearing first leaves no arrow on an old creature when the new group is smaller.
    for (auto& m : markers_) m.creature = {};
    size_t i = 0;
    for (Creature* c : controller.GetCreatureList()) {
      if (i == markers_.size()) {
        // With no way to make arrows, the creatures beyond those already paired go without.
        if (!makeMarker) return;
        markers_.push_back({{}, engine::Ref<engine::Object>(makeMarker(GetObject()))});
      }
      markers_[i++].creature = *c;
    }
  });
  controller.OnInvasionEnd.Subscribe(*this, [this] {
    // Only the pairing is dropped here; the next LateUpdate finds no creature and hides the arrow.
    for (auto& m : markers_) m.creature = {};
  });
}

size_t CreatureMarkers::Shown() const {
  size_t n = 0;
  for (const auto& m : markers_)
    if (engine::Object* a = m.arrow.Get(); a && a->ActiveSelf()) n++;
  return n;
}

void CreatureMarkers::LateUpdate() {
  engine::Camera* camera = engine::RenderWorld::Of().MainCamera();
  auto* rect = GetObject().Get<engine::RectTransform>();
  glm::vec2 size = rect ? rect->LocalRect().Size() : glm::vec2(0);
  for (auto& m : markers_) {
    engine::Object* arrow = m.arrow.Get();
    if (!arrow) continue;
    Creature* c = m.creature.Get();
    // The size test also protects the aspect ratio below from a division by zero.
    if (!c || !c->IsAlive() || !c->GetObject().ActiveInHierarchy() || !camera || size.x <= 0 || size.y <= 0) {
      arrow->SetActive(false);
      continue;
    }
    // Aims one unit above the creature's origin.
    glm::vec3 v = camera->WorldToViewport(c->GetObject().Position() + glm::vec3(0, 1, 0), size.x / size.y);
    // Canvas units from the top left; behind the camera it is mirrored to the far side.
    glm::vec2 at{v.x * size.x, (1 - v.y) * size.y};
    if (v.z < 0) at = size - at;
    glm::vec2 lo{EDGE, TOP}, hi{size.x - EDGE, size.y - BOTTOM};
    // The area is the canvas less its margins, so a creature visible under a margin still gets an
    // arrow.
    bool inside = v.z > 0 && at.x >= lo.x && at.x <= hi.x && at.y >= lo.y && at.y <= hi.y;
    arrow->SetActive(!inside);
    if (inside) continue;
    glm::vec2 centre = (lo + hi) * .5f;
    glm::vec2 d = at - centre;
    // Out along the line from the middle to the creature, stopping at the first edge.
    float sx = std::abs(d.x) > 1e-3f ? (hi.x - centre.x) / std::abs(d.x) : 1e9f;
    float sy = std::abs(d.y) > 1e-3f ? (hi.y - centre.y) / std::abs(d.y) : 1e9f;
    // The smaller factor belongs to the edge met first. With half sizes 400 by 200 and d (800,
    // 100), sx is .5 and sy 2, so the arrow sits at centre + (400, 50).
    glm::vec2 edge = centre + d * std::min(sx, sy);
    if (auto* r = arrow->Get<engine::RectTransform>()) {
      // Both anchors go to the corner from which the point was measured, so it can be used as the
      // position unchanged.
      r->settings.anchorMin = r->settings.anchorMax = {0, 0};
      r->settings.position = edge;
    }
    // The arrow's tip (its first child) stands out towards the creature.
    if (!arrow->Children().empty() && glm::length(d) > 1e-3f)
      if (auto* tip = arrow->Children().front()->Get<engine::RectTransform>()) tip->settings.position = glm::normalize(d) * TIP_OUT;
  }
}

}  // namespace tollmere
