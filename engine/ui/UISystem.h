#pragma once
// The interface's part of the frame. After Update and the routines it fits every root
// canvas to the screen and lays out what changed, so LateUpdate, drawing and the next
// frame's pointer events all see settled rectangles. It also keeps the lists of enabled
// canvases, ray casters, event systems and running colour fades, so nothing has to
// search the world for them.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/ui/MeshRaycaster.h"

namespace engine {

class BaseRaycaster;
class Canvas;
class Component;
class EventSystem;
class Graphic;
class ILayoutController;
class RectTransform;

namespace ui {

class UISystem : public System {
 public:
  // The current world's interface system, made on first use.
  static UISystem& Current();
  // Null when there is no world or it has no interface system yet (never makes one).
  static UISystem* Find();

  void AfterRoutines(float dt, float unscaledDt) override;
  // Scalers and placement of every root canvas, then layout wherever it is dirty.
  // Cheap when nothing changed; the event system calls it before it casts rays.
  void UpdateCanvases();

  // Registries; components add themselves when enabled and leave when disabled.
  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);
  const std::vector<Canvas*>& canvases() const { return _canvases; }
  void Add(BaseRaycaster* raycaster);
  void Remove(BaseRaycaster* raycaster);
  const std::vector<BaseRaycaster*>& raycasters() const { return _raycasters; }
  void Add(EventSystem* eventSystem);
  void Remove(EventSystem* eventSystem);
  // The most recently enabled event system still enabled.
  EventSystem* currentEventSystem() const { return _eventSystems.empty() ? nullptr : _eventSystems.back(); }

  // Layout groups and fitters are watched: when the children they arrange come or go,
  // switch on or off, or change size, their canvas is laid out again.
  void Watch(ILayoutController* controller, Component* owner);
  void Unwatch(ILayoutController* controller);
  // A layout root outside any canvas, laid out in the next pass.
  void MarkLooseRoot(RectTransform& root);

  // Graphics whose transition tint is fading; advanced every frame until done.
  void AddFade(Graphic& graphic);

  // 3D mesh hits for pointer ray casts (EventSystem::SetMeshRaycaster); empty: none.
  MeshRaycaster meshRaycaster;

 private:
  struct Watched {
    Ref<Component> owner;
    ILayoutController* controller;
    std::uint64_t signature;
  };
  void DetectLayoutChanges();
  void RebuildDirtyLayouts();
  void AdvanceFades(float dt, float unscaledDt);

  std::vector<Canvas*> _canvases;
  std::vector<BaseRaycaster*> _raycasters;
  std::vector<EventSystem*> _eventSystems;
  std::vector<Watched> _watched;
  std::vector<Ref<RectTransform>> _looseRoots;
  std::vector<Ref<Graphic>> _fades;
  bool _updating = false;
};

}  // namespace ui
}  // namespace engine
