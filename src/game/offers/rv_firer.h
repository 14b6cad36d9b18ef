#pragma once
// Turns the touch of a supply offer into the "point_supply" window: it writes the goods, the picture and the
// placement into the offer pop-up and, when the window closes, hands the goods to the island's free-supply spot:
// all of them after a watched video, a tenth (at least one of each) after a refusal. Each offer has its own
// window and its own answer, also when it waits behind another window.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/reactive/subject.h"
#include "game/offers/rv_trigger_object.h"
#include "game/supplies/free_supply_system_binder.h"
#include "game/supplies/supply_bundle.h"

namespace tollmere {

class RVPopUpManager;

class RVFirer : public engine::Lifetime {
 public:
  static constexpr std::string_view POP_UP = "point_supply";
  static constexpr int PIN_POINT_LOG_BASE = 3101;
  static constexpr float DECLINE_SHARE = .1f;
  struct ImageInfo {
    int id;
    std::string_view sprite;
  };
  // The window's picture per good, in the atlas "FreeSupplyAtlas".
  static constexpr std::array<ImageInfo, 5> FREE_SUPPLY_IMAGE_INFO{{{0, "Common_img_Dragon02"},
                                                                     {1, "Common_img_pigpoket02"},
                                                                     {2, "Common_img_BBQ"},
                                                                     {3, "Common_img_fishpoket02"},
                                                                     {4, "Common_img_iceFish"}}};

  void Inject(RVPopUpManager* popUpManager) { rvPopUpManager_ = popUpManager; }

  // Opens the window for the goods; the returned stream gives this offer's answer once its goods are handed over.
  engine::Observable<bool> FireSupplyRB(RVType type, const SupplyBundle& rewardDictanary);
  engine::Observable<bool> OpenPopUp(RVType type, std::string_view popUpName, std::function<void()> success,
                                     std::function<void()> fail);
  // Every offer's close, after its goods.
  engine::Observable<bool> OnPopUpClosed() const { return onPopUpClosed_; }

  // A refusal's share of an amount: a tenth, truncated, and at least one.
  static int DeclineAmount(int amount);
  static SupplyBundle DeclineReward(const SupplyBundle& reward);
  // The picture of a good's window; empty for a good without one.
  static std::string_view ImageOf(int collectableId);
  // The good a window's picture shows, or -1.
  static int GoodOfImage(std::string_view sprite);

  // Placement labels of a good; only the video position reaches the ad layer.
  static int GetPinPointLogID(const CollectableData& data);
  static std::string GetPinPointLogName(const CollectableData& data);
  static int GetNormalSupplyLogID(const CollectableData& data);
  static std::string GetNormalSupplyLogName(const CollectableData& data);

 private:
  RVPopUpManager* rvPopUpManager_ = nullptr;
  FreeSupplySystemBinder freeSupplySystemBinder_;
  engine::Subject<bool> onPopUpClosed_;
};

// The number on the window's refusal button: the decline amount of the first good the description lists. It
// reads the text the window shows, so the label and the goods tell the same story; the amount is read after the
// good's inline picture, whose name may hold an "x" of its own.
struct PointSupplyNoThankText {
  // None when no line of the description holds an amount.
  static std::optional<int> DeclineAmount(std::string_view description);
  static std::string Label(int amount);
};

}  // namespace tollmere
