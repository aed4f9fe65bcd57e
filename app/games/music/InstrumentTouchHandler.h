#pragma once
// A key of an instrument: turns the pointer events on its collider into a press and a
// release. A finger that goes down on the key or slides onto it presses it; a finger that
// slides off or lifts releases it. Each key keeps its own state, so a finger sliding along
// a row plays every key it crosses, and a second finger on a key already held does nothing.
#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

class InstrumentTouchHandler : public engine::Component,
                               public engine::IPointerDownHandler,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler,
                               public engine::IPointerUpHandler {
 public:
  bool isKeyPressed() const { return _isKeyPressed; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  virtual void OnKeyPressed() = 0;
  virtual void OnKeyReleased() = 0;

 private:
  void Press();
  void Release();

  bool _isKeyPressed = false;
};
