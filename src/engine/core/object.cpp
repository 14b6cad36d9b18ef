/*
 * Keeps a tree of objects with their poses and components. Pose setters change the local values
 * and go through Dirty, which marks the whole subtree so that WorldMatrix rebuilds on the next
 * read. SetActive, SetParent and Attach bring components in line with the hierarchy: Awake runs
 * once, OnEnable and OnDisable when a component goes live or stops. The object owns its components
 * but holds its children as plain pointers, and destruction is queued with the scene.
 */
#include "engine/core/object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

glm::quat FromEuler(glm::vec3 d) {
  glm::vec3 r = glm::radians(d);
  // The rightmost factor acts first: a vector is turned about z, then x, then y. EulerAngles
  // relies on this order.
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 EulerAngles(glm::quat q) {
  // Inverse of Euler(): rotation = Ry * Rx * Rz.
  glm::mat3 m = glm::mat3_cast(q);
  // glm indexes column first, and in Ry * Rx * Rz this element is -sin(x). The clamp below keeps a
  // value rounded just past 1 from making asin return NaN.
  float sx = -m[2][1];
  float x = std::asin(glm::clamp(sx, -1.f, 1.f));
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told apart, so
    // y takes the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  // Brings degrees into 0 up to 360: -90 becomes 270. The inner fmod keeps its argument's sign,
  // hence the added 360.
  auto wrap = [](float deg) { return std::fmod(std::fmod(deg, 360.f) + 360.f, 360.f); };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Object::~Object() = default;

void Object::SetLayerInChildren(int layer) {
  SetLayer(layer);
  for (Object* c : children_) c->SetLayerInChildren(layer);
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root has no parent to hold it back, so it counts as under an active one.
  UpdateActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::UpdateActive(bool parentActive) {
  bool now = activeSelf_ && parentActive && !destroying_;
  if (now == activeInHierarchy_) {
    // Children may still differ when an object is first attached.
    for (Object* c : children_) c->UpdateActive(now);
    return;
  }
  activeInHierarchy_ = now;
  // Goes by index and reads the size anew each pass, since a hook may attach a component and
  // reallocate the vector.
  for (size_t i = 0; i < components_.size(); i++) {
    Component& c = *components_[i];
    if (c.destroying_) continue;
    if (now) {
      if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
      }
      // Asked again after Awake, which may have disabled the component, made it live or
      // deactivated this object.
      if (c.enabled_ && !c.live_ && activeInHierarchy_) {
        c.live_ = true;
        scene_->WentLive(c);
        c.OnEnable();
      }
    } else if (c.live_) {
      c.live_ = false;
      c.OnDisable();
    }
  }
  // Passes the member, not `now`, because a hook above may have changed it.
  for (size_t i = 0; i < children_.size(); i++) children_[i]->UpdateActive(activeInHierarchy_);
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The back pointer and the scene registration come before Awake, so the hooks can already use
  // GetObject().
  c.object_ = this;
  components_.push_back(std::move(component));
  ComponentsChanged();
  scene_->Register(c);
  if (activeInHierarchy_) {
    c.awoken_ = true;
    c.Awake();
    // Awake may have disabled or destroyed the component or deactivated the object, so the
    // conditions are checked after it.
    if (c.enabled_ && activeInHierarchy_ && !c.destroying_) {
      c.live_ = true;
      scene_->WentLive(c);
      c.OnEnable();
    }
  }
}

void Object::Destroy() {
  if (destroying_) return;
  scene_->QueueDestroy(*this);
}

void Object::Unlink() {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == this) return;
  // An object lives in its parent's scene, so that it ends with it.
  if (parent && parent->scene_ != scene_ && !parent->scene_->Adopt(*this)) {
    Log::Error("Cannot move {} under {}: a scene is closing", name_, parent->name_);
    return;
  }
  // The world pose must be read before relinking, while the old parent chain still yields it.
  glm::vec3 p = Position();
  glm::quat r = Rotation();
  glm::vec3 s = LossyScale();
  scene_->orderVersion_++;
  Unlink();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  if (keepWorldPose) {
    // These convert through parent_, so they must follow the relinking.
    SetPosition(p);
    SetRotation(r);
    // A parent of scale 0 cannot be divided by: keep the local scale then.
    glm::vec3 ps = parent ? parent->LossyScale() : glm::vec3(1);
    // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
    if (ps.x != 0 && ps.y != 0 && ps.z != 0) localScale_ = s / ps;
  }
  Dirty();
  // Moving under an inactive parent disables the subtree's live components; moving back under an
  // active one enables them again.
  UpdateActive(parent ? parent->activeInHierarchy_ : true);
}

// Takes one name per level: "a/b" finds child a, then its child b. An empty path gives this
// object, a missing part gives null. Among children of the same name the first not being destroyed
// is taken, with no return to try the others.
Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (Object* c : at->children_)
      if (c->name_ == part && !c->destroying_) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(at);
}

