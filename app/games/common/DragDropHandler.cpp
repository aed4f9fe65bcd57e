/*
 * Sends each drag phase through Tell, which picks the object and position out of the event for the
 * matching callback.
 */
#include "app/games/common/DragDropHandler.h"

#include "engine/ui/PointerEventData.h"

void DragDropHandler::OnBeginDrag(engine::PointerEventData& eventData) { Tell(OnStart, eventData); }

void DragDropHandler::OnDrag(engine::PointerEventData& eventData) { Tell(OnDragUpdate, eventData); }

void DragDropHandler::OnEndDrag(engine::PointerEventData& eventData) { Tell(OnComplete, eventData); }

void DragDropHandler::Tell(const Notification& notification, engine::PointerEventData& eventData) {
  // Calling an empty std::function would throw.
  if (!notification) return;
  // Listeners must expect null here, when the event carries no dragged object.
  engine::GameObject* selected = eventData.pointerDrag ? eventData.pointerDrag.Get() : nullptr;
  notification(selected, engine::Vec3{eventData.position.x, eventData.position.y, 0});
}
