// The components that follow the chosen nail shape: the subscription they share, and what
// each takes from the shape.
#include "app/games/nails/GamePlayHandler.h"
#include "app/games/nails/NailCollider.h"
#include "app/games/nails/NailShapeFollower.h"
#include "app/games/nails/UpdateMask.h"
#include "app/games/nails/UpdateMesh.h"
#include "app/games/nails/UpdateShades.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The list's entry for the current shape, or null when the index lies outside the list, in which
// case the callers keep what they had. The pointer reaches into the list, so use it at once and
// don't store it.
template <typename T>
const T* Entry(const std::vector<T>& list) {
  const int i = GamePlayHandler::Mesh_Index;
  return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

// The handler holds a Ref and tests it before calling Apply, so it does nothing once the component
// is gone.
void NailShapeFollower::OnEnable() {
  engine::Ref<NailShapeFollower> me = this;
  _subscription = GamePlayHandler::OnMeshChange.Add([me] {
    if (me) me->Apply();
  });
}
// The id saved by OnEnable removes just this component's handler, so switching off and on again
// doesn't leave two.
void NailShapeFollower::OnDisable() { GamePlayHandler::OnMeshChange.Remove(_subscription); }

// Gives the drawn nail and its touch shape the same mesh, so that touches match what is shown.
// Either component may be absent.
void UpdateMesh::Apply() {
  if (!m_Mesh_Data) return;
  const auto* mesh = Entry(m_Mesh_Data->m_Nail_Meshes);
  if (!mesh) return;
  if (auto* filter = GetComponent<engine::MeshFilter>()) filter->mesh = *mesh;
  if (auto* collider = GetComponent<NailCollider>()) collider->sharedMesh = *mesh;
}

// Uses the same index as UpdateShades, so m_Mask and m_Shades must list the shapes in the same
// order.
void UpdateMask::Apply() {
  if (!m_Shades_Data) return;
  const auto* sprite = Entry(m_Shades_Data->m_Mask);
  if (!sprite) return;
  if (auto* mask = GetComponent<engine::SpriteMask>()) mask->SetSprite(*sprite);
}

void UpdateShades::Apply() {
  if (!m_Shades_Data) return;
  const auto* sprite = Entry(m_Shades_Data->m_Shades);
  if (!sprite) return;
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(*sprite);
}
