/*
 * Opens a reward window for a bundle of goods and hands them out by its answer: the full bundle
 * when the video was watched, a reduced one when it was declined. FireSupplyRB labels the window
 * after the first good, then passes OpenPopUp one handler for each answer; OpenPopUp runs the
 * matching one before it tells onPopUpClosed_. PointSupplyNoThankText reads an amount back from
 * the window's text and cuts it by the same DeclineAmount as the payout.
 */
#include "game/offers/rv_firer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "game/ads/rv_popup_manager.h"
#include "game/foundation/data/collectable_database.h"

namespace tollmere {

namespace {
std::string Lower(std::string text) {
  // tolower needs a non-negative value, so a char above 127 goes in as unsigned.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}
}  // namespace

int RVFirer::DeclineAmount(int amount) {
  // In single precision and truncated, as the amounts on the window read: 19 -> 1, 20 -> 2, 99 -> 9.
  return std::max(1, static_cast<int>(static_cast<float>(amount) * DECLINE_SHARE));
}

SupplyBundle RVFirer::DeclineReward(const SupplyBundle& reward) {
  SupplyBundle declined;
  // Each good is cut on its own and keeps at least 1, so 50 and 3 become 5 and 1.
  for (auto& [good, amount] : reward) declined.emplace_back(good, DeclineAmount(amount));
  return declined;
}

std::string_view RVFirer::ImageOf(int collectableId) {
  for (const ImageInfo& info : FREE_SUPPLY_IMAGE_INFO)
    if (info.id == collectableId) return info.sprite;
  return {};
}

int RVFirer::GoodOfImage(std::string_view sprite) {
  for (const ImageInfo& info : FREE_SUPPLY_IMAGE_INFO)
    if (info.sprite == sprite) return info.id;
  // 0 is a good's own id, so no match is -1.
  return -1;
}

int RVFirer::GetPinPointLogID(const CollectableData& data) { return data.id + PIN_POINT_LOG_BASE; }

std::string RVFirer::GetPinPointLogName(const CollectableData& data) {
  return "rv_pinpoint_" + Lower(RVCollectableTriggerObject::LookName(data));
}

int RVFirer::GetNormalSupplyLogID(const CollectableData& data) {
  switch (data.id) {
    case 0: return 3106;
    case 1: return 3107;
    case 3: return 3108;
    default: return 0;
  }
}

std::string RVFirer::GetNormalSupplyLogName(const CollectableData& data) {
  return "rv_supply_popup_" + Lower(RVCollectableTriggerObject::LookName(data));
}

engine::Observable<bool> RVFirer::FireSupplyRB(RVType type, const SupplyBundle& rewardDictanary) {
  // Checked before front() is used further; an empty bundle or a missing first good opens no
  // window.
  if (rewardDictanary.empty() || !rewardDictanary.front().first) return {};
  const CollectableData& first = *rewardDictanary.front().first;
  SupplyBundle subReward = DeclineReward(rewardDictanary);
  if (rvPopUpManager_) {
    if (type == RVType::PinPointFreeSupply)
      rvPopUpManager_->SetPlacement(GetPinPointLogID(first), GetPinPointLogName(first), ZQXRVPositionName::RV_GetMoveSupply);
    else
      rvPopUpManager_->SetPlacement(GetNormalSupplyLogID(first), GetNormalSupplyLogName(first),
                                    ZQXRVPositionName::RV_GetMoveSupply);
    rvPopUpManager_->SetDescription(DescribeSupplies(rewardDictanary));
    rvPopUpManager_->SetImage(std::string(ImageOf(first.id)));
  }
  // Both bundles are captured by value, since the answer may come when the caller's bundle is
  // already gone.
  return OpenPopUp(
      type, POP_UP, [this, rewardDictanary] { freeSupplySystemBinder_.CallFreeSupplyEvent(rewardDictanary); },
      [this, subReward] { freeSupplySystemBinder_.CallFreeSupplyEvent(subReward); });
}

engine::Observable<bool> RVFirer::OpenPopUp(RVType, std::string_view popUpName, std::function<void()> success,
                                            std::function<void()> fail) {
  // Without a window neither handler runs and no goods are given.
  if (!rvPopUpManager_) return {};
  // The window's own answer: the goods go first, then whoever waits on this offer hears it.
  engine::Observable<bool> answer = rvPopUpManager_->OpenRVPopUp(std::string(popUpName), false, false, *this);
  answer.First().Subscribe(*this, [this, success, fail](bool watched) {
    if (watched && success) success();
    if (!watched && fail) fail();
    onPopUpClosed_.OnNext(watched);
  });
  return answer;
}

std::optional<int> PointSupplyNoThankText::DeclineAmount(std::string_view description) {
  while (!description.empty()) {
    size_t end = description.find('\n');
    std::string_view line = description.substr(0, end);
    description = end == std::string_view::npos ? std::string_view() : description.substr(end + 1);
    // The amount follows the good's inline picture, whose name is no part of it.
    size_t picture = line.rfind('>');
    // With a picture named "box" followed by " x 25", the search starts behind the picture, so the
    // x in its name is passed over; 25 then gives 2.
    if (picture != std::string_view::npos) line.remove_prefix(picture + 1);
    size_t x = line.find('x');
    if (x == std::string_view::npos) continue;
    std::string_view number = line.substr(x + 1);
    while (!number.empty() && std::isspace(static_cast<unsigned char>(number.front()))) number.remove_prefix(1);
    // Stays 0 when no digits follow the x, and DeclineAmount then makes it 1.
    int amount = 0;
    std::from_chars(number.data(), number.data() + number.size(), amount);
    return RVFirer::DeclineAmount(amount);
  }
  return std::nullopt;
}

std::string PointSupplyNoThankText::Label(int amount) { return fmt::format("No thanks, take {}", amount); }

}  // namespace tollmere
