#pragma once
// A row of tabs, one per value of an enumeration whose values run from 0 without gaps. Each tab has a context
// the tab button binds to (IsSelect for its look, OnClick for its command); the setter follows the value chosen
// and marks its tab, remembering a value that comes before the tabs are made.
#include <memory>
#include <vector>

#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"

namespace tollmere::Contexts {

template <class T>
class TagContext {
 public:
  explicit TagContext(T tagType) : tagType_(tagType) {}
  T TagType() const { return tagType_; }
  void OnClick() { OnClickSubject.OnNext(tagType_); }

  engine::Property<bool> IsSelect{false};
  engine::Subject<T> OnClickSubject;

 private:
  T tagType_;
};

template <class T, int COUNT>
class TagSetter {
 public:
  // Makes the tabs (the first frame of the tab row); tab i has the value i.
  void Start() {
    if (!tagContexts_.empty()) return;
    for (int i = 0; i < COUNT; ++i) {
      auto tag = std::make_unique<TagContext<T>>(static_cast<T>(i));
      tag->IsSelect = static_cast<T>(i) == nowType_;
      tagContexts_.push_back(std::move(tag));
    }
  }
  void OnValue(T value) {
    nowType_ = value;
    for (auto& tag : tagContexts_) tag->IsSelect = tag->TagType() == value;
  }
  T NowType() const { return nowType_; }
  const std::vector<std::unique_ptr<TagContext<T>>>& TagContexts() const { return tagContexts_; }
  TagContext<T>* Tag(T value) const {
    int i = static_cast<int>(value);
    return i >= 0 && i < static_cast<int>(tagContexts_.size()) ? tagContexts_[i].get() : nullptr;
  }

 private:
  std::vector<std::unique_ptr<TagContext<T>>> tagContexts_;
  T nowType_{};
};

}  // namespace tollmere::Contexts
