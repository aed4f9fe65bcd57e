#pragma once
// Sends pointer events to the interface and the game: one per scene, the most recently
// enabled being current(). Every frame (in its Update) it casts each pointer's ray through
// every enabled ray caster — canvases' graphics first, then 2D colliders, then 3D meshes
// through the mesh hook — and sends down/up/click/enter/exit/drag/drop/scroll to the
// nearest handler of the topmost hit. A full-screen image that is a ray target therefore
// swallows every touch under it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/MeshRaycaster.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace ui {
class PointerInput;
}

class EventSystem : public Component {
 public:
  static constexpr int kAnyPointer = -1000;

  EventSystem();
  ~EventSystem() override;

  // The current world's active event system, or null.
  static EventSystem* current();

  // Movement before a press becomes a drag, in pixels at 160 dpi (more on denser screens).
  int pixelDragThreshold = 10;
  float dragThresholdPixels() const;

  GameObject* currentSelectedGameObject() const { return _selected.Get(); }
  bool alreadySelecting() const { return _selecting; }
  // Deselects the old object and selects the new (select/deselect handlers).
  void SetSelectedGameObject(GameObject* selected, PointerEventData* eventData = nullptr);

  // Whether the finger (or any pointer) is over an object some ray caster hits now.
  bool IsPointerOverGameObject(int pointerId = kAnyPointer) const;
  // Every hit under the data's position, topmost first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // The pointer's state as of this frame's events, or null when it is not down (or hovering).
  const PointerEventData* GetPointerEventData(int pointerId) const;
  // A scroll (wheel, trackpad) at a screen point, sent with the next frame's events.
  void QueueScroll(Vec2 position, Vec2 delta);

  // The 3D mesh hook of the current world (null to remove it).
  static void SetMeshRaycaster(MeshRaycaster hook);

  std::string TypeName() const override { return "EventSystem"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::unique_ptr<ui::PointerInput> _input;
  Ref<GameObject> _selected;
  bool _selecting = false;
};

}  // namespace engine
