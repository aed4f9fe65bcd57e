#include "app/games/nails/InterfaceGuard.h"

#include <algorithm>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace nails {

bool PointerOverInterface(engine::Vec2 screen) {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return false;
  std::vector<engine::RaycastResult> hits;
  engine::PointerEventData probe;
  probe.position = screen;
  events->RaycastAll(probe, hits);
  // Interface hits rank 0; 2D and 3D scene hits rank after them.
  return std::any_of(hits.begin(), hits.end(),
                     [](const engine::RaycastResult& r) { return r.priority == 0; });
}

}  // namespace nails
