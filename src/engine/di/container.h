#pragma once
// The container that composes a scene: installers bind services by type, each a single instance; the container
// makes them, calls their Inject methods, then starts (Initialize), ticks (Tick, once a frame) and finally disposes
// (Dispose) those that have such methods. A container asks its parent for what it does not bind itself.
//
//   Container& world = Container::ForScene(scene, &systemContainer);
//   world.Install(WorldInstaller{.worldId = 3});
//   world.ExecutionOrder<WorldDataCorrector>(-999);
//   world.Start();
//
// Construction takes no dependencies, so cycles work: everything is made, then injected, then started.
// A missing binding is a programmer's fault: it is logged with the type's name and the program aborts.
#include <concepts>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/di/binding.h"
#include "engine/di/injectable.h"
#include "engine/di/manual_tick.h"
#include "engine/di/type_name.h"

namespace engine {

template <class I>
concept Installer = requires(I& installer, Container& container) { installer.Install(container); };

struct ContainerSettings {
  Container* parent = nullptr;
  Scene* scene = nullptr;   // where FromScene looks and what Start injects
  Object* root = nullptr;   // or a single hierarchy (an object with its own container)
};

class Container : public Lifetime {
 public:
  static constexpr int DEFAULT_ORDER = 0;

  explicit Container(ContainerSettings settings = {});
  ~Container() override;

  // A container that ends with the scene, after the scene's routines, tweens and subscriptions and before its
  // objects.
  static Container& ForScene(Scene& scene, Container* parent = nullptr);

  Container* Parent() const { return parent_; }
  bool Started() const { return started_; }

  template <Installer I>
  void Install(I&& installer) {
    installer.Install(*this);
  }

  template <class T>
  Binding<T> Bind() {
    BindingRecord& r = NewRecord(typeid(T), TypeName<T>());
    r.contracts = {binding::ContractOf<T, T>()};
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      r.make = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    r.identity = &Identity<T>;
    if constexpr (requires { &T::Inject; }) r.inject = &InjectErased<T>;
    if constexpr (requires(T& t) { t.Initialize(); }) r.initialize = [](void* p) { static_cast<T*>(p)->Initialize(); };
    if constexpr (requires(T& t) { t.Tick(); } && !std::is_base_of_v<ManualTick, T>)
      r.tick = [](void* p) { static_cast<T*>(p)->Tick(); };
    if constexpr (requires(T& t) { t.Dispose(); }) r.dispose = [](void* p) { static_cast<T*>(p)->Dispose(); };
    return Binding<T>(r);
  }

  // Where the services of a type (its own or one it is bound under) start and tick among the others; default 0.
  template <class T>
  void ExecutionOrder(int order) {
    orders_.push_back({typeid(T), order});
  }

  // Makes the eager services and every one that starts, ticks or disposes; injects them and the scene's
  // injectable components; then starts them in ascending execution order, ties in binding order.
  void Start();
  // Disposes the services in the reverse of their start order and lets go of what it made. Also on destruction.
  void End();

  // The single instance bound under T, here or in a parent.
  template <class T>
  T& Resolve() {
    if (T* found = Find<T>(true)) return *found;
    Missing(TypeName<T>(), "");
    __builtin_unreachable();
  }
  // Null when nothing is bound under T, or when a scene binding found nothing.
  template <class T>
  T* TryResolve() {
    return Find<T>(false);
  }
  // Every instance bound under T, in binding order; a container without any asks its parent.
  template <class T>
  std::vector<T*> ResolveAll() {
    std::vector<T*> all;
    for (void* p : FindAll(typeid(T))) all.push_back(static_cast<T*>(p));
    return all;
  }

  // Calls target.Inject with its arguments resolved: references are required, pointers optional, and
  // std::vector<X*> takes every X.
  template <class T>
  void Inject(T& target) {
    if (!injected_.insert(Identity<T>(&target)).second) return;
    CallInject(target, &T::Inject);
  }
  // Injects every injectable component under root, inactive ones included, each once.
  void InjectHierarchy(Object& root);

 private:
  template <class T>
  friend class Injectable;

  template <class T>
  static const void* Identity(void* p) {
    if constexpr (std::is_polymorphic_v<T>)
      return dynamic_cast<const void*>(static_cast<T*>(p));
    else
      return p;
  }
  template <class T>
  static void InjectErased(Container& c, void* p) {
    c.Inject(*static_cast<T*>(p));
  }

  template <class A>
  struct Argument;
  template <class X>
  struct Argument<X&> {
    using Stored = X&;
    static X& Get(Container& c) { return c.Resolve<std::remove_cv_t<X>>(); }
  };
  template <class X>
  struct Argument<X*> {
    using Stored = X*;
    static X* Get(Container& c) { return c.TryResolve<std::remove_cv_t<X>>(); }
  };
  template <class X>
  struct Argument<std::vector<X*>> {
    using Stored = std::vector<X*>;
    static Stored Get(Container& c) { return c.ResolveAll<X>(); }
  };
  template <class X>
  struct Argument<const std::vector<X*>&> : Argument<std::vector<X*>> {};

  template <class T, class C, class... A>
  void CallInject(T& target, void (C::*method)(A...)) {
    Asking asking(*this, TypeName<T>());
    // Braces resolve the arguments left to right, so the order of making is the order of the parameters.
    std::tuple<typename Argument<A>::Stored...> arguments{Argument<A>::Get(*this)...};
    std::apply([&](auto&&... a) { (target.*method)(std::forward<decltype(a)>(a)...); }, arguments);
  }

  template <class T>
  T* Find(bool required) {
    void* p = FindOne(typeid(T), TypeName<T>(), required);
    return static_cast<T*>(p);
  }

  // While injecting, who is asking; named in errors.
  struct Asking {
    Container& c;
    Asking(Container& container, std::string who) : c(container) { c.asking_.push_back(std::move(who)); }
    ~Asking() { c.asking_.pop_back(); }
  };

  BindingRecord& NewRecord(std::type_index type, std::string name);
  void* FindOne(std::type_index type, const std::string& name, bool required);
  std::vector<void*> FindAll(std::type_index type);
  std::vector<std::pair<BindingRecord*, const BindingRecord::Contract*>> Matches(std::type_index type);
  void Produce(BindingRecord& r);
  void InjectPending();
  [[noreturn]] void Missing(const std::string& name, const std::string& why);
  int OrderOf(const BindingRecord& r) const;

  struct Running {
    BindingRecord* record;
    void* instance;
    int order;
    size_t sequence;
  };
  struct Order {
    std::type_index type;
    int order;
  };

  Container* parent_;
  Scene* scene_;
  Object* root_;
  Tie parentTie_;
  std::vector<std::unique_ptr<BindingRecord>> records_;
  std::vector<Order> orders_;
  std::vector<Running> running_;  // in start order
  std::vector<std::pair<BindingRecord*, void*>> toInject_;
  std::unordered_set<const void*> injected_;
  std::vector<std::string> asking_;
  int building_ = 0;
  bool started_ = false;
  bool ended_ = false;
};

template <class Self>
void Injectable<Self>::InjectFrom(Container& container) {
  container.Inject(static_cast<Self&>(*this));
}

}  // namespace engine
