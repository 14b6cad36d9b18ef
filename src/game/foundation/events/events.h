#pragma once
// The event records the foundation broadcasts or that every feature shares: small values, one channel per type.
// Facts are past tense (EggPlaced); requests are imperatives (PlayFX). A record of a later feature is declared
// with that feature.
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/foundation/data/dragon_work_place_type.h"

namespace tollmere {

struct UpgradeData;

namespace Events {

// The stage cycle.
struct StageIntroStart {};
struct StageIntroDone {
  int worldId = 0;
};
struct StageClear {};
struct StageOutroStart {};

// The player and goods.
struct PlayerCollected {
  int collectableId = 0;
};
struct PlayerHarvestedSelf {
  int collectableId = 0;
};
struct PlayerInventoryFull {};
struct PlayerPaid {};

// Dragons, eggs and work places.
struct AlphaDragonFed {};
struct AlphaDragonLevelUp {
  int worldId = 0;
  int previousLevel = 0;
  int currentLevel = 0;
};
struct PlayerCarryEgg {};
struct EggAppear {};
struct EggPlaced {};
struct EggPurchased {
  int eggCount = 0;  // bought in this world so far, this one included
};
struct UpgradePurchased {
  const UpgradeData* upgradeData = nullptr;  // the row bought, the merchant's own: read it while the record is delivered
};
struct DragonWorkPlaceUnlocked {
  DragonWorkPlaceType type = DragonWorkPlaceType::None;
  uint64_t workPlaceId = 0;
};
struct PetHatched {
  int petId = 0;
  bool isRV = false;
};

// Invasions.
struct InvasionStart {};
struct InvasionEnd {};
struct LockHatch {};
struct UnlockHatch {};

// Timed buffs and supplies. isLasting: the permanent form of the buff.
struct GoldenWeaponEnabled {
  bool isLasting = false;
};
struct GoldenWeaponDisabled {
  bool isLasting = false;
};
struct InfiniteBagEnabled {
  bool isLasting = false;
};
struct InfiniteBagDisabled {
  bool isLasting = false;
};
struct SpeedBuffEnabled {};
struct SpeedBuffDisabled {};
struct EfficiencyBuffEnabled {};
struct EfficiencyBuffDisabled {};
struct NormalFreeSupplyEnabled {};
struct NormalFreeSupplyDisabled {};
struct PinPointFreeSupplyEnabled {};
struct PinPointFreeSupplyDisabled {};
struct TreasureBoxLoaded {
  engine::Ref<engine::Object> treasureBoxObject;
};
struct TreasureBoxOpen {};

struct TutorialCompleted {
  int id = 0;
};
struct FreeRV {
  int placementId = 0;
};

// Requests to the effect, sound and music managers. An id without an asset plays nothing; -1 is never one.
inline constexpr int NO_SOUND = -1;

struct PlayFX {
  int effectId = 0;
  glm::vec3 position{0};  // world space
  engine::Ref<engine::Object> parent;
  bool includeSFX = true;  // also play one of the effect's own sounds

  PlayFX() = default;
  PlayFX(int id, glm::vec3 position, engine::Object* parent = nullptr)
      : effectId(id), position(position), parent(parent) {}
  PlayFX(int id, bool includeSfx, glm::vec3 position, engine::Object* parent = nullptr)
      : effectId(id), position(position), parent(parent), includeSFX(includeSfx) {}
};

struct PlaySFX {
  int sfxId = NO_SOUND;
  glm::vec3 position{0};
  engine::Ref<engine::Object> parent;

  PlaySFX() = default;
  PlaySFX(int id, glm::vec3 position, engine::Object* parent = nullptr)
      : sfxId(id), position(position), parent(parent) {}
  // One of the ids, each as likely; nothing for an empty list.
  PlaySFX(std::span<const int> ids, glm::vec3 position, engine::Object* parent = nullptr)
      : sfxId(ids.empty() ? NO_SOUND
                          : ids[static_cast<size_t>(engine::Engine::Current().random.Range(0, int(ids.size())))]),
        position(position),
        parent(parent) {}
};

struct PlayBGM {
  int bgmId = 0;
};

}  // namespace Events

// A rewarded video came into view.
struct RewardedVideoExposed {
  std::string placement;
};

}  // namespace tollmere
