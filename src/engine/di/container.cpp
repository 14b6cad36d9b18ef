/*
 * Turns bindings into running services and takes them down again. Records gather until Start,
 * which makes the instances it needs, injects them and the scene's components, then initializes
 * and hooks up ticking. Any request goes through Matches and Produce, which makes an instance the
 * first time it is wanted and queues it for injection. End undoes all this in reverse, whether it
 * is called by the scene, the parent or the destructor.
 */
#include "engine/di/container.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

Container::Container(ContainerSettings settings)
    : parent_(settings.parent), scene_(settings.scene), root_(settings.root) {
  // A child cannot outlive the services it was given: it ends first.
  if (parent_) parentTie_ = parent_->OnEnd([this] { End(); });
}

Container::~Container() { End(); }

// The scene's end hook holds the shared pointer, which keeps the container behind the returned
// reference alive until the scene lets go of that hook.
Container& Container::ForScene(Scene& scene, Container* parent) {
  auto owned = std::make_shared<Container>(ContainerSettings{.parent = parent, .scene = &scene});
  Container& container = *owned;
  scene.OnEnd([owned] { owned->End(); });
  return container;
}

// Each record is allocated on its own, so the reference that a Binding keeps stays valid while
// records_ grows.
BindingRecord& Container::NewRecord(std::type_index type, std::string name) {
  if (started_ || ended_) Missing(name, "it was bound after its container started");
  auto record = std::make_unique<BindingRecord>(BindingRecord{.concrete = type, .name = std::move(name)});
  record->index = records_.size();
  records_.push_back(std::move(record));
  return *records_.back();
}

std::vector<std::pair<BindingRecord*, const BindingRecord::Contract*>> Container::Matches(std::type_index type) {
  std::vector<std::pair<BindingRecord*, const BindingRecord::Contract*>> found;
  for (auto& r : records_)
    for (auto& c : r->contracts)
      if (c.type == type) found.emplace_back(r.get(), &c);
  return found;
}

void Container::Produce(BindingRecord& r) {
  if (r.produced) return;
  // Set before the work, so a record is produced once: a scene search that found nothing is not
  // repeated, and later requests reuse the same instances.
  r.produced = true;
  using Source = BindingRecord::Source;
  if (r.source == Source::New) {
    if (!r.make) Missing(r.name, "the container cannot make it (abstract, or no default constructor): "
                                 "bind it WithArguments, FromInstance or FromScene");
    r.owned = r.make();
    r.instances = {r.owned.get()};
  } else if (r.source == Source::Scene || r.source == Source::SceneAll) {
    r.instances = r.find(scene_, root_);
  }
  for (void* p : r.instances) toInject_.emplace_back(&r, p);
  // Outside Start's making loop an instance is injected before the request that made it returns.
  // Inside that loop building_ holds injection back until everything exists.
  if (building_ == 0) InjectPending();
}

void Container::InjectPending() {
  // First made, first injected; an injection may make and queue more.
  while (!toInject_.empty()) {
    auto [record, instance] = toInject_.front();
    // Taken off the queue before its injection, because Inject can resolve something new and enter
    // this loop again. In a cycle the inner call then finds the outer instance already made and
    // does not inject it a second time.
    toInject_.erase(toInject_.begin());
    if (record->inject) record->inject(*this, instance);
  }
}

// A binding here hides the parent's, even when its scene search came back empty. The parent is
// asked with required false, so that a missing type is reported by this container, whose asking_
// knows who needed it.
void* Container::FindOne(std::type_index type, const std::string& name, bool required) {
  auto matches = Matches(type);
  if (matches.empty()) {
    void* inherited = parent_ ? parent_->FindOne(type, name, false) : nullptr;
    if (!inherited && required)
      Missing(name, parent_ ? "nothing is bound under it here or in a parent container" : "nothing is bound under it");
    return inherited;
  }
  std::vector<void*> found;
  bool firstAnswers = true;
  for (auto [record, contract] : matches) {
    Produce(*record);
    for (void* p : record->instances) found.push_back(contract->cast(p));
    // Each matching record must allow it: three instances from a FirstAnswersOne binding plus one
    // from an ordinary binding make four, and the request is refused.
    firstAnswers = firstAnswers && record->firstAnswersOne;
  }
  if (found.size() > 1 && firstAnswers) return found.front();
  if (found.size() > 1) Missing(name, fmt::format("{} instances are bound under it; ask for a list", found.size()));
  if (found.empty() && required) Missing(name, "its scene binding found no such component");
  return found.empty() ? nullptr : found.front();
}

