/*
 * Moves a sticker with the pointer and decides its fate on release. Beginning a drag makes it the
 * game's current sticker, loads the sliders from it and lifts its mask. Each move keeps the offset
 * at which it was grabbed. The end either restores the mask or takes the sticker off the game's
 * list and destroys it.
 */
#include "app/games/nails/Drag_Sticker_Stencil.h"

#include "app/games/nails/GamePlayHandler.h"
#include "app/games/nails/NailCollider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEventData.h"

namespace {

bool IsFingerName(const std::string& name) {
  return name == "Thumb" || name == "Index" || name == "Middle" || name == "Ring" || name == "Pinky";
}

}  // namespace

engine::Vec3 Drag_Sticker_Stencil::PointerWorld(engine::Vec2 screen) const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return transform().position();
  return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

void Drag_Sticker_Stencil::SetMasked(bool masked) {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>())
    sprite->SetMaskInteraction(masked ? engine::SpriteMaskInteraction::VisibleInsideMask
                                      : engine::SpriteMaskInteraction::None);
}

void Drag_Sticker_Stencil::OnBeginDrag(engine::PointerEventData& eventData) {
  GamePlayHandler* game = GamePlayHandler::Instance.Get();
  if (!game) return;
  game->m_current_Sticker_Stencil = &gameObject();
  // The sticker must already be current here: this call loads its angle into the rotation slider,
  // and DonotChangeRotation below writes the slider's angle back to it.
  game->HandlerSliders(true);
  engine::Vec3 local = transform().localPosition();
  transform().SetLocalPosition({local.x, local.y, game->GetStickerUpperValue() + game->add});
  GamePlayHandler::isColoring = false;
  game->DonotChangeRotation();
  // Measured after the depth change, so the offset carries the new z into the moves that follow.
  _offset = transform().position() - PointerWorld(eventData.position);
  SetMasked(false);
}

void Drag_Sticker_Stencil::OnDrag(engine::PointerEventData& eventData) {
  GamePlayHandler* game = GamePlayHandler::Instance.Get();
  transform().SetPosition(PointerWorld(eventData.position) + _offset);
  if (game) game->DonotChangeRotation();
}

bool Drag_Sticker_Stencil::OverANail() const {
  engine::Ray ray{transform().position(), transform().forward()};
  NailCollider* hit = nullptr;
  // DisableClickDetection leaves only the picked nail's collider on during a zoom, so a drop on a
  // neighbouring nail does not count.
  return NailCollider::RaycastAll(ray, ~0, &hit) && hit && IsFingerName(hit->name());
}

void Drag_Sticker_Stencil::OnEndDrag(engine::PointerEventData&) {
  GamePlayHandler* game = GamePlayHandler::Instance.Get();
  const bool kept = OverANail();
  engine::Log::Info("OnEndDrag " + name() + " " + (gameObject().activeInHierarchy() ? "True" : "False"));
  if (!kept) {
    if (game) {
      game->RemoveSticker(&gameObject());
      game->HandlerSliders(false);
    }
    engine::Destroy(&gameObject());
    return;
  }
  if (game) game->DonotChangeRotation();
  SetMasked(true);
}
