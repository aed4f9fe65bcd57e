#include "ScreenPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"

namespace wendrix {

std::optional<engine::Vec2> ScreenPointOf(const std::string& nameOrPath) {
  engine::GameObject* go = engine::GameObject::Find(nameOrPath);
  if (!go) return std::nullopt;
  engine::Vec3 centre = go->transform().position();
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform())) {
    auto c = rt->GetWorldCorners();
    centre = (c[0] + c[2]) * 0.5f;
  }
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return engine::Vec2{centre.x, centre.y};
  engine::Vec3 s = cam->WorldToScreenPoint(centre);
  return engine::Vec2{s.x, s.y};
}

}  // namespace wendrix
