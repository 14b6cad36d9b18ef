#pragma once
// The floating text over a stock that shows while the stock is full.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace tollmere {

class AlignedStock;

class StockFullAlert : public engine::Component {
 public:
  static constexpr float HEIGHT_ABOVE_STOCK = 0.1f;
  static constexpr float SHOW_TIME = 0.5f;
  static constexpr float HIDE_TIME = 0.35f;

  engine::Ref<engine::Object> text;  // the alert's text object; its words are set on the scene object
  bool Showing() const { return showing_; }

  void Start() override;

 private:
  void Refresh();
  void MoveAboveStock();

  AlignedStock* stock_ = nullptr;
  engine::Tween tween_;
  bool showing_ = false;
};

}  // namespace tollmere
