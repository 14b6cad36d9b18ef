#pragma once
// The decimal id scheme. Saved data depends on these layouts: a dragon slot's id reads
// world x 1000000 + kind x 10000 + work place order x 100 + slot order.
#include <cstdint>

namespace tollmere::IdGenerator {

namespace Req {
inline uint64_t AlphaDragon(int world, int level) { return static_cast<uint64_t>(world * 100 + level); }
inline uint64_t WorkPlace(int world, int type, int order) {
  return static_cast<uint64_t>(world * 10000 + type * 100 + order);
}
inline uint64_t DragonSlot(uint64_t workPlaceId, int order) { return workPlaceId * 100 + static_cast<uint64_t>(order); }
inline uint64_t Upgrade(int n) { return static_cast<uint64_t>(99000 + n); }
inline uint64_t EggPurchase(int n) { return static_cast<uint64_t>(98000 + n); }
}  // namespace Req

namespace Stock {
inline uint64_t Player() { return 0; }
inline uint64_t HeadStart(int world) { return static_cast<uint64_t>(world); }
inline uint64_t WorkPlace(uint64_t workPlaceId, int order) { return workPlaceId * 10 + static_cast<uint64_t>(order); }
inline uint64_t WorkPlaceTransporter(uint64_t workPlaceId) { return workPlaceId * 10 + 9; }
inline uint64_t FreeSupplyStock() { return 999; }
}  // namespace Stock

inline int GetWorkPlaceTypeFromSlotId(uint64_t slotId) { return static_cast<int>(slotId / 10000 % 100); }
inline int GetWorkPlaceTypeFromWorkPlaceId(uint64_t workPlaceId) { return static_cast<int>(workPlaceId / 100 % 100); }
inline int GetSlotOrder(uint64_t slotId) { return static_cast<int>(slotId % 100); }
inline uint64_t DecreaseWorkPlaceWorldId(uint64_t workPlaceId) { return workPlaceId - 10000; }
inline uint64_t DecreaseAlphaDragonWorldId(uint64_t alphaId) { return alphaId - 100; }

}  // namespace tollmere::IdGenerator
