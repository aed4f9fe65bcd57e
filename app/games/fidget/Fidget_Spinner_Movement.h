#pragma once
// Turns swipes across the spinner into spin. A swipe sets it turning the way the swipe
// goes round its centre; more swipes the same way speed it up a step (up to level 4), a
// swipe the other way reverses it one step slower, and a tap stops it. Left alone it
// holds its speed for a while and then slows evenly to a stop. Speeds are degrees per
// frame, so the spin feels the same on every frame of the toy's fixed frame rate.
//
// A hum loop plays while it spins, its volume following the speed.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class AudioSource;
}

class Fidget_Spinner_Movement : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IDragHandler,
                                public engine::IPointerUpHandler {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;

  // The look on show, by button index; picks one of the two hum loops.
  static int spinnerNo;

  static constexpr float minSpeed = 5;
  static constexpr float maxSpeed = 20;
  static constexpr float timing = 6;                 // a fresh spin clock
  static constexpr float time = 0.008f;              // the clock's step per frame
  static constexpr float valueForStartReducing = 5;  // the spin slows once the clock is below this
  static constexpr float rangeForDrag = 0.2f;        // world units

  // Set in the template.
  std::vector<Clip> _continousRotationSounds;  // two hum loops
  Clip _tapForMove;                            // a spin starts
  Clip _forOpppositeDirection;                 // a swipe against the spin
  engine::Ref<engine::AudioSource> _spinnerAudio;
  engine::Ref<engine::AudioSource> _startingAudio;

  std::string TypeName() const override { return "Fidget_Spinner_Movement"; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  // Reads one finished swipe from `from` to `to` (world points).
  void Swipe(engine::Vec2 from, engine::Vec2 to);
  void StopRotation();

  // The spin as it stands (tests and the hum).
  float speed = 5;                 // the level's speed
  int valueToMultiplyTimerSpeed = 1;  // the level, 1..4
  float valueToReduceSpeed = time;    // slow-down per frame
  float valueToMultiply = 1;          // -1 clockwise, +1 anticlockwise
  float reducingSpeed = 5;            // degrees per frame now
  float reducingTiming = timing;      // the spin clock
  bool runSpinner = false;
  std::string direction;
  std::string directionForCompare;
  engine::Vec2 firstPos;
  engine::Vec2 secondPos;

 protected:
  void OnDestroy() override;
  bool WantsUpdates() const override { return false; }

 private:
  engine::Vec2 WorldPoint(const engine::PointerEventData& eventData) const;
  // The sense of a swipe round the centre; returns its length along its main axis.
  float ReadSense(engine::Vec2 from, engine::Vec2 to);
  void StartSpin();
  void SpeedUp();
  void SlowDown();
  void SetLevel(int level);
  void FollowLevel();
  void EndSpin();
  engine::Routine Spin();
  static void PlaySoundOn(engine::AudioSource& source);

  engine::RoutineHandle _spin;
};
