#pragma once
// A target group: several objects framed as one. Its object stands at the weighted centre of its members, so
// cameras can follow or look at it like any object; its radius tells how much to take in.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class TargetGroup : public Component {
 public:
  struct Member {
    Ref<Object> target;
    float weight = 1;
    float radius = 1;
  };

  void Add(Object& target, float weight = 1, float radius = 1);
  void Remove(Object& target);
  const std::vector<Member>& Members() const { return members_; }

  // Of the live members with weight above zero; the group's own position when there are none.
  glm::vec3 Centre() const;
  // The smallest sphere about the centre that holds every such member's sphere.
  float Radius() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Member> members_;
};

}  // namespace engine
