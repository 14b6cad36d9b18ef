#include "engine/core/scene.h"

#include <algorithm>
#include <bit>

#include "engine/core/log.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { Close(); }

Object& Scene::Create(std::string name, Object* parent) {
  auto object = std::make_unique<Object>(*this, std::move(name));
  Object& ref = *object;
  ref.slot_ = objects_.size();
  objects_.push_back(std::move(object));
  if (parent) ref.SetParent(parent, false);
  return ref;
}

std::vector<Object*> Scene::Roots() const {
  std::vector<Object*> roots;
  for (auto& o : objects_)
    if (o && !o->parent_ && !o->destroying_) roots.push_back(o.get());
  return roots;
}

Object* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& o : objects_)
    if (o && !o->parent_ && !o->destroying_ && o->name_ == first)
      return slash == std::string_view::npos ? o.get() : o->Find(path.substr(slash + 1));
  return nullptr;
}

bool Scene::Precedes(const Object& a, const Object& b) const {
  if (&a == &b) return false;
  // Up to the same depth, then up together to the two siblings (or roots) where the paths part.
  auto depth = [](const Object* o) {
    int d = 0;
    for (; o->parent_; o = o->parent_) d++;
    return d;
  };
  const Object *x = &a, *y = &b;
  int dx = depth(x), dy = depth(y);
  for (; dx > dy; dx--) x = x->parent_;
  for (; dy > dx; dy--) y = y->parent_;
  if (x == y) return x == &a;  // one is an ancestor of the other, which comes first
  while (x->parent_ != y->parent_) x = x->parent_, y = y->parent_;
  if (!x->parent_) return x->slot_ < y->slot_;
  for (const Object* child : x->parent_->children_) {
    if (child == x) return true;
    if (child == y) return false;
  }
  return false;
}

std::vector<Object*> Scene::TakeMoved() {
  for (Object* o : moved_) o->noted_ = false;
  return std::exchange(moved_, {});
}

void Scene::Register(Component& c) {
  c.slot_ = components_.size();
  components_.push_back(&c);
}

void Scene::Enlist(Component& c) {
  if (walking_) return enlisting_.push_back(uint32_t(c.slot_));  // a walk is reading the lists
  for (int h = 0; h < HOOKS; h++) {
    if (c.idle_ & (1u << h)) continue;  // the hook bits are 1, 2, 4
    std::vector<uint32_t>& list = hooked_[h];
    auto at = std::lower_bound(list.begin(), list.end(), uint32_t(c.slot_));
    if (at == list.end() || *at != c.slot_) list.insert(at, uint32_t(c.slot_));
  }
}

template <class F>
void Scene::EachLive(uint8_t hook, F&& f) {
  // Components added during the walk wait for the next frame; removals happen at its end. What has gone, is no
  // longer live or was found idle leaves the hook's list as the walk passes it; going live enlists it again.
  std::vector<uint32_t>& list = hooked_[std::countr_zero(hook)];
  size_t count = list.size(), kept = 0;
  walking_ = true;
  for (size_t i = 0; i < count && i < list.size(); i++) {
    uint32_t slot = list[i];
    Component* c = components_[slot];
    if (!c || (c->idle_ & hook) || !c->live_) continue;
    list[kept++] = slot;
    if (c->started_ && !c->destroying_ && !c->object_->destroying_) f(*c);
  }
  if (count <= list.size()) list.erase(list.begin() + long(kept), list.begin() + long(count));
  walking_ = false;
  for (uint32_t slot : std::exchange(enlisting_, {}))
    if (slot < components_.size() && components_[slot]) Enlist(*components_[slot]);
}

void Scene::FixedUpdate() { EachLive(Component::FIXED, [](Component& c) { c.FixedUpdate(); }); }

void Scene::WentLive(Component& c) {
  Enlist(c);
  if (c.started_ || c.queued_) return;
  c.queued_ = true;
  starting_.push_back(&c);
}

void Scene::StartPending() {
  // Only components that went live since the last frame wait here; one that went away again is queued anew
  // when it next goes live.
  std::vector<Component*> now = std::exchange(starting_, {});
  for (Component* c : now) {
    c->queued_ = false;
    if (c->destroying_ || !c->live_ || c->started_) continue;
    c->started_ = true;
    c->Start();
  }
}

void Scene::Update() { EachLive(Component::UPDATE, [](Component& c) { c.Update(); }); }

void Scene::LateUpdate() { EachLive(Component::LATE, [](Component& c) { c.LateUpdate(); }); }

