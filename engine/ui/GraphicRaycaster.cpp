/*
 * Turns a pointer position into hits on one canvas's graphics. Raycast gathers them through
 * Collect, parents before children, then tests from the last one back, so the topmost hit is
 * appended first. A candidate must pass the rectangle test here before Graphic::Raycast asks the
 * filters and groups above it. Entries already in the results stay as they are.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScreenSpace.h"

namespace engine {

namespace {

// The canvas's graphics in drawing order.
void Collect(Transform& t, std::vector<Graphic*>& out, bool canvasRoot) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  // The starting canvas skips these tests, since its own ray caster would end the walk at once.
  if (!canvasRoot)
    if (auto* nested = go.GetComponent<Canvas>(); nested && nested->enabled()) {
      if (nested->overrideSorting()) return;
      if (auto* own = go.GetComponent<GraphicRaycaster>(); own && own->enabled()) return;
    }
  go.ForEachComponent<Graphic>([&out](Graphic* g) {
    if (g->enabled()) out.push_back(g);
  });
  for (Transform* child : t.children()) Collect(*child, out, false);
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* c = canvas();
  if (!c || !c->isActiveAndEnabled()) return;
  Camera* cam = eventCamera();
  Vec2 pos = eventData.position;
  if (cam && !cam->pixelRect().Contains(pos)) return;

  std::vector<Graphic*> graphics;
  Collect(c->transform(), graphics, true);
  Canvas& sorting = c->drawingCanvas();
  // The size is cast before subtracting, so an empty list starts at -1 and the loop doesn't run.
  for (int depth = static_cast<int>(graphics.size()) - 1; depth >= 0; --depth) {
    Graphic* g = graphics[static_cast<std::size_t>(depth)];
    if (!g->raycastTarget()) continue;
    RectTransform* rt = g->rectTransform();
    Vec3 world;
    if (!rt || !ui::ScreenPointToWorldPointInRectangle(*rt, pos, cam, world)) continue;
    if (!rt->rect().Contains(rt->InverseTransformPoint(world).xy())) continue;
    if (!g->Raycast(pos, cam)) continue;
    RaycastResult r;
    r.gameObject = &g->gameObject();
    r.module = this;
    r.depth = depth;
    r.sortingLayer = sorting.sortingLayerID();
    r.sortingOrder = sorting.sortingOrder();
    r.priority = 0;
    r.worldPosition = world;
    r.worldNormal = rt->rotation() * Vec3{0, 0, -1};
    r.screenPosition = pos;
    // Distance is measured along the view direction: a point 4 ahead and 3 to the side is at 4,
    // not 5. Without a camera the result's default stays.
    if (cam) r.distance = Vec3::Dot(world - cam->transform().position(), cam->transform().forward());
    results.push_back(r);
  }
}

}  // namespace engine