// Searches depth first: a match deep under the first child is found before a second child that
// matches directly.
Object* Object::FindInChildren(std::string_view name) const {
  for (Object* c : children_) {
    if (c->name_ == name && !c->destroying_) return c;
    if (Object* found = c->FindInChildren(name)) return found;
  }
  return nullptr;
}

Object& Object::Root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  scene_->orderVersion_++;
  std::erase(s, this);
  // The index counts with this object already taken out: moving a to 1 in [a, b, c] gives [b, a,
  // c], and 99 puts it last.
  s.insert(s.begin() + std::clamp<int>(index, 0, static_cast<int>(s.size())), this);
}

void Object::NoteMove() {
  // A watched object enters the scene's moved list once, however often it moves while noted_ is
  // set.
  if (!watched_ || noted_) return;
  noted_ = true;
  scene_->moved_.push_back(this);
}

void Object::Dirty() {
  poseVersion_++;
  NoteMove();
  // Children of a dirty parent may be clean if they were read in between: walk them anyway.
  worldDirty_ = true;
  for (Object* c : children_) c->Dirty();
}

void Object::SetLocalPosition(glm::vec3 p) {
  localPosition_ = p;
  Dirty();
}
void Object::SetLocalRotation(glm::quat r) {
  // Normalizing keeps rounding errors from building up when rotations are multiplied again and
  // again.
  localRotation_ = glm::normalize(r);
  Dirty();
}
void Object::SetLocalScale(glm::vec3 s) {
  localScale_ = s;
  Dirty();
}
void Object::SetLocalPose(glm::vec3 p, glm::quat r, glm::vec3 s) {
  localPosition_ = p;
  localRotation_ = glm::normalize(r);
  localScale_ = s;
  // One walk of the subtree serves all three changes; the separate setters would take three.
  Dirty();
}

const glm::mat4& Object::WorldMatrix() const {
  if (worldDirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    // The recursion refreshes dirty ancestors first and stops at the nearest clean one.
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

glm::vec3 Object::Position() const { return glm::vec3(WorldMatrix()[3]); }

glm::quat Object::Rotation() const {
  // Composed from the quaternions, since the matrix has scale mixed into its axes.
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

// A product per axis: it leaves out the skew that a rotated child gets under an unevenly scaled
// parent.
glm::vec3 Object::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

void Object::SetPosition(glm::vec3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Object::SetRotation(glm::quat r) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * r : r);
}

void Object::SetPositionAndRotation(glm::vec3 p, glm::quat r) {
  if (parent_) {
    // Both values are converted before either is stored, and Dirty then runs once for the pair.
    p = parent_->InverseTransformPoint(p);
    r = glm::inverse(parent_->Rotation()) * r;
  }
  localPosition_ = p;
  localRotation_ = glm::normalize(r);
  Dirty();
}

glm::vec3 Object::TransformPoint(glm::vec3 local) const { return glm::vec3(WorldMatrix() * glm::vec4(local, 1)); }

glm::vec3 Object::InverseTransformPoint(glm::vec3 world) const {
  // Undo translation, rotation and scale separately, so that a zero scale gives zero, not infinities.
  glm::vec3 d = glm::inverse(Rotation()) * (world - Position());
  glm::vec3 s = LossyScale();
  auto safe = [](float v, float k) { return k == 0 ? 0 : v / k; };
  // An offset of 6 under scale 2 gives 3, and under scale 0 gives 0.
  return {safe(d.x, s.x), safe(d.y, s.y), safe(d.z, s.z)};
}

void Object::LookAt(glm::vec3 target, glm::vec3 up) {
  glm::vec3 dir = target - Position();
  // A target within a millionth of a unit gives no usable direction, so the rotation stays as it
  // was.
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

}  // namespace engine
