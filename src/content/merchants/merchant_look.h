#pragma once
// What the island's merchants share: the way they stand and cheer a sale, and the signs that float over a stall.
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "content/places/place.h"

namespace engine {
class Animator;
struct AnimatorController;
class Kit;
class Object;
}  // namespace engine

namespace tollmere {
class Beacon;
class ConsumeController;
class MerchantConsumer;
}  // namespace tollmere

namespace content {

// What every stall is made of: its counter, the figure behind it, the point where paid goods land and the ring
// where the player stands still to pay.
inline constexpr glm::vec3 COUNTER_HALF{1.45f, .5f, .42f};  // half the size of every stall's counter

struct Stall {
  engine::Object* root = nullptr;
  engine::Animator* animator = nullptr;
  engine::Object* consumePoint = nullptr;
  tollmere::Beacon* beacon = nullptr;
  tollmere::ConsumeController* controller = nullptr;
};
struct StallLook {
  const char* name;        // the place's object
  const char* figure;      // the one behind the counter
  const char* zone;        // the ring's object
  const char* counterKey;  // the counter's model in the library
  void (*counter)(engine::Kit& k);
};
Stall BuildStall(PlaceBuild& b, const Place& place, const StallLook& look);
// A ring on the ground where the player stands still to pay, with its paying loop: a stall's, a bird's.
struct PayingRing {
  tollmere::Beacon* beacon = nullptr;
  tollmere::ConsumeController* controller = nullptr;
};
PayingRing AddPayingRing(PlaceBuild& b, engine::Object& parent, const char* name, glm::vec3 at);
// The paying side of a stall that sells behind a requirement: the requirement, its panel over the counter and the
// consumer that takes the goods at the stall's ring.
tollmere::MerchantConsumer& AddMerchantConsumer(const Stall& stall);

// Idle, and a hop on the consumer's "sold" trigger.
std::shared_ptr<const engine::AnimatorController> MerchantMoves();
// A world-space canvas over an object, following it.
engine::Object& WorldSign(engine::Object& over, std::string name, glm::vec3 offset, glm::vec2 size);
// A stall's signs and panels are looked at, never touched: a press on them still reaches the stick.
void LetPointersThrough(engine::Object& stall);

}  // namespace content
