#pragma once
// Picking up a physics object with a finger: while held it hangs still (its body made
// static) under the first touch, kept inside the screen walls; let go, it falls again.
// A pick always squeaks; a drop from higher than where it was taken whooshes.
//
// Every frame, held or not, the object is kept above the floor line (y ≥ -6.18) and on
// the z = 0 plane, so a pile that pushes hard can never squeeze a ball out of sight.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Rigidbody2D;
}

class RigidBodyDragDropHandler : public engine::Component,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler {
 public:
  static constexpr float MIN_Y = -6.18f;
  static constexpr float MAX_Y = 20.0f;
  static constexpr float RELEASE_LIFT = 0.2f;  // how much higher a drop must be to whoosh

  engine::Ref<engine::Rigidbody2D> rigidBody2D;
  bool IsDraggable = true;
  std::shared_ptr<const engine::audio::AudioClip> _onDragAudio;
  std::shared_ptr<const engine::audio::AudioClip> _onEndAudio;

  engine::Event<> OnPickAction;
  engine::Event<> OnReleaseAction;

  engine::Vec2 initialPos{};
  engine::Vec2 finalPos{};

  bool IsTouched() const { return _isTouched; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  virtual void OnPick();
  virtual void OnRelease();

 private:
  engine::Vec2 Position2D() const;
  void MoveTo(engine::Vec3 position);

  bool _isTouched = false;
};
