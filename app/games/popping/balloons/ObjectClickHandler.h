#pragma once
// Hears a finger landing on a balloon or bubble and tells whoever listens, with the tap
// sound; after each frame's movement it destroys the object once a test says it is done
// (past the top edge).
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/EventInterfaces.h"

namespace PoppingGames::PopTheBalloon {

class ObjectClickHandler : public engine::Component, public engine::IPointerDownHandler {
 public:
  using CheckDestroy = std::function<bool(engine::Vec2 position)>;

  std::shared_ptr<const engine::audio::AudioClip> _tapSound;  // optional
  engine::Event<engine::GameObject*> OnTap;
  CheckDestroy CheckDestroyFunc;

  void OnPointerDown(engine::PointerEventData& eventData) override;

  std::string TypeName() const override { return "ObjectClickHandler"; }

 protected:
  void LateUpdate() override;
};

}  // namespace PoppingGames::PopTheBalloon
