/*
 * Runs the interface's frame pass: fades advance first, then root canvases are scaled and placed,
 * then changed layouts are marked, and last the dirty ones are rebuilt. Change detection and
 * rebuilding share the signatures in _watched. Canvases, ray casters and event systems are held as
 * raw pointers, so they must be removed before they are destroyed, while fades, loose roots and
 * watched owners are Refs that can be tested.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

namespace {

template <typename T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <typename T>
void RemoveFrom(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

UISystem& UISystem::Current() { return World::Current().GetSystem<UISystem>(); }

UISystem* UISystem::Find() {
  World* w = World::CurrentOrNull();
  return w ? w->FindSystem<UISystem>() : nullptr;
}

void UISystem::Add(Canvas* c) { AddOnce(_canvases, c); }
void UISystem::Remove(Canvas* c) { RemoveFrom(_canvases, c); }
void UISystem::Add(BaseRaycaster* r) { AddOnce(_raycasters, r); }
void UISystem::Remove(BaseRaycaster* r) { RemoveFrom(_raycasters, r); }
void UISystem::Add(EventSystem* e) {
  // Adding again moves the entry to the back, where currentEventSystem() looks: with A, B listed,
  // adding A gives B, A and makes A current.
  RemoveFrom(_eventSystems, e);
  _eventSystems.push_back(e);
}
void UISystem::Remove(EventSystem* e) { RemoveFrom(_eventSystems, e); }

void UISystem::Watch(ILayoutController* controller, Component* owner) {
  Unwatch(controller);
  // Starting from signature 0 makes the next pass mark the owner's layout, unless its real
  // signature is 0 too.
  _watched.push_back({Ref<Component>(owner), controller, 0});
}

void UISystem::Unwatch(ILayoutController* controller) {
  std::erase_if(_watched, [controller](const Watched& w) { return w.controller == controller; });
}

void UISystem::MarkLooseRoot(RectTransform& root) {
  for (const auto& r : _looseRoots)
    if (r.Get() == &root) return;
  _looseRoots.emplace_back(&root);
}

void UISystem::AddFade(Graphic& graphic) { _fades.emplace_back(&graphic); }

void UISystem::AfterRoutines(float dt, float unscaledDt) {
  AdvanceFades(dt, unscaledDt);
  UpdateCanvases();
}

void UISystem::AdvanceFades(float dt, float unscaledDt) {
  // The list is taken out first, so a fade added while these advance lands in _fades and not in
  // the vector being walked.
  std::vector<Ref<Graphic>> running = std::move(_fades);
  _fades.clear();
  for (auto& g : running)
    if (g && g->AdvanceFade(dt, unscaledDt)) _fades.push_back(g);
}

void UISystem::UpdateCanvases() {
  if (_updating) return;  // layout code asking for a pass while one runs
  _updating = true;
  try {
    // Walks a copy, because a canvas switched on or off during the pass changes _canvases.
    for (Canvas* c : std::vector<Canvas*>(_canvases)) {
      if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
      if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Handle();
      c->UpdatePlacement();
    }
    // Must come before the rebuild, which picks up in this same pass what is marked here.
    DetectLayoutChanges();
    RebuildDirtyLayouts();
  } catch (const std::exception& ex) {
    Log::Exception(std::string("Interface layout failed: ") + ex.what());
  }
  _updating = false;
}

void UISystem::DetectLayoutChanges() {
  // Entries with a dead owner go first, since the raw controller pointer is used below on the
  // strength of its owner being alive.
  std::erase_if(_watched, [](const Watched& w) { return !w.owner; });
  for (Watched& w : _watched) {
    // An inactive owner keeps its old signature, so a change made meanwhile is noticed once it is
    // active again.
    if (!w.owner->isActiveAndEnabled()) continue;
    std::uint64_t s = w.controller->LayoutSignature();
    if (s == w.signature) continue;
    w.signature = s;
    if (auto* rt = RectTransform::Of(&w.owner->transform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
  }
}

void UISystem::RebuildDirtyLayouts() {
  bool rebuilt = false;
  for (Canvas* c : std::vector<Canvas*>(_canvases)) {
    if (!c->isActiveAndEnabled() || !c->isRootCanvas() || !c->layoutDirty()) continue;
    c->RebuildLayoutIfDirty();
    rebuilt = true;
  }
  // Roots marked during the rebuild wait for the next pass; inactive ones are dropped from the
  // list.
  std::vector<Ref<RectTransform>> loose = std::move(_looseRoots);
  _looseRoots.clear();
  for (auto& r : loose)
    if (r && r->gameObject().activeInHierarchy()) {
      LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
      rebuilt = true;
    }
  // What layout itself moved is not a reason to lay out again.
  if (rebuilt)
    for (Watched& w : _watched)
      if (w.owner) w.signature = w.controller->LayoutSignature();
}

}  // namespace engine::ui