std::vector<void*> Container::FindAll(std::type_index type) {
  auto matches = Matches(type);
  if (matches.empty()) return parent_ ? parent_->FindAll(type) : std::vector<void*>{};
  std::vector<void*> found;
  for (auto [record, contract] : matches) {
    Produce(*record);
    for (void* p : record->instances) found.push_back(contract->cast(p));
  }
  return found;
}

// Searched from the newest entry, so the last matching ExecutionOrder wins, whether it names the
// concrete type or a contract. With 5 set for an interface and then -10 for the class, the result
// is -10.
int Container::OrderOf(const BindingRecord& r) const {
  for (auto o = orders_.rbegin(); o != orders_.rend(); ++o) {
    if (o->type == r.concrete) return o->order;
    for (auto& c : r.contracts)
      if (c.type == o->type) return o->order;
  }
  return DEFAULT_ORDER;
}

void Container::Start() {
  if (started_ || ended_) {
    Log::Error("A container was started twice");
    return;
  }
  // Make everything first, so that injection can close cycles; then inject; then start.
  building_++;
  for (size_t i = 0; i < records_.size(); i++) {
    BindingRecord& r = *records_[i];
    if (r.eager || r.initialize || r.tick || r.dispose) Produce(r);
  }
  building_--;
  InjectPending();
  if (root_) {
    InjectHierarchy(*root_);
  } else if (scene_) {
    for (Object* root : scene_->Roots()) InjectHierarchy(*root);
  }

  // Identity is the address of the whole object, so one instance bound through two records runs
  // once, under the record bound first.
  std::unordered_set<const void*> seen;
  for (auto& r : records_) {
    if (!r->produced || !(r->initialize || r->tick || r->dispose)) continue;
    for (void* p : r->instances)
      if (seen.insert(r->identity(p)).second) running_.push_back({r.get(), p, OrderOf(*r), running_.size()});
  }
  // Ties keep binding order. (std::stable_sort trips a deprecation in this standard library.)
  std::sort(running_.begin(), running_.end(), [](const Running& a, const Running& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
  // Set before any Initialize runs, so a service that tries to bind from there is refused.
  started_ = true;

  // Ending the container from within a service clears running_, so this loop and the tick loop
  // check ended_ and the size at every step.
  for (size_t i = 0; i < running_.size() && !ended_; i++)
    if (running_[i].record->initialize) running_[i].record->initialize(running_[i].instance);

  // The engine is needed only when something ticks; other containers can start without one.
  bool ticks = std::any_of(running_.begin(), running_.end(), [](const Running& e) { return e.record->tick; });
  if (ticks && !ended_) {
    if (!Engine::Running()) Missing(running_.front().record->name, "services that tick need a running engine");
    Engine::Current().On(Phase::Update, *this, [this] {
      for (size_t i = 0; i < running_.size() && !ended_; i++)
        if (running_[i].record->tick) running_[i].record->tick(running_[i].instance);
    });
  }
}

void Container::End() {
  if (ended_) return;
  // Set first, because the calls below can lead back here. Ticks stop and children end before any
  // Dispose, and instances are released only after the last Dispose, so services can still reach
  // each other while disposing.
  ended_ = true;
  parentTie_.Cut();
  parent_ = nullptr;
  EndWork();  // the tick hook, child containers and whatever else is tied to this container
  for (auto e = running_.rbegin(); e != running_.rend(); ++e)
    if (e->record->dispose) e->record->dispose(e->instance);
  running_.clear();
  toInject_.clear();
  while (!records_.empty()) records_.pop_back();  // what was made last goes first
}

void Container::InjectHierarchy(Object& root) {
  if (root.Destroying()) return;  // gone at the end of the frame: it gets nothing more
  for (auto& component : root.Components())
    if (auto* target = dynamic_cast<InjectTarget*>(component.get())) target->InjectFrom(*this);
  // A copy, so that a child's Inject may re-parent objects without disturbing this loop.
  std::vector<Object*> children = root.Children();
  for (Object* child : children) InjectHierarchy(*child);
}

void Container::Missing(const std::string& name, const std::string& why) {
  // Innermost first: with Town and then Shop being injected, a missing Bank ends in ", needed by
  // Shop, needed by Town".
  std::string chain;
  for (auto who = asking_.rbegin(); who != asking_.rend(); ++who) chain += fmt::format(", needed by {}", *who);
  Log::Error("Composition error: cannot resolve {}: {}{}", name, why, chain);
  std::abort();
}

}  // namespace engine
