/*
 * Prepares the world the merchant tests run in: SetUp registers the upgrade database and the
 * pop-up templates, readies the guide camera and injects the result sequence, but builds no stall.
 * A test calls Merchant() to build and wake one, then may use Offer() to put an upgrade of the
 * table on sale without a controller. The stall member is shared: Offer() acts on its merchant and
 * completed sales add to its count, so Merchant() has to come first. ClosePopUp() plays the
 * player's part in the result sequence, which otherwise waits with its pop-up open.
 */
#pragma once
// The upgrade merchant at his stall as the island places him: his consumer, requirement, paying ring, panel and
// sold-out sign, an upgrade table written inline, and the result sequence with a pop-up that can be closed.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/virtual_camera.h"
#include "engine/core/resources.h"
#include "engine/di/container.h"
#include "game/foundation/data/world_data_corrector.h"
#include "engine/ui/rect_transform.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/foundation/sequences/joystick_lock.h"
#include "game/foundation/sequences/mutex_sequence.h"
#include "game/merchants/upgrade_complete_sequence_player.h"
#include "game/merchants/upgrade_merchant.h"
#include "game/player/pop_signs.h"
#include "game/requirements/paying_fixture.h"

namespace tollmere {

// These have to match the id column of the table below; with an id found in no row, Offer() does
// nothing.
inline constexpr int SPEED_1 = 99001, BAG_1 = 99002, WORKER_2 = 99004, GRILL_3 = 99007;

// The last row belongs to world 9 and names a pop-up that SetUp gives no template, so a test that
// plays 99050 registers UpgradeResult_Bag itself.
inline constexpr const char* UPGRADE_TABLE =
    "upgrade_type,workplace_type,world,id,popup_name,icon_name,short_desc_key\n"
    "Speed,None,1,99001,UpgradeResult_Speed,icon_upgrade_speed,upgrade_speed_desc\n"
    "Inventory,None,1,99002,UpgradeResult_Inventory,icon_upgrade_inventory,upgrade_inventory_desc\n"
    "Worker,DragonFruitFarm,2,99004,UpgradeResult_Worker,icon_upgrade_worker,upgrade_worker_dragonfruitfarm_desc\n"
    "Worker,Grill,3,99007,UpgradeResult_Worker,icon_upgrade_worker,upgrade_worker_grill_desc\n"
    "Inventory,None,9,99050,UpgradeResult_Bag,icon_upgrade_inventory,upgrade_inventory_desc\n";

class MerchantTest : public PayingTest {
 protected:
  void SetUp() override {
    PayingTest::SetUp();
    DatabaseCenter::Register(std::make_unique<UpgradeMerchantDatabase>(UPGRADE_TABLE));
    // Every result pop-up is the same closable window here.
    for (const char* name : {"UpgradeResult_Speed", "UpgradeResult_Inventory", "UpgradeResult_Worker"})
      engine.Service<engine::Resources>().AddTemplate(
          std::string(UpgradeCompleteSequencePlayer::POP_UP_FOLDER) + name, [](engine::Object* parent) -> engine::Object& {
            engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
            engine::Object& o = s.Create("Result", parent);
            o.Add<UpgradeResultHolder>();
            return o;
          });
    engine::Object& cameras = world.Create("Cameras");
    auto& manager = cameras.Add<CameraManager>();
    manager.guideCamera = world.Create("Guide", &cameras).Add<engine::VirtualCamera>();
    guide.SetUp(manager);
    // No workplaces, power-up player or videos are given here; a test that needs them calls Inject
    // again before Play.
    sequence.Inject(guide, {}, nullptr, nullptr, nullptr);
  }

  static UpgradeMerchantDatabase& Upgrades() { return *DatabaseCenter::Get<UpgradeMerchantDatabase>(); }

  struct Stall {
    UpgradeMerchant* merchant;
    MerchantConsumer* consumer;
    RequirementHandler* handler;
    Beacon* zone;
    RequirementsUI* panel;
    engine::Object* soldOut;
    int sales = 0;
  };
  // Built inactive and woken together, as the island builder does.
  Stall& Merchant() {
    engine::Object& root = world.Create("Upgrade Merchant");
    root.SetActive(false);
    auto& merchant = root.Add<UpgradeMerchant>();
    auto& handler = root.Add<RequirementHandler>();
    engine::Object& ring = world.Create("Zone", &root);
    auto& controller = ring.Add<ConsumeController>();
    auto& zone = ring.Add<Beacon>();
    engine::Object& panelObject = world.Create("Panel", &root);
    panelObject.Add<engine::RectTransform>();
    auto& panel = panelObject.Add<RequirementsUI>();
    engine::Object& row = world.Create("Row", &panelObject);
    row.Add<engine::RectTransform>();
    panel.unusedRequirementRows.emplace_back(row.Add<CollectableRow>());
    engine::Ref<engine::Object> panelRef(panelObject);
    // Holds a reference that can be tested, not the raw panel, so a call after the panel is gone
    // yields null and makes no row.
    panel.addRow = [this, panelRef]() -> CollectableRow* {
      if (!panelRef) return nullptr;
      engine::Object& more = world.Create("Row", panelRef.Get());
      more.Add<engine::RectTransform>();
      return &more.Add<CollectableRow>();
    };
    engine::Object& sign = world.Create("Sold Out", &root);
    auto& soldOut = sign.Add<WorldPopUI>();
    sign.SetActive(false);
    auto& consumer = root.Add<MerchantConsumer>();
    consumer.beacon = zone;
    consumer.consumeController = controller;
    consumer.requirementHandler = handler;
    consumer.requirementsUI = panel;
    consumer.soldOutUI = soldOut;
    consumer.consumePoint = world.Create("Counter", &root);
    // Filled before the subscription and the wake-up, because the handler below counts into this
    // member and a later assignment would reset the count to zero.
    stall = Stall{&merchant, &consumer, &handler, &zone, &panel, &sign};
    merchant.OnUpgradeComplete.Subscribe(merchant, [this](const UpgradeData&) { stall.sales++; });
    root.SetActive(true);
    Frame();
    return stall;
  }
  // Searches the lists of all worlds, so an upgrade of any island can be offered whatever island
  // the test is about.
  void Offer(int upgradeId) {
    for (const auto& [world, upgrades] : Upgrades().ByWorld())
      for (const UpgradeData& u : upgrades)
        if (u.id == upgradeId) stall.merchant->SetCurrentUpgrade(u);
  }
  void ClosePopUp() {
    // A failed ASSERT leaves only this helper: the null context is not dereferenced, but the
    // calling test carries on.
    ASSERT_NE(sequence.OpenPopUpContext(), nullptr);
    sequence.OpenPopUpContext()->close.OnNext();
  }

  GuideCameraController guide;
  UpgradeCompleteSequencePlayer sequence;
  Stall stall{};
};

}  // namespace tollmere
