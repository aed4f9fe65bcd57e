/*
 * While the hand is shown, turns a press on this finger's own nail into a shared event, after
 * ruling out presses over the interface and rays that hit another nail.
 */
#include "app/games/nails/DetectClick.h"

#include "app/games/nails/Coloring_Mesh.h"
#include "app/games/nails/GamePlayHandler.h"
#include "app/games/nails/InterfaceGuard.h"
#include "app/games/nails/NailCollider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

int DetectClick::nail_Index = 0;
engine::Ref<engine::Transform> DetectClick::nail_Transform;
engine::Event<> DetectClick::OnNailClick;

void DetectClick::OnEnable() { engine::Log::Info("DetectClick:" + name()); }

void DetectClick::Update() {
  if (!GamePlayHandler::Showing_Hand || !engine::Input::GetMouseButtonDown(0)) return;
  engine::Camera* camera = engine::Camera::main();
  auto* mine = GetComponent<NailCollider>();
  if (!camera || !mine) return;
  const engine::Vec3 pointer = engine::Input::mousePosition();
  if (nails::PointerOverInterface({pointer.x, pointer.y})) return;
  NailCollider* hit = nullptr;
  if (!NailCollider::RaycastAll(camera->ScreenPointToRay(pointer), ~0, &hit) || hit != mine) return;
  // The canvas stays off until ZoomOnNail enables it again.
  if (auto* canvas = GetComponent<Coloring_Mesh>()) canvas->SetEnabled(false);
  // Index and transform are stored before the event fires, because the listener StartNailColoring
  // reads nail_Index as soon as it is called.
  nail_Index = index;
  nail_Transform = &transform();
  OnNailClick.Invoke();
}
