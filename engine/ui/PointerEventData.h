#pragma once
// Everything the event system knows about one pointer (a finger, or the hovering mouse),
// passed to every handler it calls. Positions are screen pixels, origin bottom left.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class GameObject;

class PointerEventData {
 public:
  enum class InputButton { Left, Right, Middle };

  int pointerId = 0;       // the touch's finger id; kHoverPointerId for the hovering mouse
  Vec2 position;           // this frame
  Vec2 delta;              // since last frame
  Vec2 pressPosition;      // where it went down
  Vec2 scrollDelta;        // wheel or scroll injection, this event only
  InputButton button = InputButton::Left;

  RaycastResult pointerCurrentRaycast;  // topmost hit under the pointer now
  RaycastResult pointerPressRaycast;    // topmost hit when it went down

  Ref<GameObject> pointerEnter;     // the object it is over (entered last)
  Ref<GameObject> pointerPress;     // the object that took the press (gets up and click)
  Ref<GameObject> rawPointerPress;  // what was hit at the press, handler or not
  Ref<GameObject> lastPress;        // the previous press's object (for click counts)
  Ref<GameObject> pointerDrag;      // the object that takes drag events
  Ref<GameObject> pointerClick;     // the click handler found at the press
  std::vector<Ref<GameObject>> hovered;  // everything entered, from the object up

  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;  // a drag handler may switch it off in initialize-potential-drag
  int clickCount = 0;
  double clickTime = 0;  // real seconds of the last press

  // A handler that used the event; the caller may stop passing it on.
  bool used = false;
  void Use() { used = true; }
  void Reset() { used = false; }

  bool IsPointerMoving() const { return delta.SqrLength() > 0; }
  // The cameras the press and the current hit came through (null for overlay canvases).
  Camera* pressEventCamera() const;
  Camera* enterEventCamera() const;

  static constexpr int kHoverPointerId = -1;
};

}  // namespace engine
