/*
 * Keeps one pop's pressed state and picture in step, and calls the toy's callback on each press
 * that counts.
 */
#include "app/games/popping/popit/PopHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace VidOvEzuzu::Common::Scripts {

void PopHandler::Awake() {
  _spriteRenderer = GetComponent<engine::SpriteRenderer>();
  // Touches find the pop through its own round collider.
  if (!GetComponent<engine::CircleCollider2D>()) gameObject().AddComponent<engine::CircleCollider2D>();
}

// Leaves the pressed state as it is, so a pop set up again while pressed shows its popped picture.
void PopHandler::SetUpPop(PopSprite popSprite, std::function<void()> onPop) {
  _popSprite = std::move(popSprite);
  _onPop = std::move(onPop);
  ShowFace();
}

void PopHandler::ResetPop() {
  _isPopped = false;
  ShowFace();
}

void PopHandler::OnPointerClick(engine::PointerEventData&) {
  if (_isPopped) return;
  _isPopped = true;
  ShowFace();
  // Called last, so a callback that resets this pop leaves it raised.
  if (_onPop) _onPop();
}

void PopHandler::ShowFace() {
  if (_spriteRenderer) _spriteRenderer->SetSprite(_isPopped ? _popSprite.popped : _popSprite.normal);
}

}  // namespace VidOvEzuzu::Common::Scripts
