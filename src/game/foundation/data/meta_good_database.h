#pragma once
// The gems: how many the player holds, the gem video's counters and the gem trader of each world. Every
// change of the count, the video count or a trader's level saves at once.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/reactive/subject.h"
#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/saved_value.h"

namespace tollmere {

struct MetaGoodMerchantState {
  int level = 1;
  float discount = 0;
  bool operator==(const MetaGoodMerchantState&) const = default;
};

struct MetaGoodSaveData {
  int count = 0;
  int64_t lastRVTime = MIN_DATE_TIME;
  bool hasGood = false;  // gems were held at least once
  int showRVCount = 0;   // gem videos watched today
  std::map<int, MetaGoodMerchantState> tradeState;  // per world
};

// One world's gem trader.
struct MetaGoodTradeData {
  int reward = 0;
  int maxTrade = 0;        // the last trade level
  int defaultRequest = 0;  // trade value asked at level 1
  float requestRatio = 1;  // factor per level
  std::vector<int> requestCollectables;
  bool operator==(const MetaGoodTradeData&) const = default;
};

class MetaGoodDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view SAVE_KEY = "meta_goods_data";
  static constexpr std::string_view TABLE = "Tables/meta_good_data";
  static constexpr int64_t RV_COOL_TIME = 8 * 3600;  // seconds after a gem video before the next is offered

  MetaGoodDatabase();
  explicit MetaGoodDatabase(std::string_view tableText);

  int MetaGoodCount() const { return data_.count; }
  MetaGoodSaveData MetaGoodData() const { return data_; }
  void AddMetaGoodCount(int addCount);
  void SetShowRVCount(int rvCount);
  void UpdateGetRVMetaTime(int64_t time);
  void SetTradeLevel(int world, int level);
  void SetTradeDiscount(int world, float discount);
  MetaGoodTradeData GetMetaGoodTradeData(int worldId) const;
  const std::map<int, MetaGoodTradeData>& TradeTable() const { return tradeData_; }

  engine::Observable<int> OnChangeCount() const { return onChangeCount_.AsObservable(); }
  engine::Observable<engine::Unit> OnChangeLastRVTime() const { return onChangeLastRVTime_.AsObservable(); }
  engine::Observable<engine::Unit> OnChangeRVCount() const { return onChangeRVCount_.AsObservable(); }

  void Save() override;
  void Load() override;

 private:
  void Read(const std::vector<Row>& rows, std::string_view file);
  MetaGoodSaveData data_;
  std::map<int, MetaGoodTradeData> tradeData_;
  engine::Subject<int> onChangeCount_;
  engine::Subject<> onChangeLastRVTime_;
  engine::Subject<> onChangeRVCount_;
};

}  // namespace tollmere
