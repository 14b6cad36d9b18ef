#pragma once
// What the island's merchants share: the way they stand and cheer a sale, and the signs that float over a stall.
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {
struct AnimatorController;
class Object;
}  // namespace engine

namespace content {

// Idle, and a hop on the consumer's "sold" trigger.
std::shared_ptr<const engine::AnimatorController> MerchantMoves();
// A world-space canvas over an object, following it.
engine::Object& WorldSign(engine::Object& over, std::string name, glm::vec3 offset, glm::vec2 size);
// A stall's signs and panels are looked at, never touched: a press on them still reaches the stick.
void LetPointersThrough(engine::Object& stall);

}  // namespace content
