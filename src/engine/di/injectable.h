#pragma once
// How a component in a scene asks to be injected: it derives from Injectable<Self> and declares
// `void Inject(A&, B*, std::vector<C*>, ...)`. The container walks a hierarchy and injects every such component.
namespace engine {

class Container;

class InjectTarget {
 public:
  virtual ~InjectTarget() = default;

 private:
  friend class Container;
  virtual void InjectFrom(Container& container) = 0;
};

template <class Self>
class Injectable : public InjectTarget {
 private:
  // Defined in container.h, where Container is complete: the .cpp of every injectable includes it, so that the
  // unit emitting the class's vtable also defines this.
  void InjectFrom(Container& container) override;
};

}  // namespace engine
