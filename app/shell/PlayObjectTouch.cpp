/*
 * Turns the first finger's touch into a tap on a tagged object. Poll is meant to run every frame:
 * it remembers the object under the finger when the touch begins and compares it with the one
 * under the finger when the touch ends. HitAt answers both questions by casting through the main
 * camera and picking the topmost hit.
 */
#include "app/shell/PlayObjectTouch.h"

#include <algorithm>
#include <vector>

#include "app/plugin/settings/SavedPrefsHandler.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/PointerEventData.h"

using VedeZerEdodoz::GameConstants;

engine::GameObject* PlayObjectTouch::HitAt(engine::Vec2 screenPoint) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return nullptr;
  auto* caster = cam->GetComponent<engine::Physics2DRaycaster>();
  if (!caster) return nullptr;
  engine::PointerEventData data;
  data.position = screenPoint;
  std::vector<engine::RaycastResult> hits;
  caster->Raycast(data, hits);
  if (hits.empty()) return nullptr;
  // Topmost first: later sorting layers, then higher orders, then nearer the camera.
  auto top = std::min_element(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
    // The comparison calls the hit in front the smaller one, so min_element returns it; distance
    // decides only when layer and order are equal.
    int la = engine::SortingLayers::OrderOf(a.sortingLayer),
        lb = engine::SortingLayers::OrderOf(b.sortingLayer);
    if (la != lb) return la > lb;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.distance < b.distance;
  });
  return top->gameObject.Get();
}

bool PlayObjectTouch::Poll() {
  if (engine::Input::touchCount() == 0) return false;
  // Touches are dropped entirely while a panel is open, so one that begins then is not remembered
  // either.
  if (GameConstants::isParentalGateOpen || GameConstants::isSettingPanelOpen) return false;
  engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase == engine::TouchPhase::Began) {
    if (engine::GameObject* hit = HitAt(touch.position)) {
      _raycastHitGO = hit;
      // An object without the tag clears the memory, so lifting the finger over it cannot fire.
      if (!hit->CompareTag("Player")) _raycastHitGO.Reset();
    }
    return false;
  }
  if (touch.phase == engine::TouchPhase::Ended && _raycastHitGO) {
    engine::GameObject* hit = HitAt(touch.position);
    return hit && hit == _raycastHitGO.Get();
  }
  return false;
}
