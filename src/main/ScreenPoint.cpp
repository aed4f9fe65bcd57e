/*
 * Finds the pixel to touch for an object, given by name or directly. Interface elements under a
 * canvas go through their rectangle, and anything else through the main camera. A name that finds
 * no object gives an empty result, which callers use to ask whether a control is there.
 */
#include "ScreenPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenSpace.h"

namespace wendrix {

std::optional<engine::Vec2> ScreenPointOf(const std::string& nameOrPath) {
  engine::GameObject* go = engine::GameObject::Find(nameOrPath);
  if (!go) return std::nullopt;
  return ScreenPointOf(*go);
}

engine::Vec2 ScreenPointOf(engine::GameObject& object) {
  engine::GameObject* go = &object;
  // Interface elements: the centre of their rectangle on screen, through their canvas.
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform())) {
    if (auto* canvas = go->GetComponentInParent<engine::Canvas>()) {
      engine::Canvas* root = canvas->rootCanvas();
      engine::Rect r = engine::ui::ScreenRectOf(*rt, root ? root->eventCamera() : nullptr);
      return r.Center();
    }
  }
  engine::Vec3 centre = go->transform().position();
  engine::Camera* cam = engine::Camera::main();
  // Without a main camera there is no projection, so the world position is returned unchanged as
  // the point.
  if (!cam) return engine::Vec2{centre.x, centre.y};
  engine::Vec3 s = cam->WorldToScreenPoint(centre);
  return engine::Vec2{s.x, s.y};
}

}  // namespace wendrix
