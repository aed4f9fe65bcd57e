/*
 * Turns finished swipes into a spin that dies down. OnPointerUp hands the press and release points
 * to Swipe, which gets the sense from ReadSense and then starts, speeds up or slows the spin. The
 * Spin routine turns the object by reducingSpeed each frame and runs reducingTiming down, while
 * swipes refill both. runSpinner decides whether a swipe starts a spin or adjusts the running one.
 */
#include "app/games/fidget/Fidget_Spinner_Movement.h"

#include <cmath>

#include "app/plugin/PluginManager.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

namespace {
constexpr const char* kClockwise = "Clockwise";
constexpr const char* kAntiClockwise = "AntiClockwise";
}  // namespace

int Fidget_Spinner_Movement::spinnerNo = 0;

engine::Vec2 Fidget_Spinner_Movement::WorldPoint(const engine::PointerEventData& eventData) const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return eventData.position;
  engine::Vec3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
  return {world.x, world.y};
}

void Fidget_Spinner_Movement::OnPointerDown(engine::PointerEventData& eventData) { firstPos = WorldPoint(eventData); }

void Fidget_Spinner_Movement::OnDrag(engine::PointerEventData& eventData) { secondPos = WorldPoint(eventData); }

void Fidget_Spinner_Movement::OnPointerUp(engine::PointerEventData& eventData) {
  Swipe(firstPos, WorldPoint(eventData));
}

void Fidget_Spinner_Movement::Swipe(engine::Vec2 from, engine::Vec2 to) {
  firstPos = from;
  secondPos = to;
  // This is a squared length, so points closer than 0.00001 units count as a tap. The length read
  // next is then under rangeForDrag, and the method ends there.
  if ((to - from).SqrLength() < 1e-10f) StopRotation();
  const float length = ReadSense(from, to);
  if (length <= rangeForDrag) return;
  if (!runSpinner) {
    StartSpin();
    return;
  }
  engine::Log::Info("second time ");
  // ReadSense has already set the sign in valueToMultiply, so the running routine turns the new
  // way by itself; only the speed step is left to settle.
  if (direction == directionForCompare) {
    SpeedUp();
  } else {
    engine::Log::Info("oppposite direction move ");
    if (auto* facade = VedeZerEdodoz::PluginManager::Instance()) facade->PlaySound(_forOpppositeDirection);
    SlowDown();
  }
  directionForCompare = direction;
}

// The side of the centre is judged by the start point, and equal distances count as vertical. With
// the centre at (0, 0), a swipe from (-1, 1) to (1, 1.2) is sideways, above and to the right:
// clockwise, factor -1, length 2.
float Fidget_Spinner_Movement::ReadSense(engine::Vec2 from, engine::Vec2 to) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  const engine::Vec3 centre = transform().position();
  bool clockwise = false;
  float length = 0;
  if (std::fabs(dx) > std::fabs(dy)) {
    // Sideways: above the centre a swipe to the right goes round clockwise, below it one to the left.
    const bool right = dx > 0;
    clockwise = from.y > centre.y ? right : !right;
    length = std::fabs(dx);
  } else {
    // Up or down: right of the centre a swipe down goes round clockwise, left of it one up.
    const bool up = dy > 0;
    clockwise = from.x > centre.x ? !up : up;
    length = std::fabs(dy);
  }
  direction = clockwise ? kClockwise : kAntiClockwise;
  valueToMultiply = clockwise ? -1.0f : 1.0f;
  return length;
}

void Fidget_Spinner_Movement::StartSpin() {
  runSpinner = true;
  directionForCompare = direction;
  reducingTiming = timing;
  reducingSpeed = speed;
  if (_startingAudio && _tapForMove) {
    _startingAudio->SetClip(_tapForMove);
    PlaySoundOn(*_startingAudio);
  }
  if (_spinnerAudio && !_continousRotationSounds.empty()) {
    // The second remainder keeps the index in range when the list holds a single sound.
    const size_t hum = static_cast<size_t>(spinnerNo % 2) % _continousRotationSounds.size();
    _spinnerAudio->SetClip(_continousRotationSounds[hum]);
    _spinnerAudio->SetLoop(true);
    PlaySoundOn(*_spinnerAudio);
  }
  // A spin routine still winding down from a tap must not turn the spinner a second time.
  if (_spin) StopRoutine(_spin);
  _spin = StartRoutine(Spin());
}

