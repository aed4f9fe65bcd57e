#pragma once
// A tap on a game object with a 2D collider: the pointer's click runs OnClick with the
// object; switching the collider off stops the clicks.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Collider2D;
}

class ClickHandler : public engine::Component, public engine::IPointerClickHandler {
 public:
  std::function<void(engine::GameObject*)> OnClick;

  void EnableClick();
  void DisableClick();
  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  bool WantsUpdates() const override { return false; }

 private:
  engine::Ref<engine::Collider2D> _collider;
};
