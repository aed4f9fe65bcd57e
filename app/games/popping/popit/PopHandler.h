#pragma once
// One round pop of the toy. A click presses a raised pop in and tells the toy; a pressed
// pop ignores clicks until the toy raises it again.
#include <functional>

#include "app/games/popping/popit/PopSprite.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class SpriteRenderer;
}

namespace VidOvEzuzu::Common::Scripts {

class PopHandler : public engine::Component, public engine::IPointerClickHandler {
 public:
  PopSprite _popSprite;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  bool _isPopped = false;
  std::function<void()> _onPop;

  void SetUpPop(PopSprite popSprite, std::function<void()> onPop);
  void ResetPop();
  void OnPointerClick(engine::PointerEventData& eventData) override;
  bool IsPopped() const { return _isPopped; }

  std::string TypeName() const override { return "PopHandler"; }

 protected:
  void Awake() override;
  bool WantsUpdates() const override { return false; }

 private:
  void ShowFace();
};

}  // namespace VidOvEzuzu::Common::Scripts