void Scene::QueueDestroy(Object& o) {
  if (o.destroying_) return;
  dyingObjects_.push_back(&o);
  // Mark the whole subtree so that searches pass over it for the rest of the frame.
  std::vector<Object*> stack{&o};
  while (!stack.empty()) {
    Object* at = stack.back();
    stack.pop_back();
    at->destroying_ = true;
    for (Object* c : at->children_) stack.push_back(c);
  }
}

void Scene::QueueDestroy(Component& c) {
  if (c.destroying_) return;
  c.destroying_ = true;
  c.object_->ComponentsChanged();
  dyingComponents_.push_back(&c);
}

void Scene::Delete(Object& o) {
  // Children first, then this object's components, then the object itself.
  while (!o.children_.empty()) Delete(*o.children_.back());
  for (auto& c : o.components_) {
    if (c->live_) {
      c->live_ = false;
      c->OnDisable();
    }
    c->EndWork();
    if (c->awoken_) c->OnDestroy();
  }
  o.EndWork();
  o.Unlink();
  if (o.noted_) std::erase(moved_, &o);
  o.noted_ = false;
  o.destroying_ = true;
  o.torn_ = true;
}

bool Scene::Adopt(Object& o) {
  Scene& from = *o.scene_;
  if (&from == this) return true;
  if (closing_ || from.closing_ || o.destroying_) return false;
  from.orderVersion_++;
  orderVersion_++;
  std::vector<Object*> subtree{&o};
  for (size_t i = 0; i < subtree.size(); i++)
    for (Object* child : subtree[i]->children_) subtree.push_back(child);
  for (Object* at : subtree) {
    // Each object and component knows its place in its scene's lists, so moving one costs the same in a scene of
    // ten objects as in one of ten thousand. The old scene may be walking its lists now: it keeps a gap there,
    // closed at its end of frame.
    if (at->slot_ < from.objects_.size() && from.objects_[at->slot_].get() == at) {
      size_t old = at->slot_;
      at->slot_ = objects_.size();
      objects_.push_back(std::move(from.objects_[old]));
      from.objectGaps_++;
    }
    at->scene_ = this;
    if (at->noted_) {
      std::erase(from.moved_, at);
      moved_.push_back(at);
    }
    for (auto& c : at->components_) {
      Component* k = c.get();
      if (k->slot_ < from.components_.size() && from.components_[k->slot_] == k) {
        from.components_[k->slot_] = nullptr;
        from.componentGaps_++;
      }
      Register(*k);
      if (k->live_) Enlist(*k);
      if (k->queued_) {
        std::erase(from.starting_, k);
        starting_.push_back(k);
      }
      if (k->destroying_) {
        std::erase(from.dyingComponents_, k);
        dyingComponents_.push_back(k);
      }
    }
  }
  return true;
}

void Scene::CloseGaps() {
  // What was destroyed goes now, so that its handles read false at the end of its frame. Gaps left by objects and
  // components that moved to another scene are closed only once there are many, so a move costs the same in a
  // scene of any size.
  constexpr size_t FEW = 8;
  if (torn_ || objectGaps_ * FEW > objects_.size()) {
    std::erase_if(objects_, [](auto& owned) { return !owned || owned->torn_; });
    for (size_t i = 0; i < objects_.size(); i++) objects_[i]->slot_ = i;
    torn_ = false;
    objectGaps_ = 0;
  }
  if (componentGaps_ * FEW > components_.size()) {
    std::vector<Component*> kept = std::exchange(components_, {});
    std::erase(kept, static_cast<Component*>(nullptr));
    components_.reserve(kept.size());
    for (auto& list : hooked_) list.clear();
    for (Component* c : kept) {
      Register(*c);
      if (c->live_) Enlist(*c);
    }
    componentGaps_ = 0;
  }
}

void Scene::Forget(Component& c) {
  if (c.slot_ < components_.size() && components_[c.slot_] == &c) {
    components_[c.slot_] = nullptr;
    componentGaps_++;
  }
  if (c.queued_) {
    std::erase(starting_, &c);
    c.queued_ = false;
  }
}

