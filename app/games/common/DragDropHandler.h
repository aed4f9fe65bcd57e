#pragma once
// Turns the pointer's begin-drag, drag and end-drag on its object into three
// notifications, each given the object the event system selected and the pointer's
// screen position (x, y, 0) in pixels. A notification nobody listens to is skipped.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventInterfaces.h"

class DragDropHandler : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  using Notification = std::function<void(engine::GameObject* selected, engine::Vec3 screenPosition)>;

  Notification OnStart;
  Notification OnDragUpdate;
  Notification OnComplete;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 private:
  static void Tell(const Notification& notification, engine::PointerEventData& eventData);
};
