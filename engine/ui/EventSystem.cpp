/*
 * Finds what lies under a pointer, keeps the current selection and drives pointer input once per
 * frame. RaycastAll gathers hits from the registered raycasters and the optional mesh hook, then
 * sorts them so the topmost comes first. Only the system that UISystem names as current does work
 * in Update, so several can exist without sending events twice.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Interface over 2D colliders over meshes; among interface hits, overlay canvases over
// camera canvases, later cameras over earlier; then sorting layer, order, drawing depth,
// distance.
bool Above(const RaycastResult& a, const RaycastResult& b) {
  // A lower priority number wins; mesh hits are given 2 in RaycastAll and so come last.
  if (a.priority != b.priority) return a.priority < b.priority;
  Camera* ca = a.module ? a.module->eventCamera() : nullptr;
  Camera* cb = b.module ? b.module->eventCamera() : nullptr;
  if (a.priority == 0 && (ca == nullptr) != (cb == nullptr)) return ca == nullptr;
  if (ca && cb && ca != cb && ca->depth != cb->depth) return ca->depth > cb->depth;
  // Mesh hits skip the sorting layer and order tests and are compared by distance.
  if (a.priority < 2) {
    int la = SortingLayers::OrderOf(a.sortingLayer), lb = SortingLayers::OrderOf(b.sortingLayer);
    if (la != lb) return la > lb;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depths are compared only within one raycaster; hits from different ones fall through to
    // distance.
    if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
  }
  if (a.distance != b.distance) return a.distance < b.distance;
  // The last resort is the order in which the hits were gathered.
  return a.index < b.index;
}

}  // namespace

EventSystem::EventSystem() : _input(std::make_unique<ui::PointerInput>()) {}
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
  ui::UISystem* sys = ui::UISystem::Find();
  return sys ? sys->currentEventSystem() : nullptr;
}

float EventSystem::dragThresholdPixels() const {
  float dpi = platform::Services::Display().Dpi();
  // The threshold grows with screen density but never shrinks: 10 pixels stay 10 at 160 dpi or
  // below and become 20 at 320 dpi.
  return static_cast<float>(pixelDragThreshold) * std::max(1.0f, dpi / 160.0f);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, PointerEventData* eventData) {
  // A select or deselect handler that tries to change the selection itself is refused here, which
  // prevents endless recursion.
  if (_selecting) {
    Log::Error("Attempting to select " + (selected ? selected->name() : std::string("nothing")) +
               " while already selecting an object.");
    return;
  }
  _selecting = true;
  if (selected != _selected.Get()) {
    GameObject* old = _selected.Get();
    // The old object is told while it is still the selected one; the new one hears of it only
    // after the selection has moved.
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(eventData); });
    _selected = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(eventData); });
  }
  _selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  ui::UISystem* sys = ui::UISystem::Find();
  if (!sys) return;
  // Loops over a copy, so a raycaster that is added or removed during the casts does not break the
  // iteration.
  for (BaseRaycaster* module : std::vector<BaseRaycaster*>(sys->raycasters()))
    if (module->isActiveAndEnabled()) module->Raycast(eventData, results);
  if (sys->meshRaycaster) {
    // Marks where the hook's hits begin, so only those are stamped below and earlier hits keep
    // their priority and module.
    std::size_t first = results.size();
    sys->meshRaycaster(eventData.position, results);
    for (std::size_t i = first; i < results.size(); ++i) {
      results[i].priority = 2;
      results[i].module.Reset();
      results[i].screenPosition = eventData.position;
    }
  }
  std::erase_if(results, [](const RaycastResult& r) { return !r.gameObject; });
  // Numbered after the empty hits are gone and before sorting, because Above uses the index to
  // break ties.
  for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
  std::stable_sort(results.begin(), results.end(), Above);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  // Cast afresh: a game's Update may ask before this frame's events were sent.
  std::vector<RaycastResult> hits;
  PointerEventData probe;
  for (const Touch& t : Input::touches()) {
    if (pointerId != kAnyPointer && t.fingerId != pointerId) continue;
    probe.position = t.position;
    RaycastAll(probe, hits);
    if (!hits.empty()) return true;
  }
  if (pointerId == kAnyPointer || pointerId == PointerEventData::kHoverPointerId) {
    // The hover pointer is not cast again; the answer is the object it had entered when input was
    // last processed.
    const PointerEventData* hover = _input->Find(PointerEventData::kHoverPointerId);
    if (hover && hover->pointerEnter) return true;
  }
  return false;
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const { return _input->Find(pointerId); }

void EventSystem::QueueScroll(Vec2 position, Vec2 delta) { _input->QueueScroll(position, delta); }

void EventSystem::SetMeshRaycaster(MeshRaycaster hook) { ui::UISystem::Current().meshRaycaster = std::move(hook); }

void EventSystem::OnEnable() { ui::UISystem::Current().Add(this); }

void EventSystem::OnDisable() {
  // Pointers are released before this system leaves the UISystem.
  _input->Release(*this);
  if (auto* sys = ui::UISystem::Find()) sys->Remove(this);
}

void EventSystem::Update() {
  if (current() != this) return;
  // Canvases are updated first, so pointers are tested against this frame's placement and layout.
  ui::UISystem::Current().UpdateCanvases();
  _input->Process(*this);
}

}  // namespace engine