void Fidget_Spinner_Movement::SetLevel(int level) {
  valueToMultiplyTimerSpeed = level;
  valueToReduceSpeed = time * static_cast<float>(level);
}

void Fidget_Spinner_Movement::SpeedUp() {
  // Steps go 5, 10, 15, 20. At the top the swipe changes nothing, and the clock is not refilled
  // either.
  if (speed > maxSpeed - 5 || valueToMultiplyTimerSpeed > 3) return;
  speed += 5;
  reducingSpeed = speed;
  SetLevel(valueToMultiplyTimerSpeed + 1);
  reducingTiming = timing;
}

void Fidget_Spinner_Movement::SlowDown() {
  // At the lowest level a swipe against the spin only reverses it.
  if (speed <= minSpeed || valueToMultiplyTimerSpeed < 2) return;
  speed -= 5;
  reducingSpeed = speed;
  SetLevel(valueToMultiplyTimerSpeed - 1);
  reducingTiming = timing;
}

// Rounds the falling speed up to its level, so the next swipe steps from there: at 12 the level is
// 3 and the speed 15, and speeding up gives 20. Exactly 5, 10 or 15 matches no branch and keeps
// the level as it was.
void Fidget_Spinner_Movement::FollowLevel() {
  // The slow-down rate stays the one fixed at the last swipe.
  const float s = reducingSpeed;
  if (s > 15 && s < 20) {
    speed = 20;
    valueToMultiplyTimerSpeed = 4;
  } else if (s > 10 && s < 15) {
    speed = 15;
    valueToMultiplyTimerSpeed = 3;
  } else if (s > 5 && s < 10) {
    speed = 10;
    valueToMultiplyTimerSpeed = 2;
  } else if (s < 5) {
    speed = 5;
    valueToMultiplyTimerSpeed = 1;
  }
}

void Fidget_Spinner_Movement::EndSpin() {
  runSpinner = false;
  valueToMultiplyTimerSpeed = 1;
  reducingTiming = timing;
  reducingSpeed = 5;
  speed = 5;
}

// The clock takes 125 frames from 6 to 5 at full speed, then about 625 more to 0. With speed and
// level in step the slow-down also takes about 625 frames, as 5 / 0.008 and 20 / 0.032 both show.
engine::Routine Fidget_Spinner_Movement::Spin() {
  while (true) {
    transform().Rotate({0, 0, valueToMultiply * reducingSpeed});
    reducingTiming -= time;
    if (_spinnerAudio) _spinnerAudio->SetVolume(reducingSpeed / maxSpeed);
    co_await engine::NextFrame{};
    if (reducingTiming < valueForStartReducing && reducingSpeed > 0) reducingSpeed -= valueToReduceSpeed;
    FollowLevel();
    // After StopRotation both values are exactly 0, which does not end the loop yet: one more pass
    // turns by zero degrees and takes the clock below 0.
    if (reducingTiming < 0 || reducingSpeed < 0) break;
  }
  EndSpin();
}

// Leaves the routine to end by itself on the zeroed values; StartSpin stops it if a new swipe
// comes sooner.
void Fidget_Spinner_Movement::StopRotation() {
  reducingSpeed = 0;
  runSpinner = false;
  valueToMultiplyTimerSpeed = 1;
  speed = 5;
  reducingTiming = 0;
  if (_spinnerAudio) _spinnerAudio->Stop();
}

void Fidget_Spinner_Movement::PlaySoundOn(engine::AudioSource& source) {
  if (!VedeZerEdodoz::SavedPrefsHandler::GetStatus(VedeZerEdodoz::PrefsAttribute::SoundsStatus)) return;
  source.Play();
}

void Fidget_Spinner_Movement::OnDestroy() {
  if (_spinnerAudio) _spinnerAudio->Stop();
}
