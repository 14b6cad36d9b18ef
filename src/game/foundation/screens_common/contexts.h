#pragma once
// The data-binding contexts several screens share: an open-or-closed pop-up, the loading screen, and a bubble
// that lists goods with one row each. Widgets bind to these members; code sets them.
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/ui/sprite.h"
#include "game/foundation/data/item_with_amount.h"

namespace tollmere::Contexts {

class PopUpContext : public engine::Lifetime {
 public:
  PopUpContext();

  engine::ReadOnlyProperty<bool> IsOpen() const { return isOpen_.ReadOnly(); }
  // Closing an open pop-up raises OnClosed once; opening, or closing a closed one, raises nothing.
  void SetIsOpen(bool open);
  void Close() { SetIsOpen(false); }
  engine::Observable<engine::Unit> OnClosed() const { return onClosed_; }

  engine::Subject<engine::Unit> close;  // the close button's command

 private:
  engine::Property<bool> isOpen_{false};
  engine::Subject<engine::Unit> onClosed_;
};

// Written by the loading manager only.
struct LoadingContext {
  engine::Property<float> LoadingProgress{0};  // 0 to 1
  engine::Property<bool> IsLoading{false};
};

namespace ItemList {

struct ItemRowContext {
  engine::Property<std::string> Text;  // the amount
  engine::Property<engine::Sprite> Icon;
};

struct ItemListContext {
  engine::Property<bool> IsOpen{false};
  engine::Property<std::vector<ItemWithAmount>> Requirements;
};

}  // namespace ItemList

}  // namespace tollmere::Contexts