void Scene::DestroyPending() {
  if (dyingObjects_.empty() && dyingComponents_.empty()) return CloseGaps();
  // Destruction can queue more destruction (OnDestroy destroying another object): repeat until calm.
  while (!dyingObjects_.empty() || !dyingComponents_.empty()) {
    auto components = std::exchange(dyingComponents_, {});
    for (Component* c : components) {
      Object& o = *c->object_;
      if (c->live_) {
        c->live_ = false;
        c->OnDisable();
      }
      c->EndWork();
      if (c->awoken_) c->OnDestroy();
      Forget(*c);
      std::erase_if(o.components_, [c](auto& owned) { return owned.get() == c; });
      o.ComponentsChanged();
    }
    auto objects = std::exchange(dyingObjects_, {});
    for (Object* o : objects) {
      // A child queued together with its parent is deleted with it.
      if (o->torn_) continue;
      std::vector<Object*> stack{o};
      while (!stack.empty()) {
        Object* at = stack.back();
        stack.pop_back();
        for (auto& c : at->components_) Forget(*c);
        for (Object* child : at->children_) stack.push_back(child);
      }
      Delete(*o);
      torn_ = true;
    }
  }
  CloseGaps();
}

void Scene::Close() {
  if (closing_) return;
  closing_ = true;
  for (auto& o : objects_) {
    if (!o) continue;
    for (auto& c : o->components_) c->EndWork();
    o->EndWork();
  }
  EndWork();
  for (auto& o : objects_)
    if (o && !o->parent_) QueueDestroy(*o);
  components_.clear();
  for (auto& list : hooked_) list.clear();
  enlisting_.clear();
  for (Object* o : std::exchange(moved_, {})) o->noted_ = false;
  starting_.clear();
  dyingComponents_.clear();
  for (Object* o : std::exchange(dyingObjects_, {}))
    if (!o->parent_) Delete(*o);
  objects_.clear();
}

void Scenes::Register(std::string name, Builder build) {
  for (auto& [n, b] : builders_)
    if (n == name) {
      b = std::move(build);
      return;
    }
  builders_.emplace_back(std::move(name), std::move(build));
}

bool Scenes::Has(std::string_view name) const {
  return std::any_of(builders_.begin(), builders_.end(), [&](auto& b) { return b.first == name; });
}

std::vector<std::string> Scenes::Names() const {
  std::vector<std::string> names;
  for (auto& b : builders_) names.push_back(b.first);
  return names;
}

std::shared_ptr<Scenes::Operation> Scenes::LoadAdditive(const std::string& name) {
  auto op = std::make_shared<Operation>();
  pending_.push_back({name, nullptr, op});
  return op;
}

std::shared_ptr<Scenes::Operation> Scenes::Unload(Scene& scene) {
  auto op = std::make_shared<Operation>();
  pending_.push_back({scene.Name(), &scene, op});
  return op;
}

Scene& Scenes::CreateEmpty(std::string name) {
  loaded_.push_back(std::make_unique<Scene>(std::move(name)));
  if (!active_) active_ = loaded_.back().get();
  return *loaded_.back();
}

Scene* Scenes::Get(std::string_view name) const {
  for (auto& s : loaded_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

void Scenes::Step() {
  // One operation at a time, in the order asked: a frame to start, a frame to do the work.
  if (pending_.empty()) return;
  Pending& p = pending_.front();
  auto finish = [this](bool failed) {
    auto op = pending_.front().op;
    pending_.erase(pending_.begin());
    op->progress = 1;
    op->done = true;
    op->failed = failed;
    for (auto& f : op->whenDone) f();
  };
  if (p.frames++ == 0) {
    p.op->progress = 0.5f;
    return;
  }
  if (p.unload) {
    Scene* scene = p.unload;
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& s) { return s.get() == scene; });
    if (it == loaded_.end()) {
      Log::Error("Scene {} is not loaded", p.name);
      return finish(true);
    }
    std::unique_ptr<Scene> closing = std::move(*it);
    loaded_.erase(it);
    if (active_ == scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
    closing->Close();
    return finish(false);
  }
  auto builder = std::find_if(builders_.begin(), builders_.end(), [&](auto& b) { return b.first == p.name; });
  if (builder == builders_.end()) {
    Log::Error("Scene {} is not in the build", p.name);
    return finish(true);
  }
  loaded_.push_back(std::make_unique<Scene>(p.name));
  Scene& scene = *loaded_.back();
  Scene* previous = active_;
  active_ = &scene;  // what the builder creates goes into the new scene
  builder->second(scene);
  active_ = previous ? previous : &scene;
  if (onLoaded) onLoaded(scene);
  finish(false);
}

void Scenes::CloseAll() {
  pending_.clear();
  while (!loaded_.empty()) {
    loaded_.back()->Close();
    loaded_.pop_back();
  }
  active_ = nullptr;
}

}  // namespace engine
