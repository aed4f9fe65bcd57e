#pragma once
// Starts the endless scroll it references each time it is enabled (a list that is built
// or refilled while hidden is set up again when it shows).
#include "engine/core/Component.h"

class InfiniteScroll;

class TriggerInfiniteScroll : public engine::Component {
 public:
  engine::Ref<InfiniteScroll> infiniteScroll;

 protected:
  void OnEnable() override;
  bool WantsUpdates() const override { return false; }
};
