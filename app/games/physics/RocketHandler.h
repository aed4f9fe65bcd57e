#pragma once
// A rocket on its flight path. A tap bursts it where it is, and a new rocket (a new
// random look) sets off again from the path's first waypoint.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class SpriteRenderer;
}
class PathAnimation;

class RocketHandler : public engine::Component, public engine::IPointerDownHandler {
 public:
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;  // set in the template
  engine::Ref<PathAnimation> _path;                     // set in the template

  void OnPointerDown(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void TakeNewLook();
};
