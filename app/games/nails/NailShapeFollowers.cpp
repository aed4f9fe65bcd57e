// The three components that follow the chosen nail shape share their subscription code.
#include "app/games/nails/GamePlayHandler.h"
#include "app/games/nails/NailCollider.h"
#include "app/games/nails/UpdateMask.h"
#include "app/games/nails/UpdateMesh.h"
#include "app/games/nails/UpdateShades.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace {

template <typename T>
const T* Entry(const std::vector<T>& list) {
  const int i = GamePlayHandler::Mesh_Index;
  return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

template <typename Follower>
std::uint64_t Follow(Follower* self) {
  engine::Ref<Follower> me = self;
  return GamePlayHandler::OnMeshChange.Add([me] {
    if (me) me->Apply();
  });
}

}  // namespace

void UpdateMesh::OnEnable() { _subscription = Follow(this); }
void UpdateMesh::OnDisable() { GamePlayHandler::OnMeshChange.Remove(_subscription); }
void UpdateMesh::Apply() {
  if (!m_Mesh_Data) return;
  const auto* mesh = Entry(m_Mesh_Data->m_Nail_Meshes);
  if (!mesh) return;
  if (auto* filter = GetComponent<engine::MeshFilter>()) filter->mesh = *mesh;
  if (auto* collider = GetComponent<NailCollider>()) collider->sharedMesh = *mesh;
}

void UpdateMask::OnEnable() { _subscription = Follow(this); }
void UpdateMask::OnDisable() { GamePlayHandler::OnMeshChange.Remove(_subscription); }
void UpdateMask::Apply() {
  if (!m_Shades_Data) return;
  const auto* sprite = Entry(m_Shades_Data->m_Mask);
  if (!sprite) return;
  if (auto* mask = GetComponent<engine::SpriteMask>()) mask->SetSprite(*sprite);
}

void UpdateShades::OnEnable() { _subscription = Follow(this); }
void UpdateShades::OnDisable() { GamePlayHandler::OnMeshChange.Remove(_subscription); }
void UpdateShades::Apply() {
  if (!m_Shades_Data) return;
  const auto* sprite = Entry(m_Shades_Data->m_Shades);
  if (!sprite) return;
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(*sprite);
}
