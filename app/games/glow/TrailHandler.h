#pragma once
// One glowing stroke: the line (a trail renderer that grows as its object follows the
// finger), the sparkles on its first child and, on the main stroke, a soft looping sound.
// While any stroke is being drawn the sparkles keep coming; once the finger lifts they
// stop, and when the last sparkle has faded the sparkles, the sound and this component go
// away, leaving only the line.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine
class ParticleColorHandler;

class TrailHandler : public engine::Component {
 public:
  // The sound is at full volume with this many sparkles alive, and fades with them.
  static constexpr float kParticlesForFullVolume = 30;

  engine::Ref<engine::TrailRenderer> _trailRenderer;
  engine::Ref<engine::AudioSource> _audioSource;
  bool _hasAudioSource = false;
  engine::Ref<ParticleColorHandler> _particleColorHandler;
  engine::Ref<engine::ParticleSystem> _particleSystemForSound;
  engine::Color _trailColor{1, 1, 1, 1};
  bool _hasStarted = false;

  void SetColor(engine::Color colour);
  void SetRainbowColor();
  engine::Color GetColor() const { return _trailColor; }
  void Clear();
  // The line begins at the stroke's current position (called once it has been put there).
  void BeginAtCurrentPosition();

  std::string TypeName() const override { return "TrailHandler"; }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void UpdateVolume();
  int ParticleCount() const;
  void FadeOut();

  engine::Ref<engine::GameObject> _effects;  // the first child: the sparkles
};
