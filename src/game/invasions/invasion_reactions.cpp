/*
 * Shuts the island's drop-off rings, signs, supply spots and camera cue when the invasion
 * controller announces a start, and opens them again when it announces the end. Close writes down
 * what it shut in one list per kind, and Reopen walks those lists, asking each thing about its
 * present state before touching it. The lists hold refs, so whatever was destroyed during the
 * invasion is passed over. Inject has to come first, since both handlers go through the alpha
 * dragon to reach the scene.
 */
#include "game/invasions/invasion_reactions.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "game/alpha/alpha_dragon_camera.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/alpha/locked_work_place_zone.h"
#include "game/eggs/hatch_controller.h"
#include "game/goods/beacon.h"
#include "game/invasions/creature.h"
#include "game/invasions/invasion_controller.h"
#include "game/merchants/gem_merchant.h"
#include "game/merchants/merchant.h"
#include "game/requirements/requirements_ui.h"
#include "game/supplies/free_supply_rv_firer.h"
#include "game/workplaces/prey.h"
#include "game/workplaces/transport.h"

namespace tollmere {

void ScaredByInvasionEmojiPlayer::Awake() { Prepare(); }

// Called from Awake and from Show, so the order of the two does not matter. The flag is needed
// because a second run would read the scale already set to 0 and remember that as the full size.
void ScaredByInvasionEmojiPlayer::Prepare() {
  if (ready_) return;
  ready_ = true;
  scale_ = GetObject().LocalScale();
  GetObject().SetLocalScale(0);
  for (auto& e : emojis)
    if (engine::Object* o = e.Get()) o->SetActive(false);
}

void ScaredByInvasionEmojiPlayer::Show() {
  Prepare();
  // With no looks to pick from, showing_ stays false, so a later Hide does nothing either.
  if (showing_ || emojis.empty()) return;
  showing_ = true;
  int pick = engine::Engine::Current().random.Range(0, static_cast<int>(emojis.size()));
  // Each look is set on or off, not just the picked one, so the look of an earlier invasion goes
  // away.
  for (size_t i = 0; i < emojis.size(); i++)
    if (engine::Object* o = emojis[i].Get()) o->SetActive(static_cast<int>(i) == pick);
  // The shrink of an earlier Hide may still be running and would pull the scale the other way.
  engine::Tween::Kill(GetObject());
  engine::Tween::Scale(GetObject(), scale_, POP_TIME);
}

void ScaredByInvasionEmojiPlayer::Hide() {
  if (!showing_) return;
  showing_ = false;
  engine::Tween::Kill(GetObject());
  engine::Tween::Scale(GetObject(), 0, POP_TIME);
}

void InvasionReactions::Inject(InvasionEventController& controller, AlphaDragonController& alpha,
                               AlphaDragonCameraController* camera) {
  // The three are borrowed, not owned. The camera may be null and is tested at each use; the other
  // two are used untested.
  controller_ = &controller;
  alpha_ = &alpha;
  camera_ = camera;
  controller.OnInvasionStart.Subscribe(*this, [this] { Close(); });
  controller.OnInvasionEnd.Subscribe(*this, [this] { Reopen(); });
}

// Reuses a face already hanging under the dragon, so repeated invasions do not pile them up; the
// height counts only for a new one. Gives null when the template cannot be loaded or carries no
// player on its root object.
ScaredByInvasionEmojiPlayer* InvasionReactions::EmojiOver(engine::Object& o, float height) {
  for (engine::Object* child : o.Children())
    if (auto* e = child->Get<ScaredByInvasionEmojiPlayer>()) return e;
  const engine::Template* prefab = engine::Engine::Current().Service<engine::Resources>().LoadTemplate(EMOJI_TEMPLATE);
  if (!prefab) return nullptr;
  engine::Object& made = engine::Instantiate(*prefab, &o);
  made.SetLocalPosition({0, height, 0});
  return made.Get<ScaredByInvasionEmojiPlayer>();
}

void InvasionReactions::Close() {
  closed_.clear();
  engine::Scene& scene = alpha_->GetObject().GetScene();
  auto close = [this](Beacon* b) {
    // A ring that was not open is left out of the list, so Reopen cannot switch on something the
    // invasion never closed.
    if (!b || !b->GetObject().ActiveInHierarchy()) return;
    b->Deactivate();
    closed_.push_back(engine::Ref<Beacon>(*b));
  };
  close(alpha_->GetBeacon());
  if (camera_) camera_->Deactivate();
  if (RequirementsUI* bubble = alpha_->requirementsUI.Get()) bubble->Hide();
  // The merchants take nothing and their signs go until the island is safe.
  hiddenSigns_.clear();
  auto hide = [this](engine::Object* sign) {
    // Looks at the sign's own flag, not at its parents': a sign switched on under a hidden parent
    // is still hidden here and restored later.
    if (!sign || !sign->ActiveSelf()) return;
    sign->SetActive(false);
    hiddenSigns_.push_back(engine::Ref<engine::Object>(*sign));
  };
  for (MerchantConsumer* m : scene.FindComponents<MerchantConsumer>()) {
    close(m->beacon.Get());
    if (RequirementsUI* bubble = m->requirementsUI.Get()) hide(&bubble->GetObject());
  }
  for (GemTraderConsumer* g : scene.FindComponents<GemTraderConsumer>()) {
    close(g->beacon.Get());
    if (GemMerchantUI* sign = g->gemMerchantUI.Get()) hide(&sign->GetObject());
  }
  // The free-supply spot, shown yet or not: one that appears meanwhile keeps its ring shut too.
  blockedSpots_.clear();
  for (FreeSupplyRVFirer* spot : scene.FindComponents<FreeSupplyRVFirer>(true)) {
    // Unlike the rings, a spot is blocked and listed whatever its state.
    spot->SetBlocked(true);
    blockedSpots_.push_back(engine::Ref<FreeSupplyRVFirer>(*spot));
  }
  // A locked work place and a nest waiting for an egg take nothing until the island is safe again; a nest
  // that is hatching keeps its ring.
  closedLocks_.clear();
  for (LockedWorkPlaceZone* z : scene.FindComponents<LockedWorkPlaceZone>()) {
    Beacon* b = z->GetObject().Get<Beacon>();
    // A zone already unlocking is finishing its own sequence and is neither closed nor listed.
    if (z->Unlocking() || !b || !b->GetObject().ActiveInHierarchy()) continue;
    b->Deactivate();
    if (RequirementsUI* bubble = z->requirementsUI.Get()) bubble->Hide();
    closedLocks_.push_back(engine::Ref<LockedWorkPlaceZone>(*z));
  }
  closedNests_.clear();
  for (HatchController* h : scene.FindComponents<HatchController>()) {
    Beacon* b = h->beacon.Get();
    if (!h->IsWaitingEgg() || !b || !b->GetObject().ActiveInHierarchy()) continue;
    b->Deactivate();
    if (EggRequireUI* sign = h->eggRequireUI.Get()) sign->Hide();
    closedNests_.push_back(engine::Ref<HatchController>(*h));
  }
  // No list is kept for the prey: Reopen puts the normal layer on whatever prey it finds then,
  // including any that came during the invasion.
  int invincible = engine::Layers::Get("Prey_Invincible");
  for (Prey* p : scene.FindComponents<Prey>()) p->GetObject().SetLayer(invincible);
  // A frightened face over every dragon someone goes for.
  shown_.clear();
  // Several creatures can go for the same dragon: three after the alpha dragon give one entry,
  // hence one face and one ref to hide later.
  std::vector<engine::Object*> threatened;
  for (Creature* c : controller_->GetCreatureList())
    if (CreatureThreatTarget* t = c->ThreatTarget())
      if (std::find(threatened.begin(), threatened.end(), &t->GetObject()) == threatened.end())
        threatened.push_back(&t->GetObject());
  for (engine::Object* o : threatened) {
    bool isAlpha = o == &alpha_->GetObject();
    if (auto* e = EmojiOver(*o, isAlpha ? ALPHA_EMOJI_HEIGHT : EMOJI_HEIGHT)) {
      e->Show();
      shown_.push_back(engine::Ref<ScaredByInvasionEmojiPlayer>(*e));
    }
  }
}

void InvasionReactions::Reopen() {
  // At the last level the island is done: its rings stay as the stage clear left them.
  bool cleared = alpha_->IsLevelMax();
  engine::Scene& scene = alpha_->GetObject().GetScene();
  for (auto& b : closed_) {
    Beacon* beacon = b.Get();
    if (!beacon) continue;
    // Only the alpha dragon's own ring is held back here; the merchants' rings in the same list go
    // on to the sold-out test.
    if (beacon == alpha_->GetBeacon() && cleared) continue;
    // The list knows only the ring, so its merchant is looked up again. The alpha dragon's ring
    // matches none and stays false.
    bool soldOut = false;
    for (MerchantConsumer* m : scene.FindComponents<MerchantConsumer>())
      if (m->beacon.Get() == beacon) soldOut = m->IsSoldOut();
    for (GemTraderConsumer* g : scene.FindComponents<GemTraderConsumer>())
      if (g->beacon.Get() == beacon) soldOut = g->IsSoldOut();
    if (!soldOut) beacon->Activate();
  }
  closed_.clear();
  for (auto& sign : hiddenSigns_)
    if (engine::Object* o = sign.Get()) o->SetActive(true);
  hiddenSigns_.clear();
  for (auto& z : closedLocks_) {
    LockedWorkPlaceZone* zone = z.Get();
    // Unlocking may have begun since Close, so it is asked again before the ring and bubble
    // return.
    if (!zone || zone->Unlocking()) continue;
    if (Beacon* b = zone->GetObject().Get<Beacon>()) b->Activate();
    if (RequirementsUI* bubble = zone->requirementsUI.Get()) bubble->PopUp();
  }
  closedLocks_.clear();
  // Asked again: a nest that took an egg meanwhile keeps its ring as it is.
  for (auto& n : closedNests_) {
    HatchController* nest = n.Get();
    if (!nest || !nest->IsWaitingEgg()) continue;
    if (Beacon* b = nest->beacon.Get()) b->Activate();
    if (EggRequireUI* sign = nest->eggRequireUI.Get()) sign->Pop();
  }
  closedNests_.clear();
  for (auto& s : blockedSpots_)
    if (FreeSupplyRVFirer* spot = s.Get()) spot->SetBlocked(false);
  blockedSpots_.clear();
  // Close put the camera and the bubble away without noting their state, so the level alone
  // decides whether they come back.
  if (!cleared) {
    if (camera_) camera_->Activate();
    if (RequirementsUI* bubble = alpha_->requirementsUI.Get()) bubble->PopUp();
  }
  // Close does not raise this flag; it is simply cleared on each transporter found, inactive ones
  // included.
  for (TransporterDragon* t : scene.FindComponents<TransporterDragon>(true)) t->IsScared = false;
  int prey = engine::Layers::Get("Prey");
  for (Prey* p : scene.FindComponents<Prey>()) p->GetObject().SetLayer(prey);
  for (auto& e : shown_)
    if (auto* emoji = e.Get()) emoji->Hide();
  shown_.clear();
}

}  // namespace tollmere
