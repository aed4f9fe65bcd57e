/*
 * A routine begun in Start calls Cast again and again, waiting kInterval before the first look
 * too. Cast turns the object's world position into screen pixels and raycasts the UI there.
 */
#include "app/games/painting/MagniFierCaster.h"

#include <vector>

#include "app/games/painting/ColorPlateScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace PaintingGame {

void MagniFierCaster::Start() { StartRoutine(Look()); }

engine::Routine MagniFierCaster::Look() {
  co_await engine::WaitForSeconds(kInterval);
  while (true) {
    Cast();
    co_await engine::WaitForSeconds(kInterval);
  }
}

void MagniFierCaster::Cast() {
  if (!m_Raycaster) return;
  engine::Camera* camera = cam ? cam.Get() : engine::Camera::main();
  engine::Vec3 world = transform().position();
  // Without a camera the world position is used as the screen position.
  engine::Vec3 screen = camera ? camera->ViewportToScreenPoint(camera->WorldToViewportPoint(world)) : world;
  engine::PointerEventData data;
  data.position = {screen.x, screen.y};
  std::vector<engine::RaycastResult> results;
  m_Raycaster->Raycast(data, results);
  // Each plate hit is announced on every look, even when unchanged, so listeners must cope with
  // repeats.
  for (const engine::RaycastResult& hit : results)
    if (hit.gameObject)
      if (auto* plate = hit.gameObject->GetComponent<ColorPlateScript>()) OnColorPlateSelcted.Invoke(plate);
}

}  // namespace PaintingGame
